// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four lobby entries of the choice screen, by the numbers the choice
// screen gives its entries (`lblscelta(3)`..`lblscelta(6)`). The numbers are
// read here only; everything past the choice screen speaks of the entry.

#include "opponents/Sessione.h"

#include <optional>

namespace orvento {

enum class VoceLobby {
    OspitanteRete = 3, // start a game on the network
    OspiteRete = 4, // join one on the network
    OspitanteModem = 5, // answer a call
    OspiteModem = 6, // make a call
};

// The entry behind a choice number; nothing for the other choices.
constexpr std::optional<VoceLobby> voceLobby(int numero)
{
    if (numero < 3 || numero > 6)
        return std::nullopt;
    return static_cast<VoceLobby>(numero);
}

constexpr Ruolo ruoloDi(VoceLobby voce)
{
    return voce == VoceLobby::OspitanteRete || voce == VoceLobby::OspitanteModem ? Ruolo::Ospitante
                                                                                 : Ruolo::Ospite;
}

constexpr bool viaModem(VoceLobby voce)
{
    return voce == VoceLobby::OspitanteModem || voce == VoceLobby::OspiteModem;
}

} // namespace orvento
