// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Numeri.h"

#include <QTest>
#include <cfloat>

using namespace orvento;

class TestNumeri : public QObject {
    Q_OBJECT
private slots:
    // Leading blanks (tabs and newlines too) are skipped, and reading stops at the first character
    // that can't extend the number. No number at all gives 0, overflow gives DBL_MAX and underflow
    // gives 0. A comma is not a decimal point.
    void leggiNumero_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<double>("atteso");
        QTest::newRow("deck text") << " 17" << 17.0;
        QTest::newRow("blanks then junk") << "  17abc" << 17.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks only") << "    " << 0.0;
        QTest::newRow("break") << "break" << 0.0;
        QTest::newRow("minus") << "-5" << -5.0;
        QTest::newRow("plus") << "+3" << 3.0;
        QTest::newRow("lone sign") << "-" << 0.0;
        QTest::newRow("inner blank stops") << " 1 2" << 1.0;
        QTest::newRow("decimal") << " 2.5x" << 2.5;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("dangling exponent") << "7e" << 7.0;
        QTest::newRow("tab and newline") << "\t\n9" << 9.0;
        // Four hundred nines exceed any double, so the result saturates rather than turning into
        // infinity.
        QTest::newRow("huge") << QString(400, QLatin1Char('9')) << DBL_MAX;
        QTest::newRow("huge exponent") << "1e99999999" << DBL_MAX;
        QTest::newRow("tiny exponent") << "1e-99999999" << 0.0;
        QTest::newRow("comma is no point") << "3,7" << 3.0;
    }
    void leggiNumero()
    {
        QFETCH(QString, testo);
        QFETCH(double, atteso);
        QCOMPARE(orvento::leggiNumero(testo), atteso);
    }

    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2, and -1.5 to -2. Values beyond
    // int's range saturate to INT_MAX or INT_MIN.
    void arrotondamento_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("atteso");
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -2;
        QTest::newRow("1.49") << 1.49 << 1;
        // 4.4 is not a half, so it rounds to the nearest integer, 4.
        QTest::newRow("start-up target 2.4+2") << 4.4 << 4;
        QTest::newRow("huge saturates") << 1e300 << INT_MAX;
        QTest::newRow("huge negative saturates") << -1e300 << INT_MIN;
    }
    void arrotondamento()
    {
        QFETCH(double, x);
        QFETCH(int, atteso);
        QCOMPARE(arrotondaPari(x), atteso);
    }

    // Rounding comes first and the range check after: 32767.5 rounds to the even 32768, which does
    // not fit, so the optional is empty.
    void intero16_limiti()
    {
        QCOMPARE(intero16(32767.4).value(), std::int16_t(32767));
        QVERIFY(!intero16(32767.5)); // rounds to 32768: does not fit
        QCOMPARE(intero16(-32768.0).value(), std::int16_t(-32768));
        QVERIFY(!intero16(DBL_MAX));
        QCOMPARE(intero16(orvento::leggiNumero(u" 40")).value(), std::int16_t(40));
    }

    // Non-negative values get a leading space in the sign's place; negatives begin with the minus
    // sign.
    void testoNumero()
    {
        QCOMPARE(orvento::testoNumero(7), QStringLiteral(" 7"));
        QCOMPARE(orvento::testoNumero(0), QStringLiteral(" 0"));
        QCOMPARE(orvento::testoNumero(40), QStringLiteral(" 40"));
        QCOMPARE(orvento::testoNumero(-3), QStringLiteral("-3"));
    }
};

// The tests need no application object; they only call number functions.
QTEST_APPLESS_MAIN(TestNumeri)
#include "test_numeri.moc"
