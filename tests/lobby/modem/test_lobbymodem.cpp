// SPDX-License-Identifier: GPL-3.0-or-later
// The two modem lobbies, offscreen, each against the other side played by a
// modem line driven from the test, over the Hayes emulator.

#include "EmulatoreModem.h"
#include "base/Orologio.h"
#include "support/TestoRisultati.h"
#include "link/modem/Dialoghi.h"
#include "link/modem/TrasportoModem.h"
#include "lobby/modem/screens/frmmodcli.h"
#include "lobby/modem/screens/frmmodser.h"
#include "opponents/Sessione.h"
#include "support/NonFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QCoro/QCoroTask>
#include <functional>

using namespace orvento;
using orvento::emulatore::EmulatoreModem;

namespace {
class DialoghiProva : public Dialoghi {
public:
    QString nome = QStringLiteral("Anna");
    QStringList prompt, avvisi;
    std::function<void()> allaDomanda;
    void avviso(const QString &t) override { avvisi += t; }
    bool domanda(const QString &) override
    {
        if (allaDomanda)
            allaDomanda();
        return true;
    }
    QString chiediTesto(const QString &p, const QString &titolo) override
    {
        prompt += p + QLatin1Char('|') + titolo;
        return nome;
    }
};
} // namespace

class TestLobbyModem : public QObject {
    Q_OBJECT
    DialoghiProva dialoghi;
    QTemporaryDir cartella;
    QWidget *principale = nullptr;
    QStringList tavoli;

    // The next caller, Dario, on this modem: the host's lobby takes him to
    // Play and the table opens on the hosting side.
    void darioGioca(const QString &porta, frmmodser *f, const Sessione &ospitante)
    {
        TrasportoModem secondo;
        secondo.setDispositivi({porta});
        QCOMPARE(QCoro::waitFor(prova::connetti(secondo, QStringLiteral("100"))), QStringLiteral("CONNESSO"));
        QCOMPARE(QCoro::waitFor(prova::ricevi(secondo, Scadenza(-1))), QStringLiteral("Carla"));
        QCOMPARE(QCoro::waitFor(prova::invia(secondo, QStringLiteral("Dario"), Scadenza(-1))), QString());
        QTRY_VERIFY(f->cmdplay->isVisible());
        QCOMPARE(ospitante.NomeClient, QStringLiteral("Dario"));
        auto play = prova::ricevi(secondo, Scadenza(-1));
        QTest::mouseClick(f->cmdplay, Qt::LeftButton);
        QCOMPARE(QCoro::waitFor(play), QStringLiteral("Play"));
        QTRY_COMPARE(tavoli, QStringList{QStringLiteral("server")});
    }
    int indietro = 0;

    std::shared_ptr<Sessione> sessione;

    QListWidgetItem *voce(frmmodcli &f, int riga) { return f.txtnumber->lista->item(riga); }

    // A session as the choice screen makes it, its modem on this device.
    std::shared_ptr<Sessione> nuovaSessione(Ruolo ruolo, const QString &nome, const QString &dispositivo)
    {
        auto *modem = new TrasportoModem;
        modem->setDispositivi({dispositivo});
        sessione = std::make_shared<Sessione>(ruolo, nome, modem);
        return sessione;
    }
    frmmodcli *nuovoOspite(const QString &dispositivo = QStringLiteral("/dev/does-not-exist"))
    {
        auto *f =
            new frmmodcli(principale, nuovaSessione(Ruolo::Ospite, QStringLiteral("Bruno"), dispositivo));
        f->gioca = [this] { tavoli += QStringLiteral("client"); };
        f->nessunModem = [this] { ++indietro; };
        return f;
    }
    frmmodser *nuovoHost(const QString &dispositivo)
    {
        auto *f =
            new frmmodser(principale, nuovaSessione(Ruolo::Ospitante, QStringLiteral("Carla"), dispositivo));
        f->gioca = [this] { tavoli += QStringLiteral("server"); };
        f->nessunModem = [this] { ++indietro; };
        return f;
    }

private slots:
    void initTestCase()
    {
        // Five times the real pace: the modem probe's 2 s (as little as 1.5 s
        // after its start is rounded) still leaves the in-process emulator
        // 300 ms to answer on a loaded machine.
        Orologio::setVelocita(5);
        Dialoghi::imposta(&dialoghi);
        Rubrica::setCartella(cartella.path());
    }
    void init()
    {
        dialoghi = DialoghiProva();
        tavoli.clear();
        indietro = 0;
        QFile::remove(Rubrica::percorsoPredefinito());
        principale = new QWidget;
        principale->resize(800, 600);
        principale->show();
    }
    void cleanup()
    {
        if (sessione)
            sessione->termina();
        sessione.reset();
        delete principale;
    }

