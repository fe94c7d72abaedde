// SPDX-License-Identifier: GPL-3.0-or-later
// The modem transport against the Hayes emulator, over real pseudo-terminals:
// finding the modem, the answer and the dial, messages with their echo both
// ways, calls that fail, hang-ups, and a device that vanishes.

#include "EmulatoreModem.h"
#include "base/Orologio.h"
#include "support/TestoRisultati.h"
#include "base/Schermi.h"
#include "link/modem/Dialoghi.h"
#include "link/modem/Modem.h"
#include "link/modem/TrasportoModem.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QCoro/QCoroTask>

#include <QSocketNotifier>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

using namespace orvento;
using orvento::emulatore::EmulatoreModem;
using orvento::modem::LettoreModem;

namespace {
// Answers the questions from a script and remembers every box.
class DialoghiProva : public Dialoghi {
public:
    QStringList avvisi;
    QStringList domande;
    QList<bool> risposte; // the next answers; Yes when none is left
    int apertaMs = 0; // how long a question stays open, as a box the user reads
    void avviso(const QString &t) override { avvisi += t; }
    bool domanda(const QString &t) override
    {
        domande += t;
        // A modal box runs its own event loop meanwhile.
        if (apertaMs > 0)
            QTest::qWait(apertaMs);
        return risposte.isEmpty() ? true : risposte.takeFirst();
    }
    QString chiediTesto(const QString &, const QString &) override { return {}; }
};

// CPU seconds this process has used so far.
double tempoCpu()
{
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec)
           + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// A real second with the event loop running, as a waiting program spends it.
void unSecondo() { QCoro::waitFor(attendi(Orologio::velocita())); }

// A modem played by the test on a pseudo-terminal of its own: it answers the
// probe with "OK" and the dial with the given text.
class ModemFinto : public QObject {
public:
    int master = -1;
    QString percorso;
    QByteArray allaChiamata;
    explicit ModemFinto(QByteArray risposta) : allaChiamata(std::move(risposta))
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ::grantpt(master);
        ::unlockpt(master);
        percorso = QString::fromLocal8Bit(::ptsname(master));
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
        // The test holds the device open beside the transport, so that the
        // master never reads as hung up.
        m_lato = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        m_lettore = new QSocketNotifier(master, QSocketNotifier::Read, this);
        connect(m_lettore, &QSocketNotifier::activated, this, [this] {
            char buf[256];
            const auto n = ::read(master, buf, sizeof buf);
            if (n <= 0)
                return;
            m_comando += QByteArray(buf, n);
            if (m_comando.contains("ATC1\r"))
                scrivi("\r\nOK\r\n");
            if (m_comando.contains("ATDT") && m_comando.endsWith("\r\n"))
                scrivi(allaChiamata);
            m_comando.clear();
        });
    }
    ~ModemFinto() override
    {
        ::close(m_lato);
        ::close(master);
    }
    void scrivi(const QByteArray &dati) { (void)!::write(master, dati.constData(), dati.size()); }

private:
    QSocketNotifier *m_lettore;
    int m_lato = -1;
    QByteArray m_comando;
};
} // namespace

class TestTrasportoModem : public QObject {
    Q_OBJECT
    DialoghiProva dialoghi;

private slots:
    void initTestCase() { Dialoghi::imposta(&dialoghi); }
    void cleanupTestCase() { Dialoghi::imposta(nullptr); }
    void init()
    {
        dialoghi = DialoghiProva();
        Orologio::setVelocita(20);
    }

    // No port answers: every COM number is tried in turn, one notice at the
    // end, and the lobby is told there is no modem.
    void nessunModem()
    {
        const int muto = ::posix_openpt(O_RDWR | O_NOCTTY); // nobody answers on it
        QVERIFY(muto >= 0);
        QVERIFY(::grantpt(muto) == 0 && ::unlockpt(muto) == 0);
        const QString percorso = QString::fromLocal8Bit(::ptsname(muto));
        TrasportoModem linea;
        linea.setDispositivi({percorso, QStringLiteral("/dev/does-not-exist")});
        QSignalSpy stati(&linea, &Trasporto::stato);
        const Esito r = QCoro::waitFor(linea.ascolta(Scadenza(-1), prova::rispondere));

        QCOMPARE(r, Esito::NessunModem);
        QVERIFY(!linea.ModemTrovato);
        QVERIFY(!linea.aperta());
        QCOMPARE(dialoghi.avvisi,
                 QStringList{QStringLiteral(
                     "The program can't find your modem.\r\rTry to test it in control panel, please.")});
        QStringList visti;
        for (const auto &s : stati)
            visti += s.at(0).toString();
        QVERIFY(visti.contains(QStringLiteral("Testing serial port COM 1 (%1)...").arg(percorso)));
        for (int n = 3; n <= 15; ++n)
            QVERIFY2(visti.contains(QStringLiteral("Testing serial port COM %1...").arg(n)),
                     qPrintable(QString::number(n)));
        ::close(muto);
    }

