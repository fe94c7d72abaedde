// SPDX-License-Identifier: GPL-3.0-or-later
// Every deck the player can choose: its faces and back are there at both
// densities, each card has its own picture, and the pips of ranks 1..7 are
// as many as the rank, in the suit's colour, counted on the pixels.

#include "game/screens/Arte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QTemporaryDir>
#include <QImage>
#include <QTest>

#include <functional>

using namespace orvento;

namespace {

const QRgb kVerde = qRgb(0, 112, 0);

QString conDoppio(const QString &percorso)
{
    const qsizetype punto = percorso.lastIndexOf(QLatin1Char('.'));
    return percorso.left(punto) + QStringLiteral("@2x") + percorso.mid(punto);
}

QImage leggi(const QString &percorso, int scala)
{
    return QImage(scala == 1 ? percorso : conDoppio(percorso)).convertToFormat(QImage::Format_RGB32);
}

// Ink on a face: anything clearly off the white paper.
bool inchiostro(QRgb c) { return qMin(qRed(c), qMin(qGreen(c), qBlue(c))) < 195; }

// The separate drawings in the middle of a face, as a player counts the
// symbols: the ink's 8-connected pieces, away from the card's edge and its
// four corners (where the indices stand), pieces of a few pixels (the
// soft edge of a line) not counted. Their sizes, largest first, with the
// largest's bounding box.
struct Pezzi {
    QList<int> aree;
    QRect piuGrande;
};

Pezzi pezzi(const QImage &faccia, int scala)
{
    const int w = faccia.width(), h = faccia.height();
    const int bordo = 5 * scala, angoloX = 14 * scala, angoloY = 25 * scala;
    auto dentro = [&](int x, int y) {
        if (x < bordo || y < bordo || x >= w - bordo || y >= h - bordo)
            return false;
        const bool xAngolo = x < angoloX || x >= w - angoloX;
        const bool yAngolo = y < angoloY || y >= h - angoloY;
        return !(xAngolo && yAngolo) && inchiostro(faccia.pixel(x, y));
    };
    QList<char> visto(w * h, 0);
    Pezzi risultato;
    int areaMassima = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (visto[y * w + x] || !dentro(x, y))
                continue;
            QList<QPoint> pila{QPoint(x, y)};
            visto[y * w + x] = 1;
            int area = 0;
            QRect scatola;
            while (!pila.isEmpty()) {
                const QPoint q = pila.takeLast();
                ++area;
                scatola |= QRect(q, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = q.x() + dx, ny = q.y() + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || visto[ny * w + nx] || !dentro(nx, ny))
                            continue;
                        visto[ny * w + nx] = 1;
                        pila.append(QPoint(nx, ny));
                    }
            }
            if (area < 8 * scala * scala)
                continue;
            risultato.aree.append(area);
            if (area > areaMassima) {
                areaMassima = area;
                risultato.piuGrande = scatola;
            }
        }
    std::sort(risultato.aree.begin(), risultato.aree.end(), std::greater<int>());
    return risultato;
}

// The suit's colour as the index shows it. Its strokes are soft at 1x, so
// the colours are told by hue, which the blend with the paper keeps: the
// class most of the index's ink pixels fall in. 'k' black (no hue), 'o'
// gold, 'r' red, 'g' green, 'b' blue; '?' none of them.
char classe(QColor c)
{
    if (c.hsvSaturation() < 50)
        return c.value() < 200 ? 'k' : '?';
    const int h = c.hsvHue();
    if (h >= 20 && h <= 55)
        return 'o';
    if (h >= 330 || h <= 12)
        return 'r';
    if (h >= 90 && h <= 170)
        return 'g';
    if (h >= 200 && h <= 250)
        return 'b';
    return '?';
}

