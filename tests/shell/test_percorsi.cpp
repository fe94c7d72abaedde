// SPDX-License-Identifier: GPL-3.0-or-later
// Paths that cross screens, played as a new user would: a lobby tried, then
// another choice. Each final choice must start from a clean session, so
// nothing an abandoned lobby opened (a modem probe, a listening port, a
// connect that keeps retrying) reaches the next game.

#include "base/Orologio.h"
#include "support/SceltaAperta.h"
#include "support/Rete.h"
#include "game/screens/briscola.h"
#include "link/modem/Dialoghi.h"
#include "link/screens/FinestraRete.h"
#include "link/modem/TrasportoModem.h"
#include "link/tcp/TrasportoLan.h"
#include "opponents/Sessione.h"
#include "opponents/screens/frmscore.h"
#include "shell/screens/Caratteri.h"
#include "shell/screens/MDIContainer.h"
#include "lobby/lan/CasellaInviti.h"
#include "lobby/lan/ListaServer.h"
#include "lobby/lan/screens/frmclient.h"
#include "lobby/lan/screens/frmserver.h"
#include "shell/screens/frmmain.h"
#include "support/TestoRisultati.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace orvento;

namespace {
using prova::portaLibera;

// Message boxes that answer at once and remember what they said.
// The host lobbies these tests open ask the router (the option is on by
// default): never the real one, whose discovery would leave this machine.
class RouterMuto : public Router {
public:
    RispostaRouter apri(quint16, int) override { return {}; }
    void chiudi(quint16) override {}
};

class DialoghiProva : public Dialoghi {
public:
    QStringList avvisi;
    void avviso(const QString &t) override { avvisi += t; }
    bool domanda(const QString &) override { return true; }
    QString chiediTesto(const QString &, const QString &) override { return {}; }
};
} // namespace

class TestPercorsi : public QObject {
    Q_OBJECT

    MDIContainer *finestra = nullptr;
    DialoghiProva dialoghi;
    quint16 porta = 0;
    int fini = 0;

