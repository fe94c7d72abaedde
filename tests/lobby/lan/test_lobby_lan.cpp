// SPDX-License-Identifier: GPL-3.0-or-later
// The two LAN lobbies, each against a scripted peer on the loopback that
// speaks the wire the way another copy of the program does.

#include "base/Orologio.h"
#include "support/Rete.h"
#include "support/TestoRisultati.h"
#include "link/screens/FinestraRete.h"
#include "link/Rete.h"
#include "link/tcp/TrasportoLan.h"
#include "lobby/lan/screens/ComboSemplice.h"
#include "lobby/lan/ListaServer.h"
#include "lobby/lan/screens/frmclient.h"
#include "lobby/lan/screens/frmserver.h"
#include "opponents/Sessione.h"
#include "support/NonFile.h"

#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QCoro/QCoroTask>
#include <memory>

using namespace orvento;

namespace {

using prova::portaLibera;

template<typename T>
T aspetta(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

void scegli(ComboSemplice *combo, int riga)
{
    QListWidget *lista = combo->lista();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(lista->item(riga)).center());
}

// What a raw socket has received once it holds n bytes (bounded wait).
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

// Waits real milliseconds with the event loop running, to the millisecond.
void attendiMs(int ms)
{
    QEventLoop ciclo;
    QTimer::singleShot(ms, Qt::PreciseTimer, &ciclo, &QEventLoop::quit);
    ciclo.exec();
}

// Writes far more than any message holds, in blocks, until the socket ends.
void inonda(QTcpSocket &s)
{
    const QByteArray blocco(64 * 1024, 'x');
    auto scrivi = [&s, blocco] {
        while (s.state() == QAbstractSocket::ConnectedState && s.bytesToWrite() < 4 * blocco.size())
            if (s.write(blocco) != blocco.size())
                return;
    };
    QObject::connect(&s, &QTcpSocket::bytesWritten, &s, scrivi);
    scrivi();
}

// How a peer's link can end before Play.
enum class Fine { Uscito, Disconnect, Inondazione };

QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestLobbyLan : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> m_principale;
    QString m_ruolo;
    QTemporaryDir m_dir;
    quint16 m_porta = 0;
    std::shared_ptr<Sessione> m_sessione;

    // The peer: a second transport on the same port as the lobby's.
    void preparaPari(TrasportoLan &pari)
    {
        pari.setPorta(m_porta);
        pari.setIndirizzoAscolto(QHostAddress::LocalHost);
    }

    // A session as the choice screen makes it, its TCP link on the loopback.
    std::shared_ptr<Sessione> sessione(Ruolo ruolo, const QString &nome)
    {
        auto *lan = new TrasportoLan;
        preparaPari(*lan);
        m_sessione = std::make_shared<Sessione>(ruolo, nome, lan);
        return m_sessione;
    }
    frmserver *nuovoHost(const QString &nome)
    {
        auto *s = new frmserver(m_principale.get(), sessione(Ruolo::Ospitante, nome));
        s->gioca = [this] { m_ruolo = QStringLiteral("server"); };
        return s;
    }
    frmclient *nuovoOspite(const QString &nome)
    {
        auto *c = new frmclient(m_principale.get(), sessione(Ruolo::Ospite, nome));
        c->gioca = [this] { m_ruolo = QStringLiteral("client"); };
        return c;
    }

private slots:
    void initTestCase()
    {
        Orologio::setVelocita(20.0);
        m_principale = std::make_unique<QWidget>();
        m_principale->resize(800, 600);
        m_principale->show();
    }

    void init()
    {
        m_ruolo.clear();
        m_porta = portaLibera();
    }

    void cleanup()
    {
        if (m_sessione)
            m_sessione->termina();
        m_sessione.reset();
    }