char classeIndice(const QImage &faccia, int scala)
{
    QHash<char, int> conta;
    for (int y = 3 * scala; y < 13 * scala; ++y)
        for (int x = 2 * scala; x < 13 * scala; ++x)
            if (inchiostro(faccia.pixel(x, y)))
                ++conta[classe(QColor(faccia.pixel(x, y)))];
    char migliore = '?';
    int volte = 0;
    for (auto i = conta.cbegin(); i != conta.cend(); ++i)
        if (i.value() > volte) {
            volte = i.value();
            migliore = i.key();
        }
    return migliore;
}

// The suit's class: gold coins, red cups, green batons, blue swords; in the
// French deck red diamonds and hearts, black clubs and spades.
char classeDelSeme(Mazzo mazzo, int seme)
{
    if (semiFrancesi(mazzo))
        return seme <= 2 ? 'r' : 'k';
    return "orgb"[seme - 1];
}

} // namespace

class TestMazzi : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        impostaMazzo(Mazzo::Napoletane);
        impostaDorso(std::nullopt);
    }

    // Each deck loads (the Neapolitan from the program, the others from
    // their files beside it), its 40 faces at 1x and @2x are 24-bit pictures
    // at their exact sizes on the table green, no two alike, and its back is
    // there at both sizes.
    void facce_data()
    {
        QTest::addColumn<int>("mazzo");
        for (Mazzo m : tuttiIMazzi())
            QTest::newRow(qPrintable(idMazzo(m))) << int(m);
    }
    void facce()
    {
        QFETCH(int, mazzo);
        const Mazzo m = Mazzo(mazzo);
        QVERIFY2(impostaMazzo(m), qPrintable(fileMazzo(m)));
        QCOMPARE(mazzoInUso(), m);
        for (int scala : {1, 2}) {
            QList<QImage> viste;
            for (int n = 1; n <= 40; ++n) {
                const QImage faccia = leggi(percorsoCarta(n), scala);
                QVERIFY2(!faccia.isNull(), qPrintable(percorsoCarta(n)));
                QCOMPARE(faccia.size(), QSize(68, 110) * scala);
                QVERIFY(!QImage(percorsoCarta(n)).hasAlphaChannel());
                QCOMPARE(faccia.pixel(0, 0), kVerde);
                QCOMPARE(faccia.pixel(faccia.width() - 1, faccia.height() - 1), kVerde);
                for (int k = 0; k < viste.size(); ++k)
                    QVERIFY2(
                        faccia != viste[k],
                        qPrintable(
                            QStringLiteral("card %1 equals card %2 at %3x").arg(n).arg(k + 1).arg(scala)));
                viste.append(faccia);
            }
            const QImage retro = leggi(percorsoDorso(), scala);
            QCOMPARE(retro.size(), QSize(68, 110) * scala);
            QCOMPARE(retro.pixel(0, 0), kVerde);
        }
    }

    // The decks are not one drawing: for every card, no two decks share its
    // picture; and no two decks share a back.
    void mazziDiversi()
    {
        QList<QList<QImage>> facce;
        QList<QImage> dorsi;
        for (Mazzo m : tuttiIMazzi()) {
            QVERIFY(impostaMazzo(m));
            QList<QImage> queste;
            for (int n = 1; n <= 40; ++n)
                queste.append(leggi(percorsoCarta(n), 1));
            facce.append(queste);
            dorsi.append(leggi(percorsoDorso(), 1));
        }
        for (int a = 0; a < facce.size(); ++a)
            for (int b = a + 1; b < facce.size(); ++b) {
                QVERIFY(dorsi[a] != dorsi[b]);
                for (int n = 0; n < 40; ++n)
                    QVERIFY2(
                        facce[a][n] != facce[b][n],
                        qPrintable(QStringLiteral("card %1 of decks %2 and %3").arg(n + 1).arg(a).arg(b)));
            }
    }

    // Ranks 1..7: as many separate symbols as the rank (the ace one large
    // symbol in the middle, what decorates it smaller), and the index in the
    // suit's colour; in every deck, at both densities.
    void semi_data()
    {
        QTest::addColumn<int>("mazzo");
        QTest::addColumn<int>("carta");
        QTest::addColumn<int>("scala");
        for (Mazzo m : tuttiIMazzi())
            for (int scala : {1, 2})
                for (int n = 1; n <= 40; ++n)
                    if ((n - 1) % 10 < 7)
                        QTest::addRow("%s-%02d@%dx", qPrintable(idMazzo(m)), n, scala)
                            << int(m) << n << scala;
    }
    void semi()
    {
        QFETCH(int, mazzo);
        QFETCH(int, carta);
        QFETCH(int, scala);
        const Mazzo m = Mazzo(mazzo);
        QVERIFY(impostaMazzo(m));
        const QImage faccia = leggi(percorsoCarta(carta), scala);
        const int rango = (carta - 1) % 10 + 1, seme = (carta - 1) / 10 + 1;

        QCOMPARE(classeIndice(faccia, scala), classeDelSeme(m, seme));

        const Pezzi p = pezzi(faccia, scala);
        QVERIFY(!p.aree.isEmpty());
        if (rango == 1) {
            QVERIFY2(p.piuGrande.height() >= 35 * scala, qPrintable(QString::number(p.piuGrande.height())));
            QVERIFY(qAbs(p.piuGrande.center().x() - 34 * scala) <= 4 * scala);
            QVERIFY(qAbs(p.piuGrande.center().y() - 55 * scala) <= 6 * scala);
            // Nothing else on the ace comes near the symbol's size.
            if (p.aree.size() > 1)
                QVERIFY(p.aree[1] * 4 < p.aree[0]);
        } else {
            QString aree;
            for (int a : p.aree)
                aree += QString::number(a) + u' ';
            QVERIFY2(p.aree.size() == rango, qPrintable(QStringLiteral("pieces: ") + aree));
        }
    }

    // A deck whose file is missing, is junk or lacks faces gives the
    // Neapolitan faces, and says so; the deck chosen before is let go.
    void mazzoMancante()
    {
        QTemporaryDir cartella;
        QVERIFY(QDir().mkpath(cartella.filePath(QStringLiteral("decks"))));
        QFile junk(cartella.filePath(QStringLiteral("decks/sicilian.rcc")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, '\x5a'));
        junk.close();
        // A real deck file under another deck's name: its faces are not where
        // that deck's should be.
        QVERIFY(QFile::copy(fileMazzo(Mazzo::Francesi),
                            cartella.filePath(QStringLiteral("decks/trevisane.rcc"))));
        QVERIFY(impostaMazzo(Mazzo::Francesi));
        impostaCartellaMazzi(cartella.path());
        for (Mazzo m : {Mazzo::Piacentine, Mazzo::Siciliane, Mazzo::Trevisane}) {
            QVERIFY(!impostaMazzo(m));
            QCOMPARE(mazzoInUso(), Mazzo::Napoletane);
            QCOMPARE(percorsoCarta(1), QStringLiteral(":/art/carta01.png"));
            QVERIFY(!QImage(percorsoCarta(40)).isNull());
            QVERIFY(!QFileInfo::exists(QStringLiteral(":/decks/french/carta01.png")));
        }
        impostaCartellaMazzi(QString());
        QCOMPARE(fileMazzo(Mazzo::Napoletane), QString());
        QVERIFY(impostaMazzo(Mazzo::Napoletane));
        QCOMPARE(percorsoCarta(1), QStringLiteral(":/art/carta01.png"));
        QCOMPARE(percorsoDorso(), QStringLiteral(":/art/dorso.png"));
        // The back follows the deck unless one is chosen.
        QVERIFY(impostaMazzo(Mazzo::Piacentine));
        QCOMPARE(percorsoDorso(), QStringLiteral(":/art/dorso_piacentine.png"));
        impostaDorso(Mazzo::Napoletane);
        QCOMPARE(percorsoDorso(), QStringLiteral(":/art/dorso.png"));
    }
};

QTEST_MAIN(TestMazzi)
#include "test_mazzi.moc"
