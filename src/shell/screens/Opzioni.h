// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Options dialog of the Game menu: the pace, the sound volumes, match
// play, the computer's level, the table's extras and its looks (the deck,
// shown by four of its cards, the back and the cloth). Every change holds at
// once and is remembered; a note says when a change reaches the game (a new
// level at the next deal, match play from the next game).

#include "base/Impostazioni.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

namespace orvento {

class Opzioni : public QDialog {
    Q_OBJECT
public:
    // `inGioco`: a game is on the table against the computer, so a new level
    // waits for the next deal.
    Opzioni(const Impostazioni &impostazioni, bool inGioco, QWidget *parent = nullptr);

    const Impostazioni &impostazioni() const { return m_imp; }

    QComboBox *ritmo = nullptr;
    QComboBox *livello = nullptr;
    QCheckBox *incontro = nullptr;
    QCheckBox *rigaStato = nullptr;
    QCheckBox *pannelloUscite = nullptr;
    QCheckBox *router = nullptr;
    QSlider *volumeMusica = nullptr;
    QCheckBox *mutoMusica = nullptr;
    QSlider *volumeCarta = nullptr;
    QCheckBox *mutoCarta = nullptr;
    QComboBox *mazzo = nullptr;
    QComboBox *dorso = nullptr; // first entry: the deck's own
    QComboBox *tovaglia = nullptr;
    // Four cards of the chosen deck (an ace, a three, a knight and a king).
    QList<QLabel *> anteprima;
    QLabel *anteprimaDorso = nullptr;
    QWidget *tavolo = nullptr; // the preview's strip of cloth
    // What the dialog says about when the last change takes effect.
    QLabel *nota = nullptr;

signals:
    void cambiate(const orvento::Impostazioni &impostazioni);

private:
    void leggi();
    void mostraAnteprima();

    Impostazioni m_imp;
    bool m_inGioco;
};

} // namespace orvento
