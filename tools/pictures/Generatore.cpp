// SPDX-License-Identifier: GPL-3.0-or-later
// briscola-pictures: writes every picture the program embeds into a folder,
// each other deck's faces into a folder of its own with the resource list
// that packs them ("decks/<deck>/", "decks/<deck>.qrc"), and on request a
// contact sheet per deck.
//
//   briscola-pictures OUT_DIR
//   briscola-pictures --contact-sheet SHEET_DIR     (SHEET_DIR/<deck>.png)
//   briscola-pictures OUT_DIR --contact-sheet SHEET_DIR

#include "Disegni.h"
#include "Pennelli.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace orvento::disegni {

bool caricaCaratteri()
{
    // Loaded by path so the lettering never depends on what else the
    // machine has installed under the same family names.
    const QString cartella = QStringLiteral("/usr/share/fonts/truetype/liberation/");
    for (const char *file : {"LiberationSans-Bold.ttf", "LiberationSerif-Bold.ttf"}) {
        if (QFontDatabase::addApplicationFont(cartella + QLatin1String(file)) < 0) {
            std::fprintf(stderr, "briscola-pictures: cannot load %s%s (install fonts-liberation)\n",
                         qPrintable(cartella), file);
            return false;
        }
    }
    return true;
}

// Builds a font sized in pixels rather than points, so its size on the image does not depend on
// the screen's resolution. It has no hinting and no font merging, so every glyph comes from the
// named family alone, drawn from its outlines.
QFont carattereFisso(const QString &famiglia, int pixel, bool grassetto)
{
    QFont carattere(famiglia);
    carattere.setPixelSize(pixel);
    carattere.setBold(grassetto);
    carattere.setHintingPreference(QFont::PreferNoHinting);
    carattere.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    carattere.setKerning(true);
    return carattere;
}

QList<Immagine> tutte()
{
    QList<Immagine> elenco;
    for (int scala : {1, 2}) {
        const QString suffisso = scala == 1 ? QString() : QStringLiteral("@2x");
        auto aggiungi = [&](const QString &nome, const QString &estensione, const QImage &immagine) {
            elenco.append({nome + suffisso + estensione, immagine});
        };
        const QString png = QStringLiteral(".png");
        // Faces are numbered 1 to 40 and zero-padded to two digits, so 7 gives "carta07".
        for (int n = 1; n <= 40; ++n)
            aggiungi(QStringLiteral("carta%1").arg(n, 2, 10, QLatin1Char('0')), png, faccia(n, scala));
        aggiungi(QStringLiteral("dorso"), png, dorso(scala));
        // The Neapolitan back is the plain "dorso" above; every other deck's back is named
        // "dorso_" followed by the deck's id.
        for (Mazzo m : tuttiIMazzi())
            if (m != Mazzo::Napoletane)
                aggiungi(QStringLiteral("dorso_") + idMazzo(m), png, dorso(m, scala));
        aggiungi(QStringLiteral("markon"), png, segnaTurno(true, scala));
        aggiungi(QStringLiteral("markoff"), png, segnaTurno(false, scala));
        for (int i = 0; i < 5; ++i)
            aggiungi(QStringLiteral("cmdcomp%1").arg(i), png, pulsante(i, scala));
        aggiungi(QStringLiteral("mano"), png, mano(scala));
        for (int lato : {16, 32, 48, 256})
            aggiungi(QStringLiteral("icona%1").arg(lato), png, icona(lato * scala));
        // The two title pictures are the only ones saved as JPEG; the writer in main picks the
        // format from this extension.
        aggiungi(QStringLiteral("titolo"), QStringLiteral(".jpg"), titolo(scala, false));
        aggiungi(QStringLiteral("titolo_it"), QStringLiteral(".jpg"), titolo(scala, true));
    }
    return elenco;
}

// Gives one deck's faces under the same names as tutte uses, with no deck prefix, because main
// writes them into that deck's own folder.
QList<Immagine> facceMazzo(Mazzo mazzo)
{
    QList<Immagine> elenco;
    for (int scala : {1, 2})
        for (int n = 1; n <= 40; ++n)
            elenco.append({QStringLiteral("carta%1%2.png")
                               .arg(n, 2, 10, QLatin1Char('0'))
                               .arg(scala == 1 ? QString() : QStringLiteral("@2x")),
                           faccia(mazzo, n, scala)});
    return elenco;
}

