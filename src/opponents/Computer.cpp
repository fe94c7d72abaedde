// SPDX-License-Identifier: GPL-3.0-or-later
#include "Computer.h"

#include "game/Carte.h"

namespace orvento {

namespace {
// Plain cards worth nothing: two, four, five, six, seven.
bool liscia(int n)
{
    // The last digit of the card number is its rank. For example, card 15 gives r = 5, a plain
    // card.
    const int r = n % 10;
    return r == 2 || r == 4 || r == 5 || r == 6 || r == 7;
}
// Low counting cards: jack, knight, king.
bool carico(int n)
{
    const int r = n % 10;
    return r == 8 || r == 9 || r == 0;
}
int slotACaso(Casuale &rnd)
{
    // The generator is reset by rimescolaDallOrologio before every draw, then one of the three
    // slots is drawn.
    rnd.rimescolaDallOrologio();
    return rnd.intero(3);
}
} // namespace

int regolaPrima(const int (&c)[3], int b)
{
    // With any empty slot, the lead rule gives -1 and PrimaCarta draws a slot instead.
    if (c[0] == 0 || c[1] == 0 || c[2] == 0)
        return -1;

    // The passes go from least to most valuable: plain non-briscola, plain briscola, counting
    // non-briscola, then counting briscola. Within a pass, the lowest slot wins.
    for (int i = 0; i < 3; ++i)
        if (liscia(c[i]) && seme(c[i]) != b)
            return i;
    for (int i = 0; i < 3; ++i)
        if (liscia(c[i]))
            return i;
    for (int i = 0; i < 3; ++i)
        if (carico(c[i]) && seme(c[i]) != b)
            return i;
    for (int i = 0; i < 3; ++i)
        if (carico(c[i]))
            return i;
    return -1; // only aces and threes
}

std::int16_t PrimaCarta(std::int16_t c0, std::int16_t c1, std::int16_t c2, std::int16_t b, Casuale &rnd)
{
    const int c[3] = {c0, c1, c2};
    const int slot = regolaPrima(c, b);
    // A random slot may be empty. AvversarioComputer::scegli repeats the call until it is not.
    return std::int16_t(slot >= 0 ? slot : slotACaso(rnd));
}

int regolaSeconda(const int (&c)[3], int t, int b)
{
    struct Riga {
        int carta, seme, punti;
    };
    const auto riga = [](int n) { return Riga{n, seme(n), Punti(std::uint8_t(n))}; };
    const Riga righe[4] = {riga(c[0]), riga(c[1]), riga(c[2]), riga(t)};
    const Riga &tavolo = righe[3];

    int scelta = -1;
    // The strict < keeps the first slot among equal points. Because min starts at 12, any slot
    // worth less than that can be chosen.
    auto scartaLaPiuBassa = [&] {
        int min = 12;
        for (int i = 0; i < 3; ++i)
            if (righe[i].punti < min) {
                min = righe[i].punti;
                scelta = i;
            }
    };

    if (tavolo.seme == b) {
        scartaLaPiuBassa(); // never tries to beat a briscola lead
    } else {
        // The in-suit card worth most is picked, and >= lets the later slot win ties. It is played
        // only if its points reach the table card's. For example, table worth 10 and hand in-suit
        // worth 11 plays that card; an in-suit card worth 0 alone falls through.
        int best = 0;
        int rispostaInSeme = -1;
        for (int i = 0; i < 3; ++i)
            if (righe[i].seme == tavolo.seme && righe[i].punti >= best) {
                best = righe[i].punti;
                rispostaInSeme = i;
            }
        if (rispostaInSeme >= 0 && best >= tavolo.punti) {
            scelta = rispostaInSeme;
        } else {
            bool haBriscola = false;
            for (int i = 0; i < 3; ++i)
                haBriscola |= righe[i].seme == b;
            // The cheapest briscola is spent only on a table card worth more than 4 points.
            // Otherwise the lowest card is discarded.
            if (haBriscola && tavolo.punti > 4) {
                int min = 12;
                for (int i = 0; i < 3; ++i)
                    if (righe[i].seme == b && righe[i].punti < min) {
                        min = righe[i].punti;
                        scelta = i;
                    }
            } else {
                scartaLaPiuBassa();
            }
        }
    }
    // The rule may have named an empty slot, whose number is 0. The caller then draws at random.
    return righe[scelta].carta != 0 ? scelta : -1;
}

std::uint8_t SecondaCarta(std::uint8_t c0, std::uint8_t c1, std::uint8_t c2, std::uint8_t t, std::uint8_t b,
                          Casuale &rnd)
{
    const int c[3] = {c0, c1, c2};
    int scelta = regolaSeconda(c, t, b);
    if (scelta >= 0)
        return std::uint8_t(scelta);
    // An empty slot can win the discard with its 4 points: draw again until a
    // slot with a card comes up. With no card at all there is nothing to draw.
    if (c0 == 0 && c1 == 0 && c2 == 0)
        return std::uint8_t(0);
    // Some slot holds a card here, so the redraw ends once one of those slots comes up.
    do
        scelta = slotACaso(rnd);
    while (c[scelta] == 0);
    return std::uint8_t(scelta);
}

} // namespace orvento
