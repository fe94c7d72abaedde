// SPDX-License-Identifier: GPL-3.0-or-later
// A friend across the internet joins through the home router. The test
// builds three network namespaces of its own: "home" with the host, "router"
// running Debian's miniupnpd (nftables) between home and "wan", and "wan"
// with the guest. The host's lobby asks the router for the game's port;
// the guest, which can reach nothing but the router's public address, joins
// there, and both play a whole game; once the host's session ends, the
// router forwards nothing. Traffic stays inside the namespaces. Skipped
// where namespaces cannot be made (not root) or miniupnpd is missing.
//
// This one program plays every part: the test, the host (--casa) and the
// guest (--ospite <address>), each started in its namespace by `ip netns exec`.

#include "base/Orologio.h"
#include "game/screens/briscola.h"
#include "lobby/Stretta.h"
#include "lobby/lan/InoltroPorta.h"
#include "lobby/lan/Invito.h"
#include "lobby/lan/screens/frmserver.h"
#include "link/tcp/TrasportoLan.h"
#include "opponents/Sessione.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

using namespace orvento;

namespace {

void dice(const QString &riga)
{
    std::printf("%s\n", qPrintable(riga));
    std::fflush(stdout);
}

// Clicks a hand card whenever the table takes one.
void giocaDaSolo(briscola *t)
{
    auto *timer = new QTimer(t);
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

// One game at the table for this session; says the points and ends.
void tavolo(QWidget *palco, const std::shared_ptr<Sessione> &sessione, const QString &chi,
            const std::function<void()> &dopo)
{
    Orologio::setVelocita(2000);
    auto *t = new briscola(palco);
    t->setSessione(sessione);
    briscola::avviso = [chi](QWidget *, const QString &testo) {
        dice(chi + QStringLiteral(" LOST ") + testo);
        QCoreApplication::exit(3);
    };
    t->mostraPunteggio = [t, chi, sessione, dopo] {
        dice(
            QStringLiteral("%1 %2 %3").arg(chi).arg(sessione->puntiGiocatore).arg(sessione->puntiAvversario));
        QTimer::singleShot(0, t, dopo);
    };
    t->show();
    giocaDaSolo(t);
    t->Form_Activate();
}

// The host: its lobby asks the router, says the public address, and on the
// guest's arrival clicks Play; after the game its session ends.
int casa()
{
    auto sessione = std::make_shared<Sessione>(Ruolo::Ospitante, QStringLiteral("Anna"), new TrasportoLan);
    auto *palco = new QWidget;
    palco->resize(800, 600);
    auto *lobby = new frmserver(palco, sessione);
    lobby->setChiediAlRouter(true);
    lobby->gioca = [palco, sessione] {
        tavolo(palco, sessione, QStringLiteral("HOST"), [sessione] {
            sessione->termina();
            // The removal is on its way: the router has it before we go.
            InoltroPorta::attendiRichieste(5000);
            dice(QStringLiteral("CLOSED"));
            QCoreApplication::exit(0);
        });
    };
    palco->show();
    lobby->show();
    InoltroPorta *inoltro = lobby->inoltro();
    if (!inoltro) {
        dice(QStringLiteral("NOREQUEST"));
        return 2;
    }
    QObject::connect(inoltro, &InoltroPorta::cambiato, lobby, [inoltro, lobby] {
        if (inoltro->stato() == InoltroPorta::Stato::Aperto)
            dice(QStringLiteral("PUBLIC ") + inoltro->indirizzoPubblico() + QStringLiteral(" INVITE ")
                 + lobby->invito().section(QLatin1Char('\n'), 0, 0));
        else if (inoltro->stato() != InoltroPorta::Stato::Chiesto)
            dice(QStringLiteral("ROUTER ") + lobby->lblIndirizzi->text().replace(u'\n', u' '));
    });
    auto *play = new QTimer(lobby);
    QObject::connect(play, &QTimer::timeout, lobby, [lobby, play] {
        if (lobby->cmdPlay->isVisible()) {
            play->stop();
            lobby->cmdPlay->click();
        }
    });
    play->start(5);
    return QApplication::exec();
}

// The guest: joins the address given, plays the game, ends.
int ospite(const QString &indirizzo)
{
    auto sessione = std::make_shared<Sessione>(Ruolo::Ospite, QStringLiteral("Bruno"), new TrasportoLan);
    auto *stretta = new Stretta(sessione);
    auto *palco = new QWidget;
    palco->resize(800, 600);
    palco->show();
    [](Stretta *s, QString dove, QWidget *p, std::shared_ptr<Sessione> ses) -> QCoro::Task<> {
        const FineStretta fine = co_await s->raggiungi(dove);
        if (fine != FineStretta::Pronti) {
            dice(QStringLiteral("NOJOIN %1").arg(int(fine)));
            QCoreApplication::exit(2);
            co_return;
        }
        tavolo(p, ses, QStringLiteral("GUEST"), [] { QCoreApplication::exit(0); });
    }(stretta, indirizzo, palco, sessione);
    return QApplication::exec();
}

QString eseguito(const QStringList &comando, int *esito = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(comando.first(), comando.mid(1));
    p.waitForFinished(15000);
    if (esito)
        *esito = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

} // namespace

class TestRouterMiniupnpd : public QObject {
    Q_OBJECT

    QString m_nome = QStringLiteral("brs%1").arg(QCoreApplication::applicationPid());
    QTemporaryDir m_cartella;
    QProcess m_miniupnpd;
    bool m_fatti = false;

    QString ns(const QString &parte) const { return m_nome + parte; }
    bool ip(const QStringList &argomenti)
    {
        int esito = 0;
        const QString detto = eseguito(QStringList{QStringLiteral("ip")} + argomenti, &esito);
        if (esito != 0)
            qWarning("ip %s: %s", qPrintable(argomenti.join(u' ')), qPrintable(detto));
        return esito == 0;
    }
    QString regole()
    {
        return eseguito({QStringLiteral("ip"), QStringLiteral("netns"), QStringLiteral("exec"),
                         ns(QStringLiteral("r")), QStringLiteral("nft"), QStringLiteral("list"),
                         QStringLiteral("ruleset")});
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("miniupnpd"), {QStringLiteral("/usr/sbin")})
                .isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("nft"), {QStringLiteral("/usr/sbin")}).isEmpty())
            QSKIP("miniupnpd or nft is not installed (scripts/setup.sh installs them)");
        if (!ip({QStringLiteral("netns"), QStringLiteral("add"), ns(QStringLiteral("h"))}))
            QSKIP("network namespaces cannot be made here (the test needs root)");
        m_fatti = true;
        const QString h = ns(QStringLiteral("h")), r = ns(QStringLiteral("r")), w = ns(QStringLiteral("w"));
        const QList<QStringList> passi = {
            {"netns", "add", r},
            {"netns", "add", w},
            {"link", "add", "h0", "netns", h, "type", "veth", "peer", "name", "rh", "netns", r},
            {"link", "add", "w0", "netns", w, "type", "veth", "peer", "name", "rw", "netns", r},
            {"-n", h, "link", "set", "lo", "up"},
            {"-n", r, "link", "set", "lo", "up"},
            {"-n", w, "link", "set", "lo", "up"},
            {"-n", h, "addr", "add", "192.168.77.2/24", "dev", "h0"},
            {"-n", h, "link", "set", "h0", "up"},
            {"-n", r, "addr", "add", "192.168.77.1/24", "dev", "rh"},
            {"-n", r, "link", "set", "rh", "up"},
            {"-n", r, "addr", "add", "11.7.7.1/24", "dev", "rw"},
            {"-n", r, "link", "set", "rw", "up"},
            {"-n", w, "addr", "add", "11.7.7.2/24", "dev", "w0"},
            {"-n", w, "link", "set", "w0", "up"},
            {"-n", h, "route", "add", "default", "via", "192.168.77.1"},
        };
        for (const QStringList &p : passi)
            QVERIFY(ip(p));
        QVERIFY(ip({"netns", "exec", r, "sysctl", "-qw", "net.ipv4.ip_forward=1"}));
        // The router's firewall: forwarded traffic goes out from home, comes
        // back when it belongs to a connection, and comes in only through
        // what miniupnpd adds to its chains.
        const QString nft = m_cartella.filePath(QStringLiteral("router.nft"));
        QFile f(nft);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("table inet filter {\n"
                "  chain forward { type filter hook forward priority 0; policy drop;\n"
                "    ct state established,related accept; iifname \"rh\" accept; jump miniupnpd; }\n"
                "  chain miniupnpd { }\n"
                "  chain prerouting { type nat hook prerouting priority -100; policy accept;\n"
                "    jump prerouting_miniupnpd; }\n"
                "  chain postrouting { type nat hook postrouting priority 100; policy accept;\n"
                "    oifname \"rw\" masquerade; jump postrouting_miniupnpd; }\n"
                "  chain prerouting_miniupnpd { }\n"
                "  chain postrouting_miniupnpd { }\n"
                "}\n");
        f.close();
        QVERIFY(ip({"netns", "exec", r, "nft", "-f", nft}));
        const QString conf = m_cartella.filePath(QStringLiteral("miniupnpd.conf"));
        QFile c(conf);
        QVERIFY(c.open(QIODevice::WriteOnly));
        c.write("ext_ifname=rw\nlistening_ip=rh\nport=0\nenable_natpmp=yes\nenable_upnp=yes\n"
                "secure_mode=yes\nsystem_uptime=yes\nuuid=3a6a2f0e-6f6b-4d6e-9a57-2b6e0c3e5d11\n"
                "upnp_table_name=filter\nupnp_nat_table_name=filter\nupnp_forward_chain=miniupnpd\n"
                "upnp_nat_chain=prerouting_miniupnpd\nupnp_nat_postrouting_chain=postrouting_miniupnpd\n"
                "allow 1-65535 192.168.77.0/24 1-65535\ndeny 0-65535 0.0.0.0/0 0-65535\n");
        c.close();
        m_miniupnpd.setProcessChannelMode(QProcess::MergedChannels);
        m_miniupnpd.start(QStringLiteral("ip"), {"netns", "exec", r, "/usr/sbin/miniupnpd", "-f", conf, "-d",
                                                 "-P", m_cartella.filePath(QStringLiteral("miniupnpd.pid"))});
        QVERIFY(m_miniupnpd.waitForStarted());
        QElapsedTimer t;
        t.start();
        while (!m_miniupnpd.readAll().contains("") || t.elapsed() < 300)
            QTest::qWait(1);
        QVERIFY(m_miniupnpd.state() == QProcess::Running);
    }

    void cleanupTestCase()
    {
        if (m_miniupnpd.state() != QProcess::NotRunning) {
            m_miniupnpd.terminate();
            m_miniupnpd.waitForFinished(5000);
        }
        if (m_fatti)
            for (const QString &parte : {QStringLiteral("h"), QStringLiteral("r"), QStringLiteral("w")})
                ip({QStringLiteral("netns"), QStringLiteral("del"), ns(parte)});
    }

    void amicoDaInternet()
    {
        const QString se = QCoreApplication::applicationFilePath();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("BRISCOLA_AUDIO"), QStringLiteral("0"));
        QProcess host;
        host.setProcessEnvironment(env);
        host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        host.start(QStringLiteral("ip"), {"netns", "exec", ns(QStringLiteral("h")), se, "--casa"});
        QVERIFY(host.waitForStarted());
        QString detto;
        QElapsedTimer t;
        t.start();
        while (!detto.contains(u'\n') && host.state() == QProcess::Running && t.elapsed() < 10000) {
            QTest::qWait(1);
            detto += QString::fromUtf8(host.readLine());
        }
        // The lobby shows the router's public address, and the invitation names it.
        const QString porta = QString::number(invito::portaDelGioco());
        QVERIFY2(detto.startsWith(QStringLiteral("PUBLIC 11.7.7.1 "))
                     && detto.contains(QStringLiteral("briscola://11.7.7.1:") + porta),
                 qPrintable(detto));
        // The router forwards the game's port, and only it.
        const QString prima = regole();
        QVERIFY2(prima.contains(QStringLiteral("dport ") + porta)
                     && prima.contains(QStringLiteral("192.168.77.2")),
                 qPrintable(prima));
        QCOMPARE(prima.count(QStringLiteral("dnat")), 1);

        QProcess guest;
        guest.setProcessEnvironment(env);
        guest.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        guest.start(QStringLiteral("ip"),
                    {"netns", "exec", ns(QStringLiteral("w")), se, "--ospite", "11.7.7.1"});
        QVERIFY(guest.waitForStarted());
        QVERIFY(guest.waitForFinished(60000));
        const QString ospite = QString::fromUtf8(guest.readAllStandardOutput()).trimmed();
        QVERIFY(host.waitForFinished(30000));
        detto += QString::fromUtf8(host.readAllStandardOutput());
        QCOMPARE(guest.exitCode(), 0);
        QCOMPARE(host.exitCode(), 0);
        // A whole game: the two sides agree on the points, which make 120.
        const QStringList g = ospite.split(u' ');
        QCOMPARE(g.value(0), QStringLiteral("GUEST"));
        QVERIFY2(detto.contains(QStringLiteral("HOST %1 %2\n").arg(g.value(2), g.value(1))),
                 qPrintable(detto));
        QCOMPARE(g.value(1).toInt() + g.value(2).toInt(), 120);
        QVERIFY(detto.contains(QStringLiteral("CLOSED")));
        // The session ended: the router forwards nothing any more.
        const QString dopo = regole();
        QVERIFY2(!dopo.contains(QStringLiteral("dnat")) && !dopo.contains(QStringLiteral("192.168.77.2")),
                 qPrintable(dopo));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--casa"))
        return casa();
    if (args.value(1) == QLatin1String("--ospite"))
        return ospite(args.value(2));
    TestRouterMiniupnpd test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_router_miniupnpd.moc"