// Lays out one deck on the table green. Every deck except the Neapolitan gets four rows of ten
// faces plus its back. The Neapolitan sheet also shows the markers, buttons, pointer and icons.
QImage foglioProva(Mazzo mazzo)
{
    if (mazzo != Mazzo::Napoletane) {
        // Faces, one suit per row, and the back at the right of the first.
        const int margine = 12;
        const int passoX = kLarghezzaCarta + 6;
        const int passoY = kAltezzaCarta + 8;
        // Eleven columns hold ten faces plus the back, which sits 6 pixels further right.
        // Subtracting 8 removes the gap after the last row.
        QImage foglio(margine * 2 + 11 * passoX + 6, margine * 2 + 4 * passoY - 8, QImage::Format_RGB32);
        foglio.fill(kVerdeTavolo);
        QPainter p(&foglio);
        // Card n sits in column (n-1)%10 and row (n-1)/10. For example, card 23 lands in column 2
        // of row 2, the third suit.
        for (int n = 1; n <= 40; ++n)
            p.drawImage(margine + ((n - 1) % 10) * passoX, margine + ((n - 1) / 10) * passoY,
                        faccia(mazzo, n, 1));
        p.drawImage(margine + 10 * passoX + 6, margine, dorso(mazzo, 1));
        return foglio;
    }

    const int margine = 12;
    const int passoX = kLarghezzaCarta + 6;
    const int passoY = kAltezzaCarta + 8;
    // The extra 264 pixels of width hold the 256-pixel icon, placed to the right of the ten face
    // columns.
    const int larghezza = margine * 2 + 10 * passoX + 264;
    // Below the four face rows there is room for a card-high bottom row, plus 30 pixels.
    const int altezza = margine * 2 + 4 * passoY + kAltezzaCarta + 30;
    QImage foglio(larghezza, altezza, QImage::Format_RGB32);
    foglio.fill(kVerdeTavolo);
    QPainter p(&foglio);

    // Faces, one suit per row.
    for (int n = 1; n <= 40; ++n)
        p.drawImage(margine + ((n - 1) % 10) * passoX, margine + ((n - 1) / 10) * passoY, faccia(n, 1));

    // Bottom row: back, markers, buttons, pointer, small icons.
    const int y = margine + 4 * passoY + 10;
    // x moves rightwards across the bottom row. Each group advances it by its own step and leaves
    // a small gap before the next group.
    int x = margine;
    p.drawImage(x, y, dorso(1));
    x += passoX + 6;
    for (bool acceso : {true, false}) {
        p.drawImage(x, y, segnaTurno(acceso, 1));
        x += 40;
    }
    x += 8;
    for (int i = 0; i < 5; ++i) {
        // Buttons on the grey of a push button, as the choice screen shows them.
        p.fillRect(x - 4, y - 2, 40, 36, QColor(224, 224, 224));
        p.drawImage(x, y, pulsante(i, 1));
        x += 46;
    }
    x += 6;
    // A white square behind the pointer, so its shape shows against the green.
    p.fillRect(x - 2, y - 2, 36, 36, QColor(255, 255, 255));
    p.drawImage(x, y, mano(1));
    x += 48;
    for (int lato : {16, 32, 48}) {
        p.drawImage(x, y, icona(lato));
        x += lato + 10;
    }
    // The large icon at the right of the face rows.
    p.drawImage(margine + 10 * passoX + 4, margine, icona(256));
    return foglio;
}

} // namespace orvento::disegni

