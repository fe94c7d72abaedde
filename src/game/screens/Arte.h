// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's pictures, embedded as Qt resources under ":/art/".
// Each picture has a sharper "@2x" sibling; the helpers below pick it on
// screens whose device pixel ratio calls for it, so callers always lay out
// with the logical sizes (faces and back 68 x 110, icons 32 x 32).

#include "base/Aspetto.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace orvento {

// The fingertip of the pointing hand in ":/art/mano.png", in logical pixels.
inline constexpr int kManoHotspotX = 9;
inline constexpr int kManoHotspotY = 1;

// The deck the faces come from and the back the cards show. The Neapolitan
// faces are embedded (":/art/carta01.png" .. ":/art/carta40.png"); every
// other deck is a resource file of its own beside the program
// ("decks/<deck>.rcc", or the installed data folder's), mapped only while it
// is the chosen one (":/decks/<deck>/carta01.png" ...). Every deck's back is
// embedded (":/art/dorso.png", ":/art/dorso_<deck>.png").
//
// Choosing a deck whose file is missing or unreadable leaves the Neapolitan
// and answers false.
bool impostaMazzo(Mazzo mazzo);
Mazzo mazzoInUso();
// The file of a deck other than the Neapolitan; empty when there is none.
QString fileMazzo(Mazzo mazzo);
// Tests look for the deck files in a folder of their own; an empty text
// restores the program's folders.
void impostaCartellaMazzi(const QString &cartella);
// The back: a deck's, or none for the deck in use's own.
void impostaDorso(std::optional<Mazzo> dorso);
Mazzo dorsoInUso();

// The face of card number n (1..40) in the deck in use.
QString percorsoCarta(int n);
// The card back in use.
QString percorsoDorso();

// The title picture shown at start (802 x 600): its three ways to play are
// words, so there is one picture per language, ":/art/titolo.jpg" in English
// and ":/art/titolo_it.jpg" in Italian.
QString percorsoTitolo(bool italiano);

// Loads a picture by its 1x resource path, taking the @2x file when the
// screen's device pixel ratio is above 1.
QPixmap pixmapArte(const QString &percorso);

QPixmap pixmapCarta(int n); // face of card number n; a null pixmap outside 1..40
QPixmap pixmapDorso(); // the card back in use
QIcon iconaProgramma(); // 16, 32, 48 and 256 pixels, each with its @2x
QCursor cursoreMano(); // the pointing hand, hotspot on the fingertip

} // namespace orvento
