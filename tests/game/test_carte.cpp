// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Carte.h"

#include <QTest>

using namespace orvento;

// Checks the card table through its free functions. Punti gives each card number its points, and
// tagPunti and toolTipPunti turn those points into face texts. seme and rango split a number into
// suit and rank, and verifica settles a trick from the local card, the opponent's card, the
// briscola suit and who led. Card numbers run 1..40 in four blocks of ten, one block per suit, and
// the rank is the place inside the block.
class TestCarte : public QObject {
    Q_OBJECT
private slots:
    void punti_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("punti");
        // Number 0 is outside the 1..40 deck, yet Punti gives it 4; the 255 row shows that a
        // number past 40 gives 0.
        QTest::newRow("empty slot") << 0 << 4;
        QTest::newRow("ace of batons") << 21 << 11;
        QTest::newRow("jack of swords") << 38 << 2;
        QTest::newRow("king of swords") << 40 << 4;
        QTest::newRow("seven of batons") << 27 << 0;
        QTest::newRow("three of coins") << 3 << 10;
        QTest::newRow("knight of cups") << 19 << 3;
        QTest::newRow("out of range 255") << 255 << 0;
    }
    void punti()
    {
        QFETCH(int, n);
        QFETCH(int, punti);
        QCOMPARE(int(Punti(std::uint8_t(n))), punti);
    }

    // The face texts read from the same table as Punti, and the deck holds 120.
    void testiDeiVolti()
    {
        int totale = 0;
        for (int n = 1; n <= 40; ++n) {
            QCOMPARE(tagPunti(n), QString::number(Punti(std::uint8_t(n))));
            QCOMPARE(toolTipPunti(n), tagPunti(n) + QStringLiteral(" points"));
            totale += Punti(std::uint8_t(n));
        }
        // Each suit has ace 11, three 10, king 4, knight 3, jack 2 and five cards worth nothing,
        // so 30 per suit and 4 × 30 = 120.
        QCOMPARE(totale, 120);
        QCOMPARE(toolTipPunti(1), QStringLiteral("11 points"));
        QCOMPARE(toolTipPunti(2), QStringLiteral("0 points"));
    }

    void semeERango()
    {
        // Number 0 maps to suit 0; 1..10 are suit 1 and 11..20 suit 2, so 31 is the ace of suit 4.
        QCOMPARE(seme(0), 0);
        QCOMPARE(seme(1), 1);
        QCOMPARE(seme(10), 1);
        QCOMPARE(seme(11), 2);
        QCOMPARE(seme(30), 3);
        QCOMPARE(seme(31), 4);
        QCOMPARE(seme(40), 4);
        QCOMPARE(rango(10), 10);
        QCOMPARE(rango(31), 1);
        // Strength order inside a suit, strongest first.
        const int ordine[] = {1, 3, 10, 9, 8, 7, 6, 5, 4, 2};
        for (int i = 0; i + 1 < 10; ++i) {
            // Both cards are in suit 1 while the briscola is 4 and the local side did not lead, so
            // only rank strength decides; turno true means the first card, the stronger one, takes
            // the trick.
            const auto e = orvento::verifica(Carta(ordine[i]), Carta(ordine[i + 1]), 4, false);
            QVERIFY2(e.turno, qPrintable(QString("%1 beats %2").arg(ordine[i]).arg(ordine[i + 1])));
        }
    }

    void verifica_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<int>("avversario");
        QTest::addColumn<int>("briscola");
        QTest::addColumn<bool>("turnoPrima");
        QTest::addColumn<bool>("turnoDopo");
        QTest::addColumn<int>("punti");
        QTest::addColumn<QChar>("caso");
        // Briscola coins: two of cups led, ace of swords answered: the leader takes it.
        QTest::newRow("F leader wins") << 12 << 31 << 1 << true << true << 11 << QChar('F');
        QTest::newRow("F opponent led") << 31 << 12 << 1 << false << false << 11 << QChar('F');
        QTest::newRow("B two of coins") << 12 << 2 << 1 << true << false << 0 << QChar('B');
        // Two of cups (12) and four of cups (14) are both worth 0, so the higher number takes the
        // trick whichever side led.
        QTest::newRow("E equal points higher number") << 14 << 12 << 1 << false << true << 0 << QChar('E');
        QTest::newRow("E lower number loses") << 12 << 14 << 1 << true << false << 0 << QChar('E');
        QTest::newRow("D three beats king of briscola") << 10 << 3 << 1 << true << false << 14 << QChar('D');
        QTest::newRow("C same suit more points") << 3 << 10 << 1 << false << true << 14 << QChar('C');
        QTest::newRow("A two of briscola beats ace") << 22 << 1 << 3 << false << true << 11 << QChar('A');
    }
    void verifica()
    {
        QFETCH(int, locale);
        QFETCH(int, avversario);
        QFETCH(int, briscola);
        QFETCH(bool, turnoPrima);
        QFETCH(bool, turnoDopo);
        QFETCH(int, punti);
        QFETCH(QChar, caso);
        // punti is the sum of both cards' points: in the D row, king 4 plus three 10 gives 14.
        const auto e = orvento::verifica(Carta(locale), Carta(avversario), briscola, turnoPrima);
        QCOMPARE(e.turno, turnoDopo);
        QCOMPARE(e.punti, punti);
        QCOMPARE(QChar(e.caso), caso);
    }
};

QTEST_APPLESS_MAIN(TestCarte)
#include "test_carte.moc"
