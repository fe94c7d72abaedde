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

namespace orvento {

class Trasporto : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // 1 for TCP, 2 for the modem line (the link's `Tipo`).
    virtual int tipo() const = 0;

    // Host: waits for one peer. Fatto, Scaduto, Rotto (could not start or
    // interrupted: `perche` tells why), Nessuno (no modem found).
    virtual QCoro::Task<Esito> ascolta(Scadenza scadenza) = 0;
    // Guest: reaches the peer at a computer name or a phone number. Fatto,
    // Rotto (interrupted, or the call failed: `perche` tells why), Nessuno.
    virtual QCoro::Task<Esito> connetti(QString indirizzo) = 0;

    // Sends a text and waits for its echo (the time-out may be ignored by a
    // line that always waits for the echo).
    virtual QCoro::Task<Risposta> invia(QString testo, Scadenza scadenza) = 0;
    // Receives a text and echoes it.
    virtual QCoro::Task<Risposta> ricevi(Scadenza scadenza) = 0;

    // Drops the line (Disconnect, a new session, the program's end): every
    // wait in progress ends Rotto, and so does every later operation.
    virtual void interrompi() = 0;

    // A text as it arrives at the other side: the characters this line cannot
    // carry already replaced. The host compares an echo with it.
    virtual QString comeSulFilo(const QString &testo) const = 0;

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
