// SPDX-License-Identifier: GPL-3.0-or-later
// Hosts found on the local network, with a real Avahi daemon: the test makes
// a network namespace of its own with one link, starts a D-Bus system bus
// and avahi-daemon in it, and runs a copy of itself there (--vicini) with a
// host lobby and a join lobby side by side. The join lobby lists the host
// that announced itself, marked as found; choosing it joins it; the list
// file never gets it; and once the host's lobby has closed, it is no longer
// listed. Skipped where namespaces cannot be made (not root) or the daemons
// are missing.

#include "lobby/lan/Invito.h"
#include "lobby/lan/screens/ComboSemplice.h"
#include "lobby/lan/screens/frmclient.h"
#include "lobby/lan/screens/frmserver.h"
#include "link/tcp/TrasportoLan.h"
#include "opponents/Sessione.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace orvento;

namespace {

bool attendi(const std::function<bool()> &condizione, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!condizione() && t.elapsed() < ms)
        QTest::qWait(1);
    return condizione();
}

QStringList voci(const frmclient &c)
{
    QStringList v;
    for (int i = 0; i < c.txtserver->count(); ++i)
        v += c.txtserver->item(i);
    return v;
}

// Inside the namespace: both lobbies, and what the join lobby lists.
int vicini(const QString &lista)
{
    const QString trovato = QStringLiteral("Anna at 10.77.0.1 (found)");
    QWidget palco;
    palco.resize(800, 600);
    palco.show();
    auto host = std::make_shared<Sessione>(Ruolo::Ospitante, QStringLiteral("Anna"), new TrasportoLan);
    QPointer<frmserver> lobby = new frmserver(&palco, host);
    lobby->show();
    auto guest = std::make_shared<Sessione>(Ruolo::Ospite, QStringLiteral("Bruno"), new TrasportoLan);
    auto *c = new frmclient(&palco, guest);
    c->percorsoLista = lista;
    c->show();
    if (!attendi([&] { return voci(*c).contains(trovato); }, 8000)) {
        std::printf("NOTFOUND %s\n", qPrintable(voci(*c).join(u'|')));
        return 2;
    }
    if (lobby->nomeAnnunciato() != QLatin1String("Anna")) {
        std::printf("NAME %s\n", qPrintable(lobby->nomeAnnunciato()));
        return 2;
    }
    // Choosing it joins it.
    c->txtserver->setListIndex(int(voci(*c).indexOf(trovato)));
    if (c->indirizzoScelto() != QLatin1String("10.77.0.1")) {
        std::printf("CHOSEN %s\n", qPrintable(c->indirizzoScelto()));
        return 2;
    }
    c->cmdconnect->click();
    if (!attendi([&] { return lobby->txtOutPut->text().contains(QStringLiteral("with Bruno")); }, 8000)) {
        std::printf("NOJOIN %s\n", qPrintable(lobby->txtOutPut->text()));
        return 2;
    }
    // The host's lobby closes: the announcement is withdrawn.
    lobby->close();
    if (!attendi([&] { return !voci(*c).contains(trovato); }, 8000)) {
        std::printf("STILL %s\n", qPrintable(voci(*c).join(u'|')));
        return 2;
    }
    std::printf("OK\n");
    std::fflush(stdout);
    guest->termina();
    host->termina();
    return 0;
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

class TestViciniAvahi : public QObject {
    Q_OBJECT

    QString m_ns = QStringLiteral("brsav%1").arg(QCoreApplication::applicationPid());
    QTemporaryDir m_cartella;
    QProcess m_dbus, m_avahi;
    bool m_fatto = false;

    bool ip(const QStringList &argomenti)
    {
        int esito = 0;
        const QString detto = eseguito(QStringList{QStringLiteral("ip")} + argomenti, &esito);
        if (esito != 0)
            qWarning("ip %s: %s", qPrintable(argomenti.join(u' ')), qPrintable(detto));
        return esito == 0;
    }
    void scrivi(const QString &nome, const QByteArray &testo)
    {
        QFile f(m_cartella.filePath(nome));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }
    QString bus() const { return QStringLiteral("unix:path=") + m_cartella.filePath(QStringLiteral("bus")); }

private slots:
    void initTestCase()
    {
        for (const char *programma : {"avahi-daemon", "dbus-daemon"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(programma),
                                               {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")})
                    .isEmpty())
                QSKIP("avahi-daemon or dbus-daemon is not installed (scripts/setup.sh installs them)");
        if (!ip({QStringLiteral("netns"), QStringLiteral("add"), m_ns}))
            QSKIP("network namespaces cannot be made here (the test needs root)");
        m_fatto = true;
        // One link with both ends in the namespace: multicast for mDNS.
        const QList<QStringList> passi = {
            {"-n", m_ns, "link", "set", "lo", "up"},
            {"link", "add", "d0", "netns", m_ns, "type", "veth", "peer", "name", "d1", "netns", m_ns},
            {"-n", m_ns, "addr", "add", "10.77.0.1/24", "dev", "d0"},
            {"-n", m_ns, "link", "set", "d0", "up"},
            {"-n", m_ns, "link", "set", "d1", "up"},
        };
        for (const QStringList &p : passi)
            QVERIFY(ip(p));
        // A system bus of the test's own, which lets the daemon take its name.
        scrivi(QStringLiteral("bus.conf"),
               "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>system</type><listen>"
                   + bus().toUtf8()
                   + "</listen><auth>EXTERNAL</auth>\n"
                     "<policy context=\"default\"><allow user=\"*\"/><allow own=\"*\"/>"
                     "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/></policy></busconfig>\n");
        scrivi(QStringLiteral("avahi.conf"),
               "[server]\nuse-ipv4=yes\nuse-ipv6=no\nallow-interfaces=d0\nenable-dbus=yes\n"
               "[publish]\npublish-hinfo=no\npublish-workstation=no\n");
        m_dbus.setProcessChannelMode(QProcess::MergedChannels);
        m_dbus.start(QStringLiteral("ip"),
                     {"netns", "exec", m_ns, "dbus-daemon", "--config-file",
                      m_cartella.filePath(QStringLiteral("bus.conf")), "--nofork", "--print-address"});
        QVERIFY(m_dbus.waitForStarted());
        QVERIFY(attendi([&] { return m_dbus.canReadLine(); }, 5000));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus());
        m_avahi.setProcessEnvironment(env);
        m_avahi.setProcessChannelMode(QProcess::MergedChannels);
        // The daemon keeps its pid file and socket in /run/avahi-daemon: a
        // folder of its own there (`ip netns exec` gives it its own mounts),
        // so a daemon of the system or of another run is never in the way.
        m_avahi.start(QStringLiteral("ip"),
                      {"netns", "exec", m_ns, "sh", "-c",
                       "mkdir -p /run/avahi-daemon && mount -t tmpfs none /run/avahi-daemon && "
                       "exec avahi-daemon -f \"$0\" --no-drop-root --no-chroot --no-rlimits --no-proc-title",
                       m_cartella.filePath(QStringLiteral("avahi.conf"))});
        QVERIFY(m_avahi.waitForStarted());
        QString detto;
        QVERIFY2(attendi(
                     [&] {
                         detto += QString::fromUtf8(m_avahi.readAll());
                         return detto.contains(QStringLiteral("Server startup complete"));
                     },
                     10000),
                 qPrintable(detto));
    }

    void cleanupTestCase()
    {
        for (QProcess *p : {&m_avahi, &m_dbus})
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                p->waitForFinished(5000);
            }
        if (m_fatto)
            ip({QStringLiteral("netns"), QStringLiteral("del"), m_ns});
    }

    void trovatoEPerso()
    {
        const QString lista = m_cartella.filePath(QStringLiteral("server.ini"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess copia;
        copia.setProcessEnvironment(env);
        copia.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copia.start(QStringLiteral("ip"),
                    {"netns", "exec", m_ns, QCoreApplication::applicationFilePath(), "--vicini", lista});
        QVERIFY(copia.waitForFinished(40000));
        QCOMPARE(QString::fromUtf8(copia.readAllStandardOutput()).trimmed(), QStringLiteral("OK"));
        QCOMPARE(copia.exitCode(), 0);
        // Found hosts are not written into the list.
        QFile f(lista);
        QVERIFY(!f.exists() || (f.open(QIODevice::ReadOnly) && !f.readAll().contains("10.77.0.1")));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("--vicini"))
        return vicini(app.arguments().value(2));
    TestViciniAvahi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_vicini_avahi.moc"