    // A modem that rings every 50 ms: one question while the call rings,
    // however long the question stays open; after No the same call is not
    // asked about again, and a new call after a quiet line is asked once.
    void squilliVeloci()
    {
        EmulatoreModem centrale;
        centrale.setIntervalloSquillo(50);
        const int h = centrale.aggiungiLinea(QStringLiteral("100"));
        const int g = centrale.aggiungiLinea(QStringLiteral("200"));
        QVERIFY(h >= 0 && g >= 0);
        dialoghi.risposte = {false};
        dialoghi.apertaMs = 600; // a dozen rings while the box is open

        TrasportoModem host;
        host.setDispositivi({centrale.percorso(h)});
        auto risposta = prova::ascolta(host);
        {
            TrasportoModem primo;
            primo.setDispositivi({centrale.percorso(g)});
            auto chiamata = prova::connetti(primo, QStringLiteral("100"));
            QTRY_COMPARE_WITH_TIMEOUT(dialoghi.domande.size(), 1, 10000);
            // Rings for a while after the No: the same call.
            QTest::qWait(1500);
            QCOMPARE(dialoghi.domande.size(), 1);
            QVERIFY(!centrale.inLinea(h));
            primo.interrompi(); // the caller gives up
            QCOMPARE(QCoro::waitFor(chiamata), risultato::BREAK);
        }
        // The line stays quiet, then a new call.
        QCoro::waitFor(attendi(TrasportoModem::kQuieteTraChiamate + 1));
        QCOMPARE(dialoghi.domande.size(), 1);
        TrasportoModem secondo;
        secondo.setDispositivi({centrale.percorso(g)});
        auto chiamata = prova::connetti(secondo, QStringLiteral("100"));
        QCOMPARE(QCoro::waitFor(chiamata), risultato::CONNESSO);
        QCOMPARE(QCoro::waitFor(risposta), risultato::CONNESSO);
        QCOMPARE(dialoghi.domande.size(), 2);
    }

    // The whole call: the guest dials, the host is asked at the first ring
    // and answers Yes, both connect, names go both ways with their echo, and
    // the exchange dropping the call turns the next receive into "break".
    void chiamata()
    {
        EmulatoreModem centrale;
        centrale.setVelocita(20);
        centrale.setIntervalloSquillo(1000);
        const int h = centrale.aggiungiLinea(QStringLiteral("555 100"));
        const int g = centrale.aggiungiLinea(QStringLiteral("555 200"));
        QVERIFY(h >= 0 && g >= 0);
        TrasportoModem host, guest;
        // The host's modem is the second COM number: the first is not there.
        host.setDispositivi({QStringLiteral("/dev/does-not-exist"), centrale.percorso(h)});
        guest.setDispositivi({centrale.percorso(g)});

        auto risposta = prova::ascolta(host);
        // A number typed with a command in it still only dials.
        auto chiamata = prova::connetti(guest, QStringLiteral("555100\r\nATH"));
        QCOMPARE(QCoro::waitFor(chiamata), QStringLiteral("CONNESSO"));
        QCOMPARE(QCoro::waitFor(risposta), QStringLiteral("CONNESSO"));
        QCOMPARE(host.portaCom(), 2);
        QVERIFY(centrale.inLinea(h) && centrale.inLinea(g));
        QCOMPARE(dialoghi.domande, QStringList{QStringLiteral("Detected a ring. Can I answer now ?")});

        // Host speaks first, as the lobby does, then the guest answers.
        auto ricevuto = prova::ricevi(guest, Scadenza(-1));
        QCOMPARE(QCoro::waitFor(prova::invia(host, QStringLiteral("Anna"), Scadenza(-1))), QString());
        QCOMPARE(QCoro::waitFor(ricevuto), QStringLiteral("Anna"));

        auto perHost = prova::ricevi(host, Scadenza(-1));
        QCOMPARE(QCoro::waitFor(prova::invia(guest, QStringLiteral("Bruno~x"), Scadenza(-1))), QString());
        QCOMPARE(QCoro::waitFor(perHost), QString::fromUtf8("Bruno\u02DCx"));

        for (const QString &m : {QStringLiteral(" 17"), QStringLiteral("Play"), QString()}) {
            auto r = prova::ricevi(guest, Scadenza(-1));
            QCOMPARE(QCoro::waitFor(prova::invia(host, m, Scadenza(5))), QString());
            QCOMPARE(QCoro::waitFor(r), m);
        }

        // Nothing sent: a receive with a time-out ends with the time-out.
        QCOMPARE(QCoro::waitFor(prova::ricevi(guest, Scadenza(1))), QStringLiteral("TIMEOUT ERROR"));

        // The call drops: the modem's report is the last receive event, and
        // the waiting receive ends with "break" instead of waiting forever.
        auto inAttesa = prova::ricevi(guest, Scadenza(-1));
        centrale.riaggancia(h);
        QCOMPARE(QCoro::waitFor(inAttesa), QStringLiteral("break"));
        QCOMPARE(guest.EventoCom, QStringLiteral("Dati dal buffer di ricezione."));
        QCOMPARE(QCoro::waitFor(prova::invia(guest, QStringLiteral("x"), Scadenza(-1))),
                 QStringLiteral("break"));
    }

