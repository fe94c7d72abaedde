// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Orologio.h"
#include "support/Rete.h"
#include "support/TestoRisultati.h"
#include "link/Rete.h"
#include "link/tcp/TrasportoLan.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QCoro/QCoroTask>
#include <algorithm>
#include <memory>
#include <optional>

using namespace orvento;

namespace {

using prova::portaLibera;

template<typename T>
T aspetta(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

// What a raw socket has received once it holds n bytes, with the event loop
// running meanwhile (bounded).
QByteArray leggiAlmeno(QTcpSocket &s, int n)
{
    QByteArray dati;
    const bool arrivati = QTest::qWaitFor(
        [&] {
            dati += s.readAll();
            return dati.size() >= n;
        },
        5000);
    Q_UNUSED(arrivati); // the caller compares what did arrive
    return dati;
}

// Two transports on the loopback, one listening and one connecting.
struct Coppia {
    quint16 porta = portaLibera();
    std::unique_ptr<TrasportoLan> host = std::make_unique<TrasportoLan>();
    std::unique_ptr<TrasportoLan> ospite = std::make_unique<TrasportoLan>();

    Coppia()
    {
        for (TrasportoLan *t : {host.get(), ospite.get()}) {
            t->setPorta(porta);
            t->setIndirizzoAscolto(QHostAddress::LocalHost);
        }
    }
    bool collega()
    {
        auto ascolto = prova::ascolta(*host, -1);
        const QString connesso = aspetta(prova::connetti(*ospite, QStringLiteral("127.0.0.1")));
        return connesso == risultato::CONNESSO && aspetta(std::move(ascolto)) == risultato::CONNESSO;
    }
};

// A peer that speaks raw bytes, listening on the loopback; our transport
// connects to it as the guest.
struct PariGrezzo {
    QTcpServer server;
    TrasportoLan nostro;
    std::unique_ptr<QTcpSocket> pari;

    bool collega()
    {
        if (!server.listen(QHostAddress::LocalHost, 0))
            return false;
        nostro.setPorta(server.serverPort());
        if (aspetta(nostro.connetti(QStringLiteral("127.0.0.1"))) != Esito::Fatto)
            return false;
        if (!server.hasPendingConnections() && !server.waitForNewConnection(2000))
            return false;
        pari.reset(server.nextPendingConnection());
        return pari != nullptr;
    }
};

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when unknown.
qint64 statoKB(const char *campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefisso = QByteArray(campo) + ':';
    for (const QByteArray &r : f.readAll().split('\n'))
        if (r.startsWith(prefisso))
            return r.mid(prefisso.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Starts the peak resident size (VmHWM) again from the current one.
bool azzeraPicco()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

} // namespace

class TestTrasportoLan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Orologio::setVelocita(20.0); }

    void portaDaAmbiente()
    {
        qputenv("BRISCOLA_LAN_PORT", "4321");
        QCOMPARE(TrasportoLan::portaIniziale(), quint16(4321));
        qputenv("BRISCOLA_LAN_PORT", "nonsense");
        QCOMPARE(TrasportoLan::portaIniziale(), quint16(1001));
        qunsetenv("BRISCOLA_LAN_PORT");
        QCOMPARE(TrasportoLan::portaIniziale(), quint16(1001));
    }

    // Each message is received, echoed, and the echo returned to the sender,
    // in both directions and with characters beyond ASCII.
    // A list entry to host and port: a bracketed IPv6 address (the brackets
    // are URL syntax, no part of the address) or a name or IPv4 address with
    // one colon is taken apart; a bare IPv6 address is left whole.
    void destinazione_data()
    {
        QTest::addColumn<QString>("voce");
        QTest::addColumn<bool>("valida");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("porta");
        QTest::newRow("name") << "SALOTTO-PC" << true << "SALOTTO-PC" << 1001;
        QTest::newRow("IPv4") << "192.168.1.20" << true << "192.168.1.20" << 1001;
        QTest::newRow("bare IPv6") << "::1" << true << "::1" << 1001;
        QTest::newRow("bracketed IPv6") << "[::1]" << true << "::1" << 1001;
        QTest::newRow("blanks around") << "  [::1]  " << true << "::1" << 1001;
        QTest::newRow("bracketed with port") << "[::1]:1002" << true << "::1" << 1002;
        QTest::newRow("scope") << "[fe80::1%eth0]" << true << "fe80::1%eth0" << 1001;
        QTest::newRow("full address, port") << "[2001:db8::7]:65535" << true << "2001:db8::7" << 65535;
        QTest::newRow("no closing bracket") << "[::1" << false << "" << 0;
        QTest::newRow("IPv4 in brackets") << "[127.0.0.1]" << false << "" << 0;
        QTest::newRow("name in brackets") << "[pc]" << false << "" << 0;
        QTest::newRow("empty brackets") << "[]" << false << "" << 0;
        QTest::newRow("port 0") << "[::1]:0" << false << "" << 0;
        QTest::newRow("port too big") << "[::1]:65536" << false << "" << 0;
        QTest::newRow("colon, no port") << "[::1]:" << false << "" << 0;
        QTest::newRow("signed port") << "[::1]:+80" << false << "" << 0;
        QTest::newRow("junk after") << "[::1]x" << false << "" << 0;
        QTest::newRow("long digits") << "[::1]:000080" << false << "" << 0;
        QTest::newRow("name, port") << "salotto-pc:1002" << true << "salotto-pc" << 1002;
        QTest::newRow("IPv4, port") << "192.168.1.20:1001" << true << "192.168.1.20" << 1001;
        QTest::newRow("IPv4, bad port") << "192.168.1.20:x" << false << "" << 0;
        QTest::newRow("port alone") << ":1001" << false << "" << 0;
    }
    void destinazione()
    {
        QFETCH(QString, voce);
        QFETCH(bool, valida);
        QFETCH(QString, host);
        QFETCH(int, porta);
        const auto d = TrasportoLan::destinazione(voce, 1001);
        QCOMPARE(d.has_value(), valida);
        if (valida)
            QCOMPARE(*d, (TrasportoLan::Destinazione{host, quint16(porta)}));
    }

    // The guest reaches a host on the IPv6 loopback through a bracketed
    // entry, with the shared port or with a port of its own.
    void ipv6TraParentesi_data()
    {
        QTest::addColumn<bool>("conPorta");
        QTest::newRow("[::1]") << false;
        QTest::newRow("[::1]:port") << true;
    }
    void ipv6TraParentesi()
    {
        QFETCH(bool, conPorta);
        {
            QTcpServer prova;
            if (!prova.listen(QHostAddress::LocalHostIPv6, 0))
                QSKIP("no IPv6 loopback on this machine");
        }
        const quint16 porta = portaLibera();
        TrasportoLan host;
        TrasportoLan ospite;
        host.setPorta(porta);
        host.setIndirizzoAscolto(QHostAddress::LocalHostIPv6);
        // With its own port in the entry, the guest's setting is not used.
        ospite.setPorta(conPorta ? quint16(porta == 1 ? 2 : porta - 1) : porta);
        const QString voce = conPorta ? QStringLiteral("[::1]:%1").arg(porta) : QStringLiteral("[::1]");
        auto ascolto = prova::ascolta(host, -1);
        auto connesso = ospite.connetti(voce);
        QVERIFY(aspetta(std::move(connesso)) == Esito::Fatto);
        QCOMPARE(aspetta(std::move(ascolto)), risultato::CONNESSO);
        QVERIFY(ospite.Connesso && host.Connesso);
    }

    void scambioConEco()
    {
        Coppia c;
        QVERIFY(c.collega());
        QVERIFY(c.host->Connesso && c.ospite->Connesso);
        const QStringList messaggi = {QStringLiteral("Gina"), QStringLiteral("Zoë €"), QStringLiteral(" 17"),
                                      QStringLiteral("Play")};
        for (const QString &m : messaggi) {
            auto ricevuto = prova::ricevi(*c.host, -1);
            QCOMPARE(aspetta(prova::invia(*c.ospite, m)), m);
            QCOMPARE(aspetta(std::move(ricevuto)), m);
            QVERIFY(c.host->Inviato);

            auto indietro = prova::ricevi(*c.ospite, -1);
            QCOMPARE(aspetta(prova::invia(*c.host, m)), m);
            QCOMPARE(aspetta(std::move(indietro)), m);
        }
    }

    // The peer's echo and its next message may reach this side in one
    // segment: the send takes only its own echo, the next receive the rest.
    // Two messages already waiting when a receive reads come back as one.
    void ecoSeguitoDalMessaggio()
    {
        const quint16 porta = portaLibera();
        QTcpServer grezzo;
        QVERIFY(grezzo.listen(QHostAddress::LocalHost, porta));
        TrasportoLan ospite;
        ospite.setPorta(porta);
        QCOMPARE(aspetta(prova::connetti(ospite, QStringLiteral("127.0.0.1"))), risultato::CONNESSO);
        QVERIFY(grezzo.hasPendingConnections() || grezzo.waitForNewConnection(2000));
        std::unique_ptr<QTcpSocket> pari(grezzo.nextPendingConnection());

        auto invio = prova::invia(ospite, QStringLiteral("Gina"));
        QCOMPARE(leggiAlmeno(*pari, 4), QByteArray("Gina"));
        pari->write("GinaHost");
        pari->flush();
        QCOMPARE(aspetta(std::move(invio)), QStringLiteral("Gina"));
        QCOMPARE(aspetta(prova::ricevi(ospite, -1)), QStringLiteral("Host"));
        QCOMPARE(leggiAlmeno(*pari, 4), QByteArray("Host"));

        pari->write(" 1");
        pari->write(" 2");
        pari->flush();
        QTest::qWait(50);
        QCOMPARE(aspetta(prova::ricevi(ospite, -1)), QStringLiteral(" 1 2"));
    }

    // What arrives while nothing waits stays for the next operation and is
    // taken once: the echo of a send, however it is cut, and then the peer's
    // next message, however it is cut.
    void datiSenzaAttesa_data()
    {
        QTest::addColumn<QByteArrayList>("pezzi");
        QTest::newRow("insieme") << QByteArrayList{"GinaHost"};
        QTest::newRow("eco a pezzi") << QByteArrayList{"Gi", "na", "Host"};
        QTest::newRow("messaggio a pezzi") << QByteArrayList{"GinaHo", "s", "t"};
    }
    void datiSenzaAttesa()
    {
        QFETCH(QByteArrayList, pezzi);
        PariGrezzo p;
        QVERIFY(p.collega());
        auto invio = prova::invia(p.nostro, QStringLiteral("Gina"));
        QCOMPARE(leggiAlmeno(*p.pari, 4), QByteArray("Gina"));
        for (const QByteArray &pezzo : pezzi) {
            p.pari->write(pezzo);
            p.pari->flush();
            QTest::qWait(20); // each piece in a read of its own
        }
        QCOMPARE(aspetta(std::move(invio)), QStringLiteral("Gina"));
        QCOMPARE(aspetta(prova::ricevi(p.nostro, -1)), QStringLiteral("Host"));
        QCOMPARE(leggiAlmeno(*p.pari, 4), QByteArray("Host"));
        // Nothing is left over to be taken twice.
        QCOMPARE(aspetta(prova::ricevi(p.nostro, 1)), risultato::TIMEOUT);
    }

    // Memory stays bounded whatever the peer sends after the lobby: two
    // names of the longest kind fit, one byte more than a message breaks
    // the link, and so does a flood, whether or not a receive waits for it.
    // BRISCOLA_INONDAZIONE_MB makes the flood larger for a run by hand.
    void troppiDati_data()
    {
        QTest::addColumn<qint64>("byte");
        QTest::addColumn<bool>("inAttesa");
        QTest::addColumn<bool>("rotto");
        const qint64 mb = qEnvironmentVariableIntValue("BRISCOLA_INONDAZIONE_MB") > 0
                              ? qEnvironmentVariableIntValue("BRISCOLA_INONDAZIONE_MB")
                              : 100;
        QTest::newRow("due nomi lunghi") << qint64(2 * 32767) << false << false;
        QTest::newRow("un byte di troppo") << qint64(TrasportoLan::kMassimoMessaggio + 1) << false << true;
        QTest::newRow("inondazione in attesa") << mb * 1024 * 1024 << true << true;
        QTest::newRow("inondazione senza attesa") << mb * 1024 * 1024 << false << true;
    }
    void troppiDati()
    {
        QFETCH(qint64, byte);
        QFETCH(bool, inAttesa);
        QFETCH(bool, rotto);
        PariGrezzo p;
        QVERIFY(p.collega());
        QSignalSpy caduta(&p.nostro, &Trasporto::caduta);
        // The lobby's first exchange, then the flood.
        auto invio = prova::invia(p.nostro, QStringLiteral("Gina"));
        QCOMPARE(leggiAlmeno(*p.pari, 4), QByteArray("Gina"));
        p.pari->write("Gina");
        QCOMPARE(aspetta(std::move(invio)), QStringLiteral("Gina"));

        const bool piccoAzzerato = azzeraPicco();
        const qint64 rssPrima = statoKB("VmRSS");
        const qint64 piccoPrima = statoKB("VmHWM");
        std::optional<QCoro::Task<Risposta>> ricezione;
        if (inAttesa)
            ricezione.emplace(p.nostro.ricevi(Scadenza(-1)));

        // The peer writes in blocks, never holding more than a few itself.
        const QByteArray blocco(64 * 1024, 'x');
        qint64 scritti = 0;
        auto scrivi = [&] {
            while (scritti < byte && p.pari->state() == QAbstractSocket::ConnectedState
                   && p.pari->bytesToWrite() < 4 * blocco.size()) {
                const qint64 n = std::min<qint64>(blocco.size(), byte - scritti);
                if (p.pari->write(blocco.constData(), n) != n)
                    return;
                scritti += n;
            }
        };
        QElapsedTimer durata;
        durata.start();
        connect(p.pari.get(), &QTcpSocket::bytesWritten, p.pari.get(), scrivi);
        scrivi();
        if (rotto) {
            QTRY_VERIFY_WITH_TIMEOUT(p.pari->state() != QAbstractSocket::ConnectedState, 30000);
            QCOMPARE(caduta.size(), 1);
            if (ricezione)
                QCOMPARE(aspetta(std::move(*ricezione)).esito, Esito::Rotto);
            QCOMPARE(aspetta(p.nostro.ricevi(Scadenza(0))).esito, Esito::Rotto);
            QCOMPARE(aspetta(p.nostro.invia(QStringLiteral(" 1"), Scadenza(-1))).esito, Esito::Rotto);
        } else {
            QTRY_VERIFY(p.pari->bytesToWrite() == 0 && scritti == byte);
            QTest::qWait(50);
            const Risposta r = aspetta(p.nostro.ricevi(Scadenza(-1)));
            QVERIFY(r.ok());
            QCOMPARE(r.testo.size(), byte);
            QCOMPARE(caduta.size(), 0);
        }
        const qint64 picco = statoKB("VmHWM");
        qInfo("peer wrote %lld bytes in %lld ms; resident %lld kB before, peak %lld kB after "
              "(peak before %lld kB%s)",
              scritti, durata.elapsed(), rssPrima, picco, piccoPrima,
              piccoAzzerato ? "" : ", could not be reset");
        if (rssPrima > 0 && picco > 0)
            QVERIFY2(
                picco - std::max(rssPrima, piccoPrima) < 8 * 1024,
                qPrintable(QStringLiteral("peak grew by %1 kB").arg(picco - std::max(rssPrima, piccoPrima))));
    }

    void peerChiudeDaBreak()
    {
        Coppia c;
        QVERIFY(c.collega());
        auto ricevuto = prova::ricevi(*c.host, -1);
        c.ospite.reset();
        QCOMPARE(aspetta(std::move(ricevuto)), risultato::BREAK);
        QCOMPARE(aspetta(prova::invia(*c.host, QStringLiteral(" 0"))), risultato::BREAK);
    }

    // Disconnect on this side ends a wait in progress and every later use.
    void interrompiDaBreak()
    {
        Coppia c;
        QVERIFY(c.collega());
        auto ricevuto = prova::ricevi(*c.ospite, -1);
        c.ospite->interrompi();
        QCOMPARE(aspetta(std::move(ricevuto)), risultato::BREAK);
        QCOMPARE(aspetta(prova::invia(*c.ospite, QStringLiteral("Play"))), risultato::BREAK);
        QCOMPARE(aspetta(prova::ricevi(*c.ospite, 0)), risultato::BREAK);
        // The peer notices at its next operation.
        QCOMPARE(aspetta(prova::ricevi(*c.host, -1)), risultato::BREAK);
    }

    void riceviConScadenza()
    {
        Coppia c;
        QVERIFY(c.collega());
        QCOMPARE(aspetta(prova::ricevi(*c.ospite, 1)), risultato::TIMEOUT);
        // The link is still good afterwards.
        auto ricevuto = prova::ricevi(*c.host, -1);
        QCOMPARE(aspetta(prova::invia(*c.ospite, QStringLiteral("x"))), QStringLiteral("x"));
        QCOMPARE(aspetta(std::move(ricevuto)), QStringLiteral("x"));
    }

    // A connection made earlier never makes a later listen or connect
    // report "CONNESSO".
    void nessunConnessoRimasto()
    {
        Coppia c;
        QVERIFY(c.collega());
        QCOMPARE(aspetta(prova::ascolta(*c.host, 1)), risultato::TIMEOUT);
        QVERIFY(!c.host->Connesso);

        c.ospite->setPorta(portaLibera()); // nobody listens there
        auto tentativo = prova::connetti(*c.ospite, QStringLiteral("127.0.0.1"));
        QCoro::waitFor(attendi(5.0)); // two or three attempts
        QVERIFY(!tentativo.isReady());
        c.ospite->interrompi();
        QCOMPARE(aspetta(std::move(tentativo)), risultato::BREAK);
    }

    // Once a peer is in, nobody else can connect.
    void unSoloPari()
    {
        Coppia c;
        QVERIFY(c.collega());
        QTcpSocket secondo;
        secondo.connectToHost(QHostAddress::LocalHost, c.porta);
        QVERIFY(!secondo.waitForConnected(2000));
    }

    void ascoltoImpossibile()
    {
        const quint16 porta = portaLibera();
        QTcpServer occupante;
        QVERIFY(occupante.listen(QHostAddress::LocalHost, porta));
        TrasportoLan host;
        host.setPorta(porta);
        host.setIndirizzoAscolto(QHostAddress::LocalHost);
        QCOMPARE(aspetta(prova::ascolta(host, -1)), risultato::BREAK);
        QVERIFY(host.perche().startsWith(QStringLiteral("port %1: ").arg(porta)));
    }

    // The lobby's way in: the session's link owns the TCP transport and
    // dispatches to it; an interrupted listen ends Rotto.
    void attraversoRete()
    {
        auto *lan = new TrasportoLan;
        lan->setPorta(portaLibera());
        lan->setIndirizzoAscolto(QHostAddress::LocalHost);
        Rete rete(lan);
        auto ascolto = rete.Ascolta(-1);
        rete.Interrompi();
        QCOMPARE(aspetta(std::move(ascolto)), Esito::Rotto);
        QCOMPARE(aspetta(rete.Invia(QStringLiteral("Play"))).esito, Esito::Rotto);

        // A connect that keeps failing says why in the link window's status.
        auto connessione = rete.Connetti(QStringLiteral("127.0.0.1"));
        QTRY_VERIFY(rete.stato().startsWith(QStringLiteral("127.0.0.1: ")));
        QVERIFY(rete.stato().endsWith(QStringLiteral("Trying again ...")));
        rete.Interrompi();
        QCOMPARE(aspetta(std::move(connessione)), Esito::Rotto);
    }
};

QTEST_GUILESS_MAIN(TestTrasportoLan)
#include "test_trasporto_lan.moc"
