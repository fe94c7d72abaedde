// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mazzo.h"

#include <QCoreApplication>

#include "base/Numeri.h"

namespace orvento {

Ordine mescola(Casuale &rnd)
{
    // Slot n holds card n until it is placed, then 0; slot 0 is never filled, so a draw of 0 is
    // always rejected like a placed card.
    std::array<Carta, kCarte + 1> libere{};
    for (int n = 1; n <= kCarte; ++n)
        libere[n] = Carta(n);

    Ordine ordine{};
    // Positions are filled 1 to 40 in order, and each one draws again until it hits a card not yet
    // placed.
    for (int i = 1; i <= kCarte; ++i) {
        for (;;) {
            // k = Int(r * 41): 0..40; 0 and placed cards are drawn again.
            const int k = rnd.intero(kCarte + 1);
            if (libere[k] == 0)
                continue;
            ordine[i] = libere[k];
            libere[k] = 0;
            break;
        }
    }
    return ordine;
}

bool ePermutazione(const Ordine &ordine)
{
    std::array<bool, kCarte + 1> vista{};
    for (int p = 1; p <= kCarte; ++p) {
        const int c = ordine[p];
        // Rejects 0, any number outside 1..40 and any repeat; with 40 positions and no repeat,
        // each card appears exactly once.
        if (!cartaValida(c) || vista[c])
            return false;
        vista[c] = true;
    }
    return true;
}

Pescata pescata(int pesca, bool localeHaPreso)
{
    // Pesca 5 gives positions 5 and 24, and pesca 20 gives 20 and 39.
    if (pesca <= 20)
        return {pesca, pesca + 19};
    if (pesca == 21) // after trick 17: the winner takes the last covered card
        return localeHaPreso ? Pescata{kPosUltima, kPosBriscola} : Pescata{kPosBriscola, kPosUltima};
    // From pesca 22 on, the deck is empty and neither seat draws.
    return {0, 0};
}

QString toolTipMazzo(int pesca)
{
    if (pesca == 20)
        return QCoreApplication::translate("Mazzo", "Last card");
    // After the deal pesca is 4, so 41 - 8 = 33; past pesca 20 the count goes negative and is
    // shown as 0.
    const int n = carteCoperte(pesca);
    return QCoreApplication::translate("Mazzo", "%1 cards").arg(testoNumero(n < 0 ? 0 : n));
}

} // namespace orvento
