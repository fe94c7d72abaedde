// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded pictures: every file is there at its exact size in both
// densities, the faces are what the table expects of them, and the markers
// and the pointer work on the table.

#include "game/screens/Arte.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

using namespace orvento;

namespace {

const QRgb kVerde = qRgb(0, 112, 0);

QString conDoppio(const QString &percorso)
{
    const qsizetype punto = percorso.lastIndexOf(QLatin1Char('.'));
    return percorso.left(punto) + QStringLiteral("@2x") + percorso.mid(punto);
}

// The picture as it shows on the table: composed over the table green.
QImage sulVerde(const QImage &immagine)
{
    QImage sopra = immagine;
    sopra.setDevicePixelRatio(1.0); // pixel for pixel, also for an @2x file
    QImage fondo(sopra.size(), QImage::Format_RGB32);
    fondo.fill(kVerde);
    QPainter p(&fondo);
    p.drawImage(0, 0, sopra);
    return fondo;
}

// Ink on a face: anything clearly darker or more coloured than the white
// paper (the suit colours and the outlines all have a channel below 60).
bool inchiostro(QRgb c) { return qMin(qRed(c), qMin(qGreen(c), qBlue(c))) < 160; }

// The face turned round, so the bottom-right corner comes to the top left.
QImage capovolta(const QImage &faccia) { return faccia.mirrored(true, true); }

// Whether the corner number in the top-left of `faccia` has a bar under it:
// below the digit's rows, after at most two blank rows, ink under the digit's
// middle at most two rows thick, whose run along its first row is nearly as
// wide as the digit and centred under it. `scala` is 1 or 2. The scan keeps to the
// index's column and stays off the card's rounded edge.
bool barraSottoIndice(const QImage &faccia, int scala)
{
    const int x0 = 2 * scala, x1 = 13 * scala, y0 = 3 * scala, y1 = 20 * scala;
    auto rigaVuota = [&](int y) {
        for (int x = x0; x < x1; ++x)
            if (inchiostro(faccia.pixel(x, y)))
                return false;
        return true;
    };
    int y = y0;
    while (y < y1 && rigaVuota(y))
        ++y;
    const int cima = y;
    int sinistra = x1, destra = x0 - 1;
    for (; y < y1 && !rigaVuota(y); ++y)
        for (int x = x0; x < x1; ++x)
            if (inchiostro(faccia.pixel(x, y))) {
                sinistra = qMin(sinistra, x);
                destra = qMax(destra, x);
            }
    if (cima >= y1 || y >= y1)
        return false;
    const int fondoCifra = y;
    while (y < y1 && rigaVuota(y))
        ++y;
    if (y >= y1 || y - fondoCifra > 2 * scala)
        return false;
    const int barra = y;
    const int mezzo = (sinistra + destra) / 2;
    int spessore = 0;
    while (y < y1 && inchiostro(faccia.pixel(mezzo, y))) {
        ++spessore;
        ++y;
    }
    if (spessore == 0 || spessore > 2 * scala)
        return false;
    int a = mezzo, b = mezzo;
    while (a > x0 && inchiostro(faccia.pixel(a - 1, barra)))
        --a;
    while (b + 1 < x1 && inchiostro(faccia.pixel(b + 1, barra)))
        ++b;
    const int larghezzaCifra = destra - sinistra + 1;
    return b - a + 1 >= larghezzaCifra - 2 * scala && qAbs((a + b) - (sinistra + destra)) <= 2 * scala;
}

} // namespace