    // A book that is no plain file: the screen opens at once with an empty
    // list and one notice naming the file, which is left as it was.
    void rubricaNonFile_data() { prova::righeNonFile(); }
    void rubricaNonFile()
    {
        QFETCH(QString, tipo);
        QTemporaryDir altra;
        Rubrica::setCartella(altra.path());
        auto rimetti = qScopeGuard([this] { Rubrica::setCartella(cartella.path()); });
        const QString p = Rubrica::percorsoPredefinito();
        QVERIFY(prova::creaNonFile(tipo, p));
        const QByteArray prima = prova::impronta(p);
        auto *f = nuovoOspite();
        f->show();
        QCOMPARE(f->txtnumber->lista->count(), 0);
        QCOMPARE(dialoghi.avvisi.size(), 1);
        QVERIFY2(dialoghi.avvisi.first().contains(p), qPrintable(dialoghi.avvisi.first()));
        delete f;
        QCOMPARE(prova::impronta(p), prima);
    }

    // An installed copy with no folder of the user's (HOME unset): numbers
    // are kept for the session and the player is told once, not at each.
    void rubricaSoloInMemoria()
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
        Rubrica::setCartella(bin);
        auto rimetti = qScopeGuard([&] {
            Rubrica::setCartella(cartella.path());
            if (casaImpostata)
                qputenv("HOME", casa);
            if (xdgImpostata)
                qputenv("XDG_DATA_HOME", xdg);
        });
        auto *f = nuovoOspite();
        f->show();
        QLineEdit *riga = f->txtnumber->riga;
        for (const QString &numero : {QStringLiteral("0612345"), QStringLiteral("777")}) {
            riga->setText(numero);
            QTest::keyClick(riga, Qt::Key_Return);
        }
        QCOMPARE(f->txtnumber->lista->count(), 2);
        QCOMPARE(dialoghi.avvisi.size(), 1);
        QVERIFY2(dialoghi.avvisi.first().contains(QStringLiteral("no folder of yours")),
                 qPrintable(dialoghi.avvisi.first()));
        delete f;
        QCOMPARE(QDir(bin).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // Saving numbers, picking one, and the 24-character number box.
    void rubrica()
    {
        auto *f = nuovoOspite();
        f->show();
        QCOMPARE(f->txtnumber->lista->count(), 0);
        QCOMPARE(f->ProssimoRecord(), 1);
        QCOMPARE(f->lblinfo->text(), QStringLiteral("No data available"));

        QLineEdit *riga = f->txtnumber->riga;
        QTest::keyClicks(riga, QStringLiteral("0612345"));
        QTest::keyClick(riga, Qt::Key_Return);
        QCOMPARE(
            dialoghi.prompt,
            QStringList{QStringLiteral(
                "Digitare il nome da associare a questo numero di telefono|Salvataggio numero telefonico")});
        dialoghi.nome = QStringLiteral("Un nome molto lungo di trenta c");
        riga->setText(QStringLiteral("777"));
        QTest::keyClick(riga, Qt::Key_Return);
        QCOMPARE(f->txtnumber->lista->count(), 2);
        QCOMPARE(voce(*f, 0)->text(), QStringLiteral(" 1Anna"));
        QCOMPARE(voce(*f, 1)->text(), QStringLiteral(" 2Un nome molto lungo di trenta c"));

        // Picking the long entry puts its first 24 characters in the box
        // and its stored number in the label.
        QTest::mouseClick(f->txtnumber->lista->viewport(), Qt::LeftButton, {},
                          f->txtnumber->lista->visualItemRect(voce(*f, 1)).center());
        QCOMPARE(riga->text(), QStringLiteral(" 2Un nome molto lungo di"));
        QCOMPARE(f->Numero, QStringLiteral("777"));
        QCOMPARE(f->lblinfo->text(), QStringLiteral("777"));

        riga->clear();
        QTest::keyClicks(riga, QStringLiteral("1234567890123456789012345"));
        QCOMPARE(riga->text(), QStringLiteral("123456789012345678901234"));

        // A new screen reads the same book back, one entry per record.
        delete f;
        frmmodcli again(principale, sessione);
        QCOMPARE(again.txtnumber->lista->count(), 2);
        QCOMPARE(again.txtnumber->lista->item(1)->text(), QStringLiteral(" 2Un nome molto lungo di"));
        QCOMPARE(again.ProssimoRecord(), 3);
    }

    // The guest dials the chosen entry, hears the host's name, answers with
    // its own after the pause, and opens its table on "Play".
    void ospite()
    {
        EmulatoreModem centrale;
        centrale.setVelocita(20);
        const int h = centrale.aggiungiLinea(QStringLiteral("100"));
        const int g = centrale.aggiungiLinea(QStringLiteral("200"));
        TrasportoModem host;
        host.setDispositivi({centrale.percorso(h)});
        QPointer<frmmodcli> f = nuovoOspite(centrale.percorso(g));
        f->show();
        f->txtnumber->riga->setText(QStringLiteral("100"));
        QTest::keyClick(f->txtnumber->riga, Qt::Key_Return);
        QTest::mouseClick(f->txtnumber->lista->viewport(), Qt::LeftButton, {},
                          f->txtnumber->lista->visualItemRect(voce(*f, 0)).center());
        QCOMPARE(f->Numero, QStringLiteral("100"));

        auto risposta = prova::ascolta(host);
        QTest::mouseClick(f->cmdCall, Qt::LeftButton);
        QTest::mouseClick(f->cmdCall, Qt::LeftButton); // ignored: one call at a time
        QCOMPARE(QCoro::waitFor(risposta), QStringLiteral("CONNESSO"));

        QCOMPARE(QCoro::waitFor(prova::invia(host, QStringLiteral("Carla"), Scadenza(-1))), QString());
        const double inviato = Orologio::secondi();
        QTRY_COMPARE(f->lblinfo->text(), QStringLiteral("with Carla"));
        QCOMPARE(sessione->NomeServer, QStringLiteral("Carla"));
        QCOMPARE(QCoro::waitFor(prova::ricevi(host, Scadenza(-1))), QStringLiteral("Bruno"));
        QVERIFY(Orologio::secondi() - inviato >= 4.5); // the guest's pause
        QVERIFY(tavoli.isEmpty());
        QCOMPARE(QCoro::waitFor(prova::invia(host, QStringLiteral("Play"), Scadenza(-1))), QString());
        QTRY_COMPARE(tavoli, QStringList{QStringLiteral("client")});
        QTRY_VERIFY(f.isNull());
    }

    // The host answers, sends its name first, shows the guest's and the Play
    // button, and Play opens its table after sending "Play". Any name is a
    // name, the link's old words for its failures included.
    void padrone_data()
    {
        QTest::addColumn<QString>("ospite");
        QTest::newRow("a name") << QStringLiteral("Bruno");
        QTest::newRow("break") << QStringLiteral("break");
        QTest::newRow("TIMEOUT ERROR") << QStringLiteral("TIMEOUT ERROR");
    }
    void padrone()
    {
        QFETCH(QString, ospite);
        EmulatoreModem centrale;
        centrale.setVelocita(20);
        const int h = centrale.aggiungiLinea(QStringLiteral("100"));
        const int g = centrale.aggiungiLinea(QStringLiteral("200"));
        TrasportoModem guest;
        guest.setDispositivi({centrale.percorso(g)});
        QPointer<frmmodser> f = nuovoHost(centrale.percorso(h));
        f->show();
        const QSize esterno = principale->size(); // the design area the screens live in
        QCOMPARE(f->pos(), QPoint((esterno.width() - f->width()) / 2, (esterno.height() - f->height()) / 2));
        QVERIFY(!f->cmdplay->isVisible());
        auto *linea = static_cast<TrasportoModem *>(sessione->rete()->trasporto());
        QTRY_VERIFY(linea->aperta());
        QCOMPARE(QCoro::waitFor(prova::connetti(guest, QStringLiteral("100"))), QStringLiteral("CONNESSO"));

        QCOMPARE(QCoro::waitFor(prova::ricevi(guest, Scadenza(-1))), QStringLiteral("Carla"));
        QCOMPARE(f->lblinfo->text(), QStringLiteral("CONNESSO"));
        QCOMPARE(QCoro::waitFor(prova::invia(guest, ospite, Scadenza(-1))), QString());
        QTRY_VERIFY(f->cmdplay->isVisible());
        QCOMPARE(f->lblinfo->text(), QStringLiteral("with ") + ospite);
        QCOMPARE(sessione->NomeClient, ospite);

        auto play = prova::ricevi(guest, Scadenza(-1));
        QTest::mouseClick(f->cmdplay, Qt::LeftButton);
        QCOMPARE(QCoro::waitFor(play), QStringLiteral("Play"));
        QTRY_COMPARE(tavoli, QStringList{QStringLiteral("server")});
        QTRY_VERIFY(f.isNull());
    }

    // No modem: one notice, the choice screen goes back, the lobby closes
    // without sending or waiting for anything.
    void senzaModem_data()
    {
        QTest::addColumn<bool>("ospite");
        QTest::newRow("host") << false;
        QTest::newRow("guest") << true;
    }
    void senzaModem()
    {
        QFETCH(bool, ospite);
        QPointer<QWidget> f;
        if (ospite) {
            auto *c = nuovoOspite();
            f = c;
            c->show();
            QTest::mouseClick(c->cmdCall, Qt::LeftButton);
        } else {
            f = nuovoHost(QStringLiteral("/dev/does-not-exist"));
            f->show();
        }
        QTRY_VERIFY(f.isNull());
        QCOMPARE(indietro, 1);
        QCOMPARE(dialoghi.avvisi.size(), 1);
        QVERIFY(tavoli.isEmpty());
    }

    // A caller that hangs up before Play is said once; the host waits for
    // the next ring and the second caller gets to Play.
    void secondaChiamata()
    {
        EmulatoreModem centrale;
        centrale.setVelocita(20);
        centrale.setIntervalloSquillo(1000);
        const int h = centrale.aggiungiLinea(QStringLiteral("100"));
        const int g = centrale.aggiungiLinea(QStringLiteral("200"));
        QPointer<frmmodser> f = nuovoHost(centrale.percorso(h));
        f->show();
        {
            TrasportoModem primo;
            primo.setDispositivi({centrale.percorso(g)});
            QCOMPARE(QCoro::waitFor(prova::connetti(primo, QStringLiteral("100"))),
                     QStringLiteral("CONNESSO"));
            QCOMPARE(QCoro::waitFor(prova::ricevi(primo, Scadenza(-1))), QStringLiteral("Carla"));
            QCOMPARE(QCoro::waitFor(prova::invia(primo, QStringLiteral("Bruno"), Scadenza(-1))), QString());
            QTRY_VERIFY(f->cmdplay->isVisible());
            centrale.riaggancia(g); // the first caller hangs up
        }
        QTRY_VERIFY(!f->cmdplay->isVisible());
        QVERIFY(f->lblinfo->text().contains(QStringLiteral("lost")));

        darioGioca(centrale.percorso(g), f, *sessione);
    }

    // A caller whose echo of the host's name is not that name is dropped
    // like one that hung up: said once, the call hung up, the next ring
    // waited for, and the next caller gets to Play. The caller is played
    // raw on its modem's port.
    void ecoSbagliato_data()
    {
        QTest::addColumn<QString>("come");
        QTest::newRow("other bytes, same length") << QStringLiteral("altri");
        QTest::newRow("one byte at a time") << QStringLiteral("lento");
        // Below the 64 KB the line holds for one message.
        QTest::newRow("60000 bytes in two writes") << QStringLiteral("enorme");
        QTest::newRow("no echo") << QStringLiteral("muto");
    }
    void ecoSbagliato()
    {
        QFETCH(QString, come);
        EmulatoreModem centrale;
        centrale.setVelocita(20);
        centrale.setIntervalloSquillo(1000);
        const int h = centrale.aggiungiLinea(QStringLiteral("100"));
        const int g = centrale.aggiungiLinea(QStringLiteral("200"));
        QPointer<frmmodser> f = nuovoHost(centrale.percorso(h));
        f->show();
        auto *linea = static_cast<TrasportoModem *>(sessione->rete()->trasporto());
        QTRY_VERIFY(linea->ModemTrovato);
        QSignalSpy chiuse(&centrale, &EmulatoreModem::chiusa);
        {
            QSerialPort porta(centrale.percorso(g));
            QVERIFY(porta.open(QIODevice::ReadWrite));
            QByteArray letti;
            auto leggiFinoA = [&](const QByteArray &atteso) {
                return QTest::qWaitFor(
                    [&] {
                        letti += porta.readAll();
                        return letti.contains(atteso);
                    },
                    10000);
            };
            porta.write("ATDT100\r");
            QVERIFY(leggiFinoA("CONNECT"));
            QVERIFY(leggiFinoA("Carla~"));
            if (come == QLatin1String("altri")) {
                porta.write("Carlo~\r\n");
            } else if (come == QLatin1String("muto")) {
                // Nothing back.
            } else if (come == QLatin1String("lento")) {
                for (const char c : QByteArray("Carlo~\r\n")) {
                    porta.write(&c, 1);
                    QTest::qWait(100);
                }
            } else {
                const QByteArray nome(60000, 'n');
                porta.write(nome.first(30000));
                QTest::qWait(100);
                porta.write(nome.sliced(30000) + "~\r\n");
            }
            QTRY_VERIFY_WITH_TIMEOUT(
                !f || f->lblinfo->text() == QStringLiteral("The call was lost: waiting for the next one."),
                10000);
            QVERIFY(f);
            QVERIFY(!f->cmdplay->isVisible());
            // The call is hung up, without waiting for the caller to go.
            QTRY_VERIFY_WITH_TIMEOUT(!chiuse.isEmpty(), 10000);
            QVERIFY(f);
        }
        QVERIFY(dialoghi.avvisi.isEmpty());

        darioGioca(centrale.percorso(g), f, *sessione);
    }

    // A call the modem gives up: the reason in a message box and on the
    // screen, which stays and calls again; Disconnect stops a dial at any
    // time without a box.
    void chiamataFallita_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("perche");
        QTest::newRow("busy") << "200"
                              << "The line is busy.";
        QTest::newRow("nobody answers") << "100"
                                        << "Nobody answered the call.";
        QTest::newRow("no carrier") << "999"
                                    << "No carrier: the call did not reach another modem.";
        QTest::newRow("disconnect while dialling") << "100" << QString();
    }
    void chiamataFallita()
    {
        QFETCH(QString, numero);
        QFETCH(QString, perche);
        EmulatoreModem centrale;
        centrale.setVelocita(perche.isEmpty() ? 1 : 200);
        centrale.setSpezzaScritture(true, 5);
        const int h = centrale.aggiungiLinea(QStringLiteral("100"));
        const int g = centrale.aggiungiLinea(QStringLiteral("200"));
        QPointer<frmmodcli> f = nuovoOspite(centrale.percorso(g));
        f->show();
        f->Numero = numero;
        QTest::mouseClick(f->cmdCall, Qt::LeftButton);
        if (perche.isEmpty()) {
            auto *linea = static_cast<TrasportoModem *>(sessione->rete()->trasporto());
            QTRY_VERIFY(linea->ModemTrovato);
            sessione->rete()->Interrompi(); // the link window's Disconnect
            QCoro::waitFor(attendi(1));
            QVERIFY(dialoghi.avvisi.isEmpty());
        } else {
            QTRY_COMPARE(dialoghi.avvisi, QStringList{perche});
            QCOMPARE(f->lblinfo->text(), perche);
        }
        QVERIFY(f);
        QVERIFY(tavoli.isEmpty());

        // Ready to call again, and this time the host answers.
        centrale.setVelocita(20);
        TrasportoModem host;
        host.setDispositivi({centrale.percorso(h)});
        auto risposta = prova::ascolta(host);
        f->Numero = QStringLiteral("100");
        QTest::mouseClick(f->cmdCall, Qt::LeftButton);
        QCOMPARE(QCoro::waitFor(risposta), risultato::CONNESSO);
        QCOMPARE(QCoro::waitFor(prova::invia(host, QStringLiteral("Carla"))), QString());
        QTRY_COMPARE(f->lblinfo->text(), QStringLiteral("with Carla"));
    }

