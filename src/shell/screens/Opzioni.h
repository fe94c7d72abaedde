#pragma once
// The Options dialog of the Game menu: the pace, the sound volumes, match
// play, the computer's level and the table's extras. Every change holds at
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
    // What the dialog says about when the last change takes effect.
    QLabel *nota = nullptr;

signals:
    void cambiate(const orvento::Impostazioni &impostazioni);

private:
    void leggi();

    Impostazioni m_imp;
    bool m_inGioco;
};

} // namespace orvento
