// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strong computer's search. It decides on what a player at the table sees
// (a `Situazione`) and nothing else: the cards it cannot see are dealt at
// random between the opponent's hand and the deck, many times over, each deal
// consistent with every card that has shown; every such deal is played on with
// the game's own trick rule (`verifica`) and its draws, and the card that does
// best over all the deals is played. Once the deck is empty every card is
// known, and the last tricks are solved exactly.
//
// The search is plain computation on its arguments: it keeps nothing between
// calls, so it may run on any thread. For a given generator state it makes
// the same choice every time.

#include "base/Casuale.h"
#include "game/Avversario.h"

#include <cstdint>
#include <optional>

namespace orvento {

// Deals tried per decision unless told otherwise: 1,000, or the number in
// BRISCOLA_FORTE_MONDI (the sanitizer run of the tests lowers it: the search
// runs many times slower there, and what the tests check does not depend on
// the number).
int mondiPredefiniti();

struct ParametriForte {
    // Deals of the unseen cards tried per decision; every card that could be
    // played is tried on the same deals.
    int mondi = mondiPredefiniti();
    // The opponent's last plays read for what they tell of its hand: a deal
    // counts as much as those plays are likely from the hand it gives the
    // opponent, for a player who plays like the quick rule player that
    // plays the deals on. 0 reads nothing: every deal counts the same.
    int giocateLette = 8;
    // The share of plays in which the opponent is taken to play any card at
    // random instead, so that a surprising play lowers a deal, never rules it
    // out.
    double imprevisto = 0.3;
    // From this many tricks left (this one included) each deal is searched
    // to its end with both sides playing their best, instead of played on by
    // the quick rule player. With 3, once the deck is empty, where every card
    // is known and the search is exact.
    int preseEsatte = 3;
    // Work ceiling of one decision, in positions searched or played and
    // opponent's hands weighed: once it is reached no further deal is
    // started (a fixed count, not a clock, so a seed still repeats its
    // choices).
    std::int64_t tettoNodi = 2000000;
    // Worth of a won game over its points: the search plays to win (more
    // than 60), not only to gather points.
    int premioVittoria = 40;
};

// How much one decision searched, for the tools that measure it.
struct StatisticheForte {
    std::int64_t nodi = 0; // positions searched or played on, and histories of the opponent weighed
    int mondi = 0; // deals of the hidden cards tried
};

// The hand slot of the card to play; always a slot that holds a card.
int sceltaForte(const Situazione &situazione, Casuale &rnd, const ParametriForte &parametri = {},
                StatisticheForte *statistiche = nullptr);

// An ending in which every card is known: the deck is empty, so the cards the
// player cannot see are exactly the opponent's hand. Both sides play their
// best; `slot` is a best card and `punti` the points this side then takes in
// the tricks still to play (the card on the table counted). Nothing when the
// deck is not empty or the view does not add up.
struct EsitoFinale {
    int slot = -1;
    int punti = 0;
};
std::optional<EsitoFinale> risolviFinale(const Situazione &situazione);

} // namespace orvento
