// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stretta.h"

#include "base/Numeri.h"
#include "base/Orologio.h"
#include "link/Rete.h"
#include "opponents/Protocollo.h"
#include "opponents/Sessione.h"

#include <QPointer>

namespace orvento {

Stretta::Stretta(std::shared_ptr<Sessione> sessione, QObject *parent)
    : QObject(parent), m_sessione(std::move(sessione))
{}

FineStretta Stretta::fineLinea(Esito esito) const
{
    Rete *rete = m_sessione->rete();
    if (esito == Esito::NessunModem)
        return FineStretta::NessunModem;
    if (rete && rete->perduta())
        return FineStretta::LineaPersa;
    // A reason is given when the line could not be made; a stop gives none.
    if (esito == Esito::Rotto && rete && !rete->perche().isEmpty())
        return FineStretta::NonRiuscito;
    return FineStretta::Fermato;
}

FineStretta Stretta::persa() const
{
    Rete *rete = m_sessione->rete();
    return rete && rete->perduta() ? FineStretta::LineaPersa : FineStretta::Perso;
}

QCoro::Task<FineStretta> Stretta::accogli()
{
    // This object goes with its screen; the session may end (a new choice)
    // while any wait is on. Either ends the step.
    QPointer<Stretta> io(this);
    const std::shared_ptr<Sessione> sessione = m_sessione;
    auto finito = [&] { return !io || sessione->terminata(); };
    Rete *rete = sessione->rete();
    if (!rete)
        co_return FineStretta::Fermato;

    // The question is asked through whoever holds this object now.
    auto chiedi = [io]() { return !io || !io->rispondere || io->rispondere(); };
    const Esito r = co_await rete->Ascolta(-1, chiedi);
    if (finito())
        co_return FineStretta::Fermato;
    if (r != Esito::Fatto)
        co_return fineLinea(r);
    emit collegato();
    if (finito())
        co_return FineStretta::Fermato;

    // The echo is the name as it travelled, with any character the line
    // cannot carry already replaced; any other echo, or none in time, counts
    // as the guest leaving.
    if (sessione->viaModem) {
        const Risposta eco = co_await rete->InviaEsatto(sessione->NomeServer, kAttesaEco);
        if (finito())
            co_return FineStretta::Fermato;
        if (!eco.ok())
            co_return persa();
        const Risposta ospite = co_await rete->Ricevi(-1);
        if (finito())
            co_return FineStretta::Fermato;
        if (!ospite.ok())
            co_return persa();
        sessione->setNomeAvversario(ospite.testo);
        emit nomeRicevuto(ospite.testo);
    } else {
        const Risposta ospite = co_await rete->Ricevi(-1);
        if (finito())
            co_return FineStretta::Fermato;
        if (!ospite.ok())
            co_return persa();
        sessione->setNomeAvversario(ospite.testo);
        emit nomeRicevuto(ospite.testo);
        if (finito())
            co_return FineStretta::Fermato;
        const Risposta eco = co_await rete->InviaEsatto(sessione->NomeServer, kAttesaEco);
        if (finito())
            co_return FineStretta::Fermato;
        if (!eco.ok())
            co_return persa();
    }
    co_return FineStretta::Pronti;
}

QCoro::Task<bool> Stretta::daiIlVia()
{
    QPointer<Stretta> io(this);
    const std::shared_ptr<Sessione> sessione = m_sessione;
    if (Rete *rete = sessione->rete())
        co_await rete->Invia(QString::fromLatin1(kPlay), -1);
    co_return io && !sessione->terminata();
}

QCoro::Task<FineStretta> Stretta::raggiungi(QString indirizzo)
{
    QPointer<Stretta> io(this);
    const std::shared_ptr<Sessione> sessione = m_sessione;
    auto finito = [&] { return !io || sessione->terminata(); };
    Rete *rete = sessione->rete();
    if (!rete)
        co_return FineStretta::Fermato;

    const Esito r = co_await rete->Connetti(std::move(indirizzo));
    if (finito())
        co_return FineStretta::Fermato;
    if (r != Esito::Fatto)
        co_return fineLinea(r);
    emit collegato();
    if (finito())
        co_return FineStretta::Fermato;

    if (sessione->viaModem) {
        const Risposta host = co_await rete->Ricevi(-1);
        if (finito())
            co_return FineStretta::Fermato;
        if (!host.ok())
            co_return persa();
        sessione->setNomeAvversario(host.testo);
        emit nomeRicevuto(host.testo);
        // The host waits for the name only after showing its own; the pause
        // ends on the whole second, as the clock shows it.
        const double adesso = Orologio::secondi();
        co_await attendi(arrotondaPari(adesso + kPausaModem) - adesso);
        if (finito())
            co_return FineStretta::Fermato;
        // Its echo is not looked at: the host's "Play" or the lost line says
        // what came of it.
        co_await rete->Invia(sessione->NomeClient, -1);
        if (finito())
            co_return FineStretta::Fermato;
        emit attesaPlay();
        if (finito())
            co_return FineStretta::Fermato;
        const Risposta m = co_await rete->Ricevi(-1);
        if (finito())
            co_return FineStretta::Fermato;
        if (m.ok() && m.testo == QLatin1String(kPlay))
            co_return FineStretta::Pronti;
        // Anything else leaves the lobby as it is, unless the modem is gone.
        co_return rete->perduta() ? FineStretta::LineaPersa : FineStretta::AltroTesto;
    }

    // Only a guest whose name came back as sent hears the host's name; the
    // others go straight to waiting for Play.
    const Risposta eco = co_await rete->InviaEsatto(sessione->NomeClient, -1);
    if (finito())
        co_return FineStretta::Fermato;
    if (eco.ok()) {
        const Risposta host = co_await rete->Ricevi(-1);
        if (finito())
            co_return FineStretta::Fermato;
        if (!host.ok())
            co_return persa();
        sessione->setNomeAvversario(host.testo);
        emit nomeRicevuto(host.testo);
    }
    emit attesaPlay();
    if (finito())
        co_return FineStretta::Fermato;
    const Risposta m = co_await rete->Ricevi(-1);
    if (finito())
        co_return FineStretta::Fermato;
    if (m.ok() && m.testo == QLatin1String(kPlay))
        co_return FineStretta::Pronti;
    co_return m.ok() ? FineStretta::AltroTesto : persa();
}

} // namespace orvento
