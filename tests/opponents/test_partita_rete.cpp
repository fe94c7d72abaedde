// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games between two copies of the game table, each in its own process,
// over a real link: TCP on the loopback, and a modem line through the
// emulated telephone exchange. This process is the host; it starts a second
// copy of itself as the guest. Both click their cards the way a player does,
// with the pacing clock sped up.

#include "base/Orologio.h"
#include "support/TestoRisultati.h"
#include "base/Schermi.h"
#include "game/screens/briscola.h"
#include "link/Rete.h"
#include "link/modem/TrasportoModem.h"
#include "link/tcp/TrasportoLan.h"
#include "opponents/Protocollo.h"
#include "opponents/Sessione.h"
#include "shell/screens/Caratteri.h"
#include "EmulatoreModem.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QProcess>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <cstdio>

using namespace orvento;

namespace {

QString riga(const QString &chi, const briscola &t)
{
    QString s =
        chi
        + QStringLiteral(" %1 %2 deck").arg(t.sessione()->puntiGiocatore).arg(t.sessione()->puntiAvversario);
    for (int p = 1; p <= 40; ++p)
        s += QLatin1Char(' ') + QString::number(t.ordine()[p]);
    return s;
}

// Clicks a hand card whenever the table takes one.
void giocaDaSolo(briscola *t, QObject *contesto)
{
    auto *timer = new QTimer(contesto);
    QObject::connect(timer, &QTimer::timeout, t, [t] {
        if (t->occupato || !(t->giocata[2] != 0 || t->turno))
            return;
        for (int s = 0; s < 3; ++s)
            if (Carta c = t->stato().mano(Posto::Locale, s)) {
                QTest::mouseClick(t->carta(c), Qt::LeftButton, {}, QPoint(5, 5));
                return;
            }
    });
    timer->start(1);
}

// The guest: joins, plays two games, prints each result and leaves.
int ospite(const QStringList &args)
{
    // The connection at the real pace (its waits are modem and network
    // time-outs), the games sped up.
    Orologio::setVelocita(1);
    Trasporto *trasporto = nullptr;
    if (args.value(0) == QLatin1String("lan")) {
        auto *lan = new TrasportoLan;
        lan->setPorta(quint16(args.value(1).toUInt()));
        trasporto = lan;
    } else {
        auto *modem = new TrasportoModem;
        modem->setDispositivi({args.value(1)});
        trasporto = modem;
    }
    auto sessione = std::make_shared<Sessione>(Ruolo::Ospite, QStringLiteral("Bruno"), trasporto);
    const Esito esito = QCoro::waitFor(sessione->rete()->Connetti(
        args.value(0) == QLatin1String("lan") ? QStringLiteral("127.0.0.1") : QStringLiteral("100")));
    if (esito != Esito::Fatto) {
        std::printf("NOLINK %s\n", qPrintable(testoEsito(esito)));
        return 2;
    }
    Orologio::setVelocita(2000);
    sessione->setNomeAvversario(QStringLiteral("Anna"));
    QWidget finestra;
    finestra.resize(800, 600);
    auto *t = new briscola(&finestra);
    t->setSessione(sessione);
    briscola::avviso = [](QWidget *, const QString &testo) {
        std::printf("LOST %s\n", qPrintable(testo));
        std::fflush(stdout);
        std::_Exit(3);
    };
    // With "--indietro" the guest leaves in the middle of the first game by
    // the Game menu's Back, saying yes to its question: its link ends.
    if (args.contains(QStringLiteral("--indietro"))) {
        briscola::conferma = [](QWidget *, const QString &) { return true; };
        t->tornaAllaScelta = [sessione] {
            sessione->termina();
            std::printf("BACK\n");
            std::fflush(stdout);
            QTimer::singleShot(200, [] { QCoreApplication::exit(0); });
        };
        auto *via = new QTimer(&finestra);
        QObject::connect(via, &QTimer::timeout, t, [t, via] {
            if (t->pesca() >= 8) { // whoever is to play
                via->stop();
                t->indietro_Click();
            }
        });
        via->start(1);
    }
    int partite = 0;
    t->mostraPunteggio = [&] {
        std::printf("%s\n", qPrintable(riga(QStringLiteral("GUEST"), *t)));
        std::fflush(stdout);
        if (++partite < 2)
            QTimer::singleShot(0, t, [t] { t->Form_Activate(); });
        else
            QCoreApplication::exit(0);
    };
    finestra.show();
    giocaDaSolo(t, &finestra);
    t->Form_Activate();
    return QApplication::exec();
}

} // namespace

