// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The guest's modem lobby: a phone book kept in "numbers.ini", a number box
// that saves a number under a name on Enter, and Call, which dials the chosen
// entry, exchanges the names and waits for the host's Play.

#include "lobby/modem/Rubrica.h"

#include <QWidget>
#include <QCoro/QCoroTask>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace orvento {

class Sessione;
class Stretta;

// The number box: a "simple" combo box, an edit line with its list always
// open below it.
class ComboNumeri : public QWidget {
    Q_OBJECT
public:
    explicit ComboNumeri(QWidget *parent);
    QLineEdit *riga;
    QListWidget *lista;
};

class frmmodcli : public QWidget {
    Q_OBJECT
public:
    frmmodcli(QWidget *parent, std::shared_ptr<Sessione> sessione);

    // Opens the game table with this lobby's session; the shell wires it.
    std::function<void()> gioca;
    // No modem answered the probe (the user has been told): the shell sends
    // the choice screen back; the lobby closes.
    std::function<void()> nessunModem;

    ComboNumeri *txtnumber;
    QPushButton *cmdCall;
    QLabel *lblinfo;

    // The number of the entry last chosen (what Call dials).
    QString Numero;
    int ProssimoRecord() const { return m_rubrica.ProssimoRecord(); }

private:
    void Form_Load();
    void txtNumber_Change(const QString &testo);
    void txtnumber_KeyPress_Invio();
    void txtnumber_Click(QListWidgetItem *voce);
    QCoro::Task<> cmdCall_Click();
    // The modem's port failed: the reason in a message box, and the screen
    // closes.
    void lineaPersa();

    std::shared_ptr<Sessione> m_sessione;
    Stretta *m_stretta;
    Rubrica m_rubrica;
    // The player has been told the book lives only in memory this session.
    bool m_soloInMemoriaDetto = false;
    bool m_inChiamata = false;
    bool m_persa = false;
};

} // namespace orvento
