// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The turn runner: one whole game between the local seat and the opponent,
// from the shuffle to the 20th trick, in the game's own order: shuffle (or
// receive the deck) and deal, the first lead to the side that received the
// deck (the opponent against the computer), then for every trick the two
// cards, the judgement and points (`verifica`), the gather to the winner and
// the draws from the fixed deck positions, with the trick-17 rule and the
// face-up briscola. A `Scena` presents it (the game table, with the game's
// pauses and animation); self-play runs it with none, as fast as it goes.

#include "Avversario.h"
#include "Partita.h"
#include "base/Casuale.h"

#include <QCoro/QCoroTask>

namespace orvento {

// What the table shows while the runner plays. The pauses are the game's
// own (seconds on the pacing clock); the gather is the animation of the two
// trick cards to the winner's pile.
class Scena {
public:
    virtual ~Scena() = default;
    // Both hands and the face-up briscola lie on the table.
    virtual void distribuite(const Partita &partita) = 0;
    // Whose turn it is: the turn markers.
    virtual void aChiTocca(Posto chi) = 0;
    // A card has been put on the table from this hand slot.
    virtual void cartaGiocata(Posto chi, int slot, Carta carta) = 0;
    // The trick `primo` led has been judged; the winner's points changed.
    virtual void presaDecisa(Posto primo, const EsitoPresa &esito, const Partita &partita) = 0;
    // Both trick cards slide to the winner's pile.
    virtual QCoro::Task<> raccolta(bool localeHaPreso) = 0;
    // The new cards are in the hands (or, after the last draws, none).
    virtual void pescate(const Pescata &pescata, const Partita &partita) = 0;
    virtual QCoro::Task<> pausa(double secondi) = 0;
};

class Arbitro {
public:
    enum class Fine {
        Finita, // 20 tricks played
        LinkPerso, // the opponent can no longer be reached
        Interrotta, // the local seat stopped choosing (the table went)
    };

    // The seats and the generator of the shuffle stay the caller's; `scena`
    // may be null.
    Arbitro(Giocatore &locale, Avversario &avversario, Casuale &rnd, Scena *scena = nullptr);

    // Plays one game to its end. The runner must outlive the coroutine: a
    // caller that may go first keeps it in a shared pointer and calls `ferma`.
    QCoro::Task<Fine> gioca();

    // The table is going: the game stops at its next step without touching
    // the scene or the local seat again, and ends Interrotta.
    void ferma();
    bool fermato() const { return m_fermato; }

    const Partita &partita() const { return m_partita; }
    // True while the local seat is to play (the table takes a click).
    bool attendeLocale() const { return m_attendeLocale; }
    // The local seat led the trick being played (the game's `turno`).
    bool turnoLocale() const { return m_turno; }
    // Every card of the finished tricks, in play order.
    const std::vector<Carta> &uscite() const { return m_uscite; }

private:
    Situazione situazione(Posto chi) const;
    QCoro::Task<bool> giocaLocale();
    QCoro::Task<bool> giocaAvversario();
    QCoro::Task<> pausa(double secondi);

    Giocatore &m_locale;
    Avversario &m_avversario;
    Casuale &m_rnd;
    Scena *m_scena;
    Partita m_partita;
    std::vector<Carta> m_uscite;
    bool m_turno = false;
    bool m_attendeLocale = false;
    bool m_fermato = false;
    Fine m_fine = Fine::Finita;
};

} // namespace orvento