// The host's table for a session whose guest is "Bruno": what the table says
// when the guest is lost, and whether it ended the game as a lost link.
struct TavoloOspite {
    explicit TavoloOspite(const std::shared_ptr<Sessione> &sessione)
    {
        sessione->setNomeAvversario(QStringLiteral("Bruno"));
        finestra.resize(800, 600);
        t = new briscola(&finestra);
        t->setSessione(sessione);
        briscola::avviso = [this](QWidget *, const QString &testo) { perso = testo; };
        Schermi::terminaSubito = [this] { terminato = true; };
    }
    ~TavoloOspite()
    {
        Schermi::terminaSubito = nullptr;
        briscola::avviso = nullptr;
    }
    QWidget finestra;
    briscola *t = nullptr;
    QString perso;
    bool terminato = false;
};

class TestPartitaRete : public QObject {
    Q_OBJECT

    // The guest, a second copy of this program, offscreen and silent.
    static void avviaOspite(QProcess &guest, const QStringList &args)
    {
        guest.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (qEnvironmentVariableIsSet("BRISCOLA_DEBUG_GUEST"))
            guest.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("BRISCOLA_AUDIO"), QStringLiteral("0"));
        guest.setProcessEnvironment(env);
        guest.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--ospite")} + args);
    }

    // Plays as host against a guest process; returns the guest's output.
    void partite(const QString &tipo, const QStringList &argsOspite,
                 const std::function<std::shared_ptr<Sessione>()> &connetti,
                 const std::function<void()> &ospiteUscito = {})
    {
        QProcess guest;
        // When the guest's program ends, its line goes down (a modem hangs
        // up when the port's DTR drops; a socket closes by itself).
        if (ospiteUscito)
            connect(&guest, &QProcess::finished, this, [&] { ospiteUscito(); });
        avviaOspite(guest, QStringList{tipo} + argsOspite);
        QVERIFY(guest.waitForStarted());

        Orologio::setVelocita(1);
        const std::shared_ptr<Sessione> sessione = connetti();
        QVERIFY(sessione);
        Orologio::setVelocita(2000);

        TavoloOspite host(sessione);
        briscola *t = host.t;
        QStringList mie;
        t->mostraPunteggio = [&] {
            mie << riga(QStringLiteral("HOST"), *t);
            // NEW GAME after each game; the third one finds the guest gone.
            QTimer::singleShot(0, t, [t] { t->Form_Activate(); });
        };
        host.finestra.show();
        giocaDaSolo(t, &host.finestra);
        t->Form_Activate();

        QTRY_VERIFY_WITH_TIMEOUT(host.terminato, 60000);
        const bool finito = guest.state() == QProcess::NotRunning || guest.waitForFinished(10000);
        if (!finito)
            qWarning("guest said: %s", guest.readAllStandardOutput().constData());
        QVERIFY(finito);
        QCOMPARE(guest.exitCode(), 0);
        const QStringList sue = QString::fromLocal8Bit(guest.readAllStandardOutput())
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);

        // The guest left after two games: the host's next deck send fails and
        // the host is told, naming the guest.
        QCOMPARE(host.perso, QStringLiteral("Bruno no more on line."));
        QCOMPARE(mie.size(), 2);
        QCOMPARE(sue.size(), 2);
        for (int g = 0; g < 2; ++g) {
            const QStringList h = mie[g].split(' ');
            const QStringList o = sue[g].split(' ');
            QCOMPARE(o[0], QStringLiteral("GUEST"));
            // The same two totals, seen from opposite seats.
            QCOMPARE(h[1], o[2]);
            QCOMPARE(h[2], o[1]);
            QCOMPARE(h[1].toInt() + h[2].toInt(), 120);
            // The guest holds the host's deck with the hand blocks exchanged.
            auto pos = [](const QStringList &r, int p) { return r[3 + p].toInt(); };
            QCOMPARE(pos(o, 1), pos(h, 1));
            QCOMPARE(pos(o, 40), pos(h, 40));
            for (int p = 2; p <= 20; ++p) {
                QCOMPARE(pos(o, p), pos(h, p + 19));
                QCOMPARE(pos(o, p + 19), pos(h, p));
            }
        }
        QVERIFY(mie[0] != mie[1]); // a fresh shuffle for the second game
    }

    // The guest leaves a game under way by Back: the host is told at once,
    // as for a lost link, naming the guest; no score is shown on either side.
    void ospiteIndietro(const std::shared_ptr<Sessione> &sessione, QProcess &guest)
    {
        TavoloOspite host(sessione);
        int punteggi = 0;
        host.t->mostraPunteggio = [&] { ++punteggi; };
        host.finestra.show();
        giocaDaSolo(host.t, &host.finestra);
        host.t->Form_Activate();
        QTRY_VERIFY_WITH_TIMEOUT(host.terminato, 120000);
        QVERIFY(guest.waitForFinished(20000));
        QCOMPARE(guest.exitCode(), 0);
        QVERIFY(guest.readAllStandardOutput().contains("BACK"));
        QCOMPARE(host.perso, QStringLiteral("Bruno no more on line."));
        QCOMPARE(punteggi, 0);
    }

