// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's data files are (songs, card sound, rules page): beside
// the executable, as in a build folder or a portable copy; failing that, in
// the installed data folder (<prefix>/share/briscola for an executable in
// <prefix>/bin). The installed folder is worked out from where the executable
// is, so a moved installation still finds its files. Names are looked up
// without regard to letter case, because the program asks for the same file
// under different spellings ("music/briscola.mid", "music/Briscola.MID") and a
// Linux file system tells them apart.

#include <QString>
#include <QStringList>

namespace orvento {

// The folders data files are looked for in, in order: the executable's, then
// the installed data folder. Only the folder tests set, when they set one.
QStringList cartelleDati();
// The folder the data files are in: the first of cartelleDati() that holds
// any of them, else the executable's. No trailing "/" (except for "/").
QString cartellaProgramma();
// Tests point the program folder somewhere else; an empty text restores the
// executable's folder.
void impostaCartellaProgramma(const QString &cartella);

// The real path of a data file ("music/briscola.mid") in the first of
// cartelleDati() that has it, matching each path component regardless of
// letter case; empty when there is no such file. An exact match wins over a
// case-insensitive one.
QString trovaFile(const QString &relativo);

// The same case-insensitive lookup for an absolute path (or one relative to
// the current folder); empty when nothing matches.
QString risolviPercorso(const QString &percorso);

} // namespace orvento
