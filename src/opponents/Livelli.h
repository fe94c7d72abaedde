// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's levels: the designed player ("classic", the default), the
// searching one ("strong") and the one that searches the draws as chance and
// plays to win ("master"). Against the computer the level is chosen in
// the Game menu and kept in the session; the self-play tool takes it for
// each seat.

#include "base/Casuale.h"
#include "game/Avversario.h"

#include <QString>
#include <QStringView>
#include <memory>
#include <optional>

namespace orvento {

enum class Livello { Classico, Forte, Maestro };

// The level's name on the command line and in the settings: "classic",
// "strong" or "master".
QString nomeLivello(Livello livello);
std::optional<Livello> livelloDaNome(QStringView nome);

// The computer's seat of this level. With a generator every choice draws from
// it and is made within the call (self-play, tests: a seed repeats a run);
// without, the seat seeds from the clock, and the searching ones search away
// from the calling thread so a window stays live meanwhile.
std::unique_ptr<Avversario> nuovoComputer(Livello livello, Casuale *rnd = nullptr);

} // namespace orvento
