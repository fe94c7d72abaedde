// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score screen that closes every game: the two players' names and the
// points each took in this game, with NEW GAME and QUIT. It covers the table.

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>

namespace orvento {

class Sessione;

class frmscore : public QWidget {
    Q_OBJECT
public:
    // The session's names and points of the game just played.
    frmscore(QWidget *parent, std::shared_ptr<Sessione> sessione);

    QLabel *LBLtit = nullptr;
    QLabel *LBLdat(int i) const { return i == 3 ? m_dat3 : i == 4 ? m_dat4 : m_dat0; }
    QPushButton *Command1 = nullptr; // NEW GAME
    QPushButton *Command2 = nullptr; // QUIT
    QPushButton *Command3 = nullptr; // back to the choice of opponent
    // Who won, with the points ("You win 75 to 45"), and the match's tally
    // when match play is on; under the design's two columns.
    QLabel *lblEsito = nullptr;
    QLabel *lblIncontro = nullptr;

    // The names as drawn, left (local player) and right (opponent).
    QString nomeSinistra() const { return m_nomi[0]; }
    QString nomeDestra() const { return m_nomi[1]; }

    // NEW GAME shows the table again; the shell wires it.
    std::function<void()> nuovaPartita;
    // The third button: back to the opponent choice screen.
    std::function<void()> tornaAllaScelta;

protected:
    void paintEvent(QPaintEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void Form_Load();
    void risultato();
    void riscala();

    std::shared_ptr<Sessione> m_sessione;
    QLabel *m_dat0 = nullptr;
    QLabel *m_dat3 = nullptr;
    QLabel *m_dat4 = nullptr;
    QString m_nomi[2];
    bool m_mostrato = false;
};

} // namespace orvento
