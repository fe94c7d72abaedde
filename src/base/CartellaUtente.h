// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's own data folder, where the program keeps what belongs to the
// player rather than to the installation (the statistics, an installed
// copy's record files): QStandardPaths' AppDataLocation, normally
// ~/.local/share/Zorvala.
//
// Qt builds that place from XDG_DATA_HOME or HOME as they are. With HOME
// unset it falls back to "/" (so "/.local/share/…", which root can write),
// and a relative XDG_DATA_HOME would put the folder under whatever the
// current folder happens to be. Neither is the user's folder, so in those
// cases there is none: callers then keep nothing rather than scatter files.

#include <QString>

namespace orvento {

// The folder (absolute, maybe not created yet), or empty when the
// environment names no usable one: XDG_DATA_HOME set but relative, or,
// without XDG_DATA_HOME, HOME unset, relative or the root folder.
QString cartellaDatiUtente();

} // namespace orvento
