// SPDX-License-Identifier: GPL-3.0-or-later
#include "AvversarioRemoto.h"

#include "Protocollo.h"
#include "link/Rete.h"

namespace orvento {

AvversarioRemoto::AvversarioRemoto(Rete *rete, bool ospite, QString nome)
    : m_rete(rete), m_ospite(ospite), m_nome(std::move(nome))
{}

QCoro::Task<bool> AvversarioRemoto::consegnaMazzo(const Ordine &ordine)
{
    // A send that fails is the opponent gone: the rest of the deck has nobody
    // to go to.
    for (const QString &testo : testiMazzo(ordine)) {
        QPointer<Rete> rete = m_rete;
        if (!rete)
            co_return false;
        const Risposta r = co_await rete->Invia(testo);
        if (!r.ok())
            co_return false;
    }
    co_return true;
}

QCoro::Task<std::optional<Ordine>> AvversarioRemoto::riceviMazzo()
{
    QStringList testi;
    for (int i = 0; i < kCarte; ++i) {
        QPointer<Rete> rete = m_rete;
        if (!rete)
            co_return std::nullopt;
        const Risposta r = co_await rete->Ricevi();
        if (!r.ok())
            co_return std::nullopt;
        testi << r.testo;
    }
    // Not a whole deck: nothing sensible can be played with it.
    co_return mazzoRicevuto(testi);
}

QCoro::Task<bool> AvversarioRemoto::cartaLocale(int slot)
{
    QPointer<Rete> rete = m_rete;
    if (!rete)
        co_return false;
    const Risposta r = co_await rete->Invia(testoMossa(slot));
    co_return r.ok();
}

QCoro::Task<std::optional<int>> AvversarioRemoto::prossimaCarta(const Situazione &)
{
    QPointer<Rete> rete = m_rete;
    if (!rete)
        co_return std::nullopt;
    const Risposta r = co_await rete->Ricevi();
    if (!r.ok())
        co_return std::nullopt;
    co_return slotDaTesto(r.testo);
}

} // namespace orvento
