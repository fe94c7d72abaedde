// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a match between computer levels: the 95% interval of a
// share of wins and the median of the decision times.

#include "opponents/Confronto.h"

#include <QTest>

using namespace orvento;

class TestConfronto : public QObject {
    Q_OBJECT
private slots:
    // Wilson's score interval, against values worked out by hand.
    void intervallo_data()
    {
        QTest::addColumn<long long>("successi");
        QTest::addColumn<long long>("prove");
        QTest::addColumn<double>("basso");
        QTest::addColumn<double>("alto");
        // Worked case: p = 0.5, n = 100, z = 1.96. The centre stays at 0.5, and the half-width is
        // 1.96·√(0.0025 + 0.000096)/1.0384 ≈ 0.0962, giving 0.4038 to 0.5962.
        QTest::newRow("half of 100") << 50LL << 100LL << 0.4038 << 0.5962;
        QTest::newRow("none of 10") << 0LL << 10LL << 0.0 << 0.2775;
        QTest::newRow("all of 10") << 10LL << 10LL << 0.7225 << 1.0;
        QTest::newRow("1500 of 2000") << 1500LL << 2000LL << 0.7306 << 0.7684;
        // With no trials the interval must come out as the whole range 0 to 1.
        QTest::newRow("no games") << 0LL << 0LL << 0.0 << 1.0;
    }
    void intervallo()
    {
        QFETCH(long long, successi);
        QFETCH(long long, prove);
        QFETCH(double, basso);
        QFETCH(double, alto);
        const Intervallo i = intervallo95(successi, prove);
        // A tolerance of 5e-4 matches the four decimals of the hand-worked values.
        QVERIFY2(qAbs(i.basso - basso) < 5e-4, qPrintable(QString::number(i.basso)));
        QVERIFY2(qAbs(i.alto - alto) < 5e-4, qPrintable(QString::number(i.alto)));
    }

    void mediana_data()
    {
        QTest::addColumn<std::vector<double>>("valori");
        QTest::addColumn<double>("attesa");
        QTest::newRow("odd count") << std::vector<double>{5, 1, 3} << 3.0;
        // An even count averages the two middle values after sorting: 2 and 3 give 2.5.
        QTest::newRow("even count") << std::vector<double>{4, 1, 3, 2} << 2.5;
        // An empty list must give 0.
        QTest::newRow("empty") << std::vector<double>{} << 0.0;
    }
    void mediana()
    {
        QFETCH(std::vector<double>, valori);
        QFETCH(double, attesa);
        QCOMPARE(orvento::mediana(valori), attesa);
    }
};

QTEST_APPLESS_MAIN(TestConfronto)
#include "test_confronto.moc"