    // The modem goes away under a lobby (unplugged, its device closed): the
    // reason in a message box, and the lobby closes.
    void lineaPersa_data()
    {
        QTest::addColumn<bool>("ospite");
        QTest::addColumn<bool>("inChiamata");
        QTest::newRow("host waiting for a call") << false << false;
        QTest::newRow("host showing Play") << false << true;
        QTest::newRow("guest dialling") << true << false;
        QTest::newRow("guest waiting for Play") << true << true;
    }
    void lineaPersa()
    {
        QFETCH(bool, ospite);
        QFETCH(bool, inChiamata);
        EmulatoreModem centrale;
        centrale.setVelocita(20);
        const int h = centrale.aggiungiLinea(QStringLiteral("100"));
        const int g = centrale.aggiungiLinea(QStringLiteral("200"));
        TrasportoModem altro;
        altro.setDispositivi({centrale.percorso(ospite ? h : g)});
        QPointer<QWidget> f;
        if (ospite) {
            auto *c = nuovoOspite(centrale.percorso(g));
            f = c;
            c->show();
            c->Numero = QStringLiteral("100");
            if (inChiamata) {
                auto risposta = prova::ascolta(altro);
                QTest::mouseClick(c->cmdCall, Qt::LeftButton);
                QCOMPARE(QCoro::waitFor(risposta), risultato::CONNESSO);
                QCOMPARE(QCoro::waitFor(prova::invia(altro, QStringLiteral("Carla"))), QString());
                QCOMPARE(QCoro::waitFor(prova::ricevi(altro, -1)), QStringLiteral("Bruno"));
            } else {
                QTest::mouseClick(c->cmdCall, Qt::LeftButton); // nobody answers
            }
        } else {
            auto *s = nuovoHost(centrale.percorso(h));
            f = s;
            s->show();
            if (inChiamata) {
                QCOMPARE(QCoro::waitFor(prova::connetti(altro, QStringLiteral("100"))), risultato::CONNESSO);
                QCOMPARE(QCoro::waitFor(prova::ricevi(altro, -1)), QStringLiteral("Carla"));
                QCOMPARE(QCoro::waitFor(prova::invia(altro, QStringLiteral("Bruno"))), QString());
                QTRY_VERIFY(s->cmdplay->isVisible());
            }
        }
        auto *linea = static_cast<TrasportoModem *>(sessione->rete()->trasporto());
        QTRY_VERIFY(linea->ModemTrovato);
        QCoro::waitFor(attendi(0.5));

        centrale.scollega(ospite ? g : h);
        QTRY_VERIFY(f.isNull());
        QCOMPARE(dialoghi.avvisi.size(), 1);
        QVERIFY2(dialoghi.avvisi.first().contains(centrale.percorso(ospite ? g : h)),
                 qPrintable(dialoghi.avvisi.first()));
        QVERIFY(tavoli.isEmpty());
        QCOMPARE(indietro, 0);
    }