    // The lobby's whole exchange, a hundred calls in a row, every write of
    // the modems cut at random points: each call reaches "Play" on both sides,
    // and the guest closing its port is a hang-up the host hears.
    void centoChiamate()
    {
        // The modems' own delays are sped up; the program's probe keeps its
        // real two seconds, which a loaded machine may need.
        Orologio::setVelocita(1);
        EmulatoreModem centrale;
        // Fast, yet the 30 seconds a call may ring stay above half a second.
        centrale.setVelocita(50);
        centrale.setIntervalloSquillo(1000);
        centrale.setSpezzaScritture(true, 7);
        const int h = centrale.aggiungiLinea(QStringLiteral("100"));
        const int g = centrale.aggiungiLinea(QStringLiteral("200"));
        QVERIFY(h >= 0 && g >= 0);
        for (int n = 0; n < 100; ++n) {
            const auto dove = qScopeGuard([n] {
                if (QTest::currentTestFailed())
                    qWarning("call %d", n + 1);
            });
            const QString ospite = QStringLiteral("Zoë %1").arg(n);
            TrasportoModem host, guest;
            host.setDispositivi({centrale.percorso(h)});
            guest.setDispositivi({centrale.percorso(g)});
            QSignalSpy cadute(&host, &Trasporto::caduta);
            auto risposta = prova::ascolta(host);
            auto chiamata = prova::connetti(guest, QStringLiteral("100"));
            QCOMPARE(QCoro::waitFor(chiamata), risultato::CONNESSO);
            QCOMPARE(QCoro::waitFor(risposta), risultato::CONNESSO);

            auto nomeHost = prova::ricevi(guest, -1);
            QCOMPARE(QCoro::waitFor(prova::invia(host, QStringLiteral("Nicolò"))), QString());
            QCOMPARE(QCoro::waitFor(nomeHost), QStringLiteral("Nicolò"));
            auto nomeOspite = prova::ricevi(host, -1);
            QCOMPARE(QCoro::waitFor(prova::invia(guest, ospite)), QString());
            QCOMPARE(QCoro::waitFor(nomeOspite), ospite);
            auto play = prova::ricevi(guest, -1);
            QCOMPARE(QCoro::waitFor(prova::invia(host, QStringLiteral("Play"))), QString());
            QCOMPARE(QCoro::waitFor(play), QStringLiteral("Play"));

            guest.interrompi();
            QVERIFY(cadute.wait(5000));
            QCOMPARE(QCoro::waitFor(prova::ricevi(host, -1)), risultato::BREAK);
        }
    }

