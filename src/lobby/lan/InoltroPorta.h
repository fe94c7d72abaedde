// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host lobby's request to the home router: the game's port forwarded
// while the lobby waits and the game runs, renewed before its lease ends,
// removed when it stops. The router is asked on a thread of its own, so the
// screen never waits for it; a router that refuses, or says nothing within
// the limit, is reported once and nothing else changes (no retry, nothing
// left open: a mapping granted after the limit, or after `ferma`, is removed
// as soon as it is made).

#include "Router.h"

#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>
#include <memory>

namespace orvento {

class Campanello;

class InoltroPorta : public QObject {
    Q_OBJECT
public:
    enum class Stato {
        Fermo, // not asked yet, or stopped
        Chiesto, // the router is being asked
        Aperto, // forwarded: the public address is known
        Rifiutato, // the router said no
        NessunaRisposta // no router answered in time
    };

    // The lease asked for: an hour at most, renewed halfway.
    static constexpr int kSecondi = 3600;
    // How long the router may take to answer.
    static constexpr int kLimiteMs = 2000;

    InoltroPorta(std::shared_ptr<Router> router, quint16 porta, QObject *parent = nullptr);
    // Stops, as `ferma`.
    ~InoltroPorta() override;

    // Asks the router (once; later calls do nothing).
    void avvia();
    // No more forwarding: the mapping goes now, or when a request still on
    // its way comes back. Safe to call more than once.
    void ferma();

    Stato stato() const { return m_stato; }
    quint16 porta() const { return m_porta; }
    // The router's address on the internet while the port is forwarded.
    QString indirizzoPubblico() const { return m_pubblico; }

    // Waits (blocking) until every request made so far, removals included,
    // has been answered: for the end of the program.
    static bool attendiRichieste(int millisecondi);

    // Tests: a shorter lease and limit.
    void setDurata(int secondi) { m_durata = secondi; }
    void setLimite(int millisecondi) { m_limite = millisecondi; }

signals:
    void cambiato();

private:
    struct Condiviso;
    QCoro::Task<> ciclo();
    void imposta(Stato stato, const QString &pubblico = {});
    void rilascia();

    std::shared_ptr<Condiviso> m_condiviso;
    quint16 m_porta;
    Campanello *m_campanello;
    Stato m_stato = Stato::Fermo;
    QString m_pubblico;
    int m_durata = kSecondi;
    int m_limite = kLimiteMs;
    bool m_avviato = false;
    bool m_fermato = false;
};

} // namespace orvento
