// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For compact test comparisons: a link operation's outcome as the design's
// text ("CONNESSO", "break", "TIMEOUT ERROR", or the message itself).

#include "link/Trasporto.h"
#include "link/modem/Dialoghi.h"

#include <QCoro/QCoroTask>

namespace orvento::prova {

inline QString testo(const Risposta &r) { return r.ok() ? r.testo : testoEsito(r.esito); }

inline QCoro::Task<QString> ricevi(Trasporto &t, int secondi)
{
    co_return testo(co_await t.ricevi(Scadenza(secondi)));
}
inline QCoro::Task<QString> invia(Trasporto &t, QString messaggio, int secondi = -1)
{
    co_return testo(co_await t.invia(std::move(messaggio), Scadenza(secondi)));
}
// A ring is asked about through the test's message boxes, as a lobby asks.
inline bool rispondere()
{
    return Dialoghi::attuali().domanda(QStringLiteral("Detected a ring. Can I answer now ?"));
}
inline QCoro::Task<QString> ascolta(Trasporto &t, int secondi = -1)
{
    co_return testoEsito(co_await t.ascolta(Scadenza(secondi), rispondere));
}
inline QCoro::Task<QString> connetti(Trasporto &t, QString indirizzo)
{
    co_return testoEsito(co_await t.connetti(std::move(indirizzo)));
}

inline QCoro::Task<QString> ricevi(Trasporto &t, Scadenza scadenza)
{
    co_return testo(co_await t.ricevi(scadenza));
}
inline QCoro::Task<QString> invia(Trasporto &t, QString messaggio, Scadenza scadenza)
{
    co_return testo(co_await t.invia(std::move(messaggio), scadenza));
}

} // namespace orvento::prova