    // A call the modem gives up says why, and leaves the modem ready for the
    // next one.
    void chiamataFallita_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("perche");
        QTest::newRow("own number is busy") << "200"
                                            << "The line is busy.";
        QTest::newRow("nobody answers") << "100"
                                        << "Nobody answered the call.";
        QTest::newRow("nobody has the number") << "999"
                                               << "No carrier: the call did not reach another modem.";
    }
    void chiamataFallita()
    {
        QFETCH(QString, numero);
        QFETCH(QString, perche);
        EmulatoreModem centrale;
        centrale.setVelocita(200);
        centrale.setSpezzaScritture(true, 3);
        const int h = centrale.aggiungiLinea(QStringLiteral("100"));
        const int g = centrale.aggiungiLinea(QStringLiteral("200"));
        TrasportoModem guest;
        guest.setDispositivi({centrale.percorso(g)});
        QCOMPARE(QCoro::waitFor(prova::connetti(guest, numero)), risultato::BREAK);
        QCOMPARE(guest.perche(), perche);
        QVERIFY(guest.aperta());
        QVERIFY(!guest.portaPersa());

        centrale.setVelocita(20);
        TrasportoModem host;
        host.setDispositivi({centrale.percorso(h)});
        auto risposta = prova::ascolta(host);
        QCOMPARE(QCoro::waitFor(prova::connetti(guest, QStringLiteral("100"))), risultato::CONNESSO);
        QCOMPARE(QCoro::waitFor(risposta), risultato::CONNESSO);
        QCOMPARE(guest.perche(), QString());
    }

    // Reports the emulator never sends, from a modem played by the test:
    // more failed dials, and a peer whose text never ends.
    void modemFinto_data()
    {
        QTest::addColumn<QByteArray>("allaChiamata");
        QTest::addColumn<QString>("perche");
        QTest::newRow("error after the dial")
            << QByteArray("ATDT 1\r\r\nERROR\r\n") << "The modem could not dial the number.";
        QTest::newRow("no dial tone, split")
            << QByteArray("\r\nNO DIAL")
            << "There is no dial tone: check that the modem is plugged into the telephone line.";
    }
    void modemFinto()
    {
        QFETCH(QByteArray, allaChiamata);
        QFETCH(QString, perche);
        ModemFinto finto(allaChiamata);
        TrasportoModem guest;
        guest.setDispositivi({finto.percorso});
        auto chiamata = prova::connetti(guest, QStringLiteral("1"));
        if (allaChiamata.endsWith("DIAL")) {
            QTRY_VERIFY(guest.ModemTrovato);
            QTest::qWait(50);
            finto.scrivi("TONE\r\n");
        }
        QCOMPARE(QCoro::waitFor(chiamata), risultato::BREAK);
        QCOMPARE(guest.perche(), perche);
    }

    // A peer that sends and sends without ever ending its message: past
    // 64 KB the line is broken, not memory to fill.
    void testoSenzaFine()
    {
        ModemFinto finto("\r\nCONNECT 9600\r\n");
        TrasportoModem guest;
        guest.setDispositivi({finto.percorso});
        QCOMPARE(QCoro::waitFor(prova::connetti(guest, QStringLiteral("1"))), risultato::CONNESSO);
        QSignalSpy cadute(&guest, &Trasporto::caduta);
        auto ricevuto = prova::ricevi(guest, -1);
        // A pseudo-terminal holds a few kilobytes: the text goes in as the
        // transport reads it, until the transport gives up on it.
        const QByteArray pezzo(1024, 'x');
        qsizetype scritto = 0;
        while (!ricevuto.isReady() && scritto < 8 * LettoreModem::kMassimo) {
            const auto n = ::write(finto.master, pezzo.constData(), pezzo.size());
            scritto += std::max<qsizetype>(n, 0);
            QCoro::waitFor(attendi(0.01));
        }
        QVERIFY2(scritto >= LettoreModem::kMassimo,
                 qPrintable(QStringLiteral("%1 bytes, %2").arg(scritto).arg(guest.perche())));
        QCOMPARE(QCoro::waitFor(ricevuto), risultato::BREAK);
        QVERIFY(guest.portaPersa());
        QVERIFY(guest.perche().contains(QStringLiteral("64 KB")));
        QTRY_COMPARE(cadute.size(), 1);
        QVERIFY(!guest.aperta());
    }

    // The modem's device goes away (unplugged; its pseudo-terminal closed)
    // while a program waits on it or plays: the port closes at once, the line
    // counts as lost, and the program spends no CPU on the dead port.
    void portaSparita_data()
    {
        QTest::addColumn<QString>("quando");
        QTest::newRow("waiting for a call") << "ascolta";
        QTest::newRow("dialling") << "connetti";
        QTest::newRow("waiting for a message") << "ricevi";
        QTest::newRow("in a call, nothing pending") << "fermo";
    }
    void portaSparita()
    {
        QFETCH(QString, quando);
        EmulatoreModem centrale;
        centrale.setVelocita(20);
        const int h = centrale.aggiungiLinea(QStringLiteral("100"));
        const int g = centrale.aggiungiLinea(QStringLiteral("200"));
        TrasportoModem host, guest;
        host.setDispositivi({centrale.percorso(h)});
        guest.setDispositivi({centrale.percorso(g)});
        TrasportoModem *perso = &guest;
        int linea = g;
        std::optional<QCoro::Task<QString>> attesa;
        if (quando == QLatin1String("ascolta")) {
            perso = &host;
            linea = h;
            attesa = prova::ascolta(host);
        } else if (quando == QLatin1String("connetti")) {
            attesa = prova::connetti(guest, QStringLiteral("100")); // nobody answers
        } else {
            auto risposta = prova::ascolta(host);
            QCOMPARE(QCoro::waitFor(prova::connetti(guest, QStringLiteral("100"))), risultato::CONNESSO);
            QCOMPARE(QCoro::waitFor(risposta), risultato::CONNESSO);
            if (quando == QLatin1String("ricevi"))
                attesa = prova::ricevi(guest, -1);
        }
        QTRY_VERIFY(perso->ModemTrovato);
        QCoro::waitFor(attendi(0.5)); // the probe's reply is over: the wait proper
        QSignalSpy cadute(perso, &Trasporto::caduta);

        centrale.scollega(linea);
        if (attesa)
            QCOMPARE(QCoro::waitFor(*attesa), risultato::BREAK);
        QTRY_COMPARE(cadute.size(), 1);
        QVERIFY(!perso->aperta());
        QVERIFY(perso->portaPersa());
        QVERIFY2(perso->perche().contains(QStringLiteral("COM 1")), qPrintable(perso->perche()));

        const double prima = tempoCpu();
        unSecondo();
        const double speso = tempoCpu() - prima;
        QVERIFY2(speso < 0.1, qPrintable(QStringLiteral("%1 CPU seconds").arg(speso)));
        QCOMPARE(cadute.size(), 1);
        QCOMPARE(QCoro::waitFor(prova::invia(*perso, QStringLiteral("x"))), risultato::BREAK);
    }

    // The link window's Disconnect (and the program's end) stops a host that
    // is still waiting for a call; afterwards sends fail with "break".
    void interrottoInAttesa()
    {
        EmulatoreModem centrale;
        const int h = centrale.aggiungiLinea(QStringLiteral("1"));
        auto *host = new TrasportoModem;
        host->setDispositivi({centrale.percorso(h)});
        Rete rete(host);
        auto risposta = prova::ascolta(*host);
        QTRY_VERIFY(host->aperta());
        rete.Interrompi();
        QCOMPARE(QCoro::waitFor(risposta), QStringLiteral("break"));
        QVERIFY(!host->aperta());
        QCOMPARE(QCoro::waitFor(rete.Invia(QStringLiteral("x"))).esito, Esito::Rotto);
    }

    // A stopped answer wait that wakes after a new one has started must
    // neither close the new call's port nor tell the user anything.
    void fermataVecchia()
    {
        const int muto = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(muto >= 0 && ::grantpt(muto) == 0 && ::unlockpt(muto) == 0);
        EmulatoreModem centrale;
        const int h = centrale.aggiungiLinea(QStringLiteral("1"));
        TrasportoModem linea;
        linea.setDispositivi({QString::fromLocal8Bit(::ptsname(muto))});
        auto vecchia = prova::ascolta(linea); // still probing the silent port
        linea.interrompi();
        linea.setDispositivi({centrale.percorso(h)});
        auto nuova = prova::ascolta(linea);
        QCOMPARE(QCoro::waitFor(vecchia), QStringLiteral("break"));
        QTRY_VERIFY(linea.ModemTrovato);
        QVERIFY(linea.aperta());
        QVERIFY(dialoghi.avvisi.isEmpty());
        linea.interrompi();
        QCOMPARE(QCoro::waitFor(nuova), QStringLiteral("break"));
        ::close(muto);
    }

    // Unknown event codes leave the status text as it was.
    void eventoSconosciuto()
    {
        auto *linea = new TrasportoModem;
        Rete rete(linea);
        linea->Modem_OnComm(modem::EvCD);
        linea->Modem_OnComm(1005);
        QCOMPARE(linea->EventoCom, QStringLiteral("Modifica nella linea CD (Carrier Detect)."));
        QCOMPARE(rete.stato(), linea->EventoCom);
    }
};

QTEST_GUILESS_MAIN(TestTrasportoModem)
#include "test_trasportomodem.moc"
