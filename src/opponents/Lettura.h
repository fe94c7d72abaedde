// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the opponent's plays tell of its hand, read over the whole game: the
// chance of each hand it may hold now, and whether it plays like the designed
// computer or like the quick rule player.
//
// The reading follows the game trick by trick. Before a trick the opponent
// holds three cards out of those this side has not seen; its play there is
// more or less likely from each such hand, by the rules of each kind of
// player; then it draws a card, any of the covered ones alike. This side's
// own cards were never in the opponent's hand, and a card it draws is not in
// the deck's part the opponent may draw from, so the cards that may be in the
// opponent's hand at trick k are those not seen now, with those it has played
// from trick k on. The two kinds of player are read side by side, and each
// counts in the end as much as it explains the plays.

#include "Ricerca.h"

#include <vector>

namespace orvento::ricerca {

struct ParametriLettura {
    // The share of plays in which each kind of player is taken to play any
    // card at random instead: a surprising play lowers a hand, never rules
    // it out.
    double imprevistoRapido = 0.3;
    double imprevistoClassico = 0.0001;
    // The chance, before any play is seen, that the opponent plays like the
    // designed computer.
    double primaClassico = 0.5;
    // False reads nothing: every hand counts the same.
    bool leggi = true;
};

struct Lettura {
    // The opponent's possible hands now (the card it led set apart), each
    // with its chance; the chances add up to 1.
    Ipotesi_ mani;
    // The chance that it plays like the designed computer.
    double classico = 0;
};

// Reads the view; false when it cannot be read. Past the last draw the one
// hand is the cards not seen.
bool leggiMani(const Vista &v, const ParametriLettura &p, Lettura &lettura);

} // namespace orvento::ricerca
