// SPDX-License-Identifier: GPL-3.0-or-later
#include "Percorsi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orvento {

namespace {
// Holds the folder set by impostaCartellaProgramma; an empty text means no override is set.
QString &cartellaImpostata()
{
    static QString cartella;
    return cartella;
}

// The installed data folder as seen from the executable's folder; the build
// passes the install layout's own value.
#ifndef BRISCOLA_DATI_DA_BIN
#define BRISCOLA_DATI_DA_BIN "../share/briscola"
#endif

bool contieneDati(const QString &cartella)
{
    // Adds the slash only when it is missing, so "/" gives "/music" rather than "//music".
    const QString base = cartella.endsWith(u'/') ? cartella : cartella + u'/';
    // The "music" folder must match in exact case, while the two files are matched regardless of
    // case.
    return QFileInfo(base + QStringLiteral("music")).isDir()
           || !risolviPercorso(base + QStringLiteral("carta.wav")).isEmpty()
           || !risolviPercorso(base + QStringLiteral("default.htm")).isEmpty();
}
} // namespace

QStringList cartelleDati()
{
    // A set folder takes the place of the whole search list.
    if (!cartellaImpostata().isEmpty())
        return {cartellaImpostata()};
    const QString eseguibile = QCoreApplication::applicationDirPath();
    // For example, "/usr/bin" + "/../share/briscola" cleans to "/usr/share/briscola".
    const QString installata = QDir::cleanPath(eseguibile + u'/' + QStringLiteral(BRISCOLA_DATI_DA_BIN));
    // When the value leads back to the executable's folder, that folder is listed once.
    if (installata == eseguibile)
        return {eseguibile};
    return {eseguibile, installata};
}

QString cartellaProgramma()
{
    const QStringList cartelle = cartelleDati();
    for (const QString &cartella : cartelle)
        if (contieneDati(cartella))
            return cartella;
    // cartelleDati always returns at least one folder, so first() always has an entry.
    return cartelle.first();
}

void impostaCartellaProgramma(const QString &cartella) { cartellaImpostata() = cartella; }

QString risolviPercorso(const QString &percorso)
{
    if (percorso.isEmpty())
        return {};
    // An exact existing file needs no walk; a folder given here falls through and ends empty.
    if (QFileInfo(percorso).isFile())
        return percorso;

    // Walk the path one component at a time, taking at each step the entry
    // whose name matches regardless of case. Empty components (a doubled "/")
    // and "." are skipped, ".." goes up, as the file system would do.
    const QString pulito = QDir::fromNativeSeparators(percorso);
    QString attuale = pulito.startsWith(u'/') ? QStringLiteral("/") : QDir::currentPath();
    const QStringList parti = pulito.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parti.size(); ++i) {
        const QString &parte = parti[i];
        if (parte == u".")
            continue;
        QDir dir(attuale);
        if (parte == u"..") {
            if (!dir.cdUp())
                return {};
            attuale = dir.absolutePath();
            continue;
        }
        const bool ultima = i == parti.size() - 1;
        QString trovato;
        // The exact name is tried before the scan, which is why an exact match wins.
        if (QFileInfo(dir.filePath(parte)).exists()) {
            trovato = parte;
        } else {
            const auto filtri = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
            // Hidden and system entries are listed too; among several case variants, the first in
            // name order is taken.
            const QStringList voci = dir.entryList(filtri, QDir::Name);
            for (const QString &voce : voci) {
                if (voce.compare(parte, Qt::CaseInsensitive) == 0) {
                    trovato = voce;
                    break;
                }
            }
        }
        if (trovato.isEmpty())
            return {};
        attuale = dir.filePath(trovato);
        // Every component but the last must be a folder to walk into.
        if (!ultima && !QFileInfo(attuale).isDir())
            return {};
    }
    // The last component must be a regular file; a folder gives empty.
    return QFileInfo(attuale).isFile() ? attuale : QString();
}

QString trovaFile(const QString &relativo)
{
    // Iterates over a copy of each folder so a slash can be appended before the relative path.
    for (QString cartella : cartelleDati()) {
        if (!cartella.endsWith(u'/'))
            cartella += u'/';
        const QString trovato = risolviPercorso(cartella + relativo);
        if (!trovato.isEmpty())
            return trovato;
    }
    return {};
}

} // namespace orvento
