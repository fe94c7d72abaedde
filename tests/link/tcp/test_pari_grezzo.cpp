// SPDX-License-Identifier: GPL-3.0-or-later
// A game over TCP against a scripted host that writes raw bytes: the deck
// texts and the moves reach the turn runner through the transport, the link
// and the remote seat exactly as in play. What the peer sends is only ever a
// card or a move: a text that names none ends the game as a lost link, and
// only after the whole deck has been taken and echoed.

#include "base/Casuale.h"
#include "base/Orologio.h"
#include "game/Arbitro.h"
#include "link/Rete.h"
#include "link/tcp/TrasportoLan.h"
#include "opponents/AvversarioRemoto.h"
#include "opponents/Protocollo.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QCoro/QCoroTask>
#include <QCoro/QCoroSignal>
#include <memory>
#include <numeric>

using namespace orvento;

namespace {

// What the raw socket has received once it holds n bytes (bounded wait).
// Each wait ends on the socket's signal, so a deck of 40 exchanges runs at
// the speed of the event loop.
QByteArray leggiAlmeno(QTcpSocket &s, int n)
{
    QByteArray dati = s.readAll();
    QElapsedTimer tempo;
    tempo.start();
    while (dati.size() < n && tempo.elapsed() < 5000) {
        QSignalSpy arrivo(&s, &QTcpSocket::readyRead);
        if (s.bytesAvailable() == 0)
            arrivo.wait(100);
        dati += s.readAll();
    }
    return dati;
}

// Lets a held choice go.
class Sblocco : public QObject {
    Q_OBJECT
signals:
    void via();
};

// The local seat: plays the first card of its hand, at once or, while it is
// held, when let go; counts how often it was asked.
class Locale : public Giocatore {
public:
    int chiamate = 0;
    Sblocco *trattieni = nullptr;
    QCoro::Task<std::optional<int>> prossimaCarta(const Situazione &s) override
    {
        ++chiamate;
        if (trattieni)
            co_await qCoro(trattieni, &Sblocco::via);
        for (int slot = 0; slot < 3; ++slot)
            if (s.mano[slot])
                co_return slot;
        co_return std::nullopt;
    }
};

// This side joins a host that is a raw socket of the test.
struct PartitaGrezza {
    QTcpServer server;
    Rete rete{new TrasportoLan};
    std::unique_ptr<QTcpSocket> host;
    Locale locale;
    Casuale rnd{7};
    std::unique_ptr<AvversarioRemoto> avversario;
    std::unique_ptr<Arbitro> arbitro;

    bool collega()
    {
        if (!server.listen(QHostAddress::LocalHost, 0))
            return false;
        auto *lan = static_cast<TrasportoLan *>(rete.trasporto());
        lan->setPorta(server.serverPort());
        if (QCoro::waitFor(rete.Connetti(QStringLiteral("127.0.0.1"))) != Esito::Fatto)
            return false;
        if (!server.hasPendingConnections() && !server.waitForNewConnection(2000))
            return false;
        host.reset(server.nextPendingConnection());
        avversario = std::make_unique<AvversarioRemoto>(&rete, true, QStringLiteral("Oste"));
        arbitro = std::make_unique<Arbitro>(locale, *avversario, rnd);
        return host != nullptr;
    }

    // Sends a text as the host does and answers how many of its bytes came
    // back as the echo.
    bool inviaConEco(const QByteArray &testo)
    {
        host->write(testo);
        return leggiAlmeno(*host, int(testo.size())) == testo;
    }
};

QList<QByteArray> mazzoValido()
{
    Ordine ordine{};
    std::iota(ordine.begin() + 1, ordine.end(), Carta(1));
    QList<QByteArray> testi;
    for (const QString &t : testiMazzo(ordine))
        testi << t.toLatin1();
    return testi;
}

} // namespace

