// SPDX-License-Identifier: GPL-3.0-or-later
#include "AvversarioComputer.h"

#include "Computer.h"

namespace orvento {

int AvversarioComputer::scegli(const Situazione &s, Casuale &rnd)
{
    const auto &m = s.mano;
    if (s.tavolo == 0) {
        // PrimaCarta draws a random slot when a slot is empty, and that slot may itself be empty.
        // The loop keeps asking until the named slot holds a card.
        for (;;) {
            const int slot = PrimaCarta(m[0], m[1], m[2], std::int16_t(s.semeBriscola), rnd);
            if (m[slot] != 0)
                return slot;
        }
    }
    return SecondaCarta(std::uint8_t(m[0]), std::uint8_t(m[1]), std::uint8_t(m[2]), std::uint8_t(s.tavolo),
                        std::uint8_t(s.semeBriscola), rnd);
}

QCoro::Task<std::optional<int>> AvversarioComputer::prossimaCarta(const Situazione &situazione)
{
    if (m_rnd)
        co_return scegli(situazione, *m_rnd);
    // Without a generator, each choice makes a fresh one from the clock.
    Casuale rnd = Casuale::dallOrologio();
    co_return scegli(situazione, rnd);
}

} // namespace orvento
