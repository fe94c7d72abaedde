#pragma once
// The link of one session to the other copy of the program: lock-step text
// messages over one transport (TCP or the modem line), each echoed back by the
// receiver. A session against the computer has none. The link owns its
// transport; ending the session ends both.

#include "Risultati.h"
#include "Trasporto.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QCoro/QCoroTask>
#include <memory>

namespace orvento {

class Rete : public QObject {
    Q_OBJECT
public:
    enum : int { Nessuno = 0, LAN = 1, Modem = 2 };

    // Takes the transport over; without one every operation answers Nessuno.
    explicit Rete(Trasporto *trasporto = nullptr, QObject *parent = nullptr);
    ~Rete() override;

    // The active transport: 0 none, 1 TCP, 2 modem.
    int Tipo() const { return m_trasporto ? m_trasporto->tipo() : Nessuno; }
    Trasporto *trasporto() const { return m_trasporto; }

    // Host: wait for the peer; guest: reach it (time-outs in seconds, -1 none).
    QCoro::Task<Esito> Ascolta(int timeout = -1);
    QCoro::Task<Esito> Connetti(QString indirizzo);

    QCoro::Task<Risposta> Invia(QString testo, int timeout = -1);
    QCoro::Task<Risposta> Ricevi(int timeout = -1);

    // Drops the line; every wait ends and later operations answer Rotto.
    void Interrompi();

    // A text as the peer gets it (unchanged without a transport).
    QString comeSulFilo(const QString &testo) const;
    // Why the last operation failed, in plain words.
    QString perche() const { return m_trasporto ? m_trasporto->perche() : QString(); }

    // The status line of the link window (`lblbar`).
    QString stato() const { return m_stato; }

signals:
    void statoCambiato(const QString &testo);
    // The line went down by itself.
    void caduta();

private:
    void setStato(const QString &testo);

    QPointer<Trasporto> m_trasporto;
    QString m_stato;
};

} // namespace orvento
