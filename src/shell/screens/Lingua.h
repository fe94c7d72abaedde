// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the screens: Italian where the system's languages (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG) put it first, English elsewhere. Only what the
// player reads changes; wire texts, record files and file names never do.

#include <QLocale>

namespace orvento {

// Installs the program's translation (and Qt's own, for the standard
// buttons) for this locale; true when an Italian translation was loaded.
bool installaTraduzioni(const QLocale &lingua = QLocale::system());

// Whether the screens speak Italian: the last installaTraduzioni loaded the
// Italian translation. Pictures with words in them follow this, so they never
// disagree with the texts around them (an Italian system whose translation
// did not load shows English texts and English pictures).
bool italianoInUso();

} // namespace orvento
