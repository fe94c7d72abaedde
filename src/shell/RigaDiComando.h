// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few command-line options, each of which prints or does one thing and
// ends the program without opening a window (so they work without a display):
//   --version             the program's version
//   --help                the options
//   --paths               where the data files and the record files are
//   --add-computer NAME   adds a computer to the LAN list, as "Add computer"
//                         does, and says where the list was written
// Any other start opens the game; the toolkit's own options (-platform ...)
// go to it untouched.

#include <optional>

namespace orvento {

// True when the arguments ask for one of the options above.
bool soloRigaDiComando(int argc, char *argv[]);
// Runs the option asked for inside an application object without windows;
// answers the exit code.
int eseguiRigaDiComando(int argc, char *argv[]);
// The program's name and version, the same for the game and the options
// (the user's data folder is named after them).
void impostaNomeProgramma();

} // namespace orvento
