#pragma once
// The Rules entry of the Game menu.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace orvento {

// The rules pages to look for, best first, for a player whose languages are
// `lingue` in order of preference, as QLocale::uiLanguages() lists them
// ("it-IT", "it", "en-US", "C"): the Italian page "default.it.htm" first when
// Italian comes before English in the list, and the English "default.htm"
// always, as the last choice.
QStringList pagineRegole(const QStringList &lingue);

// Opens the first rules page of pagineRegole(lingua.uiLanguages()) found in
// the program folder in the desktop's viewer for HTML pages and returns at
// once. With no page there it does nothing. The system locale's languages
// follow LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as the screens' translation
// does.
void apriRegole(const QLocale &lingua = QLocale::system());

} // namespace orvento
