// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The master computer's search. Like the strong one it decides on what a
// player at the table sees (a `Situazione`) and nothing else, but it does not
// play as if it knew the order of the deck: the opponent's hand is dealt many
// times over, each hand counting as much as it explains the opponent's plays
// so far, and for each hand the cards drawn after every trick are chance
// events, averaged over (all of them, or a sample) rather than fixed in
// advance. Once few cards are unseen every opponent's hand and every order of
// the draws is searched exactly. It plays to win the game: a position is worth
// its chance of winning, and between equal chances the points decide.
//
// It also asks what kind of player the opponent is: one that plays roughly
// like the quick rule player, or the designed computer, whose rules are no
// secret. Each is weighed by how well it explains every play so far; once
// the designed computer is the likelier, its answers are foreseen by its own
// rules, to the last trick.
//
// The search is plain computation on its arguments: it keeps nothing between
// calls, so it may run on any thread. For a given generator state it makes
// the same choice every time.

#include "Forte.h"
#include "base/Casuale.h"
#include "game/Avversario.h"

#include <cstdint>
#include <optional>

namespace orvento {

struct ParametriMaestro {
    // Opponent's hands dealt per decision while many cards are unseen.
    int mani = 600;
    // Draws averaged over at each trick's end while many cards are unseen
    // (a sample, the same for every card tried); with few unseen, all.
    int campioni = 3;
    // Tricks searched move by move, both sides playing their best (or the
    // opponent by its rules), before the rest of the game is played on by
    // the quick rule player (many unseen cards only).
    int profondita = 2;
    // While many cards are unseen the opponent is taken to answer as the
    // quick rule player does (what its plays are read against), rather than
    // with its best card: a best answer judged on a few played-on games
    // follows their luck more than the cards.
    bool rispostaRapida = true;
    // From this many unseen cards (the opponent's hand and the covered deck)
    // every hand and every order of the draws is searched to the end.
    int ignoteEsatte = 8;
    // The opponent's plays read for what they tell of its hand (see
    // `Lettura.h`); false deals every hand alike.
    bool leggi = true;
    // The share of plays taken as random, for a player read as the quick
    // rule player and for one read as the designed computer (which never
    // strays from its rules: one play against them all but rules it out).
    double imprevisto = 0.3;
    double imprevistoClassico = 0.0001;
    // The chance, before any play is seen, that the opponent is the
    // designed computer; 0 never takes it for one.
    double primaClassico = 0.5;
    // How a game played on by the quick rule player counts: not won or lost
    // outright, but as likely won as its margin says, for a player that
    // plays on only roughly (the spread of that guess, in points; 0 counts
    // the played-on game as it ends).
    double spanna = 30;
    // Playing to win: 0 plays for points alone (for the benchmark's
    // comparison of ideas).
    bool perVincere = true;
    // Work ceiling of one decision while many cards are unseen, in positions
    // searched: once reached no further hand is dealt (a count, not a clock,
    // so a seed repeats its choices).
    std::int64_t tettoNodi = 400000;
    // An opponent that reads as the designed computer is expected to play
    // by its rules in the exact search too, rather than its best card.
    bool regoleClassiche = true;
    // How sure of that the search must be before it foresees the opponent
    // by those rules (the reading weighs both kinds of player anyway).
    double sogliaClassico = 0.5;
};

// The hand slot of the card to play; always a slot that holds a card.
int sceltaMaestro(const Situazione &situazione, Casuale &rnd, const ParametriMaestro &parametri = {},
                  StatisticheForte *statistiche = nullptr);

// The chance of winning the game (a draw counts half) with best play on both
// sides from here, for each card of the hand by slot (-1 for an empty slot),
// once every card is known: the deck is empty. Nothing otherwise.
std::optional<std::array<double, 3>> probabilitaFinale(const Situazione &situazione);

} // namespace orvento
