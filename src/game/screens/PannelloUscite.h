// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cards played so far, at a glance: the 40 cards of the deck as a small
// grid, one row per suit in the order of the card numbers (coins, cups,
// batons, swords) and one column per rank (ace .. king). A card already
// played is drawn dimmed, the others bright, and the briscola suit's row is
// framed in gold with a star, so a player can count what is still out
// without keeping it in mind.
//
// Everything is drawn here with QPainter at the current scale (205 x 110
// design pixels), so the panel stays sharp as the window grows; its place on
// the table is its parent's. A tool-tip names the card under the pointer and
// the accessible description lists the cards played, for a screen reader.

#include <QList>
#include <QRect>
#include <QWidget>

#include <bitset>

namespace orvento {

class PannelloUscite : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLarghezza = 205;
    static constexpr int kAltezza = 110;

    explicit PannelloUscite(QWidget *parent);

    // The cards played so far, by number (1..40), in any order; any other
    // number is ignored. Replaces the previous list.
    void setUscite(const QList<int> &carte);
    // The briscola suit (Seme: 1..4) whose row is marked; 0, or anything
    // that is not a suit, marks none.
    void setSemeBriscola(int seme);
    // The deck on the table changed: its suits, letters and card names.
    void mazzoCambiato();
    int semeBriscola() const { return m_briscola; }
    // Whether card n is among the cards played; false for a number that
    // names no card.
    bool uscita(int carta) const;

    // Where card n is drawn, in this widget's pixels at the current scale;
    // an empty rectangle for a number that names no card.
    QRect rettangoloCella(int carta) const;
    // The card whose cell is at `punto` (this widget's pixels), the thin gap
    // around a cell counting as the cell; 0 outside the grid.
    int cartaIn(QPoint punto) const;

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void riscala();
    void aggiornaDescrizione();

    std::bitset<41> m_uscite; // by card number; bit 0 unused
    int m_briscola = 0;
};

} // namespace orvento