    frmmain *scelta() { return prova::scelta(finestra); }
    void clicca(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

    // A whole game against the computer, clicking the first hand card each
    // turn, to the score screen.
    frmscore *giocaControComputer()
    {
        clicca(scelta()->lblscelta(0));
        if (!QTest::qWaitFor(
                [&] { return finestra->tavoloSeAperto() && finestra->tavoloSeAperto()->inGioco(); }, 5000))
            return nullptr;
        briscola *t = finestra->tavoloSeAperto();
        for (int i = 0; i < 100000 && !finestra->punteggioSeAperto(); ++i) {
            if (!t->occupato && (t->giocata[2] != 0 || t->turno)) {
                for (int s = 0; s < 3; ++s)
                    if (Carta c = t->stato().mano(Posto::Locale, s)) {
                        clicca(t->carta(c));
                        break;
                    }
            }
            QTest::qWait(1);
        }
        return finestra->punteggioSeAperto();
    }

    void partitaCompleta()
    {
        frmscore *s = giocaControComputer();
        QVERIFY(s);
        QTRY_VERIFY(s->LBLdat(4) && s->LBLdat(4)->isVisible());
        QCOMPARE(s->LBLdat(3)->text().toInt() + s->LBLdat(4)->text().toInt(), 120);
        QCOMPARE(s->nomeSinistra(), QStringLiteral("Ada"));
        QCOMPARE(s->nomeDestra(), QStringLiteral("Computer"));
        QVERIFY(!finestra->sessione()->rete());
        QCOMPARE(fini, 0); // no lost-link ending on the way
    }

private slots:
    void initTestCase()
    {
        registraCaratteri();
        Orologio::setVelocita(2000.0);
        Dialoghi::imposta(&dialoghi);
        frmserver::nuovoRouter = [] { return std::make_shared<RouterMuto>(); };
        MDIContainer::fineProcesso = [this] { ++fini; };
        MDIContainer::chiediNome = [](QWidget *, const QString &) { return QStringLiteral("Ada"); };
        briscola::avviso = [](QWidget *, const QString &testo) { qWarning("lost: %s", qPrintable(testo)); };
        // The lobbies' links: a modem probe that finds nothing, TCP on the
        // loopback.
        MDIContainer::nuovoTrasporto = [this](bool viaModem) -> Trasporto * {
            if (viaModem) {
                auto *m = new TrasportoModem;
                m->setDispositivi({QStringLiteral("/dev/does-not-exist")});
                return m;
            }
            auto *l = new TrasportoLan;
            l->setPorta(porta);
            l->setIndirizzoAscolto(QHostAddress::LocalHost);
            return l;
        };
    }
    void cleanupTestCase()
    {
        Dialoghi::imposta(nullptr);
        MDIContainer::nuovoTrasporto = nullptr;
        briscola::avviso = nullptr;
    }

    void init()
    {
        fini = 0;
        dialoghi.avvisi.clear();
        porta = portaLibera();
        finestra = new MDIContainer;
        finestra->show();
    }
    void cleanup()
    {
        delete finestra;
        finestra = nullptr;
        QTest::qWait(5); // the ended links go
    }

    // "Start a game via modem." on a machine without a modem: one notice,
    // the first level again, and then a game against the computer plays to
    // its score screen.
    void computerDopoModemAssente()
    {
        frmmain *s = scelta();
        clicca(s->lblscelta(2));
        clicca(s->lblscelta(5));
        QTRY_COMPARE(dialoghi.avvisi.size(), 1);
        QTRY_VERIFY(!finestra->lobbySeAperta(VoceLobby::OspitanteModem));
        QCOMPARE(s->livello(), 0);
        QCOMPARE(s->lblquit->text(), QStringLiteral("Quit"));
        partitaCompleta();
    }

    // The LAN host lobby left with Back: its box goes from the choice screen
    // and the port is free at once; a computer game then plays as ever.
    void computerDopoHostLanLasciato()
    {
        frmmain *s = scelta();
        clicca(s->lblscelta(1));
        clicca(s->lblscelta(3));
        QTRY_VERIFY(finestra->lobbySeAperta(VoceLobby::OspitanteRete));
        const auto portaOccupata = [this] {
            QTcpServer prova;
            return !prova.listen(QHostAddress::LocalHost, porta);
        };
        QTRY_VERIFY(portaOccupata()); // the lobby listens
        clicca(s->lblquit); // Back
        QCOMPARE(s->livello(), 0);
        QTRY_VERIFY(!finestra->lobbySeAperta(VoceLobby::OspitanteRete));
        QTRY_VERIFY(!portaOccupata());
        partitaCompleta();
    }

    // An invitation clicked while the program runs: handed over through the
    // mailbox, it opens the join lobby (after the name) with the invited host
    // picked, not written into the list file; Connect reaches that host.
    void invitoConsegnato()
    {
        scelta();
        CasellaInviti casella(QStringLiteral("briscola-test-%1").arg(QCoreApplication::applicationPid()));
        QVERIFY(casella.apri());
        connect(&casella, &CasellaInviti::invito, finestra, &MDIContainer::apriInvito);
        const QString link = QStringLiteral("briscola://[::1]:%1").arg(porta);
        QVERIFY(QCoro::waitFor(casella.consegna(link)));
        QTRY_VERIFY(finestra->lobbySeAperta(VoceLobby::OspiteRete));
        auto *c = qobject_cast<frmclient *>(finestra->lobbySeAperta(VoceLobby::OspiteRete));
        QVERIFY(c);
        QCOMPARE(c->indirizzoScelto(), QStringLiteral("[::1]:%1").arg(porta));
        QVERIFY(c->cmdconnect->isEnabled());
        for (const QByteArray &r : c->ListaServer())
            QVERIFY(listaserver::nome(r) != c->indirizzoScelto());
        // The second copy's command line names the link; a lone "briscola"
        // names none.
        QCOMPARE(CasellaInviti::linkTra({QStringLiteral("briscola"), link}), link);
        QCOMPARE(CasellaInviti::linkTra({QStringLiteral("briscola"), QStringLiteral("-platform")}),
                 QString());
        // With nobody at the mailbox, the link is not taken.
        CasellaInviti vuota(QStringLiteral("briscola-test-none-%1").arg(QCoreApplication::applicationPid()));
        QVERIFY(!QCoro::waitFor(vuota.consegna(link)));
    }

    // The LAN guest lobby left with Back while its connect keeps retrying:
    // the computer game runs without it.
    void computerDopoOspiteLanLasciato()
    {
        frmmain *s = scelta();
        clicca(s->lblscelta(1));
        clicca(s->lblscelta(4));
        QTRY_VERIFY(finestra->lobbySeAperta(VoceLobby::OspiteRete));
        Sessione *vecchia = finestra->sessione();
        QVERIFY(vecchia && vecchia->rete());
        // Connect to a port nobody listens on: it keeps retrying.
        auto tentativo = vecchia->rete()->Connetti(QStringLiteral("127.0.0.1"));
        QVERIFY(FinestraRete::istanza().isVisible()); // the guest watches its link
        clicca(s->lblquit);
        partitaCompleta();
        QVERIFY(!finestra->lobbySeAperta(VoceLobby::OspiteRete));
        QCOMPARE(QCoro::waitFor(std::move(tentativo)), Esito::Rotto);
        QTRY_VERIFY(!FinestraRete::istanza().isVisible()); // gone with the old link
    }

    // Back and the same entry again: a fresh lobby that works, without a
    // restart.
    void stessoHostDiNuovo()
    {
        frmmain *s = scelta();
        clicca(s->lblscelta(1));
        clicca(s->lblscelta(3));
        QTRY_VERIFY(finestra->lobbySeAperta(VoceLobby::OspitanteRete));
        QPointer<QWidget> prima = finestra->lobbySeAperta(VoceLobby::OspitanteRete);
        clicca(s->lblquit);
        clicca(s->lblscelta(1));
        clicca(s->lblscelta(3));
        QTRY_VERIFY(!prima);
        QWidget *lobby = finestra->lobbySeAperta(VoceLobby::OspitanteRete);
        QVERIFY(lobby);

        TrasportoLan ospite;
        ospite.setPorta(porta);
        QCOMPARE(QCoro::waitFor(prova::connetti(ospite, QStringLiteral("127.0.0.1"))), risultato::CONNESSO);
        QCOMPARE(QCoro::waitFor(prova::invia(ospite, QStringLiteral("Gina"))), QStringLiteral("Gina"));
        QCOMPARE(QCoro::waitFor(prova::ricevi(ospite, -1)), QStringLiteral("Ada"));
        auto *play = lobby->findChild<QPushButton *>(QStringLiteral("cmdPlay"));
        QTRY_VERIFY(play && play->isVisible());
    }
};

QTEST_MAIN(TestPercorsi)
#include "test_percorsi.moc"