    void ospiteConnessoEPlay()
    {
        QPointer<frmserver> s = nuovoHost(QStringLiteral("Oste <i>"));
        QCOMPARE(s->txtOutPut->text(), QStringLiteral("No player is still connected on the network."));
        s->show();
        // Centred on the design area the screens live in.
        const QSize fuori = m_principale->size();
        QCOMPARE(s->geometry(), QRect((fuori.width() - 407) / 2, (fuori.height() - 159) / 2, 407, 159));
        QVERIFY(!s->cmdPlay->isVisible());

        TrasportoLan ospite;
        preparaPari(ospite);
        QCOMPARE(aspetta(prova::connetti(ospite, QStringLiteral("127.0.0.1"))), risultato::CONNESSO);
        QCOMPARE(aspetta(prova::invia(ospite, QStringLiteral("Gina"))), QStringLiteral("Gina"));
        QCOMPARE(aspetta(prova::ricevi(ospite, -1)), QStringLiteral("Oste <i>"));
        QTRY_VERIFY(s->cmdPlay->isVisible());
        QCOMPARE(s->txtOutPut->text(),
                 QStringLiteral("Connecting ...\nwith Gina\nClick 'Play' button to continue."));
        QCOMPARE(s->txtOutPut->textFormat(), Qt::PlainText);
        QCOMPARE(m_sessione->NomeClient, QStringLiteral("Gina"));
        QVERIFY(m_ruolo.isEmpty());

        auto play = prova::ricevi(ospite, -1);
        QTest::mouseClick(s->cmdPlay, Qt::LeftButton);
        QCOMPARE(aspetta(std::move(play)), QStringLiteral("Play"));
        QTRY_COMPARE(m_ruolo, QStringLiteral("server"));
        QTRY_VERIFY(!s);
    }

    // The guest connects only to a computer picked from the list, sends its
    // name, takes the host's, and opens its table when "Play" arrives.
    void connessioneDallaListaEPlay()
    {
        const QString p = m_dir.filePath(QStringLiteral("connetti.ini"));
        QVERIFY(listaserver::riscrivi(
            p, {listaserver::record(u"127.0.0.1"), listaserver::record(u"  altro-pc")}));
        QPointer<frmclient> c = nuovoOspite(QStringLiteral("Gina"));
        c->percorsoLista = p;
        c->show();
        QCOMPARE(c->txtserver->count(), 2);
        QCOMPARE(c->txtserver->item(1), QStringLiteral("altro-pc"));
        QCOMPARE(c->txtoutput->text(), QStringLiteral("No data available"));

        QVERIFY(!c->cmdconnect->isEnabled());
        scegli(c->txtserver, 1);
        QVERIFY(c->cmdconnect->isEnabled());
        QCOMPARE(c->txtserver->text(), QStringLiteral("altro-pc"));
        QTest::keyClick(c->txtserver->riga(), Qt::Key_X);
        QVERIFY(!c->cmdconnect->isEnabled());
        QCOMPARE(c->txtserver->listIndex(), -1);
        scegli(c->txtserver, 0);
        QVERIFY(c->cmdconnect->isEnabled());
        c->txtserver->riga()->clear();
        QVERIFY(!c->cmdconnect->isEnabled());
        scegli(c->txtserver, 0);
        QCOMPARE(c->txtserver->text(), QStringLiteral("127.0.0.1"));

        TrasportoLan host;
        preparaPari(host);
        auto ascolto = prova::ascolta(host, -1);
        QTest::mouseClick(c->cmdconnect, Qt::LeftButton);
        QCOMPARE(aspetta(std::move(ascolto)), risultato::CONNESSO);
        QCOMPARE(aspetta(prova::ricevi(host, -1)), QStringLiteral("Gina"));
        QCOMPARE(aspetta(prova::invia(host, QStringLiteral("Oste"))), QStringLiteral("Oste"));
        QTRY_COMPARE(c->txtoutput->text(), QStringLiteral("Connecting ...\nwith Oste\nWait please ..."));
        QCOMPARE(m_sessione->NomeServer, QStringLiteral("Oste"));
        QVERIFY(m_ruolo.isEmpty());

        QCOMPARE(aspetta(prova::invia(host, QStringLiteral("Play"))), QStringLiteral("Play"));
        QTRY_COMPARE(m_ruolo, QStringLiteral("client"));
        QTRY_VERIFY(!c);
    }

