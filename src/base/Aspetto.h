// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the table looks, as the player chose it: the deck the faces are drawn
// from, the card back and the cloth. None of it touches the game: a card's
// number, suit, rank and points are the same in every deck; only its picture
// and the name a player calls it by change (the French deck's rank 9 is the
// queen, its suit 2 hearts).
//
// Each choice has a short id for the settings file; an id the program does
// not know gives the default (the Neapolitan deck, its own back, the green).

#include <QList>
#include <QString>
#include <optional>

namespace orvento {

enum class Mazzo { Napoletane, Piacentine, Siciliane, Trevisane, Bergamasche, Francesi };

// Every deck, the default first.
QList<Mazzo> tuttiIMazzi();
// "neapolitan", "piacentine", "sicilian", "trevisane", "bergamasche", "french".
QString idMazzo(Mazzo mazzo);
std::optional<Mazzo> mazzoDaId(const QString &id);
// The deck's name shown to the player, in the program's language.
QString nomeMazzo(Mazzo mazzo);
// Hearts, diamonds, clubs and spades instead of coins, cups, batons, swords.
bool semiFrancesi(Mazzo mazzo);

// The cloth of the table. The design's green is the default; the others are
// as dark as it, so the yellow texts and the markers read the same on each.
enum class Tovaglia { Verde, Blu, Rossa, Marrone, Grigia };
QList<Tovaglia> tutteLeTovaglie();
QString idTovaglia(Tovaglia tovaglia); // "green", "blue", "red", "brown", "grey"
std::optional<Tovaglia> tovagliaDaId(const QString &id);
QString nomeTovaglia(Tovaglia tovaglia);
// 0xRRGGBB.
unsigned coloreTovaglia(Tovaglia tovaglia);

// The deck the program names cards after (screen readers, tool-tips, the
// hint); the table sets it with its pictures. The Neapolitan until then.
Mazzo mazzoDeiNomi();
void impostaMazzoDeiNomi(Mazzo mazzo);

} // namespace orvento
