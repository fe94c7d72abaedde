// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponents/Computer.h"

#include <QTest>
#include <set>

using namespace orvento;

// Each test checks which hand slot, 0 to 2, the computer's choice functions return. A Casuale
// built with the same seed in every row makes any random step repeat from run to run.
class TestComputer : public QObject {
    Q_OBJECT
private slots:
    // Columns c0 to c2 hold the cards in slots 0 to 2, and slot is the index expected back. Each
    // row name states the rule of the choice that the row pins.
    void primaCarta_data()
    {
        QTest::addColumn<int>("c0");
        QTest::addColumn<int>("c1");
        QTest::addColumn<int>("c2");
        QTest::addColumn<int>("briscola");
        QTest::addColumn<int>("slot");
        QTest::newRow("plain non-briscola first") << 11 << 24 << 32 << 3 << 2;
        QTest::newRow("zero-point briscola before a king") << 10 << 12 << 1 << 2 << 1;
        QTest::newRow("first counting card in slot order") << 30 << 28 << 29 << 1 << 0;
        QTest::newRow("briscola counting card last") << 8 << 1 << 3 << 1 << 0;
        QTest::newRow("non-briscola counting before briscola one") << 9 << 18 << 1 << 1 << 1;
    }
    void primaCarta()
    {
        QFETCH(int, c0);
        QFETCH(int, c1);
        QFETCH(int, c2);
        QFETCH(int, briscola);
        QFETCH(int, slot);
        Casuale rnd(5);
        // PrimaCarta takes int16_t cards. Its result is cast to int so that QCOMPARE compares like
        // types with the int column.
        QCOMPARE(int(PrimaCarta(int16_t(c0), int16_t(c1), int16_t(c2), int16_t(briscola), rnd)), slot);
    }

    // Aces and threes only, or an empty slot: a uniform random slot (maybe empty).
    void primaCartaACaso()
    {
        Casuale rnd(9);
        std::set<int> visti, vistiVuoto;
        // Three hundred calls are enough for a uniform pick over three slots to show each of them.
        // In the second hand, slots 0 and 2 hold 0, so the set check shows that empty slots can be
        // returned too.
        for (int i = 0; i < 300; ++i) {
            visti.insert(PrimaCarta(1, 3, 13, 1, rnd));
            vistiVuoto.insert(PrimaCarta(0, 5, 0, 1, rnd));
        }
        QCOMPARE(visti, (std::set<int>{0, 1, 2}));
        QCOMPARE(vistiVuoto, (std::set<int>{0, 1, 2}));
    }

    void secondaCarta_data()
    {
        QTest::addColumn<int>("c0");
        QTest::addColumn<int>("c1");
        QTest::addColumn<int>("c2");
        QTest::addColumn<int>("tavolo");
        QTest::addColumn<int>("briscola");
        QTest::addColumn<int>("slot");
        // Columns here also hold tavolo, the card already on the table, before the briscola and
        // the expected slot.
        QTest::newRow("trump an ace with the cheapest briscola") << 3 << 12 << 30 << 1 << 2 << 1;
        QTest::newRow("king not worth trumping, lowest goes") << 12 << 30 << 39 << 10 << 2 << 0;
        QTest::newRow("follow suit with the best") << 16 << 20 << 5 << 15 << 1 << 1;
        QTest::newRow("equal points: later slot") << 16 << 17 << 30 << 15 << 1 << 1;
        QTest::newRow("briscola led: lowest, earlier slot") << 5 << 12 << 6 << 1 << 1 << 0;
        QTest::newRow("briscola led: lowest even a briscola") << 1 << 13 << 4 << 2 << 1 << 2;
        QTest::newRow("trump on equal points: earlier slot") << 2 << 24 << 5 << 33 << 1 << 0;
    }
    void secondaCarta()
    {
        QFETCH(int, c0);
        QFETCH(int, c1);
        QFETCH(int, c2);
        QFETCH(int, tavolo);
        QFETCH(int, briscola);
        QFETCH(int, slot);
        Casuale rnd(5);
        // SecondaCarta takes std::uint8_t while PrimaCarta takes int16_t, so each row is cast to
        // the type its function expects.
        QCOMPARE(int(SecondaCarta(std::uint8_t(c0), std::uint8_t(c1), std::uint8_t(c2), std::uint8_t(tavolo),
                                  std::uint8_t(briscola), rnd)),
                 slot);
    }

    // The empty slot's 4 points win the discard, then the redraw picks the
    // king or the ace with equal chance, never the empty slot.
    void secondaCartaMaiVuota()
    {
        Casuale rnd(11);
        int conteggio[3] = {};
        // Slot 0 is empty, so a fair redraw between slots 1 and 2 gives about 1000 each over 2000
        // calls. The floor of 850 leaves room for chance.
        for (int i = 0; i < 2000; ++i)
            ++conteggio[SecondaCarta(0, 30, 31, 15, 1, rnd)];
        QCOMPARE(conteggio[0], 0);
        QVERIFY(conteggio[1] > 850 && conteggio[2] > 850);
        for (int i = 0; i < 200; ++i) {
            // Only one slot holds a card in each of these hands, so that slot must come back every
            // time. The 200 repeats cover whatever random draws the function makes.
            QCOMPARE(int(SecondaCarta(0, 0, 7, 15, 1, rnd)), 2);
            QCOMPARE(int(SecondaCarta(9, 0, 0, 35, 3, rnd)), 0);
        }
    }
};

QTEST_APPLESS_MAIN(TestComputer)
#include "test_computer.moc"
