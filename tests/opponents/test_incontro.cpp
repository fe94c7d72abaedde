// SPDX-License-Identifier: GPL-3.0-or-later
// A match: the first to win two games; a draw is played again and counts
// for neither; a game after the end starts the next match.

#include "opponents/Incontro.h"

#include <QTest>

using namespace orvento;

// Registers QList<int> with the meta-type system so serie_data can use it as a column type.
Q_DECLARE_METATYPE(QList<int>)

class TestIncontro : public QObject {
    Q_OBJECT
private slots:
    void esito_data()
    {
        QTest::addColumn<int>("mio");
        QTest::addColumn<int>("suo");
        QTest::addColumn<int>("atteso");
        // 61 to 59 is the narrowest win of the 120 points; 60 each is the only draw.
        QTest::newRow("61 wins") << 61 << 59 << int(EsitoGioco::Vinta);
        QTest::newRow("60 draws") << 60 << 60 << int(EsitoGioco::Pareggiata);
        QTest::newRow("59 loses") << 59 << 61 << int(EsitoGioco::Persa);
        QTest::newRow("120 to 0") << 120 << 0 << int(EsitoGioco::Vinta);
        QTest::newRow("0 to 120") << 0 << 120 << int(EsitoGioco::Persa);
    }
    void esito()
    {
        QFETCH(int, mio);
        QFETCH(int, suo);
        QFETCH(int, atteso);
        // The EsitoGioco result is cast to int to match the int column that stores the expected
        // value.
        QCOMPARE(int(esitoGioco(mio, suo)), atteso);
    }

    // Games as +1 (won), 0 (drawn), -1 (lost); then the tally after them.
    void serie_data()
    {
        QTest::addColumn<QList<int>>("giochi");
        QTest::addColumn<int>("vinte");
        QTest::addColumn<int>("perse");
        QTest::addColumn<int>("pari");
        QTest::addColumn<bool>("finito");
        QTest::addColumn<int>("finiti");
        QTest::addColumn<int>("vintiTotale");
        QTest::newRow("none") << QList<int>{} << 0 << 0 << 0 << false << 0 << 0;
        QTest::newRow("two straight") << QList<int>{1, 1} << 2 << 0 << 0 << true << 1 << 1;
        QTest::newRow("lost in three") << QList<int>{1, -1, -1} << 1 << 2 << 0 << true << 1 << 0;
        // Draws change neither side's count, so one win and one loss after three draws leave the
        // match open.
        QTest::newRow("draws replayed") << QList<int>{0, 1, 0, 0, -1} << 1 << 1 << 3 << false << 0 << 0;
        // 1, 1 ends and wins the first match; the -1 then opens a new one, so the tally is 0 to 1
        // while the finished and won match counts stay at 1.
        QTest::newRow("next match starts fresh") << QList<int>{1, 1, -1} << 0 << 1 << 0 << false << 1 << 1;
        QTest::newRow("two matches") << QList<int>{-1, -1, 1, 0, 1} << 2 << 0 << 1 << true << 2 << 1;
    }
    void serie()
    {
        QFETCH(QList<int>, giochi);
        Incontro m;
        // Maps the sign of each entry to an outcome: above zero won, below lost, zero drawn.
        for (int g : giochi)
            m.registra(g > 0 ? EsitoGioco::Vinta : g < 0 ? EsitoGioco::Persa : EsitoGioco::Pareggiata);
        // QTEST looks up the expected value by column name, so each name must match its addColumn
        // string ("pari", not "pareggiate").
        QTEST(m.vinte(), "vinte");
        QTEST(m.perse(), "perse");
        QTEST(m.pareggiate(), "pari");
        QTEST(m.finito(), "finito");
        QTEST(m.incontriFiniti(), "finiti");
        QTEST(m.incontriVinti(), "vintiTotale");
    }
};

QTEST_GUILESS_MAIN(TestIncontro)
#include "test_incontro.moc"
