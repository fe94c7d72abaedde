// SPDX-License-Identifier: GPL-3.0-or-later
// A song file as any bytes: the reader either refuses it or gives events the
// player can send as they are.

#include "Verifica.h"

#include "media/Midi.h"

#include <cmath>

using namespace orvento;
using fuzz::verifica;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t n)
{
    const auto s = leggiMidi(fuzz::byteDi(dati, n));
    if (!s)
        return 0;
    verifica(s->formato >= 0 && s->formato <= 2 && s->tracce > 0 && s->divisione != 0, "a sane header");
    verifica(s->durata >= 0 && s->durata <= 365.0 * 24 * 3600, "a length of at most a year");
    double prima = 0;
    for (const EventoMidi &e : s->eventi) {
        verifica(e.stato >= 0x80 && e.stato <= 0xEF, "channel messages only");
        verifica(e.dato1 < 0x80 && e.dato2 < 0x80, "data bytes are 7-bit");
        verifica(std::isfinite(e.secondi) && e.secondi >= prima, "events in time order");
        verifica(e.secondi <= s->durata, "no event after the end");
        prima = e.secondi;
    }
    return 0;
}
