// SPDX-License-Identifier: GPL-3.0-or-later
// The host lobby's request to the home router, against a router the test
// holds in its hand: what the lobby says at each answer, the renewal, and
// that nothing stays forwarded whatever the order of the answer, the time
// limit and the lobby's closing.

#include "lobby/lan/InoltroPorta.h"
#include "lobby/lan/Invito.h"
#include "lobby/lan/screens/frmserver.h"
#include "opponents/Sessione.h"
#include "link/tcp/TrasportoLan.h"

#include <QLabel>
#include <QMutex>
#include <QSemaphore>
#include <QTest>

using namespace orvento;

namespace {

// A router whose answers the test chooses, and which can be held back
// until the test lets it answer.
class RouterFinto : public Router {
public:
    RispostaRouter risposta;
    QSemaphore cancello{1000}; // the test takes them all to hold answers back
    QAtomicInt aperture = 0;
    QAtomicInt chiusure = 0;
    QAtomicInt aperto = 0; // what the router holds now

    RispostaRouter apri(quint16, int secondi) override
    {
        cancello.acquire();
        cancello.release();
        aperture.fetchAndAddOrdered(1);
        RispostaRouter r = risposta;
        if (r.esito == RispostaRouter::Esito::Aperto) {
            aperto = 1;
            r.secondi = secondi;
        }
        return r;
    }
    void chiudi(quint16) override
    {
        chiusure.fetchAndAddOrdered(1);
        aperto = 0;
    }
    void trattieni() { cancello.acquire(1000); }
    void lascia() { cancello.release(1000); }
};

std::shared_ptr<RouterFinto> aperto(const QString &pubblico = QStringLiteral("11.7.7.1"))
{
    auto r = std::make_shared<RouterFinto>();
    r->risposta.esito = RispostaRouter::Esito::Aperto;
    r->risposta.indirizzoPubblico = pubblico;
    return r;
}

bool attendi(const std::function<bool()> &condizione, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!condizione() && t.elapsed() < ms)
        QTest::qWait(1);
    return condizione();
}

} // namespace

class TestInoltroPorta : public QObject {
    Q_OBJECT
private slots:
    // Each answer of the router, and what stays open once the request stops.
    void risposte_data()
    {
        QTest::addColumn<int>("esito");
        QTest::addColumn<int>("stato");
        QTest::addRow("forwarded") << int(RispostaRouter::Esito::Aperto) << int(InoltroPorta::Stato::Aperto);
        QTest::addRow("refused") << int(RispostaRouter::Esito::Rifiutato)
                                 << int(InoltroPorta::Stato::Rifiutato);
        QTest::addRow("no router") << int(RispostaRouter::Esito::Assente)
                                   << int(InoltroPorta::Stato::NessunaRisposta);
    }
    void risposte()
    {
        QFETCH(int, esito);
        QFETCH(int, stato);
        auto router = aperto();
        router->risposta.esito = RispostaRouter::Esito(esito);
        InoltroPorta inoltro(router, 1001);
        QList<InoltroPorta::Stato> visti;
        connect(&inoltro, &InoltroPorta::cambiato, this, [&] { visti += inoltro.stato(); });
        inoltro.avvia();
        QVERIFY(attendi([&] { return visti.size() >= 2; }));
        QCOMPARE(visti.first(), InoltroPorta::Stato::Chiesto);
        QCOMPARE(int(inoltro.stato()), stato);
        QCOMPARE(inoltro.indirizzoPubblico(),
                 stato == int(InoltroPorta::Stato::Aperto) ? QStringLiteral("11.7.7.1") : QString());
        inoltro.ferma();
        QVERIFY(InoltroPorta::attendiRichieste(5000));
        QCOMPARE(router->aperto.loadRelaxed(), 0);
        // Asked once: a refusal is not asked again.
        QCOMPARE(router->aperture.loadRelaxed(), 1);
    }

