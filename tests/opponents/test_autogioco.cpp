// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponents/AutoGioco.h"

#include <QCryptographicHash>
#include <QTest>

using namespace orvento;

class TestAutoGioco : public QObject {
    Q_OBJECT
private slots:
    // A traced game follows the rules line by line: 20 tricks, each card once,
    // the winner of a trick leads the next, the points add up to 120.
    void partitaTracciata()
    {
        Casuale rnd(42);
        QStringList righe;
        const auto e = autoGioca(rnd, 1, [&](const QString &r) { righe << r; });
        QVERIFY2(e.regolare, qPrintable(e.errore));
        QCOMPARE(righe.size(), 22);
        QVERIFY(righe.first().startsWith(QStringLiteral("game 1 deck ")));
        QCOMPARE(righe.first().split(' ').size(), 43);
        QCOMPARE(righe.last(), QStringLiteral("end %1 %2").arg(e.puntiA).arg(e.puntiB));

        QChar chiPrende = QLatin1Char('B');
        int somma = 0;
        for (int k = 1; k <= 20; ++k) {
            const QStringList t = righe[k].split(' ');
            QCOMPARE(t[0], QStringLiteral("trick"));
            QCOMPARE(t[1].toInt(), k);
            QCOMPARE(t[3].at(0), chiPrende); // the first lead is B's, then the winner's
            chiPrende = t[7].at(0);
            somma += t[9].toInt();
        }
        QCOMPARE(somma, 120);
    }

    // The trace of `briscola-selfplay 300 --seed 11 --trace` is pinned: any
    // change to the shuffle, the computer's choices, the turn order or the
    // draws changes it. (The hash is of the trace lines, each ended by a
    // line feed, as the tool prints them.)
    void tracciaFissata()
    {
        Casuale rnd(11);
        QCryptographicHash md5(QCryptographicHash::Md5);
        for (int i = 1; i <= 300; ++i)
            autoGioca(rnd, i, [&](const QString &r) { md5.addData((r + QLatin1Char('\n')).toUtf8()); });
        QCOMPARE(md5.result().toHex(), QByteArray("7c5445b3ad75775a60a1b96b85e2211b"));
    }

    void stessoSemeStessaPartita()
    {
        Casuale a(99), b(99);
        QStringList ra, rb;
        autoGioca(a, 1, [&](const QString &r) { ra << r; });
        autoGioca(b, 1, [&](const QString &r) { rb << r; });
        QCOMPARE(ra, rb);
    }
};

QTEST_APPLESS_MAIN(TestAutoGioco)
#include "test_autogioco.moc"
