// SPDX-License-Identifier: GPL-3.0-or-later
#include "Protocollo.h"

#include "base/Numeri.h"

namespace orvento {

std::array<int, kCarte> ordineDiInvio()
{
    std::array<int, kCarte> pos{};
    int i = 0;
    // Send order: kPosBriscola, the 19 positions 21..39, the 19 positions 2..20, then kPosUltima,
    // which makes 40 entries that fill the array exactly.
    pos[i++] = kPosBriscola;
    for (int p = 21; p <= 39; ++p)
        pos[i++] = p;
    for (int p = 2; p <= 20; ++p)
        pos[i++] = p;
    pos[i++] = kPosUltima;
    return pos;
}

QStringList testiMazzo(const Ordine &ordine)
{
    QStringList testi;
    testi.reserve(kCarte);
    for (int p : ordineDiInvio())
        testi << testoNumero(ordine[p]);
    return testi;
}

std::optional<Carta> cartaDaTesto(QStringView testo)
{
    const auto numero = numeroInTesto(testo);
    if (!numero)
        return std::nullopt;
    const auto n = intero16(*numero);
    // Nothing for a number intero16 does not accept, or one that names no valid card.
    if (!n || !cartaValida(*n))
        return std::nullopt;
    return Carta(*n);
}

std::optional<Ordine> mazzoRicevuto(const QStringList &testi)
{
    if (testi.size() != kCarte)
        return std::nullopt;
    Ordine ordine{};
    // Ordine is indexed from 1, so text p-1 lands in position p, in arrival order.
    for (int p = 1; p <= kCarte; ++p) {
        const auto c = cartaDaTesto(testi[p - 1]);
        if (!c)
            return std::nullopt;
        ordine[p] = *c;
    }
    // Each text may name a card and still repeat another, so only a permutation counts as a deck.
    if (!ePermutazione(ordine))
        return std::nullopt;
    return ordine;
}

QString testoMossa(int slot) { return testoNumero(slot); }

std::optional<int> slotDaTesto(QStringView testo)
{
    const auto numero = numeroInTesto(testo);
    if (!numero)
        return std::nullopt;
    // Halves round to the even neighbour: " 2.5" gives 2 and is accepted, while " 2.6" gives 3 and
    // is not.
    const int slot = arrotondaPari(*numero);
    if (slot < 0 || slot > 2)
        return std::nullopt;
    return slot;
}

// For example, sinistra = cx − 50 gives 170/85 − 1 = 1, cx − 135 gives 0, and cx + 35 gives 2.
int slotDaSinistra(double sinistra, double cx) { return arrotondaPari((sinistra - cx + 220.0) / 85.0 - 1.0); }

} // namespace orvento
