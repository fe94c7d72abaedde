// SPDX-License-Identifier: GPL-3.0-or-later
// The panel of the cards played: it marks exactly the cards it is given, draws
// them dimmed in their own cells, names the card under the pointer, tells a
// screen reader what has been played, and follows the scale of the window.

#include "game/Carte.h"
#include "game/screens/PannelloUscite.h"
#include "game/screens/Scala.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>

using namespace orvento;

namespace {

const QColor kVerde(0, 112, 0);

// The panel as it shows on the table: drawn over the table's green.
QImage sulVerde(PannelloUscite &pannello)
{
    QImage img(pannello.size(), QImage::Format_RGB32);
    img.fill(kVerde);
    pannello.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// A point on a cell's paper, clear of its letter (which sits in the middle)
// and of its rounded corners.
QPoint carta(const QRect &cella)
{
    return QPoint(cella.left() + cella.width() / 5, cella.bottom() - cella.height() / 8);
}

// A dozen cards from every suit and rank, as in the middle of a game.
const QList<int> kDozzina{1, 3, 10, 12, 14, 18, 21, 26, 29, 33, 37, 40};

} // namespace

class TestPannelloUscite : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Scala::imposta(1.0); }

    // Exactly the cards given are played, whatever else comes with them, and
    // the description a screen reader reads names them in the grid's order.
    void uscite_data()
    {
        QTest::addColumn<QList<int>>("date");
        QTest::addColumn<QList<int>>("attese");
        QTest::addColumn<QString>("descrizione");
        QTest::newRow("nessuna") << QList<int>{} << QList<int>{} << QStringLiteral("No card played yet.");
        QTest::newRow("alcune, in disordine")
            << QList<int>{40, 1, 15} << QList<int>{1, 15, 40}
            << QStringLiteral("Played: Ace of Coins, Five of Cups, King of Swords.");
        QTest::newRow("numeri che non sono carte")
            << QList<int>{0, -1, 41, 1000, 21, 21, -40} << QList<int>{21}
            << QStringLiteral("Played: Ace of Batons.");
        QTest::newRow("solo numeri estranei")
            << QList<int>{0, 41, 50, -10} << QList<int>{} << QStringLiteral("No card played yet.");
    }

    void uscite()
    {
        QFETCH(QList<int>, date);
        QFETCH(QList<int>, attese);
        QFETCH(QString, descrizione);
        PannelloUscite pannello(nullptr);
        // A list replaces the one before it.
        pannello.setUscite({2, 22, 39});
        pannello.setUscite(date);
        for (int n = 1; n <= kCarte; ++n)
            QVERIFY2(pannello.uscita(n) == attese.contains(n), qPrintable(QString::number(n)));
        for (int n : {0, -1, 41, 100})
            QVERIFY(!pannello.uscita(n));
        QCOMPARE(pannello.accessibleName(), QStringLiteral("Cards played"));
        QCOMPARE(pannello.accessibleDescription(), descrizione);
    }

    void tutteUscite()
    {
        PannelloUscite pannello(nullptr);
        QList<int> tutte;
        for (int n = kCarte; n >= 1; --n)
            tutte << n;
        pannello.setUscite(tutte);
        for (int n = 1; n <= kCarte; ++n)
            QVERIFY(pannello.uscita(n));
        const QString d = pannello.accessibleDescription();
        QVERIFY(d.startsWith(QStringLiteral("Played: Ace of Coins, Two of Coins, ")));
        QVERIFY(d.endsWith(QStringLiteral(", Knight of Swords, King of Swords.")));
        QCOMPARE(d.count(QStringLiteral(", ")), kCarte - 1);
    }

    // At each scale (reached through the scale's signal, as the main window
    // sets it): the panel's size, one cell per card in the grid's order (suits
    // down, ranks across), the played cards' cells dimmed and the others
    // bright, and the tool-tip on each cell naming its card.
    void celle_data()
    {
        QTest::addColumn<double>("scala");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
        QTest::newRow("0.75") << 0.75;
    }

    void celle()
    {
        QFETCH(double, scala);
        PannelloUscite pannello(nullptr);
        QCOMPARE(pannello.size(), QSize(205, 110));
        Scala::imposta(scala);
        QCOMPARE(pannello.size(), QSize(Scala::px(205), Scala::px(110)));
        pannello.setUscite(kDozzina);

        const QRect dentro = pannello.rect();
        for (int n = 1; n <= kCarte; ++n) {
            const QRect r = pannello.rettangoloCella(n);
            QVERIFY2(dentro.contains(r), qPrintable(QString::number(n)));
            QVERIFY(r.width() >= Scala::px(12) && r.height() >= Scala::px(16));
            if (rango(n) > 1) {
                const QRect prima = pannello.rettangoloCella(n - 1);
                QCOMPARE(r.top(), prima.top());
                QVERIFY(r.left() > prima.right());
            }
            if (seme(n) > 1)
                QVERIFY(r.top() > pannello.rettangoloCella(n - 10).bottom());
        }
        QVERIFY(pannello.rettangoloCella(0).isEmpty());
        QVERIFY(pannello.rettangoloCella(41).isEmpty());

        // Every played card's paper darker than every other card's.
        const QImage img = sulVerde(pannello);
        int piuChiaraUscita = 0, piuScuraInGioco = 255;
        for (int n = 1; n <= kCarte; ++n) {
            const int grigio = qGray(img.pixel(carta(pannello.rettangoloCella(n))));
            if (pannello.uscita(n))
                piuChiaraUscita = qMax(piuChiaraUscita, grigio);
            else
                piuScuraInGioco = qMin(piuScuraInGioco, grigio);
        }
        QVERIFY2(piuChiaraUscita + 80 < piuScuraInGioco,
                 qPrintable(QStringLiteral("%1 %2").arg(piuChiaraUscita).arg(piuScuraInGioco)));

        for (int n = 1; n <= kCarte; ++n) {
            const QRect r = pannello.rettangoloCella(n);
            for (const QPoint punto : {r.center(), r.topLeft(), r.bottomRight()}) {
                QCOMPARE(pannello.cartaIn(punto), n);
            }
            QHelpEvent tip(QEvent::ToolTip, r.center(), pannello.mapToGlobal(r.center()));
            QApplication::sendEvent(&pannello, &tip);
            QCOMPARE(QToolTip::text(), nomeCarta(n));
        }
        // The panel's edge is outside the grid: no card there.
        for (const QPoint punto :
             {QPoint(0, 0), QPoint(dentro.right(), dentro.bottom()), QPoint(dentro.right(), 0),
              QPoint(Scala::px(4), pannello.rettangoloCella(1).center().y())})
            QCOMPARE(pannello.cartaIn(punto), 0);
    }

    // The briscola suit's row is marked, and only that row changes; a number
    // that is not a suit marks none.
    void rigaBriscola_data()
    {
        QTest::addColumn<int>("seme");
        QTest::newRow("denari") << int(Denari);
        QTest::newRow("coppe") << int(Coppe);
        QTest::newRow("bastoni") << int(Bastoni);
        QTest::newRow("spade") << int(Spade);
    }

    void rigaBriscola()
    {
        QFETCH(int, seme);
        Scala::imposta(2.0);
        PannelloUscite pannello(nullptr);
        pannello.setUscite(kDozzina);
        const QImage senza = sulVerde(pannello);

        pannello.setSemeBriscola(seme);
        QCOMPARE(pannello.semeBriscola(), seme);
        const QImage con = sulVerde(pannello);
        const int primaCarta = (seme - 1) * 10 + 1;
        // The row's band: from the row above's cells to the row below's.
        const int alto = seme > 1 ? pannello.rettangoloCella(primaCarta - 10).bottom() + 1 : 0;
        const int basso = seme < 4 ? pannello.rettangoloCella(primaCarta + 10).top() - 1 : con.height() - 1;
        int diverse = 0, fuori = 0;
        for (int y = 0; y < con.height(); ++y)
            for (int x = 0; x < con.width(); ++x)
                if (con.pixel(x, y) != senza.pixel(x, y))
                    ++(y >= alto && y <= basso ? diverse : fuori);
        QVERIFY2(diverse > 200, qPrintable(QString::number(diverse)));
        QCOMPARE(fuori, 0);
        // The row's cards are still told apart: the played ones stay dim.
        int uscita = 0, inGioco = 0;
        for (int n = primaCarta; n < primaCarta + 10; ++n)
            (pannello.uscita(n) ? uscita : inGioco) = n;
        QVERIFY(qGray(con.pixel(carta(pannello.rettangoloCella(uscita))))
                < qGray(con.pixel(carta(pannello.rettangoloCella(inGioco)))) - 80);

        for (int estraneo : {0, 5, -1}) {
            pannello.setSemeBriscola(estraneo);
            QCOMPARE(pannello.semeBriscola(), 0);
            QCOMPARE(sulVerde(pannello), senza);
            pannello.setSemeBriscola(seme);
        }
    }
};

QTEST_MAIN(TestPannelloUscite)
#include "test_pannello_uscite.moc"