    void aggiungiERimuoviComputer()
    {
        const QString p = m_dir.filePath(QStringLiteral("modifica.ini"));
        QVERIFY(!QFile::exists(p));
        frmclient c(m_principale.get(), sessione(Ruolo::Ospite, QStringLiteral("Gina")));
        c.percorsoLista = p;
        c.show();
        QCOMPARE(c.txtserver->count(), 0);
        QVERIFY(QFile::exists(p));

        QString risposta = QStringLiteral("  nuovo-pc ");
        c.chiediComputer = [&risposta](QWidget *) { return risposta; };
        QTest::mouseClick(c.cmdBrowse, Qt::LeftButton);
        risposta = QStringLiteral("  "); // nothing typed: nothing added
        QTest::mouseClick(c.cmdBrowse, Qt::LeftButton);
        risposta.clear(); // cancelled
        QTest::mouseClick(c.cmdBrowse, Qt::LeftButton);
        QCOMPARE(c.txtserver->count(), 1);
        QCOMPARE(c.txtserver->item(0), QStringLiteral("nuovo-pc"));
        QCOMPARE(contenuto(p), listaserver::record(u"  nuovo-pc "));

        QTest::keyClick(c.txtserver->riga(), Qt::Key_X); // typing leaves no entry picked
        QCOMPARE(c.txtserver->listIndex(), -1);
        QTest::mouseClick(c.cmdDel, Qt::LeftButton); // nothing selected
        QCOMPARE(c.txtserver->count(), 1);
        scegli(c.txtserver, 0);
        QTest::mouseClick(c.cmdDel, Qt::LeftButton);
        QCOMPARE(c.txtserver->count(), 0);
        QCOMPARE(contenuto(p), QByteArray());
        QVERIFY(!c.cmdconnect->isEnabled());
    }

    // A computer just added is the picked one, ready for Connect; a name
    // already in the list picks that entry and is not listed twice.
    void aggiuntoEScelto_data()
    {
        QTest::addColumn<QStringList>("prima");
        QTest::addColumn<int>("sceltoPrima"); // -1: nothing picked before adding
        QTest::addColumn<QString>("risposta");
        QTest::addColumn<QStringList>("dopo");
        QTest::addColumn<int>("scelto");

        const QStringList due{QStringLiteral("pc-a"), QStringLiteral("pc-b")};
        QTest::newRow("first in an empty list")
            << QStringList() << -1 << QStringLiteral(" pc-a ") << QStringList{QStringLiteral("pc-a")} << 0;
        QTest::newRow("new after others")
            << due << -1 << QStringLiteral("pc-c") << (due + QStringList{QStringLiteral("pc-c")}) << 2;
        QTest::newRow("new while another is picked")
            << due << 0 << QStringLiteral("pc-c") << (due + QStringList{QStringLiteral("pc-c")}) << 2;
        QTest::newRow("already listed") << due << -1 << QStringLiteral("pc-b") << due << 1;
        QTest::newRow("already listed, other case and blanks")
            << due << 0 << QStringLiteral("  PC-B") << due << 1;
        // The entry is the current one but the edit line was emptied, so
        // Connect is off: adding it again must turn Connect back on.
        QTest::newRow("already listed and current") << due << 1 << QStringLiteral("pc-b") << due << 1;
    }
    void aggiuntoEScelto()
    {
        QFETCH(QStringList, prima);
        QFETCH(int, sceltoPrima);
        QFETCH(QString, risposta);
        QFETCH(QStringList, dopo);
        QFETCH(int, scelto);
        auto records = [](const QStringList &nomi) {
            QList<QByteArray> r;
            for (const QString &n : nomi)
                r.append(listaserver::record(n));
            return r;
        };
        const QString p = m_dir.filePath(QStringLiteral("scelto-%1.ini").arg(QTest::currentDataTag()));
        QVERIFY(listaserver::riscrivi(p, records(prima)));
        frmclient c(m_principale.get(), sessione(Ruolo::Ospite, QStringLiteral("Gina")));
        c.percorsoLista = p;
        c.chiediComputer = [risposta](QWidget *) { return risposta; };
        c.show();
        if (sceltoPrima >= 0) {
            scegli(c.txtserver, sceltoPrima);
            c.txtserver->riga()->clear();
            QVERIFY(!c.cmdconnect->isEnabled());
        }

        QTest::mouseClick(c.cmdBrowse, Qt::LeftButton);
        QStringList mostrati;
        for (int i = 0; i < c.txtserver->count(); ++i)
            mostrati.append(c.txtserver->item(i));
        QCOMPARE(mostrati, dopo);
        QCOMPARE(c.txtserver->listIndex(), scelto);
        QCOMPARE(c.txtserver->lista()->currentRow(), scelto);
        QCOMPARE(c.txtserver->text(), dopo.at(scelto));
        QVERIFY(c.cmdconnect->isEnabled());
        QCOMPARE(c.ListaServer().size(), dopo.size());
        QCOMPARE(listaserver::records(contenuto(p)).size(), dopo.size());
        QVERIFY(!c.findChild<QMessageBox *>());
    }