private slots:
    void initTestCase()
    {
        registraCaratteri();
        Orologio::setVelocita(2000);
    }

    void perLaRete()
    {
        // A free loopback port for this run.
        QTcpServer sonda;
        QVERIFY(sonda.listen(QHostAddress::LocalHost, 0));
        const quint16 porta = sonda.serverPort();
        sonda.close();
        partite(QStringLiteral("lan"), {QString::number(porta)}, [porta] {
            auto *lan = new TrasportoLan;
            lan->setPorta(porta);
            lan->setIndirizzoAscolto(QHostAddress::LocalHost);
            auto s = std::make_shared<Sessione>(Ruolo::Ospitante, QStringLiteral("Anna"), lan);
            return QCoro::waitFor(s->rete()->Ascolta(30)) == Esito::Fatto ? s : nullptr;
        });
    }

    void perLaReteOspiteIndietro()
    {
        QTcpServer sonda;
        QVERIFY(sonda.listen(QHostAddress::LocalHost, 0));
        const quint16 porta = sonda.serverPort();
        sonda.close();
        QProcess guest;
        avviaOspite(guest, {QStringLiteral("lan"), QString::number(porta), QStringLiteral("--indietro")});
        QVERIFY(guest.waitForStarted());
        Orologio::setVelocita(1);
        auto *lan = new TrasportoLan;
        lan->setPorta(porta);
        lan->setIndirizzoAscolto(QHostAddress::LocalHost);
        auto s = std::make_shared<Sessione>(Ruolo::Ospitante, QStringLiteral("Anna"), lan);
        QCOMPARE(QCoro::waitFor(s->rete()->Ascolta(30)), Esito::Fatto);
        Orologio::setVelocita(2000);
        ospiteIndietro(s, guest);
    }

    // The link drops while the local player thinks over a card: the game
    // ends at once with the lost-link message, not at the next card. The
    // guest is played in this process and leads the first trick; nobody
    // clicks on the host's table.
    void linkCadutoNelTurnoLocale_data()
    {
        QTest::addColumn<QString>("come");
        QTest::newRow("TCP guest closes") << QStringLiteral("tcp");
        QTest::newRow("modem unplugged") << QStringLiteral("scollegato");
        QTest::newRow("modem call dropped") << QStringLiteral("riagganciato");
    }
    void linkCadutoNelTurnoLocale()
    {
        QFETCH(QString, come);
        emulatore::EmulatoreModem centrale;
        centrale.setIntervalloSquillo(50);
        std::shared_ptr<Sessione> sessione;
        std::unique_ptr<Trasporto> ospite;
        int h = -1;
        int g = -1;
        Orologio::setVelocita(1);
        if (come == QLatin1String("tcp")) {
            QTcpServer sonda;
            QVERIFY(sonda.listen(QHostAddress::LocalHost, 0));
            const quint16 porta = sonda.serverPort();
            sonda.close();
            auto *lan = new TrasportoLan;
            lan->setPorta(porta);
            lan->setIndirizzoAscolto(QHostAddress::LocalHost);
            sessione = std::make_shared<Sessione>(Ruolo::Ospitante, QStringLiteral("Anna"), lan);
            auto *altro = new TrasportoLan;
            altro->setPorta(porta);
            ospite.reset(altro);
        } else {
            h = centrale.aggiungiLinea(QStringLiteral("100"));
            g = centrale.aggiungiLinea(QStringLiteral("200"));
            if (h < 0 || g < 0)
                QSKIP("no pseudo-terminals here");
            auto *modem = new TrasportoModem;
            modem->setDispositivi({centrale.percorso(h)});
            sessione = std::make_shared<Sessione>(Ruolo::Ospitante, QStringLiteral("Anna"), modem);
            auto *altro = new TrasportoModem;
            altro->setDispositivi({centrale.percorso(g)});
            ospite.reset(altro);
        }
        auto attesa = sessione->rete()->Ascolta(30);
        QCOMPARE(
            QCoro::waitFor(prova::connetti(*ospite, come == QLatin1String("tcp") ? QStringLiteral("127.0.0.1")
                                                                                 : QStringLiteral("100"))),
            risultato::CONNESSO);
        QCOMPARE(QCoro::waitFor(std::move(attesa)), Esito::Fatto);
        Orologio::setVelocita(2000);

        TavoloOspite host(sessione);
        briscola *t = host.t;
        host.finestra.show();
        t->Form_Activate();
        // The deck from the host, then the guest's lead.
        for (int i = 0; i < 40; ++i)
            QVERIFY(QCoro::waitFor(ospite->ricevi(Scadenza(-1))).ok());
        QVERIFY(QCoro::waitFor(ospite->invia(testoMossa(0), Scadenza(-1))).ok());
        QTRY_VERIFY_WITH_TIMEOUT(!t->occupato, 10000); // the host's turn
        QTest::qWait(100);
        QVERIFY(host.perso.isEmpty());

        if (come == QLatin1String("tcp"))
            ospite.reset();
        else if (come == QLatin1String("scollegato"))
            centrale.scollega(h);
        else
            centrale.riaggancia(g);
        QTRY_VERIFY_WITH_TIMEOUT(host.terminato, 5000);
        QCOMPARE(host.perso, QStringLiteral("Bruno no more on line."));
        QVERIFY(!t->inGioco());
    }

    void perModem()
    {
        emulatore::EmulatoreModem centrale;
        centrale.setIntervalloSquillo(50);
        const int h = centrale.aggiungiLinea(QStringLiteral("100"));
        const int g = centrale.aggiungiLinea(QStringLiteral("200"));
        if (h < 0 || g < 0)
            QSKIP("no pseudo-terminals here");
        const QString dispositivo = centrale.percorso(h);
        partite(
            QStringLiteral("modem"), {centrale.percorso(g)},
            [dispositivo] {
                auto *modem = new TrasportoModem;
                modem->setDispositivi({dispositivo});
                auto s = std::make_shared<Sessione>(Ruolo::Ospitante, QStringLiteral("Anna"), modem);
                return QCoro::waitFor(s->rete()->Ascolta()) == Esito::Fatto ? s : nullptr;
            },
            [&] { centrale.riaggancia(g); });
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype i = args.indexOf(QStringLiteral("--ospite"));
    if (i >= 0) {
        registraCaratteri();
        return ospite(args.mid(i + 1));
    }
    TestPartitaRete test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_partita_rete.moc"
