// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Takes the transport over; without one every operation answers
    // SenzaLinea at once and sends nothing.
    explicit Rete(Trasporto *trasporto = nullptr, QObject *parent = nullptr);
    ~Rete() override;

    Trasporto *trasporto() const { return m_trasporto; }

    // Host: wait for the peer, asking `rispondere` before answering a call
    // (none: every call is answered); guest: reach it (time-outs in
    // seconds, -1 none).
    QCoro::Task<Esito> Ascolta(int timeout = -1, Trasporto::Rispondere rispondere = {});
    QCoro::Task<Esito> Connetti(QString indirizzo);

    QCoro::Task<Risposta> Invia(QString testo, int timeout = -1);
    // As `Invia`, but a send whose echo is not the text is Rotto.
    QCoro::Task<Risposta> InviaEsatto(QString testo, int timeout = -1);
    QCoro::Task<Risposta> Ricevi(int timeout = -1);

    // The line's device is gone: nothing more can come over it.
    bool perduta() const { return m_trasporto && m_trasporto->perduta(); }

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