    // A list file that is no plain file: the screen opens at once with an
    // empty list and one message naming the file, which is left as it was.
    void listaNonFile_data() { prova::righeNonFile(); }
    void listaNonFile()
    {
        QFETCH(QString, tipo);
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("server.ini"));
        QVERIFY(prova::creaNonFile(tipo, p));
        const QByteArray prima = prova::impronta(p);
        frmclient c(m_principale.get(), sessione(Ruolo::Ospite, QStringLiteral("Gina")));
        c.percorsoLista = p;
        c.show();
        QCOMPARE(c.txtserver->count(), 0);
        const QList<QMessageBox *> box = c.findChildren<QMessageBox *>();
        QCOMPARE(box.size(), 1);
        QVERIFY2(box.first()->text().contains(p), qPrintable(box.first()->text()));
        QCOMPARE(prova::impronta(p), prima);
    }

    // An installed copy with no folder of the user's (HOME unset): changes
    // are kept for the session and said once, not at each change; nothing
    // is written anywhere.
    void listaSoloInMemoria()
    {
        QTemporaryDir base;
        const QString bin = base.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin) && QDir().mkpath(base.filePath(QStringLiteral("share/briscola"))));
        const QByteArray casa = qgetenv("HOME");
        const bool casaImpostata = qEnvironmentVariableIsSet("HOME");
        const QByteArray xdg = qgetenv("XDG_DATA_HOME");
        const bool xdgImpostata = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qunsetenv("HOME");
        qunsetenv("XDG_DATA_HOME");
        auto rimetti = qScopeGuard([&] {
            if (casaImpostata)
                qputenv("HOME", casa);
            if (xdgImpostata)
                qputenv("XDG_DATA_HOME", xdg);
        });
        frmclient c(m_principale.get(), sessione(Ruolo::Ospite, QStringLiteral("Gina")));
        c.percorsoLista = QDir(bin).filePath(QStringLiteral("server.ini"));
        c.show();
        for (const QString &nome : {QStringLiteral("pc-a"), QStringLiteral("pc-b")}) {
            c.chiediComputer = [nome](QWidget *) { return nome; };
            QTest::mouseClick(c.cmdBrowse, Qt::LeftButton);
        }
        scegli(c.txtserver, 0);
        QTest::mouseClick(c.cmdDel, Qt::LeftButton);
        QCOMPARE(c.ListaServer(), QList<QByteArray>{listaserver::record(u"pc-b")});
        const QList<QMessageBox *> box = c.findChildren<QMessageBox *>();
        QCOMPARE(box.size(), 1);
        QVERIFY2(box.first()->text().contains(QStringLiteral("no folder of yours")),
                 qPrintable(box.first()->text()));
        QCOMPARE(QDir(bin).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // The list keeps at most 40 computers: the 41st is refused with a word
    // to the user, and the file stays as it was.
    void listaPiena()
    {
        const QString p = m_dir.filePath(QStringLiteral("piena.ini"));
        QList<QByteArray> quaranta;
        for (int i = 1; i <= 40; ++i)
            quaranta.append(listaserver::record(QStringLiteral("pc%1").arg(i)));
        QVERIFY(listaserver::riscrivi(p, quaranta));
        frmclient c(m_principale.get(), sessione(Ruolo::Ospite, QStringLiteral("Gina")));
        c.percorsoLista = p;
        c.chiediComputer = [](QWidget *) { return QStringLiteral("uno-di-troppo"); };
        c.show();
        QTest::mouseClick(c.cmdBrowse, Qt::LeftButton);
        QCOMPARE(c.txtserver->count(), 40);
        QCOMPARE(contenuto(p).size(), 40 * 260);
        QVERIFY(c.findChild<QMessageBox *>());
    }

    // A list that cannot be written (its folder is a plain file here): each
    // change is said once in a message box and still made in the list, which
    // keeps it for the rest of the run.
    void listaNonScrivibile()
    {
        QTemporaryFile nonCartella;
        QVERIFY(nonCartella.open());
        frmclient c(m_principale.get(), sessione(Ruolo::Ospite, QStringLiteral("Gina")));
        c.percorsoLista = nonCartella.fileName() + QStringLiteral("/server.ini");
        c.show();
        QCOMPARE(c.txtserver->count(), 0);
        auto avviso = [&c]() -> QString {
            const QList<QMessageBox *> box = c.findChildren<QMessageBox *>();
            if (box.size() != 1)
                return QStringLiteral("%1 message boxes").arg(box.size());
            const QString testo = box.first()->text();
            delete box.first();
            return testo;
        };
        for (const QString &nome : {QStringLiteral("pc-a"), QStringLiteral("pc-b")}) {
            c.chiediComputer = [nome](QWidget *) { return nome; };
            QTest::mouseClick(c.cmdBrowse, Qt::LeftButton);
            QVERIFY(avviso().startsWith(QStringLiteral("Cannot write the list of computers")));
        }
        QCOMPARE(c.txtserver->count(), 2);
        QCOMPARE(c.ListaServer(),
                 (QList<QByteArray>{listaserver::record(u"pc-a"), listaserver::record(u"pc-b")}));
        scegli(c.txtserver, 0);
        QTest::mouseClick(c.cmdDel, Qt::LeftButton);
        QVERIFY(avviso().startsWith(QStringLiteral("Cannot write the list of computers")));
        QCOMPARE(c.txtserver->count(), 1);
        QCOMPARE(c.txtserver->item(0), QStringLiteral("pc-b"));
        QCOMPARE(c.ListaServer(), QList<QByteArray>{listaserver::record(u"pc-b")});
    }

    void portaOccupata()
    {
        QTcpServer occupante;
        QVERIFY(occupante.listen(QHostAddress::LocalHost, m_porta));
        QPointer<frmserver> s = nuovoHost(QStringLiteral("Oste"));
        s->show();
        QTRY_VERIFY(s->txtOutPut->text().startsWith(QStringLiteral("Cannot wait for players on port")));
        auto *avviso = s->findChild<QMessageBox *>();
        QVERIFY(avviso);
        QVERIFY(avviso->text().contains(QStringLiteral("close it and try again")));
        QVERIFY(!s->cmdPlay->isVisible());
        // Read and dismissed: the lobby goes, so choosing the entry again
        // opens a new one.
        avviso->accept();
        QTRY_VERIFY(!s);
    }

    // Quitting while the host waits: the screen goes first, then the link
    // stops; the wait ends without touching the screen and the port is free.
    void chiusuraDuranteLAttesa()
    {
        const quint16 porta = m_porta;
        auto *s = nuovoHost(QStringLiteral("Oste"));
        s->show();
        QTcpServer prova;
        QVERIFY(!prova.listen(QHostAddress::LocalHost, porta)); // the lobby listens
        delete s;
        m_sessione->termina();
        QTest::qWait(20);
        QVERIFY(prova.listen(QHostAddress::LocalHost, porta));
    }

    // A guest that leaves before Play, or floods the line, is said once; the
    // lobby listens again and the next guest gets to Play.
    void secondoOspiteDopoIlPrimo_data()
    {
        QTest::addColumn<Fine>("fine");
        QTest::newRow("uscito") << Fine::Uscito;
        QTest::newRow("inondazione") << Fine::Inondazione;
    }
    void secondoOspiteDopoIlPrimo()
    {
        QFETCH(Fine, fine);
        QPointer<frmserver> s = nuovoHost(QStringLiteral("Oste"));
        s->show();
        if (fine == Fine::Uscito) {
            TrasportoLan primo;
            preparaPari(primo);
            QCOMPARE(aspetta(prova::connetti(primo, QStringLiteral("127.0.0.1"))), risultato::CONNESSO);
            QCOMPARE(aspetta(prova::invia(primo, QStringLiteral("Gina"))), QStringLiteral("Gina"));
            QCOMPARE(aspetta(prova::ricevi(primo, -1)), QStringLiteral("Oste"));
            QTRY_VERIFY(s->cmdPlay->isVisible());
        } else { // the first guest goes before Play
            QTcpSocket primo;
            primo.connectToHost(QHostAddress::LocalHost, m_porta);
            QVERIFY(primo.waitForConnected(5000));
            primo.write("Gina");
            QCOMPARE(leggiAlmeno(primo, 8), QByteArray("GinaOste"));
            primo.write("Oste");
            QTRY_VERIFY(s->cmdPlay->isVisible());
            inonda(primo);
            QTRY_VERIFY_WITH_TIMEOUT(primo.state() != QAbstractSocket::ConnectedState, 20000);
        }
        QTRY_VERIFY(!s->cmdPlay->isVisible());
        QVERIFY(s->txtOutPut->text().startsWith(QStringLiteral("The connection was lost.")));

        TrasportoLan secondo;
        preparaPari(secondo);
        QCOMPARE(aspetta(prova::connetti(secondo, QStringLiteral("127.0.0.1"))), risultato::CONNESSO);
        QCOMPARE(aspetta(prova::invia(secondo, QStringLiteral("Ugo"))), QStringLiteral("Ugo"));
        QCOMPARE(aspetta(prova::ricevi(secondo, -1)), QStringLiteral("Oste"));
        QTRY_VERIFY(s->cmdPlay->isVisible());
        QCOMPARE(m_sessione->NomeClient, QStringLiteral("Ugo"));
        auto play = prova::ricevi(secondo, -1);
        QTest::mouseClick(s->cmdPlay, Qt::LeftButton);
        QCOMPARE(aspetta(std::move(play)), QStringLiteral("Play"));
        QTRY_COMPARE(m_ruolo, QStringLiteral("server"));
    }

    // A guest whose echo of the host's name is not that name leaves like
    // one that closed: said once, its connection dropped, and the lobby
    // listens again for the next guest, who gets to Play.
    void ecoSbagliato_data()
    {
        QTest::addColumn<QString>("come");
        QTest::newRow("other bytes, same length") << QStringLiteral("altri");
        QTest::newRow("one byte at a time") << QStringLiteral("lento");
        QTest::newRow("65535-byte name in two reads") << QStringLiteral("enorme");
        QTest::newRow("no echo") << QStringLiteral("muto");
    }
    void ecoSbagliato()
    {
        QFETCH(QString, come);
        QPointer<frmserver> s = nuovoHost(QStringLiteral("Oste"));
        s->show();
        QTcpSocket primo;
        primo.connectToHost(QHostAddress::LocalHost, m_porta);
        QVERIFY(primo.waitForConnected(5000));
        if (come == QLatin1String("altri")) {
            primo.write("Gina");
            QCOMPARE(leggiAlmeno(primo, 8), QByteArray("GinaOste"));
            primo.write("Ostf");
        } else if (come == QLatin1String("muto")) {
            primo.write("Gina");
            QCOMPARE(leggiAlmeno(primo, 8), QByteArray("GinaOste")); // and nothing back
        } else if (come == QLatin1String("lento")) {
            // The name, then the echo of whatever came back, a byte at a time.
            QByteArray tornati;
            for (const char c : QByteArray("Gina")) {
                primo.write(&c, 1);
                attendiMs(150);
                tornati += primo.readAll();
            }
            QCOMPARE(tornati, QByteArray("GOste"));
            for (const char c : QByteArray("Oste")) {
                primo.write(&c, 1);
                attendiMs(150);
            }
        } else {
            const QByteArray nome(65535, 'n');
            primo.write(nome.first(30000));
            // The echo of what the host took for the name, then its own name.
            QVERIFY(leggiAlmeno(primo, 30000 + 4).endsWith("Oste"));
            primo.write(nome.sliced(30000));
        }
        QTRY_COMPARE(s->txtOutPut->text(), QStringLiteral("The connection was lost.\n"
                                                          "No player is still connected on the network."));
        QVERIFY(!s->cmdPlay->isVisible());
        QTRY_VERIFY(primo.state() == QAbstractSocket::UnconnectedState);
        // Said once: the dropped guest's end brings no second notice.
        QTest::qWait(100);
        QCOMPARE(s->txtOutPut->text(), QStringLiteral("The connection was lost.\n"
                                                      "No player is still connected on the network."));

        TrasportoLan secondo;
        preparaPari(secondo);
        QCOMPARE(aspetta(prova::connetti(secondo, QStringLiteral("127.0.0.1"))), risultato::CONNESSO);
        QCOMPARE(aspetta(prova::invia(secondo, QStringLiteral("Ugo"))), QStringLiteral("Ugo"));
        QCOMPARE(aspetta(prova::ricevi(secondo, -1)), QStringLiteral("Oste"));
        QTRY_VERIFY(s->cmdPlay->isVisible());
        QCOMPARE(m_sessione->NomeClient, QStringLiteral("Ugo"));
        auto play = prova::ricevi(secondo, -1);
        QTest::mouseClick(s->cmdPlay, Qt::LeftButton);
        QCOMPARE(aspetta(std::move(play)), QStringLiteral("Play"));
        QTRY_COMPARE(m_ruolo, QStringLiteral("server"));
    }

    // Names are only names: a guest or a host called "break" (the link's
    // old word for a failure) plays like any other.
    void nomeBreak()
    {
        QPointer<frmserver> s = nuovoHost(QStringLiteral("break"));
        s->show();
        TrasportoLan ospite;
        preparaPari(ospite);
        QCOMPARE(aspetta(prova::connetti(ospite, QStringLiteral("127.0.0.1"))), risultato::CONNESSO);
        QCOMPARE(aspetta(prova::invia(ospite, QStringLiteral("break"))), QStringLiteral("break"));
        const Risposta host = aspetta(ospite.ricevi(Scadenza(-1)));
        QVERIFY(host.ok());
        QCOMPARE(host.testo, QStringLiteral("break"));
        QTRY_VERIFY(s->cmdPlay->isVisible());
        QCOMPARE(m_sessione->NomeClient, QStringLiteral("break"));
        delete s;
        cleanup();

        QPointer<frmclient> c = nuovoOspite(QStringLiteral("Gina"));
        c->percorsoLista = m_dir.filePath(QStringLiteral("break.ini"));
        QVERIFY(listaserver::riscrivi(c->percorsoLista, {listaserver::record(u"127.0.0.1")}));
        c->show();
        scegli(c->txtserver, 0);
        TrasportoLan h;
        preparaPari(h);
        auto ascolto = prova::ascolta(h, -1);
        QTest::mouseClick(c->cmdconnect, Qt::LeftButton);
        QCOMPARE(aspetta(std::move(ascolto)), risultato::CONNESSO);
        QCOMPARE(aspetta(prova::ricevi(h, -1)), QStringLiteral("Gina"));
        QVERIFY(aspetta(h.invia(QStringLiteral("break"), Scadenza(-1))).ok());
        QTRY_COMPARE(c->txtoutput->text(), QStringLiteral("Connecting ...\nwith break\nWait please ..."));
        QVERIFY(aspetta(h.invia(QStringLiteral("Play"), Scadenza(-1))).ok());
        QTRY_COMPARE(m_ruolo, QStringLiteral("client"));
    }

    // The link ending before Play (the host leaves, Disconnect in the link
    // window, a host that floods the line) is said in a message box; Connect
    // works again afterwards.
    void hostAndatoPrimaDelPlay_data()
    {
        QTest::addColumn<Fine>("fine");
        QTest::newRow("host uscito") << Fine::Uscito;
        QTest::newRow("disconnect") << Fine::Disconnect;
        QTest::newRow("inondazione") << Fine::Inondazione;
    }
    void hostAndatoPrimaDelPlay()
    {
        QFETCH(Fine, fine);
        QPointer<frmclient> c = nuovoOspite(QStringLiteral("Gina"));
        c->percorsoLista = m_dir.filePath(QStringLiteral("via.ini"));
        QVERIFY(listaserver::riscrivi(c->percorsoLista, {listaserver::record(u"127.0.0.1")}));
        FinestraRete::setRete(m_sessione->rete());
        FinestraRete::istanza().mostraMinimizzata();
        c->show();
        scegli(c->txtserver, 0);
        {
            QTcpServer h;
            QVERIFY(h.listen(QHostAddress::LocalHost, m_porta));
            QTest::mouseClick(c->cmdconnect, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(h.hasPendingConnections(), 10000);
            std::unique_ptr<QTcpSocket> pari(h.nextPendingConnection());
            QCOMPARE(leggiAlmeno(*pari, 4), QByteArray("Gina"));
            pari->write("GinaOste"); // the echo, and the host's name behind it
            QCOMPARE(leggiAlmeno(*pari, 4), QByteArray("Oste"));
            QTRY_VERIFY(c->txtoutput->text().endsWith(QStringLiteral("Wait please ...")));
            if (fine == Fine::Disconnect) {
                QTest::mouseClick(FinestraRete::istanza().Command1, Qt::LeftButton);
            } else if (fine == Fine::Inondazione) {
                inonda(*pari);
                QTRY_VERIFY_WITH_TIMEOUT(pari->state() != QAbstractSocket::ConnectedState, 20000);
            }
        } // the host goes
        QTRY_VERIFY(c->findChild<QMessageBox *>());
        QCOMPARE(c->findChildren<QMessageBox *>().size(), 1);
        QVERIFY(c->txtoutput->text().endsWith(QStringLiteral("The connection was lost.")));
        c->findChild<QMessageBox *>()->accept();

        TrasportoLan h;
        preparaPari(h);
        auto ascolto = prova::ascolta(h, -1);
        QTest::mouseClick(c->cmdconnect, Qt::LeftButton);
        QCOMPARE(aspetta(std::move(ascolto)), risultato::CONNESSO);
        QCOMPARE(aspetta(prova::ricevi(h, -1)), QStringLiteral("Gina"));
        QCOMPARE(aspetta(prova::invia(h, QStringLiteral("Oste"))), QStringLiteral("Oste"));
        QCOMPARE(aspetta(prova::invia(h, QStringLiteral("Play"))), QStringLiteral("Play"));
        QTRY_COMPARE(m_ruolo, QStringLiteral("client"));
        FinestraRete::scarica();
        FinestraRete::setRete(nullptr);
    }

    // A guest that takes everything that has arrived as one message, and
    // reads a little late, gets the echo of its name alone and the host's
    // name in a read of its own. At the real pace: the lateness is real time.
    void ospiteCheLeggeInRitardo_data()
    {
        QTest::addColumn<int>("ritardo");
        QTest::newRow("5 ms") << 5;
        QTest::newRow("100 ms") << 100;
    }
    void ospiteCheLeggeInRitardo()
    {
        QFETCH(int, ritardo);
        Orologio::setVelocita(1.0);
        struct Ripristina {
            ~Ripristina() { Orologio::setVelocita(20.0); }
        } ripristina;
        QPointer<frmserver> s = nuovoHost(QStringLiteral("Oste"));
        s->show();
        QTcpSocket pari;
        pari.connectToHost(QHostAddress::LocalHost, m_porta);
        QVERIFY(pari.waitForConnected(5000));
        // Each read: wait for data to arrive, let the delay pass, take it all.
        auto leggi = [&] {
            if (pari.bytesAvailable() == 0 && !QSignalSpy(&pari, &QTcpSocket::readyRead).wait(5000))
                return QByteArray();
            attendiMs(ritardo);
            return pari.readAll();
        };
        pari.write("Gina");
        QCOMPARE(leggi(), QByteArray("Gina"));
        QCOMPARE(leggi(), QByteArray("Oste"));
        pari.write("Oste");
        QTRY_VERIFY(s->cmdPlay->isVisible());
    }
};

QTEST_MAIN(TestLobbyLan)
#include "test_lobby_lan.moc"