    // A router that answers after the limit (or after the lobby stopped
    // waiting for it) has its mapping taken back as soon as it is made.
    void rispostaTardiva_data()
    {
        QTest::addColumn<QString>("come");
        QTest::addRow("after the limit") << "limit";
        QTest::addRow("after stopping") << "stop";
        QTest::addRow("after the object went") << "delete";
    }
    void rispostaTardiva()
    {
        QFETCH(QString, come);
        auto router = aperto();
        router->trattieni();
        auto *inoltro = new InoltroPorta(router, 1001);
        inoltro->setLimite(come == QLatin1String("limit") ? 30 : 60000);
        inoltro->avvia();
        QTest::qWait(20);
        if (come == QLatin1String("limit")) {
            QVERIFY(attendi([&] { return inoltro->stato() == InoltroPorta::Stato::NessunaRisposta; }));
        } else if (come == QLatin1String("stop")) {
            inoltro->ferma();
            QCOMPARE(inoltro->stato(), InoltroPorta::Stato::Fermo);
        } else {
            delete inoltro;
            inoltro = nullptr;
        }
        router->lascia();
        QVERIFY(InoltroPorta::attendiRichieste(5000));
        QCOMPARE(router->aperture.loadRelaxed(), 1);
        QCOMPARE(router->chiusure.loadRelaxed(), 1);
        QCOMPARE(router->aperto.loadRelaxed(), 0);
        if (inoltro)
            QVERIFY(inoltro->stato() != InoltroPorta::Stato::Aperto);
        delete inoltro;
    }

    // Renewed halfway through the lease while it lasts; nothing after stopping.
    void rinnovo()
    {
        auto router = aperto();
        InoltroPorta inoltro(router, 1001);
        inoltro.setDurata(2); // renewed after a second
        inoltro.avvia();
        QVERIFY(attendi([&] { return router->aperture.loadRelaxed() >= 2; }, 4000));
        QCOMPARE(inoltro.stato(), InoltroPorta::Stato::Aperto);
        inoltro.ferma();
        QVERIFY(InoltroPorta::attendiRichieste(5000));
        const int fatte = router->aperture.loadRelaxed();
        QTest::qWait(1200);
        QCOMPARE(router->aperture.loadRelaxed(), fatte);
        QCOMPARE(router->aperto.loadRelaxed(), 0);
    }

    // The host lobby: its router line, its public address and invitation,
    // and the mapping gone when it closes without a game.
    void lobby_data()
    {
        QTest::addColumn<bool>("chiedi");
        QTest::addColumn<int>("esito");
        QTest::addColumn<QString>("riga");
        QTest::addRow("forwarded")
            << true << int(RispostaRouter::Esito::Aperto)
            << "From the internet: 11.7.7.1\nThe router forwards port %1 to this computer.";
        QTest::addRow("refused") << true << int(RispostaRouter::Esito::Rifiutato)
                                 << "The router refused to open port %1.";
        QTest::addRow("silent") << true << int(RispostaRouter::Esito::Assente)
                                << "No router answered about port %1.";
        QTest::addRow("turned off") << false << int(RispostaRouter::Esito::Aperto)
                                    << "The router is not asked to open port %1 (see Options).";
    }
    void lobby()
    {
        QFETCH(bool, chiedi);
        QFETCH(int, esito);
        QFETCH(QString, riga);
        auto router = aperto();
        router->risposta.esito = RispostaRouter::Esito(esito);
        frmserver::nuovoRouter = [router] { return router; };
        auto *lan = new TrasportoLan;
        lan->setPorta(0); // any free port: only the lobby's lines are looked at
        auto sessione = std::make_shared<Sessione>(Ruolo::Ospitante, QStringLiteral("Anna"), lan);
        QWidget palco;
        palco.resize(800, 600);
        QPointer<frmserver> lobby = new frmserver(&palco, sessione);
        lobby->setChiediAlRouter(chiedi);
        palco.show();
        lobby->show();
        const QString atteso = riga.arg(invito::portaDelGioco());
        QVERIFY2(attendi([&] { return lobby->lblIndirizzi->text().endsWith(atteso); }),
                 qPrintable(lobby->lblIndirizzi->text()));
        const bool aperta = chiedi && esito == int(RispostaRouter::Esito::Aperto);
        QCOMPARE(lobby->invito().contains(QStringLiteral("briscola://11.7.7.1")), aperta);
        QCOMPARE(router->aperto.loadRelaxed(), aperta ? 1 : 0);
        QCOMPARE(router->aperture.loadRelaxed(), chiedi ? 1 : 0);
        lobby->close();
        QVERIFY(attendi([&] { return !lobby; }));
        QVERIFY(InoltroPorta::attendiRichieste(5000));
        QCOMPARE(router->aperto.loadRelaxed(), 0);
        frmserver::nuovoRouter = nullptr;
        sessione->termina();
    }
};

QTEST_MAIN(TestInoltroPorta)
#include "test_inoltro_porta.moc"
