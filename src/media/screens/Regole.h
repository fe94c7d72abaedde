// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Rules entry of the Game menu: the rules page in the desktop's viewer for
// HTML pages, or in a window of the program when the desktop has no viewer or
// its opener fails, so that the player always gets the rules.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace orvento {

// The rules pages to look for, best first, for a player whose languages are
// `lingue` in order of preference, as QLocale::uiLanguages() lists them
// ("it-IT", "it", "en-US", "C"): the Italian page "default.it.htm" first when
// Italian comes before English in the list, and the English "default.htm"
// always, as the last choice.
QStringList pagineRegole(const QStringList &lingue);

// Shows the first rules page of pagineRegole(lingua.uiLanguages()) that
// trovaFile finds, and returns at once:
// - on Linux and the other free desktops it runs programmaApertura on the
//   page; when that program cannot be started or ends with a code other than
//   0, the page opens in the program's own rules window over `genitore`;
//   elsewhere the desktop's opener is asked, with the same fallback;
// - with no page at all, a message names the page looked for;
// - while the opener started by an earlier call has not finished, the call
//   does nothing, and while the rules window is open it brings that window
//   forward: a burst of presses gives one viewer.
// The system locale's languages follow LANGUAGE, LC_ALL, LC_MESSAGES and LANG,
// as the screens' translation does. `genitore` may be null.
void apriRegole(QWidget *genitore, const QLocale &lingua = QLocale::system());

// The program that hands a file to the desktop's viewer; tests point it at a
// script or at a program that is not there.
inline QString programmaApertura = QStringLiteral("xdg-open");

// Tells the player that the rules page is missing. Empty: an OK-only message
// box titled "Zorvala" over genitore's window, which returns at once. Tests
// put a recorder here.
inline std::function<void(QWidget *genitore, const QString &testo)> avvisoRegole;

// For tests: the open rules window (null when there is none), and whether an
// opener started by apriRegole is still running.
QWidget *finestraRegole();
bool aperturaRegoleInCorso();

} // namespace orvento
