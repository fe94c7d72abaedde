// SPDX-License-Identifier: GPL-3.0-or-later
// The modem emulator as a program on its pseudo-terminals sees it, read
// arrival by arrival the way a peer that judges each read whole does: the
// echo and the result as separate writes, after a modem's delays; ringing,
// training, "BUSY", "NO ANSWER"; a closed port that hangs up; cut writes.

#include "EmulatoreModem.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTest>

#include <fcntl.h>
#include <memory>
#include <termios.h>
#include <unistd.h>

using orvento::emulatore::EmulatoreModem;

namespace {

// A program's end of a line: every read kept apart, with its time.
class Terminale {
public:
    explicit Terminale(const QString &percorso)
    {
        m_fd = ::open(percorso.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios t{};
        ::tcgetattr(m_fd, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(m_fd, TCSANOW, &t);
        m_orologio.start();
        m_lettore = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        QObject::connect(m_lettore.get(), &QSocketNotifier::activated, [this] {
            char buf[512];
            const auto n = ::read(m_fd, buf, sizeof buf);
            if (n > 0) {
                letture += QByteArray(buf, n);
                quando += m_orologio.elapsed();
            } else {
                chiuso = true;
                m_lettore->setEnabled(false);
            }
        });
    }
    ~Terminale() { chiudi(); }
    void scrivi(const QByteArray &dati)
    {
        QCOMPARE(::write(m_fd, dati.constData(), dati.size()), dati.size());
    }
    void chiudi()
    {
        m_lettore.reset();
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    QByteArray tutto() const { return letture.join(); }
    QByteArray ultima() const { return letture.isEmpty() ? QByteArray() : letture.last(); }
    // The index of the first read equal to `testo` from `da` on, or -1.
    qsizetype lettura(const QByteArray &testo, qsizetype da = 0) const { return letture.indexOf(testo, da); }
    void svuota()
    {
        letture.clear();
        quando.clear();
    }

    QList<QByteArray> letture;
    QList<qint64> quando; // real milliseconds since the device was opened
    bool chiuso = false;

private:
    int m_fd = -1;
    QElapsedTimer m_orologio;
    std::unique_ptr<QSocketNotifier> m_lettore;
};

} // namespace

class TestEmulatoreModem : public QObject {
    Q_OBJECT
private slots:
    // The echo at once, the result a moment later, each a read of its own.
    void ecoPoiRisultato()
    {
        EmulatoreModem centrale;
        const int a = centrale.aggiungiLinea(QStringLiteral("1"));
        Terminale t(centrale.percorso(a));
        QTest::qWait(20); // the emulator hears of the open
        t.scrivi("ATC1\r");
        QTRY_COMPARE(t.letture, (QList<QByteArray>{"ATC1\r", "\r\nOK\r\n"}));
        QVERIFY(double(t.quando[1] - t.quando[0]) >= EmulatoreModem::kRisultato * 1000 - 5);

        t.svuota();
        t.scrivi("ATE0I\r");
        QTRY_COMPARE(t.tutto(), QByteArray("ATE0I\r\r\nBriscola modem emulator\r\n\r\nOK\r\n"));
        t.svuota();
        t.scrivi("AT\r");
        QTRY_COMPARE(t.letture, QList<QByteArray>{"\r\nOK\r\n"}); // no echo any more
        t.svuota();
        t.scrivi("ATQ\r"
                 "ATY\r");
        QTRY_COMPARE(t.tutto(), QByteArray("\r\nOK\r\n\r\nERROR\r\n"));
    }

    // A whole call: the dial takes its time, the other line rings until
    // answered, both train, both connect; a third caller finds the line
    // busy; a program closing its port hangs the call up, and the modem is
    // ready again.
    void chiamata()
    {
        EmulatoreModem centrale;
        centrale.setVelocita(10);
        centrale.setIntervalloSquillo(2000);
        const int a = centrale.aggiungiLinea(QStringLiteral("1"));
        const int b = centrale.aggiungiLinea(QStringLiteral("2"));
        const int c = centrale.aggiungiLinea(QStringLiteral("3"));
        auto chi = std::make_unique<Terminale>(centrale.percorso(a));
        Terminale chiamato(centrale.percorso(b));
        Terminale terzo(centrale.percorso(c));
        QTest::qWait(20);

        chi->scrivi("ATDT 2\r\n");
        QTRY_COMPARE(chiamato.lettura("\r\nRING\r\n"), 0);
        QCOMPARE(chi->letture, QList<QByteArray>{"ATDT 2\r"});
        QVERIFY(double(chiamato.quando[0]) >= EmulatoreModem::kComposizione * 100 - 5);
        QTRY_COMPARE(chiamato.lettura("\r\nRING\r\n", 1), 1); // it rings again
        QVERIFY(chiamato.quando[1] - chiamato.quando[0] >= 200 - 5);

        chiamato.svuota();
        chiamato.scrivi("ATA\r\n");
        QTRY_COMPARE(chiamato.letture, (QList<QByteArray>{"ATA\r", "\r\nCONNECT 9600\r\n"}));
        QVERIFY(double(chiamato.quando[1] - chiamato.quando[0]) >= EmulatoreModem::kAddestramento * 100 - 5);
        QTRY_COMPARE(chi->letture, (QList<QByteArray>{"ATDT 2\r", "\r\nCONNECT 9600\r\n"}));
        QVERIFY(centrale.inLinea(a) && centrale.inLinea(b));

        chi->scrivi("Anna~\r\n");
        QTRY_COMPARE(chiamato.ultima(), QByteArray("Anna~\r\n"));

        terzo.scrivi("ATDT 2\r");
        QTRY_COMPARE(terzo.ultima(), QByteArray("\r\nBUSY\r\n"));

        // The caller's program sends its last message and ends at once:
        // the message still arrives, then the hang-up.
        chi->scrivi("fine~\r\n");
        chi.reset();
        QTRY_VERIFY(chiamato.tutto().endsWith("fine~\r\n\r\nNO CARRIER\r\n"));
        QVERIFY(!centrale.inLinea(b));
        Terminale ancora(centrale.percorso(a));
        QTest::qWait(20);
        ancora.scrivi("AT\r");
        QTRY_COMPARE(ancora.tutto(), QByteArray("AT\r\r\nOK\r\n")); // reset: echo on again
    }

    // A call that does not come through: nobody answers within 30 seconds,
    // or the caller gives up with a key; either way the other line stops
    // ringing.
    void senzaRisposta_data()
    {
        QTest::addColumn<bool>("rinuncia");
        QTest::addColumn<QByteArray>("rapporto");
        QTest::newRow("nobody answers") << false << QByteArray("\r\nNO ANSWER\r\n");
        QTest::newRow("the caller gives up") << true << QByteArray("\r\nNO CARRIER\r\n");
    }
    void senzaRisposta()
    {
        QFETCH(bool, rinuncia);
        QFETCH(QByteArray, rapporto);
        EmulatoreModem centrale;
        centrale.setVelocita(100);
        const int a = centrale.aggiungiLinea(QStringLiteral("1"));
        const int b = centrale.aggiungiLinea(QStringLiteral("2"));
        Terminale chi(centrale.percorso(a));
        Terminale chiamato(centrale.percorso(b));
        QTest::qWait(20);
        QElapsedTimer t;
        t.start();
        chi.scrivi("ATDT2\r");
        QTRY_VERIFY(chiamato.lettura("\r\nRING\r\n") >= 0);
        if (rinuncia)
            chi.scrivi(" ");
        QTRY_COMPARE(chi.ultima(), rapporto);
        if (!rinuncia)
            QVERIFY(double(t.elapsed()) >= EmulatoreModem::kNessunaRisposta * 10 - 5);
        const qsizetype squilli = chiamato.letture.size();
        QTest::qWait(100); // three ring intervals
        QCOMPARE(chiamato.letture.size(), squilli);
        chiamato.scrivi("ATA\r");
        QTRY_COMPARE(chiamato.ultima(), QByteArray("\r\nNO CARRIER\r\n"));
    }

    // Cut writes read back whole, in more reads than writes.
    void scrittureSpezzate()
    {
        EmulatoreModem centrale;
        centrale.setVelocita(100);
        centrale.setSpezzaScritture(true, 4);
        const int a = centrale.aggiungiLinea(QStringLiteral("1"));
        Terminale t(centrale.percorso(a));
        QTest::qWait(20);
        QByteArray atteso;
        for (int i = 0; i < 20; ++i) {
            t.scrivi("ATI\r");
            atteso += "ATI\r\r\nBriscola modem emulator\r\n\r\nOK\r\n";
            QTRY_COMPARE(t.tutto(), atteso);
        }
        QVERIFY2(t.letture.size() > 60, qPrintable(QString::number(t.letture.size())));
    }

    // The modem goes away: the program's device reads as hung up.
    void scollegata()
    {
        EmulatoreModem centrale;
        const int a = centrale.aggiungiLinea(QStringLiteral("1"));
        Terminale t(centrale.percorso(a));
        QTest::qWait(20);
        centrale.scollega(a);
        QTRY_VERIFY(t.chiuso);
    }
};

QTEST_GUILESS_MAIN(TestEmulatoreModem)
#include "test_emulatoremodem.moc"
