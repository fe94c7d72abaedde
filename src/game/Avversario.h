// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seats of a game. Whoever chooses cards is a `Giocatore`: the player at
// this table (the table feeds the clicks), or a computer in self-play. The
// opponent is an `Avversario`: the computer, or the remote player over the
// link; the turn runner asks it for its card and tells it the local card, and
// never asks which kind it is.

#include "Carte.h"
#include "Mazzo.h"

#include <QString>
#include <QCoro/QCoroTask>
#include <array>
#include <optional>
#include <vector>

namespace orvento {

// What a player at the table can see when it is to play, and nothing more:
// its own hand, the card led to it, the face-up briscola while it lies there,
// every card played so far, the points taken and how many cards are left.
struct Situazione {
    std::array<Carta, 3> mano{}; // own hand by slot, 0 for an empty slot
    Carta tavolo = 0; // the card the other player led; 0 when leading
    int semeBriscola = 0;
    Carta briscolaScoperta = 0; // the face-up briscola; 0 once it has been drawn
    std::vector<Carta> uscite; // the cards of the finished tricks, in play order
    int puntiPropri = 0;
    int puntiAltrui = 0;
    int carteDaPescare = 0; // covered cards and the face-up briscola still to draw
    int presa = 1; // the trick being played, 1..20
};

class Giocatore {
public:
    virtual ~Giocatore() = default;
    // The hand slot of the next card; nothing when this player can no longer
    // play (a lost link, a table closed).
    virtual QCoro::Task<std::optional<int>> prossimaCarta(const Situazione &situazione) = 0;
};

class Avversario : public Giocatore {
public:
    // The opponent's name, as the messages about it say it.
    virtual QString nome() const = 0;

    // Who shuffles: this side (against the computer, and the host of a
    // networked game), or the opponent, whose deck this side receives. The
    // side that receives the deck leads the first trick.
    virtual bool mazzoQui() const = 0;
    // The deck shuffled here, handed to the opponent; false when the link
    // failed.
    virtual QCoro::Task<bool> consegnaMazzo(const Ordine &ordine) = 0;
    // The deck the opponent shuffled, with the two hand blocks exchanged;
    // nothing when the link failed or the texts do not form a whole deck.
    virtual QCoro::Task<std::optional<Ordine>> riceviMazzo() = 0;

    // The local player has played the card of this hand slot; false when the
    // opponent can no longer be told (a lost link).
    virtual QCoro::Task<bool> cartaLocale(int slot) = 0;
};

} // namespace orvento