class TestArte : public QObject {
    Q_OBJECT

private slots:
    void dimensioni_data()
    {
        QTest::addColumn<QString>("percorso");
        QTest::addColumn<QSize>("misura");
        const QSize carta(68, 110);
        const QSize icona(32, 32);
        for (int n = 1; n <= 40; ++n)
            QTest::addRow("carta%02d", n) << percorsoCarta(n) << carta;
        QTest::newRow("dorso") << ":/art/dorso.png" << carta;
        QTest::newRow("markon") << ":/art/markon.png" << icona;
        QTest::newRow("markoff") << ":/art/markoff.png" << icona;
        for (int i = 0; i < 5; ++i)
            QTest::addRow("cmdcomp%d", i) << QStringLiteral(":/art/cmdcomp%1.png").arg(i) << icona;
        QTest::newRow("mano") << ":/art/mano.png" << icona;
        for (int lato : {16, 32, 48, 256})
            QTest::addRow("icona%d", lato)
                << QStringLiteral(":/art/icona%1.png").arg(lato) << QSize(lato, lato);
        QTest::newRow("titolo") << percorsoTitolo(false) << QSize(802, 600);
        QTest::newRow("titolo_it") << percorsoTitolo(true) << QSize(802, 600);
    }

    // Each picture and its @2x sibling load at their exact sizes; the @2x
    // file is read with device pixel ratio 2, so it lays out at the 1x size.
    void dimensioni()
    {
        QFETCH(QString, percorso);
        QFETCH(QSize, misura);
        const QImage semplice(percorso);
        QVERIFY2(!semplice.isNull(), qPrintable(percorso));
        QCOMPARE(semplice.size(), misura);
        const QImage doppia(conDoppio(percorso));
        QVERIFY2(!doppia.isNull(), qPrintable(conDoppio(percorso)));
        QCOMPARE(doppia.size(), misura * 2);
        QCOMPARE(doppia.devicePixelRatio(), 2.0);
        QCOMPARE(doppia.deviceIndependentSize().toSize(), misura);
    }

