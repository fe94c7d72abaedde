// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arbitro.h"

namespace orvento {

Arbitro::Arbitro(Giocatore &locale, Avversario &avversario, Casuale &rnd, Scena *scena)
    : m_locale(locale), m_avversario(avversario), m_rnd(rnd), m_scena(scena)
{}

void Arbitro::ferma()
{
    m_fermato = true;
    // With the scene gone, every later step skips presentation. Each use in this file checks
    // m_scena, including after a pause that was already running.
    m_scena = nullptr;
}

Situazione Arbitro::situazione(Posto chi) const
{
    const Posto altro = chi == Posto::Locale ? Posto::Avversario : Posto::Locale;
    Situazione s;
    s.mano = m_partita.mano(chi);
    // The situation shows the card the other side has put down, which is what the chooser answers.
    s.tavolo = m_partita.giocata(altro);
    s.semeBriscola = m_partita.semeBriscola();
    // Until the last draw the briscola lies face up beside the deck.
    s.briscolaScoperta = m_partita.pesca() < 21 ? m_partita.briscola() : Carta(0);
    s.uscite = m_uscite;
    s.puntiPropri = m_partita.punti(chi);
    s.puntiAltrui = m_partita.punti(altro);
    s.carteDaPescare = std::max(0, 42 - 2 * m_partita.pesca());
    s.presa = m_partita.prese() + 1;
    return s;
}

QCoro::Task<bool> Arbitro::giocaLocale()
{
    if (m_scena)
        m_scena->aChiTocca(Posto::Locale);
    m_attendeLocale = true;
    const std::optional<int> slot = co_await m_locale.prossimaCarta(situazione(Posto::Locale));
    // This is cleared as soon as the wait ends, before any check, so a stop or a refused slot
    // never leaves the table taking clicks.
    m_attendeLocale = false;
    // A stop, no choice or a slot that gioca refuses all end the game Interrotta. On the
    // opponent's side, a refused slot means LinkPerso instead.
    if (m_fermato || !slot || !m_partita.gioca(Posto::Locale, *slot)) {
        m_fine = Fine::Interrotta;
        co_return false;
    }
    if (m_scena)
        m_scena->cartaGiocata(Posto::Locale, *slot, m_partita.giocata(Posto::Locale));
    // The opponent hears the slot only after the scene shows the card. A stop during this wait
    // outranks a false answer.
    const bool detta = co_await m_avversario.cartaLocale(*slot);
    if (m_fermato) {
        m_fine = Fine::Interrotta;
        co_return false;
    }
    if (!detta) {
        m_fine = Fine::LinkPerso;
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> Arbitro::giocaAvversario()
{
    if (m_scena) {
        m_scena->aChiTocca(Posto::Avversario);
        // The opponent's card waits one paced second after the turn markers change. The stop is
        // tested right after, because the table may have gone meanwhile.
        co_await m_scena->pausa(1.0);
        if (m_fermato) {
            m_fine = Fine::Interrotta;
            co_return false;
        }
    }
    const std::optional<int> slot = co_await m_avversario.prossimaCarta(situazione(Posto::Avversario));
    if (m_fermato) {
        m_fine = Fine::Interrotta;
        co_return false;
    }
    // A move that names no card of the opponent's hand (a broken or hostile
    // peer) is as good as a lost link: nothing sensible can follow it.
    if (!slot || !m_partita.gioca(Posto::Avversario, *slot)) {
        m_fine = Fine::LinkPerso;
        co_return false;
    }
    if (m_scena)
        m_scena->cartaGiocata(Posto::Avversario, *slot, m_partita.giocata(Posto::Avversario));
    co_return true;
}

QCoro::Task<Arbitro::Fine> Arbitro::gioca()
{
    // The two helpers set m_fine only when they fail, so it is reset to Finita for each game.
    m_fine = Fine::Finita;
    m_uscite.clear();
    Ordine ordine{};
    // One side shuffles with m_rnd and hands the order over, while the other waits to receive it.
    // A stop during either wait outranks a failed transfer.
    if (m_avversario.mazzoQui()) {
        ordine = mescola(m_rnd);
        const bool consegnato = co_await m_avversario.consegnaMazzo(ordine);
        if (m_fermato)
            co_return Fine::Interrotta;
        if (!consegnato)
            co_return Fine::LinkPerso;
    } else {
        const std::optional<Ordine> ricevuto = co_await m_avversario.riceviMazzo();
        if (m_fermato)
            co_return Fine::Interrotta;
        if (!ricevuto)
            co_return Fine::LinkPerso;
        ordine = *ricevuto;
    }
    m_partita.inizia(ordine);
    if (m_scena)
        m_scena->distribuite(m_partita);

    // The side that received the deck leads the first trick: against the
    // computer and on the host, the opponent.
    m_turno = !m_avversario.mazzoQui();
    // m_turno true means the local seat leads. When the deck was shuffled here, the opponent
    // received it, so it plays the first card before the loop.
    if (!m_turno && !co_await giocaAvversario())
        co_return m_fine;

    // Each pass is one trick, starting at the local card. When the opponent leads, its card was
    // already played before the loop or at the end of the previous pass.
    for (;;) {
        if (!co_await giocaLocale())
            co_return m_fine;
        if (m_scena)
            co_await m_scena->pausa(1.0);
        if (m_fermato)
            co_return Fine::Interrotta;
        if (m_turno && !co_await giocaAvversario())
            co_return m_fine;

        const Posto primo = m_turno ? Posto::Locale : Posto::Avversario;
        const Posto secondo = m_turno ? Posto::Avversario : Posto::Locale;
        // The cards are recorded leader first, before chiudiPresa replaces m_turno with the next
        // leader.
        m_uscite.push_back(m_partita.giocata(primo));
        m_uscite.push_back(m_partita.giocata(secondo));
        const EsitoPresa esito = m_partita.chiudiPresa(m_turno);
        m_turno = esito.turno;
        if (m_scena) {
            m_scena->presaDecisa(primo, esito, m_partita);
            co_await m_scena->pausa(2.0);
            // This is re-checked after each await, since ferma may clear the scene while a pause
            // runs.
            if (m_scena)
                co_await m_scena->raccolta(m_turno);
            if (m_scena)
                co_await m_scena->pausa(1.0);
            if (m_fermato)
                co_return Fine::Interrotta;
        }

        // The draws come after the gather and are told who leads next.
        const Pescata p = m_partita.pesca(m_turno);
        if (m_scena)
            m_scena->pescate(p, m_partita);
        // The game ends only here, once the draws of the last trick are done.
        if (m_partita.finita())
            co_return Fine::Finita;

        // When the opponent won the trick, it leads the next one. Its card is played here, after a
        // paced second, before the loop turns to the local seat.
        if (!m_turno) {
            if (m_scena)
                co_await m_scena->pausa(1.0);
            if (m_fermato)
                co_return Fine::Interrotta;
            if (!co_await giocaAvversario())
                co_return m_fine;
        }
    }
}

} // namespace orvento