int main(int argc, char *argv[])
{
    using namespace orvento;
    using namespace orvento::disegni;
    // Unless the caller has chosen a platform, Qt runs offscreen, so the tool needs no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString cartella;
    QString fogli;
    const QStringList argomenti = app.arguments().mid(1);
    // "--contact-sheet" takes the next argument as its folder, and the first argument without a
    // dash is the output folder. Any other argument clears both, and so does a second folder or a
    // trailing "--contact-sheet" with nothing after it, which leads to the usage message.
    for (int i = 0; i < argomenti.size(); ++i) {
        if (argomenti[i] == QLatin1String("--contact-sheet") && i + 1 < argomenti.size())
            fogli = argomenti[++i];
        else if (!argomenti[i].startsWith(QLatin1Char('-')) && cartella.isEmpty())
            cartella = argomenti[i];
        else {
            cartella.clear();
            fogli.clear();
            break;
        }
    }
    if (cartella.isEmpty() && fogli.isEmpty()) {
        std::fprintf(stderr, "usage: briscola-pictures OUT_DIR [--contact-sheet SHEET_DIR]\n"
                             "       briscola-pictures --contact-sheet SHEET_DIR\n");
        // Exit code 2 means bad arguments; 1 means a font, folder or file could not be loaded,
        // created or written.
        return 2;
    }
    if (!caricaCaratteri())
        return 1;

    if (!cartella.isEmpty()) {
        QDir dir;
        if (!dir.mkpath(cartella)) {
            std::fprintf(stderr, "briscola-pictures: cannot create %s\n", qPrintable(cartella));
            return 1;
        }
        // Saves JPEG at quality 92 and PNG at Qt's default. On failure it names the path and
        // returns false, and the caller then stops with exit code 1.
        auto scrivi = [](const QString &percorso, const QImage &immagine) {
            const bool jpeg = percorso.endsWith(QLatin1String(".jpg"));
            if (immagine.save(percorso, jpeg ? "JPG" : "PNG", jpeg ? 92 : -1))
                return true;
            std::fprintf(stderr, "briscola-pictures: cannot write %s\n", qPrintable(percorso));
            return false;
        };
        for (const Immagine &i : tutte())
            if (!scrivi(QDir(cartella).filePath(i.nome), i.immagine))
                return 1;
        // Each other deck: its faces in decks/<deck>/ and the resource list
        // the build packs them with.
        for (Mazzo m : tuttiIMazzi()) {
            if (m == Mazzo::Napoletane)
                continue;
            // The path is relative to the output folder. The error message prints only this
            // relative part.
            const QString sotto = QStringLiteral("decks/") + idMazzo(m);
            if (!dir.mkpath(QDir(cartella).filePath(sotto))) {
                std::fprintf(stderr, "briscola-pictures: cannot create %s\n", qPrintable(sotto));
                return 1;
            }
            // Each file entry is written relative to "decks/", where the .qrc itself lies, for
            // example "<deck>/carta01.png".
            QString qrc = QStringLiteral("<RCC>\n  <qresource>\n");
            for (const Immagine &i : facceMazzo(m)) {
                if (!scrivi(QDir(cartella).filePath(sotto + u'/' + i.nome), i.immagine))
                    return 1;
                qrc += QStringLiteral("    <file>%1</file>\n").arg(idMazzo(m) + u'/' + i.nome);
            }
            qrc += QStringLiteral("  </qresource>\n</RCC>\n");
            QFile file(QDir(cartella).filePath(QStringLiteral("decks/%1.qrc").arg(idMazzo(m))));
            // Truncating means that a rerun replaces the old list instead of appending to it.
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(qrc.toUtf8()) < 0) {
                std::fprintf(stderr, "briscola-pictures: cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
        }
    }
    if (!fogli.isEmpty()) {
        if (!QDir().mkpath(fogli)) {
            std::fprintf(stderr, "briscola-pictures: cannot create %s\n", qPrintable(fogli));
            return 1;
        }
        // Unlike the deck folders above, contact sheets include the Neapolitan deck, in its longer
        // layout.
        for (Mazzo m : tuttiIMazzi()) {
            const QString percorso = QDir(fogli).filePath(idMazzo(m) + QStringLiteral(".png"));
            if (!foglioProva(m).save(percorso, "PNG")) {
                std::fprintf(stderr, "briscola-pictures: cannot write %s\n", qPrintable(percorso));
                return 1;
            }
        }
    }
    return 0;
}
