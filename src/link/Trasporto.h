// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line to the other copy of the program, whatever carries it: the host
// waits for the peer (listens, or answers the call), the guest reaches it
// (connects, or dials), and then the line carries lock-step texts, each
// echoed back by the receiver. The TCP transport and the modem transport
// implement it; nothing above the link layer names either.

#include "Risultati.h"
#include "Scadenza.h"

#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>
#include <functional>

namespace orvento {

class Trasporto : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Asked when a peer knocks before it is let in (the modem line rings):
    // true to answer. The transport never asks the player itself; the lobby
    // does, and an empty one answers every call.
    using Rispondere = std::function<bool()>;

    // Host: waits for one peer. Fatto, Scaduto, Rotto (could not start or
    // interrupted: `perche` tells why), NessunModem.
    virtual QCoro::Task<Esito> ascolta(Scadenza scadenza, Rispondere rispondere) = 0;
    // Guest: reaches the peer at a computer name or a phone number. Fatto,
    // Rotto (interrupted, or the call failed: `perche` tells why), NessunModem.
    virtual QCoro::Task<Esito> connetti(QString indirizzo) = 0;

    // Sends a text and waits for its echo (the time-out may be ignored by a
    // line that always waits for the echo).
    virtual QCoro::Task<Risposta> invia(QString testo, Scadenza scadenza) = 0;
    // As `invia`, but only the exact echo counts: anything else back ends
    // the send Rotto (`perche` says so). The lobbies send the names this way.
    // This one compares the echo the line gives back; a line that gives no
    // echo text (the modem) checks the first message back itself.
    virtual QCoro::Task<Risposta> inviaEsatto(QString testo, Scadenza scadenza);
    // Receives a text and echoes it.
    virtual QCoro::Task<Risposta> ricevi(Scadenza scadenza) = 0;

    // Drops the line (Disconnect, a new session, the program's end): every
    // wait in progress ends Rotto, and so does every later operation.
    virtual void interrompi() = 0;

    // A text as it arrives at the other side: the characters this line cannot
    // carry already replaced. The host compares an echo with it.
    virtual QString comeSulFilo(const QString &testo) const = 0;

    // The line's device is gone (a modem unplugged, its port failed): no
    // peer can come any more until a new session. A network never is.
    virtual bool perduta() const { return false; }

    // Why the last wait for a peer or the last send or receive failed, in
    // plain words for the player (empty when it did not fail or the reason
    // is not known).
    QString perche() const { return m_perche; }

signals:
    // The line's status in a few words, for the link window.
    void stato(const QString &testo);
    // The line went down by itself (the peer left, the device vanished).
    void caduta();

protected:
    void setPerche(const QString &testo) { m_perche = testo; }

private:
    QString m_perche;
};

} // namespace orvento
