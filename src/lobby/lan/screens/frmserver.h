// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host's LAN lobby: waits for one player to connect, takes the guest's
// name, sends its own, and on Play opens the game table as the host. A guest
// that leaves before Play is reported once, and the lobby waits for the next.

#include "lobby/lan/InoltroPorta.h"

#include <QPointer>
#include <QWidget>
#include <QCoro/QCoroTask>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace orvento {

class AnnuncioHost;
class Sessione;
class Stretta;

class frmserver : public QWidget {
    Q_OBJECT
public:
    frmserver(QWidget *parent, std::shared_ptr<Sessione> sessione);
    ~frmserver() override;

    QLabel *txtOutPut;
    QPushButton *cmdPlay;
    // Where a guest can reach this computer, and the invitation to send.
    QLabel *lblIndirizzi;
    QPushButton *cmdInvito;

    // The router forwards the game's port from this public address (empty:
    // it does not, or no longer). The invitation names it from then on.
    void setIndirizzoPubblico(const QString &indirizzo);
    // A line about the router under the addresses (asked, refused, ...).
    void setNotaRouter(const QString &testo);
    // The invitation as "Copy invitation" puts it on the clipboard.
    QString invito() const;

    // Opens the game table with this lobby's session; the shell wires it.
    std::function<void()> gioca;

    // Whether the lobby asks the home router to forward the game's port (the
    // player's option; off unless the shell says so). Told in the lobby
    // either way. Set before the screen is first shown.
    void setChiediAlRouter(bool si);
    // The request to the router, while there is one. It lives with the
    // session: from the lobby's first showing until the session ends, the
    // link of a game is lost, or the lobby closes without a game.
    InoltroPorta *inoltro() const { return m_inoltro; }
    // How a host lobby reaches the home router (tests hand a fake); unset:
    // the real one.
    static inline std::function<std::shared_ptr<Router>()> nuovoRouter;
    // The name the lobby announces itself under on the local network, once
    // it does (empty: not announced, or no Avahi daemon).
    QString nomeAnnunciato() const;

protected:
    // The handshake starts the first time the screen is shown; later
    // activations only centre it again, so a connection made is never
    // dropped by bringing the screen to the front. A listen that cannot start
    // is reported, and the screen closes when the user has read why.
    void showEvent(QShowEvent *evento) override;
    void hideEvent(QHideEvent *evento) override;
    void moveEvent(QMoveEvent *evento) override;

private:
    QCoro::Task<> Form_Activate();
    QCoro::Task<> cmdplay_Click();
    void ospitePerso();
    void aggiungiRiga(const QString &riga);
    void mostraIndirizzi();
    void mettiPannello();
    void avviaVicini();
    void mostraRouter();

    std::shared_ptr<Sessione> m_sessione;
    Stretta *m_stretta;
    bool m_avviato = false;
    bool m_playInCorso = false;
    QPointer<QWidget> m_pannello; // the addresses and the invitation, below the lobby
    QString m_pubblico;
    QString m_notaRouter;
    bool m_chiediRouter = false;
    bool m_giocato = false;
    QPointer<InoltroPorta> m_inoltro;
    AnnuncioHost *m_annuncio = nullptr;
    QString m_nomeAnnunciato;
};

} // namespace orvento
