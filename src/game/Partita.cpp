// SPDX-License-Identifier: GPL-3.0-or-later
#include "Partita.h"

namespace orvento {

void Partita::inizia(const Ordine &ordine)
{
    m_ordine = ordine;
    m_pesca = 1;
    // Pesca steps 2, 3, 4: positions 2..4 for this seat, 21..23 for the opponent; it ends at 4, so
    // the first draw after a trick is at 5.
    for (int slot = 0; slot < 3; ++slot) {
        ++m_pesca;
        m_mani[int(Posto::Locale)][slot] = m_ordine[m_pesca];
        m_mani[int(Posto::Avversario)][slot] = m_ordine[m_pesca + 19];
    }
    m_giocata = {0, 0};
    // -1 until a seat plays; pesca indexes hands with it, so it must follow gioca by both seats.
    m_slot = {-1, -1};
    m_punti = {0, 0};
    m_prese = 0;
    // Taken once from position 1 and kept after the briscola card is drawn.
    m_semeBriscola = seme(briscola());
}

bool Partita::gioca(Posto posto, int slot)
{
    if (slot < 0 || slot > 2 || m_giocata[int(posto)] != 0)
        return false;
    const Carta c = m_mani[int(posto)][slot];
    if (c == 0)
        return false;
    m_giocata[int(posto)] = c;
    m_slot[int(posto)] = slot;
    m_mani[int(posto)][slot] = 0;
    return true;
}

EsitoPresa Partita::chiudiPresa(bool turno)
{
    const EsitoPresa esito =
        verifica(m_giocata[int(Posto::Locale)], m_giocata[int(Posto::Avversario)], m_semeBriscola, turno);
    // Index 0 is the local seat, matching Posto::Locale.
    m_punti[esito.turno ? 0 : 1] += esito.punti;
    ++m_prese;
    return esito;
}

Pescata Partita::pesca(bool localeHaPreso)
{
    ++m_pesca;
    const Pescata p = pescata(m_pesca, localeHaPreso);
    // Refills the slot this seat played from; with no draw the slot stays 0.
    if (p.locale)
        m_mani[int(Posto::Locale)][m_slot[int(Posto::Locale)]] = m_ordine[p.locale];
    if (p.avversario)
        m_mani[int(Posto::Avversario)][m_slot[int(Posto::Avversario)]] = m_ordine[p.avversario];
    // Clears the table so gioca accepts both seats' next cards.
    m_giocata = {0, 0};
    return p;
}

} // namespace orvento