    // Faces are 24-bit without alpha, their corners lie on the table green,
    // and no two cards share a picture (at either density).
    void facce()
    {
        for (const bool doppia : {false, true}) {
            QList<QImage> viste;
            for (int n = 1; n <= 40; ++n) {
                const QString percorso = doppia ? conDoppio(percorsoCarta(n)) : percorsoCarta(n);
                const QImage faccia(percorso);
                QVERIFY2(!faccia.hasAlphaChannel(), qPrintable(percorso));
                QCOMPARE(faccia.depth() >= 24, true);
                const int w = faccia.width() - 1, h = faccia.height() - 1;
                for (const QPoint angolo : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
                    QCOMPARE(faccia.pixel(angolo), kVerde);
                // The middle of the card is white paper or drawing, never green.
                QVERIFY(faccia.pixel(w / 2, 2) != kVerde);
                const QImage confronto = faccia.convertToFormat(QImage::Format_RGB32);
                for (int m = 0; m < viste.size(); ++m)
                    QVERIFY2(confronto != viste[m],
                             qPrintable(QStringLiteral("%1 equals card %2").arg(percorso).arg(m + 1)));
                viste.append(confronto);
            }
        }
    }

    // A 6 and a 9 are the same digit turned round, and one corner number is
    // always upside down: the 6s and 9s carry a bar under both corner
    // numbers, and no other rank has one (so the scan finds the bar, not some
    // other drawing near the corner).
    void barraSeiNove_data()
    {
        QTest::addColumn<int>("carta");
        QTest::addColumn<int>("scala");
        for (int scala : {1, 2})
            for (int n = 1; n <= 40; ++n)
                if ((n - 1) % 10 + 1 >= 2)
                    QTest::addRow("carta%02d@%dx", n, scala) << n << scala;
    }

    void barraSeiNove()
    {
        QFETCH(int, carta);
        QFETCH(int, scala);
        const QString percorso = scala == 1 ? percorsoCarta(carta) : conDoppio(percorsoCarta(carta));
        const QImage faccia = QImage(percorso).convertToFormat(QImage::Format_RGB32);
        const int rango = (carta - 1) % 10 + 1;
        const bool attesa = rango == 6 || rango == 9;
        QCOMPARE(barraSottoIndice(faccia, scala), attesa);
        QCOMPARE(barraSottoIndice(capovolta(faccia), scala), attesa);
    }

    // The king's robe keeps clear of the upside-down "10" in the bottom-right
    // corner: around that number, one card pixel out on every side, the face
    // is the top-left corner turned round (number and paper), with no ink of
    // the figure in it.
    void indiceReLibero_data()
    {
        QTest::addColumn<int>("carta");
        QTest::addColumn<int>("scala");
        for (int scala : {1, 2})
            for (int n : {10, 20, 30, 40})
                QTest::addRow("carta%02d@%dx", n, scala) << n << scala;
    }

    void indiceReLibero()
    {
        QFETCH(int, carta);
        QFETCH(int, scala);
        const QString percorso = scala == 1 ? percorsoCarta(carta) : conDoppio(percorsoCarta(carta));
        const QImage faccia = QImage(percorso).convertToFormat(QImage::Format_RGB32);
        const QImage girata = capovolta(faccia);

        // The top-left number's box, found from its ink; the crown starts far
        // below this area.
        QRect indice;
        for (int y = 3 * scala; y < 20 * scala; ++y)
            for (int x = 2 * scala; x < 20 * scala; ++x)
                if (inchiostro(faccia.pixel(x, y)))
                    indice |= QRect(x, y, 1, 1);
        QVERIFY(indice.height() >= 5 * scala && indice.height() <= 10 * scala);
        QVERIFY(indice.width() >= 6 * scala);

        // The same box around the turned-round number, one card pixel wider.
        const QRect intorno = indice.adjusted(-scala, -scala, scala, scala);
        int diverse = 0;
        for (int y = intorno.top(); y <= intorno.bottom(); ++y)
            for (int x = intorno.left(); x <= intorno.right(); ++x) {
                const QRgb a = faccia.pixel(x, y);
                const QRgb b = girata.pixel(x, y);
                if (qAbs(qRed(a) - qRed(b)) > 48 || qAbs(qGreen(a) - qGreen(b)) > 48
                    || qAbs(qBlue(a) - qBlue(b)) > 48)
                    ++diverse;
            }
        QCOMPARE(diverse, 0);
    }

    // The Italian title is the English one with other words: the name above
    // is the same, pixel for pixel, the words below differ, and in both the
    // words keep clear of the picture's sides (a long word is shrunk to fit).
    void titoli()
    {
        for (const int scala : {1, 2}) {
            const auto leggi = [scala](bool italiano) {
                const QString percorso =
                    scala == 1 ? percorsoTitolo(italiano) : conDoppio(percorsoTitolo(italiano));
                return QImage(percorso).convertToFormat(QImage::Format_RGB32);
            };
            const QImage inglese = leggi(false), italiano = leggi(true);
            // Rows 0..287 hold the name only and end on a JPEG block edge.
            const QRect nome(0, 0, 802 * scala, 288 * scala);
            QCOMPARE(italiano.copy(nome), inglese.copy(nome));
            const QRect parole(0, 300 * scala, 802 * scala, 300 * scala);
            QVERIFY(italiano.copy(parole) != inglese.copy(parole));
            for (const QImage &titolo : {inglese, italiano}) {
                int lume = 0;
                for (int y = parole.top(); y <= parole.bottom(); ++y)
                    for (int x : {0, 20 * scala, titolo.width() - 1 - 20 * scala, titolo.width() - 1})
                        lume = qMax(lume, qGray(titolo.pixel(x, y)));
                QVERIFY2(lume < 40, qPrintable(QString::number(lume)));
                // And there are words: bright lettering on each of the three lines.
                for (int riga : {330, 435, 540}) {
                    int chiari = 0;
                    for (int x = 0; x < titolo.width(); ++x)
                        chiari += qGray(titolo.pixel(x, riga * scala)) > 100;
                    QVERIFY2(chiari > 40 * scala, qPrintable(QStringLiteral("line %1").arg(riga)));
                }
            }
        }
    }

    // The back uses at most 16 colours and sits on the table green too.
    void dorso()
    {
        for (const QString &percorso :
             {QStringLiteral(":/art/dorso.png"), QStringLiteral(":/art/dorso@2x.png")}) {
            const QImage dorso(percorso);
            QSet<QRgb> colori;
            for (int y = 0; y < dorso.height(); ++y)
                for (int x = 0; x < dorso.width(); ++x)
                    colori.insert(dorso.pixel(x, y));
            QVERIFY2(colori.size() <= 16, qPrintable(QString::number(colori.size())));
            QCOMPARE(dorso.pixel(0, 0), kVerde);
            QCOMPARE(dorso.pixel(dorso.width() - 1, dorso.height() - 1), kVerde);
            QVERIFY(!(QImage(percorso) == QImage(percorsoCarta(1))));
        }
    }

    // On the table the markers' transparent parts show the green; the "on"
    // marker lights its bottom (green) lamp, the "off" marker its top (red).
    void segnaTurno()
    {
        for (const bool doppia : {false, true}) {
            const QString on =
                doppia ? QStringLiteral(":/art/markon@2x.png") : QStringLiteral(":/art/markon.png");
            const QString off =
                doppia ? QStringLiteral(":/art/markoff@2x.png") : QStringLiteral(":/art/markoff.png");
            const int k = doppia ? 2 : 1;
            for (const QString &percorso : {on, off}) {
                const QImage marcatore(percorso);
                QVERIFY(marcatore.hasAlphaChannel());
                const QImage tavolo = sulVerde(marcatore);
                int trasparenti = 0;
                for (int y = 0; y < marcatore.height(); ++y)
                    for (int x = 0; x < marcatore.width(); ++x)
                        if (qAlpha(marcatore.pixel(x, y)) == 0) {
                            ++trasparenti;
                            QCOMPARE(tavolo.pixel(x, y), kVerde);
                        }
                QVERIFY(trasparenti > marcatore.width() * marcatore.height() / 4);
            }
            // Lamp centres: red on top, green at the bottom.
            const QPoint rossa(16 * k, 7 * k), verde(16 * k, 24 * k);
            const QImage acceso(on), spento(off);
            QVERIFY(qGreen(acceso.pixel(verde)) > qGreen(spento.pixel(verde)) + 80);
            QVERIFY(qRed(spento.pixel(rossa)) > qRed(acceso.pixel(rossa)) + 80);
            QVERIFY(qGreen(acceso.pixel(verde)) > qRed(acceso.pixel(verde)));
            QVERIFY(qRed(spento.pixel(rossa)) > qGreen(spento.pixel(rossa)));
        }
    }

    // The pointer's hotspot is the fingertip: an opaque pixel, with nothing
    // of the hand above it.
    void mano()
    {
        const QImage mano(QStringLiteral(":/art/mano.png"));
        QVERIFY(qAlpha(mano.pixel(kManoHotspotX, kManoHotspotY)) > 128);
        for (int y = 0; y < kManoHotspotY; ++y)
            for (int x = 0; x < mano.width(); ++x)
                QVERIFY(qAlpha(mano.pixel(x, y)) < 128);

        const QCursor cursore = cursoreMano();
        QCOMPARE(cursore.hotSpot(), QPoint(kManoHotspotX, kManoHotspotY));
        QCOMPARE(cursore.pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
    }

    void aiutanti()
    {
        QVERIFY(pixmapCarta(0).isNull());
        QVERIFY(pixmapCarta(41).isNull());
        QCOMPARE(pixmapCarta(40).size(), QSize(68, 110));
        QCOMPARE(pixmapDorso().size(), QSize(68, 110));
        const QList<QSize> misure = iconaProgramma().availableSizes();
        for (int lato : {16, 32, 48, 256})
            QVERIFY(misure.contains(QSize(lato, lato)));
    }
};

QTEST_MAIN(TestArte)
#include "test_arte.moc"