class TestPariGrezzo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Orologio::setVelocita(20.0); }

    // The deck texts the host sends, one of them replaced: the link's old
    // result words are ordinary texts, taken and echoed like any other, and
    // a deck that is not whole ends the game before anything is dealt.
    void mazzo_data()
    {
        QTest::addColumn<int>("posto");
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<bool>("perso");
        QTest::newRow("valido") << -1 << QByteArray() << false;
        QTest::newRow("break terzo") << 2 << QByteArray("break") << true;
        QTest::newRow("break ultimo") << 39 << QByteArray("break") << true;
        QTest::newRow("timeout") << 10 << QByteArray("TIMEOUT ERROR") << true;
        QTest::newRow("connesso") << 0 << QByteArray("CONNESSO") << true;
        QTest::newRow("carta ripetuta") << 5 << QByteArray(" 1") << true;
    }
    void mazzo()
    {
        QFETCH(int, posto);
        QFETCH(QByteArray, testo);
        QFETCH(bool, perso);
        PartitaGrezza p;
        QVERIFY(p.collega());
        auto gioco = p.arbitro->gioca();
        QList<QByteArray> testi = mazzoValido();
        if (posto >= 0)
            testi[posto] = testo;
        for (const QByteArray &t : testi)
            QVERIFY2(p.inviaConEco(t), t.constData());
        if (perso) {
            QCOMPARE(QCoro::waitFor(std::move(gioco)), Arbitro::Fine::LinkPerso);
            QCOMPARE(p.locale.chiamate, 0);
        } else {
            // The guest leads the first trick: its card goes to the host.
            QCOMPARE(leggiAlmeno(*p.host, 2), QByteArray(" 0"));
            QCOMPARE(p.locale.chiamate, 1);
            p.arbitro->ferma();
            p.host->write(" 0");
            QCOMPARE(QCoro::waitFor(std::move(gioco)), Arbitro::Fine::Interrotta);
        }
    }

    // The host's answer to the guest's first card: any text is taken and
    // echoed; one that names no card back of the host ends the game as a
    // lost link, a real one lets the game go on.
    void mossa_data()
    {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<bool>("perso");
        QTest::newRow("valida") << QByteArray(" 1") << false;
        QTest::newRow("break") << QByteArray("break") << true;
        QTest::newRow("fuori dalla mano") << QByteArray(" 3") << true;
    }
    void mossa()
    {
        QFETCH(QByteArray, testo);
        QFETCH(bool, perso);
        PartitaGrezza p;
        QVERIFY(p.collega());
        auto gioco = p.arbitro->gioca();
        for (const QByteArray &t : mazzoValido())
            QVERIFY(p.inviaConEco(t));
        QCOMPARE(leggiAlmeno(*p.host, 2), QByteArray(" 0"));
        p.host->write(" 0");
        QVERIFY(p.inviaConEco(testo));
        if (perso) {
            QCOMPARE(QCoro::waitFor(std::move(gioco)), Arbitro::Fine::LinkPerso);
        } else {
            QTest::qWait(50);
            QVERIFY(!gioco.isReady());
            p.arbitro->ferma();
            p.host->abort();
            QCoro::waitFor(std::move(gioco));
        }
    }

    // A host that floods the line once the game is on ends it as a lost
    // link, whether the flood comes while this side waits for the host's
    // move or while its own player is still choosing.
    void inondazioneInPartita_data()
    {
        QTest::addColumn<bool>("inAttesa");
        QTest::newRow("attende la mossa") << true;
        QTest::newRow("sceglie la carta") << false;
    }
    void inondazioneInPartita()
    {
        QFETCH(bool, inAttesa);
        PartitaGrezza p;
        QVERIFY(p.collega());
        Sblocco sblocco;
        if (!inAttesa)
            p.locale.trattieni = &sblocco;
        auto gioco = p.arbitro->gioca();
        for (const QByteArray &t : mazzoValido())
            QVERIFY(p.inviaConEco(t));
        if (inAttesa) {
            QCOMPARE(leggiAlmeno(*p.host, 2), QByteArray(" 0"));
            p.host->write(" 0");
        } else {
            QTRY_COMPARE(p.locale.chiamate, 1);
        }
        const QByteArray blocco(64 * 1024, 'x');
        auto scrivi = [&] {
            while (p.host->state() == QAbstractSocket::ConnectedState
                   && p.host->bytesToWrite() < 4 * blocco.size())
                if (p.host->write(blocco) != blocco.size())
                    return;
        };
        connect(p.host.get(), &QTcpSocket::bytesWritten, p.host.get(), scrivi);
        scrivi();
        QTRY_VERIFY_WITH_TIMEOUT(p.host->state() != QAbstractSocket::ConnectedState, 20000);
        // The player chooses only now: the card cannot be told any more.
        emit sblocco.via();
        QCOMPARE(QCoro::waitFor(std::move(gioco)), Arbitro::Fine::LinkPerso);
    }
};

QTEST_GUILESS_MAIN(TestPariGrezzo)
#include "test_pari_grezzo.moc"
