// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a link operation ended, kept apart from the texts the peer sends: a
// player named "break" is only a name, and a deck text "break" only a bad
// card. The design's result texts survive as what the screens show.

#include <QString>

namespace orvento {

enum class Esito {
    Fatto, // sent and echoed, received and echoed, or connected
    Rotto, // the line failed (connection gone, port closed, any error)
    Scaduto, // the caller's time-out passed
    SenzaLinea, // no transport: a game against the computer
    NessunModem, // no modem answered the probe (the player has been told)
};

// What a send or a receive answers: how it ended and, when it worked, the
// message received or the echo of the message sent (the TCP line gives the
// echo back, the modem line an empty text).
struct Risposta {
    Esito esito = Esito::SenzaLinea;
    QString testo;
    bool ok() const { return esito == Esito::Fatto; }
};

namespace risultato {
// The result texts of the link layer, as the screens show them.
inline const QString CONNESSO = QStringLiteral("CONNESSO");
inline const QString TIMEOUT = QStringLiteral("TIMEOUT ERROR");
inline const QString BREAK = QStringLiteral("break");
} // namespace risultato

// The design's text for a result (an empty text for "no transport" and
// "no modem").
inline QString testoEsito(Esito e)
{
    switch (e) {
    case Esito::Fatto: return risultato::CONNESSO;
    case Esito::Rotto: return risultato::BREAK;
    case Esito::Scaduto: return risultato::TIMEOUT;
    case Esito::SenzaLinea:
    case Esito::NessunModem: break;
    }
    return QString();
}

} // namespace orvento
