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

struct ParametriForte {
    // Deals searched to the end of the game, with both sides playing their
    // best on each (from the trick where so few are left that this is cheap).
    int mondiEsatti = 48;
    // From this many tricks left (this one included) the deals are searched
    // to the end; before it each deal is played on by a quick rule player.
    int preseEsatte = 9;
    // Deals played on by the quick rule player, per card that could be played.
    int mondiVeloci = 300;
    // Work ceiling of one decision in positions searched: once it is reached
    // no further deal is started (a fixed count, not a clock, so a seed still
    // repeats its choices).
    std::int64_t tettoNodi = 600000;
    // Worth of a won game over its points: the search plays to win (more
    // than 60), not only to gather points.
    int premioVittoria = 40;
};

// How much one decision searched, for the tools that measure it.
struct StatisticheForte {
    std::int64_t nodi = 0; // positions searched to the end or played on
    int mondi = 0;         // deals of the hidden cards tried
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
