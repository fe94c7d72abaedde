// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the searching levels share: sets of cards as bit masks, the trick rule
// and points of every pair of cards, the quick rule player, the reading of a
// `Situazione` into the cards still unseen, and how well an opponent's hand
// explains the opponent's last plays. Plain computation, for the search
// files only.

#include "game/Avversario.h"
#include "game/Carte.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace orvento::ricerca {

// A set of cards: bit n for card n (1..40).
using Maschera = std::uint64_t;
constexpr Maschera bit(int c) { return Maschera(1) << c; }
constexpr Maschera kMazzoIntero = ((Maschera(1) << (kCarte + 1)) - 1) & ~Maschera(1);

// The game's trick rule for one briscola suit, asked of `verifica` once for
// every pair of cards, and the points of every card.
struct Regole {
    // primoPrende[a][c]: the card led, a, keeps the trick against the answer c.
    std::array<std::array<bool, kCarte + 1>, kCarte + 1> primoPrende{};
    std::array<int, kCarte + 1> punti{}; // 0 for "no card", unlike `Punti`
    // What spending a card costs a hand, for the order in which moves are
    // tried and for the quick rule player: its points first, a briscola more
    // than any plain card, and between equals the weaker card is cheaper.
    std::array<int, kCarte + 1> costo{};
    // The order in which the quick rule player leads: plain cards worth
    // nothing, then jacks, knights and kings, then the same in briscola, and
    // threes and aces last; the weaker card first within each.
    std::array<int, kCarte + 1> guida{};
    int semeBriscola = 0;
};

const Regole &regole(int semeBriscola);

// The cards of a set, lowest first; how many.
inline int carte(Maschera m, Carta *out)
{
    int k = 0;
    while (m) {
        out[k++] = Carta(std::countr_zero(m));
        m &= m - 1;
    }
    return k;
}

// The quick rule player: it plays sampled deals on to their end, and it is
// what the searches expect of the opponent when they read its plays. It
// looks at its own hand and the card led, nothing else.
Carta sceltaRapida(const Regole &r, Maschera mano, Carta tavolo);

// The designed computer's own rules for its lead and its answer, as chances
// over the cards of a hand. Its choice between cards of the same kind follows
// the order of its hand's slots, which nobody else sees, so every order
// counts the same; where it draws a slot at random, so does this. Writes the
// cards it may play and their chances (summing to 1); returns how many.
int sceltaClassica(const Regole &r, Maschera mano, Carta tavolo, Carta *carte, double *probabilita);

// Who the opponent is taken to be when its plays are read and its answers
// foreseen: a player like the quick rule player, or like the designed
// computer.
enum class Modello { Rapido, Classico };

// How likely a player of this model, who with chance `imprevisto` plays any
// card at random instead, is to play `giocata` from this hand on this card
// led.
double probabilita(const Regole &r, Modello modello, Maschera mano, Carta tavolo, Carta giocata,
                   double imprevisto);

// What the view tells: the own hand, the cards not yet seen, how they split
// between the opponent's hand and the deck. False when the view does not add
// up (then no deal can be sampled from it).
struct Vista {
    Maschera mia = 0;
    Maschera ignote = 0;
    int sue = 0; // cards in the opponent's hand
    int coperte = 0; // covered cards in the deck
    int presa = 1;
    Carta tavolo = 0;
    Carta briscola = 0;
    const Regole *r = nullptr;
    // The opponent's part in each finished trick k: its card, and the card
    // it answered (0 when it led). Known only when the plays add up.
    std::array<Carta, 21> giocataSua{};
    std::array<Carta, 21> rispostaA{};
    bool storia = false;
};

bool leggi(const Situazione &s, Vista &v);

// The opponent's possible hands of one trick, and how likely each makes its
// plays (the work space of `peso`).
struct Ipotesi {
    Maschera mano;
    double peso;
};
using Ipotesi_ = std::vector<Ipotesi>;

// How much an opponent's hand counts: how well it explains the opponent's
// last `giocateLette` plays (the card it led now included), for a player who
// plays like the quick rule player except that with chance `imprevisto` it
// plays any card at random. 1 when nothing is read.
double peso(const Vista &v, Maschera manoSua, int giocateLette, double imprevisto, Ipotesi_ &livello,
            Ipotesi_ &prossimo, std::int64_t &nodi);

// The slot that holds card c (-1 if none), and the first slot that holds a card.
int slotDi(const Situazione &s, Carta c);
int primoSlotPieno(const Situazione &s);
// The card of a view that does not add up and cannot be searched: the quick
// rule on the own hand.
int sceltaSenzaRicerca(const Situazione &s);

} // namespace orvento::ricerca
