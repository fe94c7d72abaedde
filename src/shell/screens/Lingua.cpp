// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lingua.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orvento {

namespace {
// Kept for the life of the application; a second call replaces the first.
QTranslator *nostra = nullptr;
QTranslator *qt = nullptr;
} // namespace

bool italianoInUso() { return nostra != nullptr; }

bool installaTraduzioni(const QLocale &lingua)
{
    for (QTranslator **t : {&nostra, &qt}) {
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete *t;
            *t = nullptr;
        }
    }
    // The first of the user's languages that the program speaks decides:
    // English (its own texts) or Italian.
    bool italiano = false;
    for (const QString &l : lingua.uiLanguages()) {
        if (l.startsWith(QLatin1String("en")))
            break;
        if (l.startsWith(QLatin1String("it"))) {
            italiano = true;
            break;
        }
    }
    if (!italiano)
        return false;
    auto *programma = new QTranslator;
    if (!programma->load(QStringLiteral(":/i18n/briscola_it.qm"))) {
        delete programma;
        return false;
    }
    QCoreApplication::installTranslator(programma);
    nostra = programma;
    // The standard buttons (OK, Cancel, Yes, No) from Qt's own translations,
    // where the system has them.
    auto *base = new QTranslator;
    if (base->load(lingua, QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(base);
        qt = base;
    } else {
        delete base;
    }
    return true;
}

} // namespace orvento
