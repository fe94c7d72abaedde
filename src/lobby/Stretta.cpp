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

QCoro::Task<std::optional<FineStretta>> Stretta::riceviNome()
{
    QPointer<Stretta> io(this);
    const std::shared_ptr<Sessione> sessione = m_sessione;
    const Risposta nome = co_await sessione->rete()->Ricevi(-1);
    if (!io || sessione->terminata())
        co_return FineStretta::Fermato;
    if (!nome.ok())
        co_return persa();
    sessione->setNomeAvversario(nome.testo);
    emit nomeRicevuto(nome.testo);
    if (!io || sessione->terminata())
        co_return FineStretta::Fermato;
    co_return std::nullopt;
}

QCoro::Task<std::optional<FineStretta>> Stretta::inviaNomeOspitante()
{
    QPointer<Stretta> io(this);
    const std::shared_ptr<Sessione> sessione = m_sessione;
    // The echo is the name as it travelled, with any character the line
    // cannot carry already replaced; any other echo, or none in time, counts
    // as the guest leaving.
    const Risposta eco = co_await sessione->rete()->InviaEsatto(sessione->NomeServer, kAttesaEco);
    if (!io || sessione->terminata())
        co_return FineStretta::Fermato;
    if (!eco.ok())
        co_return persa();
    co_return std::nullopt;
}

QCoro::Task<FineStretta> Stretta::attendiPlay(bool soloSeLineaPersa)
{
    QPointer<Stretta> io(this);
    const std::shared_ptr<Sessione> sessione = m_sessione;
    emit attesaPlay();
    if (!io || sessione->terminata())
        co_return FineStretta::Fermato;
    const Risposta m = co_await sessione->rete()->Ricevi(-1);
    if (!io || sessione->terminata())
        co_return FineStretta::Fermato;
    if (m.ok() && m.testo == QLatin1String(kPlay))
        co_return FineStretta::Pronti;
    if (soloSeLineaPersa)
        co_return sessione->rete()->perduta() ? FineStretta::LineaPersa : FineStretta::AltroTesto;
    co_return m.ok() ? FineStretta::AltroTesto : persa();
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

    // Over the modem the host's name goes first, over the network the guest's.
    if (sessione->viaModem) {
        if (const auto fine = co_await inviaNomeOspitante())
            co_return *fine;
        if (const auto fine = co_await riceviNome())
            co_return *fine;
    } else {
        if (const auto fine = co_await riceviNome())
            co_return *fine;
        if (const auto fine = co_await inviaNomeOspitante())
            co_return *fine;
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
        if (const auto fine = co_await riceviNome())
            co_return *fine;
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
        // Anything but Play leaves the lobby as it is, unless the modem is gone.
        co_return co_await attendiPlay(true);
    }

    // Only a guest whose name came back as sent hears the host's name; the
    // others go straight to waiting for Play.
    const Risposta eco = co_await rete->InviaEsatto(sessione->NomeClient, -1);
    if (finito())
        co_return FineStretta::Fermato;
    if (eco.ok())
        if (const auto fine = co_await riceviNome())
            co_return *fine;
    co_return co_await attendiPlay(false);
}

} // namespace orvento
