// SPDX-License-Identifier: GPL-3.0-or-later
// A card sound as any bytes, through the decoder the player opens waves with.

#include "Verifica.h"

#include "media/Wave.h"

using namespace orvento;
using fuzz::verifica;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t n)
{
    std::vector<float> campioni;
    if (!decodificaWave(fuzz::byteDi(dati, n), 44100, campioni))
        return 0;
    verifica(campioni.size() % 2 == 0, "whole stereo frames");
    return 0;
}
