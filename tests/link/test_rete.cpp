// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Orologio.h"
#include "link/Rete.h"

#include <QCoro/QCoroTask>
#include <QTest>

using namespace orvento;

namespace {
// Runs the event loop until the coroutine task finishes and returns its value, so each test can
// use the coroutine API as plain blocking calls.
template<typename T>
T aspetta(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}
} // namespace

class TestRete : public QObject {
    Q_OBJECT
private slots:
    // A Rete built with no transport ends every call at once with SenzaLinea, even a send given a
    // five-second limit.
    void senzaTrasportoRitornaSubito()
    {
        Rete rete;
        const double prima = Orologio::secondi();
        QCOMPARE(aspetta(rete.Invia(QStringLiteral(" 7"))).esito, Esito::SenzaLinea);
        const Risposta r = aspetta(rete.Ricevi());
        QCOMPARE(r.esito, Esito::SenzaLinea);
        QVERIFY(r.testo.isEmpty());
        QCOMPARE(aspetta(rete.Invia(QStringLiteral("Play"), 5)).esito, Esito::SenzaLinea);
        QCOMPARE(aspetta(rete.Ascolta()), Esito::SenzaLinea);
        // Measured on the paced clock, so the bound holds at any speed set earlier.
        QVERIFY(Orologio::secondi() - prima < 0.5);
    }

    // The screens still show the design's words for the results.
    void testiDeiRisultati()
    {
        QCOMPARE(testoEsito(Esito::Fatto), QStringLiteral("CONNESSO"));
        QCOMPARE(testoEsito(Esito::Scaduto), QStringLiteral("TIMEOUT ERROR"));
        QCOMPARE(testoEsito(Esito::Rotto), QStringLiteral("break"));
        // These two results have no wording, so the screens show nothing for them.
        QVERIFY(testoEsito(Esito::SenzaLinea).isEmpty());
        QVERIFY(testoEsito(Esito::NessunModem).isEmpty());
    }

    void scadenza_data()
    {
        QTest::addColumn<int>("secondi");
        QTest::addColumn<double>("inizio");
        QTest::addColumn<double>("adesso");
        QTest::addColumn<bool>("scaduta");
        // A limit of -1 never expires, however late the check.
        QTest::newRow("none never") << -1 << 10.0 << 1e9 << false;
        QTest::newRow("0 at once") << 0 << 10.0 << 10.01 << true;
        QTest::newRow("0 not yet at start") << 0 << 10.0 << 10.0 << false;
        // Expiry is strictly after start plus limit: 15.0 is not past 10 + 5.
        QTest::newRow("exactly the limit") << 5 << 10.0 << 15.0 << false;
        QTest::newRow("just past the limit") << 5 << 10.0 << 15.001 << true;
        // The start is rounded to whole seconds first: 10.4 becomes 10, limit 15, so 15.2 is past;
        // 10.6 becomes 11, limit 16, so 15.9 is not; 10.5 rounds to even 10, so 15.2 is past.
        QTest::newRow("start rounded down") << 5 << 10.4 << 15.2 << true;
        QTest::newRow("start rounded up") << 5 << 10.6 << 15.9 << false;
        QTest::newRow("half to even") << 5 << 10.5 << 15.2 << true;
    }
    void scadenza()
    {
        QFETCH(int, secondi);
        QFETCH(double, inizio);
        QFETCH(double, adesso);
        QFETCH(bool, scaduta);
        QCOMPARE(Scadenza(secondi, inizio).scadutaA(adesso), scaduta);
    }

    // The pacing clock is monotonic and its pauses follow its speed.
    void orologioAccelerato()
    {
        Orologio::setVelocita(100.0);
        const double primaPaced = Orologio::secondi();
        QElapsedTimer reale;
        reale.start();
        QCoro::waitFor(attendi(2.0));
        // At speed 100 a paced two-second wait takes about 20 ms of real time, well under the
        // one-second real bound.
        QVERIFY(Orologio::secondi() - primaPaced >= 2.0);
        QVERIFY(reale.elapsed() < 1000);
        Orologio::setVelocita(1.0);
        // Lowering the speed must not move the clock backwards.
        QVERIFY(Orologio::secondi() >= primaPaced + 2.0);
    }
};

QTEST_GUILESS_MAIN(TestRete)
#include "test_rete.moc"