    // Both lobbies, one in each seat, with names outside ASCII and every
    // write of the modems cut at random points: each side shows the other's
    // name, and each name crosses as one byte per character.
    void nomiAccentati()
    {
        EmulatoreModem centrale;
        centrale.setVelocita(20);
        centrale.setSpezzaScritture(true, 9);
        const int h = centrale.aggiungiLinea(QStringLiteral("100"));
        const int g = centrale.aggiungiLinea(QStringLiteral("200"));
        QByteArray dalHost, dallOspite;
        connect(&centrale, &EmulatoreModem::passati, this,
                [&](int i, const QByteArray &dati) { (i == h ? dalHost : dallOspite) += dati; });

        auto *modemHost = new TrasportoModem;
        modemHost->setDispositivi({centrale.percorso(h)});
        auto host = std::make_shared<Sessione>(Ruolo::Ospitante, QStringLiteral("Nicolò"), modemHost);
        auto *modemOspite = new TrasportoModem;
        modemOspite->setDispositivi({centrale.percorso(g)});
        sessione = std::make_shared<Sessione>(Ruolo::Ospite, QStringLiteral("Zoë"), modemOspite);

        QPointer<frmmodser> s = new frmmodser(principale, host);
        s->gioca = [this] { tavoli += QStringLiteral("server"); };
        QPointer<frmmodcli> c = new frmmodcli(principale, sessione);
        c->gioca = [this] { tavoli += QStringLiteral("client"); };
        s->show();
        c->show();
        QTRY_VERIFY(modemHost->ModemTrovato);
        c->Numero = QStringLiteral("100");
        QTest::mouseClick(c->cmdCall, Qt::LeftButton);

        QTRY_COMPARE(c->lblinfo->text(), QStringLiteral("with Nicolò"));
        QTRY_COMPARE(s->lblinfo->text(), QStringLiteral("with Zoë"));
        QCOMPARE(sessione->NomeServer, QStringLiteral("Nicolò"));
        QCOMPARE(host->NomeClient, QStringLiteral("Zoë"));
        QTest::mouseClick(s->cmdplay, Qt::LeftButton);
        QTRY_COMPARE(tavoli.size(), 2);

        QCOMPARE(dalHost, QByteArray("Nicol\xF2~\r\n"
                                     "Zo\xEB~\r\n"
                                     "Play~\r\n"));
        QCOMPARE(dallOspite, QByteArray("Nicol\xF2~\r\n"
                                        "Zo\xEB~\r\n"
                                        "Play~\r\n"));
        host->termina();
    }
};

QTEST_MAIN(TestLobbyModem)
#include "test_lobbymodem.moc"
