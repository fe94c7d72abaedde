// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/Arte.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QResource>

namespace orvento {

// The installed data folder as seen from the executable's folder; the build
// passes the install layout's own value.
#ifndef BRISCOLA_DATI_DA_BIN
#define BRISCOLA_DATI_DA_BIN "../share/briscola"
#endif

namespace {
struct Scelta {
    Mazzo mazzo = Mazzo::Napoletane;
    std::optional<Mazzo> dorso;
    QString fileMappato; // the deck file registered now, if any
    QString cartellaProve;
};

Scelta &scelta()
{
    static Scelta s;
    return s;
}
} // namespace

QString fileMazzo(Mazzo mazzo)
{
    if (mazzo == Mazzo::Napoletane || !QCoreApplication::instance())
        return {};
    const QString nome = QStringLiteral("decks/") + idMazzo(mazzo) + QStringLiteral(".rcc");
    const QString eseguibile = QCoreApplication::applicationDirPath();
    const QStringList cartelle =
        scelta().cartellaProve.isEmpty()
            ? QStringList{eseguibile, eseguibile + QStringLiteral("/" BRISCOLA_DATI_DA_BIN)}
            : QStringList{scelta().cartellaProve};
    for (const QString &cartella : cartelle) {
        const QFileInfo info(QDir(cartella).filePath(nome));
        if (info.isFile())
            return QDir::cleanPath(info.absoluteFilePath());
    }
    return {};
}

void impostaCartellaMazzi(const QString &cartella) { scelta().cartellaProve = cartella; }

bool impostaMazzo(Mazzo mazzo)
{
    Scelta &s = scelta();
    const QString file = fileMazzo(mazzo);
    if (mazzo == s.mazzo && (mazzo == Mazzo::Napoletane || file == s.fileMappato))
        return true;
    // Only the chosen deck stays mapped.
    if (!s.fileMappato.isEmpty()) {
        QResource::unregisterResource(s.fileMappato, QStringLiteral("/decks"));
        s.fileMappato.clear();
    }
    s.mazzo = Mazzo::Napoletane;
    if (mazzo == Mazzo::Napoletane)
        return true;
    if (file.isEmpty() || !QResource::registerResource(file, QStringLiteral("/decks")))
        return false;
    s.fileMappato = file;
    s.mazzo = mazzo;
    // A file that maps but lacks a face is no deck: back to the Neapolitan.
    for (int n = 1; n <= 40; ++n)
        if (!QFileInfo::exists(percorsoCarta(n))) {
            impostaMazzo(Mazzo::Napoletane);
            return false;
        }
    return true;
}

Mazzo mazzoInUso() { return scelta().mazzo; }

void impostaDorso(std::optional<Mazzo> dorso) { scelta().dorso = dorso; }

Mazzo dorsoInUso() { return scelta().dorso.value_or(scelta().mazzo); }

QString percorsoCarta(int n)
{
    const Mazzo m = scelta().mazzo;
    if (m == Mazzo::Napoletane)
        return QStringLiteral(":/art/carta%1.png").arg(n, 2, 10, QLatin1Char('0'));
    return QStringLiteral(":/decks/%1/carta%2.png").arg(idMazzo(m)).arg(n, 2, 10, QLatin1Char('0'));
}

QString percorsoDorso()
{
    const Mazzo m = dorsoInUso();
    return m == Mazzo::Napoletane ? QStringLiteral(":/art/dorso.png")
                                  : QStringLiteral(":/art/dorso_%1.png").arg(idMazzo(m));
}

QString percorsoTitolo(bool italiano)
{
    // "_it" rather than a second dot: the image reader takes the "@2x" mark
    // from the name before the first dot.
    return italiano ? QStringLiteral(":/art/titolo_it.jpg") : QStringLiteral(":/art/titolo.jpg");
}

QPixmap pixmapArte(const QString &percorso)
{
    // QPixmap does not look for "@2x" files by itself (QIcon does); the
    // reader marks a "@2x" file with device pixel ratio 2, so the pixmap
    // keeps its logical size.
    const qreal rapporto = qApp ? qApp->devicePixelRatio() : 1.0;
    return QPixmap(qt_findAtNxFile(percorso, rapporto));
}

QPixmap pixmapCarta(int n)
{
    if (n < 1 || n > 40)
        return {};
    return pixmapArte(percorsoCarta(n));
}

QPixmap pixmapDorso() { return pixmapArte(percorsoDorso()); }

QIcon iconaProgramma()
{
    QIcon icona;
    for (int lato : {16, 32, 48, 256})
        icona.addFile(QStringLiteral(":/art/icona%1.png").arg(lato), QSize(lato, lato));
    return icona;
}

QCursor cursoreMano()
{
    return QCursor(pixmapArte(QStringLiteral(":/art/mano.png")), kManoHotspotX, kManoHotspotY);
}

} // namespace orvento
