// SPDX-License-Identifier: GPL-3.0-or-later
// What a returning player finds: the name and choices remembered, the pace of
// their choice, the match and the statistics counted, a hint on request, and
// a way out of a game that asks first. Offscreen, with the pacing clock sped
// up; the settings and the statistics go to a scratch folder.

#include "base/Impostazioni.h"
#include "base/Orologio.h"
#include "game/screens/briscola.h"
#include "opponents/Maestro.h"
#include "opponents/Sessione.h"
#include "opponents/Statistiche.h"
#include "opponents/screens/FinestraStatistiche.h"
#include "opponents/screens/frmscore.h"
#include "shell/screens/Caratteri.h"
#include "shell/screens/MDIContainer.h"
#include "shell/screens/frmmain.h"
#include "shell/screens/Opzioni.h"
#include "media/Audio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include "support/SceltaAperta.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvento;

class TestGiocatore : public QObject {
    Q_OBJECT

    MDIContainer *finestra = nullptr;
    QTemporaryDir dir;
    int fini = 0;
    QList<Impostazioni> salvate;
    QStringList proposti, risposte, avvisi, domande;
    bool risposta = true;

    frmmain *scelta() { return prova::scelta(finestra); }
    void clicca(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

    void apri(const Impostazioni &imp = {})
    {
        finestra = new MDIContainer;
        finestra->setImpostazioni(imp, [this](const Impostazioni &i) { salvate << i; });
        finestra->show();
    }

    briscola *controComputer()
    {
        clicca(scelta()->lblscelta(0));
        return prova::tavoloDistribuito(finestra);
    }

    // Waits until the table takes the local player's card; false at the end.
    // The event loop turns in short waits: the gather's steps are timers of
    // no length at this pace, which a sleeping wait would hold up.
    bool attendiTurno(briscola *t)
    {
        for (int i = 0; i < 20000; ++i) {
            if (!t->inGioco())
                return false;
            if (!t->occupato && (t->giocata[2] != 0 || t->turno))
                return true;
            QTest::qWait(1);
        }
        return false;
    }

    void giocaPrima(briscola *t)
    {
        for (int s = 0; s < 3; ++s)
            if (const Carta c = t->stato().mano(Posto::Locale, s)) {
                clicca(t->carta(c));
                return;
            }
    }

    frmscore *giocaFinoAllaFine(briscola *t)
    {
        while (attendiTurno(t))
            giocaPrima(t);
        (void)QTest::qWaitFor([&] { return finestra->punteggioSeAperto() != nullptr; }, 20000);
        return finestra->punteggioSeAperto();
    }

private slots:
    void initTestCase()
    {
        registraCaratteri();
        MDIContainer::fineProcesso = [this] { ++fini; };
        MDIContainer::chiediNome = nullptr;
        MDIContainer::promptNome = [this](QWidget *, const QString &,
                                          const QString &proposto) -> std::optional<QString> {
            proposti << proposto;
            if (risposte.isEmpty())
                return std::nullopt;
            return risposte.takeFirst();
        };
        MDIContainer::avviso = [this](QWidget *, const QString &testo) { avvisi << testo; };
        briscola::conferma = [this](QWidget *, const QString &d) {
            domande << d;
            return risposta;
        };
        FinestraStatistiche::conferma = [](QWidget *, const QString &) { return true; };
    }
    void init()
    {
        Orologio::setVelocita(2000.0);
        fini = 0;
        salvate.clear();
        proposti.clear();
        avvisi.clear();
        domande.clear();
        risposte = {QStringLiteral("Ada")};
        risposta = true;
    }
    void cleanup()
    {
        delete finestra;
        finestra = nullptr;
        QTest::qWait(5);
    }

    // The last name is offered; a new one is kept; an empty one is told and
    // asked again; Cancel goes back without a word.
    void nome()
    {
        Impostazioni imp;
        imp.nome = QStringLiteral("Ada");
        apri(imp);
        risposte = {QString(), QStringLiteral("Bea")};
        briscola *t = controComputer();
        QVERIFY(t);
        QCOMPARE(proposti, (QStringList{QStringLiteral("Ada"), QStringLiteral("Ada")}));
        QCOMPARE(avvisi.size(), 1);
        QVERIFY(!salvate.isEmpty());
        QCOMPARE(salvate.last().nome, QStringLiteral("Bea"));
        QCOMPARE(finestra->sessione()->NomeClient, QStringLiteral("Bea"));

        // Back to the choice; Cancel there says nothing.
        t->indietro_Click();
        QTRY_VERIFY(scelta()->isVisible() && !t->isVisible());
        risposte.clear();
        proposti.clear();
        clicca(scelta()->lblscelta(0));
        QCOMPARE(proposti, QStringList{QStringLiteral("Bea")});
        QCOMPARE(avvisi.size(), 1);
        QCOMPARE(scelta()->livello(), 0);
    }

    // What was chosen last time holds from the start; what changes is kept.
    void sceltePrecedenti()
    {
        Impostazioni imp;
        imp.livello = QStringLiteral("strong");
        imp.ritmo = Ritmo::Veloce;
        imp.rigaStato = false;
        imp.pannelloUscite = true;
        imp.musica = 3;
        imp.incontro = true;
        apri(imp);
        briscola *t = controComputer();
        QVERIFY(t);
        QCOMPARE(t->ritmo(), Ritmo::Veloce);
        QCOMPARE(finestra->sessione()->livello(), Livello::Forte);
        QVERIFY(finestra->sessione()->giocoAIncontro);
        QVERIFY(!t->rigaStato()->isVisible());
        QVERIFY(t->pannelloUscite()->isVisible());
        QMenu *musica = nullptr;
        for (QAction *a : t->partita()->actions())
            if (a->menu() && a->text() == QStringLiteral("&Music"))
                musica = a->menu();
        QVERIFY(musica);
        QVERIFY(musica->actions().at(3)->isChecked());
        QVERIFY(!musica->actions().at(1)->isChecked());

        // A level chosen in the menu is kept, and the status line says when
        // it takes over.
        t->setRigaStato(true);
        t->computer()->actions().at(0)->trigger(); // Classic
        QCOMPARE(salvate.last().livello, QStringLiteral("classic"));
        QVERIFY2(t->testoStato().contains(QStringLiteral("Classic from the next deal")),
                 qPrintable(t->testoStato()));
        musica->actions().at(5)->trigger();
        QCOMPARE(salvate.last().musica, 5);

        // Closing the window keeps its size and place.
        finestra->resize(1000, 750);
        finestra->close();
        QTRY_COMPARE(fini, 1);
        QVERIFY(!salvate.last().geometria.isEmpty());
    }

    // The status line: both names with their points, the deck, the level.
    void rigaDiStato()
    {
        apri();
        briscola *t = controComputer();
        QVERIFY(t);
        QVERIFY(t->rigaStato()->isVisible());
        QCOMPARE(
            t->rigaStato()->text(),
            QStringLiteral("Ada 0  \u00b7  Computer 0  \u00b7  Deck: 33 cards  \u00b7  Computer: Classic"));
        // It lies on the green below the hands and the piles, inside the table.
        QVERIFY(t->rigaStato()->geometry().top() > t->Image1()->geometry().bottom());
        QVERIFY(t->rect().contains(t->rigaStato()->geometry()));
        frmscore *s = giocaFinoAllaFine(t);
        QVERIFY(s);
        const Sessione *sess = finestra->sessione();
        QVERIFY(t->testoStato().startsWith(QStringLiteral("Ada %1  \u00b7  Computer %2")
                                               .arg(sess->puntiGiocatore)
                                               .arg(sess->puntiAvversario)));
        // A very long name is cut, so the line keeps its other figures in view.
        finestra->sessione()->NomeClient = QString(300, QLatin1Char('x'));
        QVERIFY(
            t->testoStato().startsWith(QString(19, QLatin1Char('x')) + QChar(0x2026) + QStringLiteral(" ")));
        QVERIFY(t->testoStato().size() < 120);
    }

    // Each pace's pauses on the pacing clock: the design's own lengths, half
    // of them when fast, none without pauses; the gather still moves the
    // cards step by step at every pace.
    void ritmi_data()
    {
        QTest::addColumn<int>("ritmo");
        QTest::addColumn<double>("quota");
        QTest::newRow("design") << int(Ritmo::Design) << 1.0;
        QTest::newRow("fast") << int(Ritmo::Veloce) << 0.5;
        QTest::newRow("no pauses") << int(Ritmo::SenzaPause) << 0.0;
    }
    void ritmi()
    {
        QFETCH(int, ritmo);
        QFETCH(double, quota);
        apri();
        briscola *t = controComputer();
        QVERIFY(t);
        int mosse = 0;
        struct Conta : QObject {
            int *n;
            explicit Conta(int *c) : n(c) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Move)
                    ++*n;
                return false;
            }
        } conta(&mosse);
        for (int c = 1; c <= 40; ++c)
            t->carta(c)->installEventFilter(&conta);
        QList<std::pair<double, double>> pause;
        connect(t, &briscola::pausaFinita, this, [&](double d, double p) { pause << std::pair{d, p}; });
        // A real second is 20 paced ones: a pause's length is measured to
        // within a few hundredths of its design length.
        Orologio::setVelocita(20.0);
        t->setRitmo(Ritmo(ritmo));
        t->nuovaPartita_Click();
        QVERIFY(prova::tavoloDistribuito(finestra));
        pause.clear();
        mosse = 0;
        for (int presa = 0; presa < 2 && attendiTurno(t); ++presa)
            giocaPrima(t);
        QTRY_VERIFY_WITH_TIMEOUT(pause.size() >= 5, 20000);
        Orologio::setVelocita(2000.0);
        for (const auto &[design, passati] : pause) {
            QVERIFY(design >= 1.0);
            QVERIFY2(std::abs(passati - design * quota) < 0.4,
                     qPrintable(QStringLiteral("%1 s for a %2 s pause").arg(passati).arg(design)));
        }
        // Both trick cards slid to the pile: about 295 steps each.
        QVERIFY2(mosse > 2 * 250, qPrintable(QString::number(mosse)));
    }

    // Match play to its end: the tally on the table and on the score
    // screen, the match counted in the statistics.
    void incontro()
    {
        const QString file = dir.filePath(QStringLiteral("incontro.json"));
        Impostazioni imp;
        imp.incontro = true;
        apri(imp);
        finestra->setFileStatistiche(file);
        briscola *t = controComputer();
        QVERIFY(t);
        QVERIFY(t->testoStato().endsWith(QStringLiteral("Match: 0-0 (first to two)")));
        for (int partita = 0; partita < 12; ++partita) {
            frmscore *s = giocaFinoAllaFine(t);
            QVERIFY(s);
            QTRY_VERIFY(s->lblIncontro->isVisible());
            const Incontro &m = finestra->sessione()->incontro;
            QVERIFY(s->lblIncontro->text().startsWith(
                QStringLiteral("Match: Ada %1, Computer %2").arg(m.vinte()).arg(m.perse())));
            if (m.finito()) {
                QVERIFY(s->lblIncontro->text().contains(m.vinto()
                                                            ? QStringLiteral("You win the match!")
                                                            : QStringLiteral("Computer wins the match.")));
                QVERIFY(s->lblIncontro->text().contains(
                    QStringLiteral("Matches won: %1 of 1").arg(m.vinto() ? 1 : 0)));
                QCOMPARE(Statistiche::carica(file).riepilogo().incontri, 1);
                QCOMPARE(Statistiche::carica(file).riepilogo().incontriVinti, m.vinto() ? 1 : 0);
                return;
            }
            clicca(s->Command1);
            QVERIFY(prova::tavoloDistribuito(finestra));
            QVERIFY2(t->testoStato().endsWith(
                         QStringLiteral("Match: %1-%2 (first to two)").arg(m.vinte()).arg(m.perse())),
                     qPrintable(t->testoStato()));
        }
        QFAIL("no match ended in 12 games");
    }

    // A game against the master computer is counted as one against the
    // master, not the classic level.
    void statisticheMaestro()
    {
        const QString file = dir.filePath(QStringLiteral("maestro.json"));
        apri();
        finestra->setFileStatistiche(file);
        briscola *t = controComputer();
        QVERIFY(t);
        t->computer()->actions().at(2)->trigger();
        QCOMPARE(finestra->sessione()->livello(), Livello::Maestro);
        QCOMPARE(salvate.last().livello, QStringLiteral("master"));
        // The game under way ends against the classic level; the next deal
        // brings the master.
        frmscore *s = giocaFinoAllaFine(t);
        QVERIFY(s);
        clicca(s->Command1);
        QVERIFY(prova::tavoloDistribuito(finestra));
        QCOMPARE(finestra->sessione()->livelloSeduto(), std::optional<Livello>(Livello::Maestro));
        QVERIFY(giocaFinoAllaFine(t));
        const Statistiche letta = Statistiche::carica(file);
        QCOMPARE(letta.riepilogo(TipoAvversario::Maestro).partite, 1);
        QCOMPARE(letta.riepilogo(TipoAvversario::Classico).partite, 1);
    }

    // Three games counted in the file and in the window; the score screen
    // says who won.
    void statistiche()
    {
        const QString file = dir.filePath(QStringLiteral("statistiche.json"));
        apri();
        finestra->setFileStatistiche(file);
        briscola *t = controComputer();
        QVERIFY(t);
        QList<int> margini;
        for (int partita = 0; partita < 3; ++partita) {
            frmscore *s = giocaFinoAllaFine(t);
            QVERIFY(s);
            const int mio = finestra->sessione()->puntiGiocatore, suo = finestra->sessione()->puntiAvversario;
            margini << mio - suo;
            QTRY_VERIFY(s->lblEsito->isVisible());
            const QString atteso = mio > suo   ? QStringLiteral("You win, %1 to %2").arg(mio).arg(suo)
                                   : mio < suo ? QStringLiteral("Computer wins, %1 to %2").arg(suo).arg(mio)
                                               : QStringLiteral("Draw, 60 to 60");
            QCOMPARE(s->lblEsito->text(), atteso);
            clicca(s->Command1);
            QVERIFY(prova::tavoloDistribuito(finestra));
        }
        const Statistiche letta = Statistiche::carica(file);
        const Riepilogo r = letta.riepilogo(TipoAvversario::Classico);
        QCOMPARE(r.partite, 3);
        QCOMPARE(r.vittorie + r.pareggi + r.sconfitte, 3);
        QCOMPARE(letta.ultimiMargini(TipoAvversario::Classico), margini);
        QCOMPARE(letta.riepilogo(TipoAvversario::Forte).partite, 0);
        // The game abandoned for a new one is not counted.
        t->voce(QStringLiteral("statistiche"))->trigger();
        auto *w = qobject_cast<FinestraStatistiche *>(finestra->statisticheSeAperte());
        QVERIFY(w);
        QCOMPARE(w->figura(QStringLiteral("partite")), QStringLiteral("3"));
        QCOMPARE(w->valoriGrafico().size(), 3);
    }

    // The hint: a card of the player's hand every turn, the master
    // computer's when that choice is settled, counted with the game.
    void suggerimento()
    {
        const QString file = dir.filePath(QStringLiteral("suggerimenti.json"));
        apri();
        finestra->setFileStatistiche(file);
        briscola *t = controComputer();
        QVERIFY(t);
        QSignalSpy pronto(t, &briscola::suggerimentoPronto);
        int chiesti = 0, confrontati = 0;
        while (attendiTurno(t)) {
            const qsizetype prima = pronto.count();
            t->voce(QStringLiteral("suggerimento"))->trigger();
            ++chiesti;
            QTRY_VERIFY_WITH_TIMEOUT(pronto.count() > prima, 30000);
            const Carta c = t->suggerita();
            const Situazione vista = t->situazioneLocale();
            QVERIFY(c && std::find(vista.mano.begin(), vista.mano.end(), c) != vista.mano.end());
            QVERIFY(t->corniceSuggerimento()->isVisible());
            // With the deck gone every card is known and the search is exact:
            // the hint is the master computer's own card.
            if (vista.carteDaPescare == 0) {
                Casuale rnd(7);
                QCOMPARE(c, vista.mano[sceltaMaestro(vista, rnd)]);
                ++confrontati;
            }
            clicca(t->carta(c));
            QVERIFY(!t->corniceSuggerimento()->isVisible());
        }
        QCOMPARE(confrontati, 3);
        QTRY_VERIFY(finestra->punteggioSeAperto());
        QCOMPARE(Statistiche::carica(file).riepilogo().suggerimenti, chiesti);
    }

    // New game and Back: no question without a game under way, a question
    // with one; No leaves the game as it was.
    void nuovaEIndietro()
    {
        apri();
        briscola *t = controComputer();
        QVERIFY(t);
        const Ordine prima = t->ordine();
        risposta = false;
        t->nuovaPartita_Click();
        t->indietro_Click();
        QCOMPARE(domande.size(), 2);
        QVERIFY(t->inGioco() && t->isVisible());
        QCOMPARE(t->ordine(), prima);
        risposta = true;
        QTest::keyClick(t, Qt::Key_F2);
        QCOMPARE(domande.size(), 3);
        QVERIFY(prova::tavoloDistribuito(finestra));
        QVERIFY(t->ordine() != prima);
        // The score screen's way back asks nothing: the game is over.
        frmscore *s = giocaFinoAllaFine(t);
        QVERIFY(s);
        domande.clear();
        clicca(s->Command3);
        QTRY_VERIFY(!finestra->punteggioSeAperto());
        QVERIFY(domande.isEmpty());
        QVERIFY(scelta()->isVisible() && !t->isVisible());
        QCOMPARE(scelta()->lblquit->text(), QStringLiteral("Quit"));
        QVERIFY(finestra->sessione()->terminata());
        // And a new computer game starts from there.
        risposte << QStringLiteral("Ada");
        QVERIFY(controComputer());
    }

    // Over a link there is no New game and no Hint; Back ends the link, as
    // a lost link does for the other side.
    void partitaInRete()
    {
        apri();
        briscola *t = finestra->tavolo();
        auto sessione = std::make_shared<Sessione>(Ruolo::Ospitante, QStringLiteral("Ada"));
        t->setSessione(sessione);
        QVERIFY(!t->voce(QStringLiteral("nuova"))->isVisible());
        QVERIFY(!t->voce(QStringLiteral("suggerimento"))->isVisible());
        QVERIFY(t->voce(QStringLiteral("indietro"))->isVisible());
        auto computer = std::make_shared<Sessione>(Ruolo::Computer, QStringLiteral("Ada"));
        t->setSessione(computer);
        QVERIFY(t->voce(QStringLiteral("nuova"))->isVisible());
        QVERIFY(t->voce(QStringLiteral("suggerimento"))->isVisible());
    }

    // The Options dialog (key O): every change holds at once, is kept, and
    // says when it reaches the game; a second O brings the same dialog back.
    void opzioni()
    {
        apri();
        briscola *t = controComputer();
        QVERIFY(t);
        t->setFocus();
        QTest::keyClick(t, Qt::Key_O);
        auto *o = qobject_cast<Opzioni *>(finestra->opzioniSeAperte());
        QVERIFY(o);
        QTest::keyClick(t, Qt::Key_O);
        QCOMPARE(finestra->opzioniSeAperte(), o);
        o->ritmo->setCurrentIndex(o->ritmo->findData(int(Ritmo::SenzaPause)));
        QCOMPARE(t->ritmo(), Ritmo::SenzaPause);
        QCOMPARE(salvate.last().ritmo, Ritmo::SenzaPause);
        QVERIFY(o->nota->text().contains(QStringLiteral("next move")));
        o->livello->setCurrentIndex(o->livello->findData(QStringLiteral("strong")));
        QCOMPARE(finestra->sessione()->livello(), Livello::Forte);
        QVERIFY(o->nota->text().contains(QStringLiteral("next deal")));
        QVERIFY2(
            t->rigaStato()->text().contains(QStringLiteral("Computer: Classic (Strong from the next deal)")),
            qPrintable(t->rigaStato()->text()));
        o->incontro->setChecked(true);
        QVERIFY(finestra->sessione()->giocoAIncontro);
        QVERIFY(t->rigaStato()->text().contains(QStringLiteral("Match: 0-0")));
        o->rigaStato->setChecked(false);
        QVERIFY(!t->rigaStato()->isVisible());
        o->pannelloUscite->setChecked(true);
        QVERIFY(t->pannelloUscite()->isVisible());
        QVERIFY(t->voce(QStringLiteral("uscite"))->isChecked());
        o->volumeCarta->setValue(40);
        o->mutoMusica->setChecked(true);
        QCOMPARE(MotoreAudio::istanza().volumi().first, 0.0);
        QCOMPARE(float(MotoreAudio::istanza().volumi().second), 0.4f);
        const Impostazioni &k = salvate.last();
        QVERIFY(k.mutoMusica && k.volumeCarta == 40 && k.incontro && !k.rigaStato && k.pannelloUscite);
        QCOMPARE(k.livello, QStringLiteral("strong"));
        o->close();
        QTRY_VERIFY(!finestra->opzioniSeAperte());
        // The new level sits at the next deal.
        t->nuovaPartita_Click();
        QVERIFY(prova::tavoloDistribuito(finestra));
        QCOMPARE(finestra->sessione()->livelloSeduto(), std::optional<Livello>(Livello::Forte));
        MotoreAudio::istanza().setVolumi(1.0, 1.0);
    }

    // 1, 2, 3 name the cards on show from the left, with a slot emptied too;
    // Escape and Enter close the information panel and play nothing.
    void tasti()
    {
        apri();
        briscola *t = controComputer();
        QVERIFY(t);
        QVERIFY(attendiTurno(t));
        t->menu_about_Click();
        QVERIFY(t->Text4()->isVisible());
        t->setFocus();
        QTest::keyClick(t, Qt::Key_Escape);
        QVERIFY(!t->Text4()->isVisible());
        QVERIFY(domande.isEmpty()); // Escape closed the panel, nothing else
        t->menu_about_Click();
        QTest::keyClick(t, Qt::Key_Return);
        QVERIFY(!t->Text4()->isVisible());
        QVERIFY(!t->occupato); // no card went
        // On to the end of the deck, where slots empty.
        while (attendiTurno(t) && t->pesca() < 21)
            giocaPrima(t);
        QVERIFY(attendiTurno(t));
        giocaPrima(t); // slot 0 empties first
        QVERIFY(attendiTurno(t));
        QList<std::pair<int, Carta>> visibili;
        for (int s = 0; s < 3; ++s)
            if (const Carta c = t->stato().mano(Posto::Locale, s))
                visibili << std::pair{t->carta(c)->x(), c};
        std::sort(visibili.begin(), visibili.end());
        QCOMPARE(visibili.size(), 2);
        QTest::keyClick(t, Qt::Key_2);
        QCOMPARE(t->giocata[1], visibili[1].second);
    }
};

QTEST_MAIN(TestGiocatore)
#include "test_giocatore.moc"
