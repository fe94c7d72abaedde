#pragma once
// The host's LAN lobby: waits for one player to connect, takes the guest's
// name, sends its own, and on Play opens the game table as the host. A guest
// that leaves before Play is reported once, and the lobby waits for the next.

#include <QWidget>
#include <QCoro/QCoroTask>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace orvento {

class Sessione;

class frmserver : public QWidget {
    Q_OBJECT
public:
    frmserver(QWidget *parent, std::shared_ptr<Sessione> sessione);

    QLabel *txtOutPut;
    QPushButton *cmdPlay;

    // Opens the game table with this lobby's session; the shell wires it.
    std::function<void()> gioca;

    // Seconds the guest has to send back the host's name.
    static constexpr int kAttesaEco = 30;

protected:
    // The handshake starts the first time the screen is shown; later
    // activations only centre it again, so a connection made is never
    // dropped by bringing the screen to the front. A listen that cannot start
    // is reported, and the screen closes when the user has read why.
    void showEvent(QShowEvent *evento) override;

private:
    QCoro::Task<> Form_Activate();
    QCoro::Task<> cmdplay_Click();
    void ospitePerso();
    void aggiungiRiga(const QString &riga);

    std::shared_ptr<Sessione> m_sessione;
    bool m_avviato = false;
    bool m_playInCorso = false;
};

} // namespace orvento
