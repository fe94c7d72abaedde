// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What arrives on the modem line, read in whatever pieces the serial port
// delivers it. Outside a call the modem speaks in report lines ("RING",
// "CONNECT 9600", "BUSY"), each ended by CR or LF; during a call the peer's
// messages each end with "~", and the CR, LF and NUL around them are dropped.
// A report or a message split anywhere over several arrivals, or several of
// them in one arrival, reads the same.
//
// Bytes go in as they arrive; complete lines or messages come out. Each byte
// is looked at a bounded number of times however it is split, and nothing
// grows without end: more than `kMassimo` bytes waiting without their end
// mean a broken line, and from then on arrivals are dropped.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

namespace orvento::modem {

class LettoreModem {
public:
    // Longer than any message the game sends (a name, a card, a move).
    static constexpr qsizetype kMassimo = 64 * 1024;

    enum class Modo {
        Rapporti, // the modem's report lines (waiting for or making a call)
        FineRapporto, // the call is up, the connect report may still be arriving
        Messaggi, // the peer's messages
    };

    explicit LettoreModem(Modo modo = Modo::Rapporti);

    // Bytes as they came off the port.
    void aggiungi(QByteArrayView dati);

    // The next complete report line, NUL dropped and blanks around it
    // trimmed; empty lines are skipped. Nothing in the other modes.
    std::optional<QByteArray> riga();
    // The next complete message: what came before its "~", without NUL, CR
    // and LF. Nothing in the other modes.
    std::optional<QByteArray> messaggio();

    // What has not been taken yet is read in the new way from its start: the
    // bytes right behind a connect report are the first message. In
    // FineRapporto the modem's text up to the end of a line that starts with
    // "CON" is dropped; a "~" before that means the peer's first message has
    // begun with no report in front, and it is kept.
    void setModo(Modo modo);
    Modo modo() const { return m_modo; }

    // Drops everything not yet taken (stale input before a send, a cleared
    // port). The watch for "NO CARRIER" keeps its place in the current line.
    void svuota();

    // A "NO CARRIER" report line was read among the messages: the call is
    // down. Only a report can form that line: a message ends with "~".
    bool nessunaPortante() const { return m_nessunaPortante; }
    // More than kMassimo bytes waited for their end.
    bool troppoLungo() const { return m_troppoLungo; }
    // Bytes received and not yet taken.
    qsizetype inAttesa() const { return m_dati.size() - m_inizio; }

private:
    void scandisci();
    void guardaRiga(char c);
    void compatta();

    Modo m_modo;
    QByteArray m_dati;
    qsizetype m_inizio = 0; // first byte not yet taken
    qsizetype m_visto = 0; // first byte not yet scanned in this mode
    QList<qsizetype> m_fini; // positions of the "~" of complete messages
    QByteArray m_rigaModem; // the current line, to spot "NO CARRIER"
    bool m_nessunaPortante = false;
    bool m_troppoLungo = false;
};

} // namespace orvento::modem
