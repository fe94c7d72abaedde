// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host's modem lobby: waits for the guest's call, answers it, sends the
// host's name, shows the guest's, and starts the game with Play.

#include <QWidget>
#include <QCoro/QCoroTask>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace orvento {

class Sessione;
class Stretta;

class frmmodser : public QWidget {
    Q_OBJECT
public:
    frmmodser(QWidget *parent, std::shared_ptr<Sessione> sessione);

    // Opens the game table with this lobby's session; the shell wires it.
    std::function<void()> gioca;
    // No modem answered the probe (the user has been told): the shell sends
    // the choice screen back; the lobby closes.
    std::function<void()> nessunModem;

    QLabel *lblinfo;
    QPushButton *cmdplay;

protected:
    // Every activation centres the screen; the first one starts the call.
    void showEvent(QShowEvent *evento) override;

private:
    QCoro::Task<> Form_Activate();
    QCoro::Task<> cmdplay_Click();
    void centra();
    void ospitePerso();
    // The modem's port failed: the reason in a message box, and the screen
    // closes.
    void lineaPersa();

    std::shared_ptr<Sessione> m_sessione;
    Stretta *m_stretta;
    bool m_avviato = false;
    bool m_persa = false;
};

} // namespace orvento
