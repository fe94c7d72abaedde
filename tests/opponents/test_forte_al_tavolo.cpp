// SPDX-License-Identifier: GPL-3.0-or-later
// The strong computer on the game table, played the way a person plays it:
// offscreen, the pacing clock sped up, cards clicked. The Game menu's
// Computer entries choose the level for the next deal.

#include "base/Orologio.h"
#include "game/screens/briscola.h"
#include "opponents/AvversarioComputer.h"
#include "opponents/AvversarioForte.h"
#include "opponents/AvversarioMaestro.h"
#include "opponents/Sessione.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

using namespace orvento;

class TestForteAlTavolo : public QObject {
    Q_OBJECT

    std::shared_ptr<Sessione> sessione;
    briscola *tavolo = nullptr;

    QAction *voce(int i) const { return tavolo->computer()->actions().at(i); }

    // Waits with the event loop running (the sped-up clock's timers need it
    // all the time: a wait that sleeps between its looks slows the game).
    template<typename Condizione>
    static bool attendi(Condizione fatto, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (!fatto()) {
            if (t.elapsed() > ms)
                return false;
            QTest::qWait(1);
        }
        return true;
    }

    // Clicks a hand card whenever the table takes one, to the 20th trick.
    bool giocaFinoAllaFine()
    {
        QSignalSpy finita(tavolo, &briscola::partitaFinita);
        while (finita.isEmpty()) {
            const bool tocca = attendi(
                [&] {
                    return !finita.isEmpty()
                           || (!tavolo->occupato && (tavolo->giocata[2] != 0 || tavolo->turno));
                },
                20000);
            if (!tocca)
                return false;
            if (!finita.isEmpty())
                break;
            for (int s = 0; s < 3; ++s)
                if (const Carta c = tavolo->stato().mano(Posto::Locale, s)) {
                    QTest::mouseClick(tavolo->carta(c), Qt::LeftButton, {}, QPoint(5, 5));
                    break;
                }
        }
        return tavolo->stato().finita()
               && tavolo->stato().punti(Posto::Locale) + tavolo->stato().punti(Posto::Avversario) == 120;
    }

private slots:
    void initTestCase() { Orologio::setVelocita(2000.0); }

    void init()
    {
        sessione = std::make_shared<Sessione>(Ruolo::Computer, QStringLiteral("Ada"));
        tavolo = new briscola(nullptr);
        tavolo->setSessione(sessione);
        tavolo->show();
    }

    void cleanup()
    {
        delete tavolo;
        tavolo = nullptr;
        sessione.reset();
    }

    // Strong chosen during a game: the game ends against the computer it
    // began with, the next deal brings the strong one, played to its end;
    // Classic chosen then is back at the deal after. Master, chosen last,
    // plays the deal after that to its end, searching on the thread pool.
    void livelloAllaProssimaMano()
    {
        QCOMPARE(tavolo->computer()->menuAction()->isVisible(), true);
        QCOMPARE(tavolo->computer()->actions().size(), 3);
        QVERIFY(voce(0)->isChecked());
        QVERIFY(!voce(1)->isChecked());
        QVERIFY(!voce(2)->isChecked());

        tavolo->Form_Activate();
        Avversario *primo = &sessione->avversario();
        QVERIFY(dynamic_cast<AvversarioComputer *>(primo));
        voce(1)->trigger();
        QCOMPARE(sessione->livello(), Livello::Forte);
        QVERIFY(!voce(0)->isChecked());
        QVERIFY(voce(1)->isChecked());
        QVERIFY(giocaFinoAllaFine());
        QCOMPARE(&sessione->avversario(), primo);

        tavolo->Form_Activate();
        QVERIFY(dynamic_cast<AvversarioForte *>(&sessione->avversario()));
        voce(0)->trigger();
        QVERIFY(voce(0)->isChecked());
        QVERIFY(!voce(1)->isChecked());
        QVERIFY(giocaFinoAllaFine());
        QVERIFY(dynamic_cast<AvversarioForte *>(&sessione->avversario()));

        tavolo->Form_Activate();
        QVERIFY(dynamic_cast<AvversarioComputer *>(&sessione->avversario()));
        voce(2)->trigger();
        QCOMPARE(sessione->livello(), Livello::Maestro);
        QVERIFY(!voce(0)->isChecked() && !voce(1)->isChecked() && voce(2)->isChecked());
        QVERIFY(giocaFinoAllaFine());

        tavolo->Form_Activate();
        QVERIFY(dynamic_cast<AvversarioMaestro *>(&sessione->avversario()));
        QVERIFY(giocaFinoAllaFine());
    }

    // Closing the table while the strong computer thinks: the search ends
    // on its own and nothing resumes into the closed table. (A seat made to
    // think long, so the table goes in the middle of its first lead.)
    void chiusoMentrePensa()
    {
        ParametriForte lento;
        lento.mondi = 100000;
        lento.tettoNodi = std::int64_t(1) << 40;
        sessione->setAvversario(std::make_unique<AvversarioForte>(nullptr, lento));
        tavolo->Form_Activate();
        QTest::qWait(50);
        QCOMPARE(tavolo->giocata[2], Carta(0));
        delete tavolo;
        tavolo = nullptr;
        sessione.reset();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
        QTest::qWait(50);
    }

    // The strong seat at the table searches away from the caller: its
    // choice is not ready when the call returns, and the caller's event
    // loop keeps running until it is.
    void sceltaFuoriDalChiamante()
    {
        AvversarioForte forte;
        Situazione s;
        s.mano = {12, 25, 1};
        s.semeBriscola = 3;
        s.briscolaScoperta = 21;
        s.carteDaPescare = 34;
        QCoro::Task<std::optional<int>> scelta = forte.prossimaCarta(s);
        QVERIFY(!scelta.isReady());
        int giri = 0;
        QTimer conta;
        connect(&conta, &QTimer::timeout, [&] { ++giri; });
        conta.start(0);
        QVERIFY(attendi([&] { return scelta.isReady(); }, 5000));
        QVERIFY(giri > 0);
    }

    // Network and modem games have no computer to choose: the submenu is
    // not shown.
    void assenteInRete_data()
    {
        QTest::addColumn<int>("ruolo");
        QTest::newRow("host") << int(Ruolo::Ospitante);
        QTest::newRow("guest") << int(Ruolo::Ospite);
    }
    void assenteInRete()
    {
        QFETCH(int, ruolo);
        tavolo->setSessione(std::make_shared<Sessione>(Ruolo(ruolo), QStringLiteral("Ada")));
        QCOMPARE(tavolo->computer()->menuAction()->isVisible(), false);
    }
};

QTEST_MAIN(TestForteAlTavolo)
#include "test_forte_al_tavolo.moc"
