// SPDX-License-Identifier: GPL-3.0-or-later
// The game from the keyboard and through a screen reader's eyes: a whole game
// against the computer played only with keys, the choice screen's Enter and
// Escape, and the accessible names of what lies on the table.

#include "base/Orologio.h"
#include "support/SceltaAperta.h"
#include "game/screens/briscola.h"
#include "opponents/Sessione.h"
#include "opponents/screens/frmscore.h"
#include "shell/screens/Caratteri.h"
#include "shell/screens/MDIContainer.h"
#include "shell/screens/frmmain.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace orvento;

namespace {
QString nomeAccessibile(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}
} // namespace

class TestTastiera : public QObject {
    Q_OBJECT

    MDIContainer *finestra = nullptr;
    int fini = 0;

    frmmain *scelta() { return prova::scelta(finestra); }
    // A key to whatever has the keyboard focus.
    void tasto(int k, Qt::KeyboardModifiers m = {})
    {
        QWidget *w = QApplication::focusWidget();
        QVERIFY2(w, "nothing has the keyboard focus");
        QTest::keyClick(w, Qt::Key(k), m);
    }

    briscola *tavoloPronto() { return prova::tavoloDistribuito(finestra); }

private slots:
    void initTestCase()
    {
        registraCaratteri();
        Orologio::setVelocita(2000.0);
        MDIContainer::fineProcesso = [this] { ++fini; };
        MDIContainer::chiediNome = [](QWidget *, const QString &) { return QStringLiteral("Ada"); };
        // Leaving a game under way asks first; here the player says yes.
        briscola::conferma = [](QWidget *, const QString &) { return true; };
    }
    void init()
    {
        fini = 0;
        finestra = new MDIContainer;
        finestra->show();
        QApplication::setActiveWindow(finestra);
    }
    void cleanup()
    {
        delete finestra;
        finestra = nullptr;
    }

    // The first entry has the focus; Down and Enter open the network level,
    // whose first entry takes the focus; Escape goes back.
    void sceltaDaTastiera()
    {
        frmmain *s = scelta();
        QVERIFY(s->lblscelta(0)->hasFocus());
        tasto(Qt::Key_Down);
        QVERIFY(s->lblscelta(1)->hasFocus());
        // The focused entry shows, as hovering does.
        QCOMPARE(s->lblscelta(1)->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(s->lblscelta(0)->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        tasto(Qt::Key_Return);
        QCOMPARE(s->livello(), 1);
        QVERIFY(s->lblscelta(3)->hasFocus());
        tasto(Qt::Key_Up); // wraps round to Back
        QVERIFY(s->lblquit->hasFocus());
        tasto(Qt::Key_Escape);
        QCOMPARE(s->livello(), 0);
        QCOMPARE(s->lblquit->text(), QStringLiteral("Quit"));
        QVERIFY(s->lblscelta(0)->hasFocus());
        // Escape on the first level does nothing: only Quit quits.
        tasto(Qt::Key_Escape);
        QCOMPARE(fini, 0);
    }

    // A whole game with keys only: Enter on "Computer", then 1 2 3 and the
    // focus frame, then N for a new game and Q to quit.
    void partitaSoloTastiera()
    {
        scelta();
        tasto(Qt::Key_Return);
        briscola *t = tavoloPronto();
        QVERIFY(t);
        QVERIFY(t->hasFocus());
        int mosse = 0;
        for (int i = 0; i < 200000 && !finestra->punteggioSeAperto(); ++i) {
            if (!t->occupato && (t->giocata[2] != 0 || t->turno)) {
                // Alternate the ways in: a digit, or the frame and Enter.
                if (mosse % 2 == 0) {
                    for (int s = 0; s < 3; ++s)
                        if (t->stato().mano(Posto::Locale, s)) {
                            QTest::keyClick(t, Qt::Key(Qt::Key_1 + s));
                            break;
                        }
                } else {
                    QTest::keyClick(t, Qt::Key_Right);
                    QVERIFY(t->fuocoMano() >= 0);
                    QVERIFY(t->corniceFuoco()->isVisible());
                    QTest::keyClick(t, Qt::Key_Return);
                }
                ++mosse;
            }
            QTest::qWait(1);
        }
        QCOMPARE(mosse, 20);
        frmscore *s = finestra->punteggioSeAperto();
        QVERIFY(s);
        QTRY_VERIFY(s->LBLdat(4) && s->LBLdat(4)->isVisible());
        QCOMPARE(s->LBLdat(3)->text().toInt() + s->LBLdat(4)->text().toInt(), 120);
        QTRY_VERIFY(s->Command1->hasFocus());
        tasto(Qt::Key_N);
        QVERIFY(tavoloPronto());
        QTRY_VERIFY(finestra->tavoloSeAperto()->hasFocus());
        // F10 opens the Game menu.
        QTest::keyClick(finestra->tavoloSeAperto(), Qt::Key_F10);
        QTRY_VERIFY(finestra->tavoloSeAperto()->partita()->isVisible());
        finestra->tavoloSeAperto()->partita()->close();
        finestra->tavoloSeAperto()->esci_Click();
        QTRY_COMPARE(fini, 1);
    }

    // What a screen reader hears about the hand, the briscola and the deck.
    void nomiAccessibili()
    {
        scelta();
        tasto(Qt::Key_Return);
        briscola *t = tavoloPronto();
        QVERIFY(t);
        const Carta asso = 1, treCoppe = 13;
        QCOMPARE(nomeAccessibile(t->carta(asso)), QStringLiteral("Ace of Coins, 11 points"));
        QCOMPARE(nomeAccessibile(t->carta(treCoppe)).left(13), QStringLiteral("Three of Cups"));
        const Carta b = t->stato().briscola();
        QCOMPARE(nomeAccessibile(t->carta(b)), QStringLiteral("Briscola: ") + nomeCarta(b));
        QCOMPARE(nomeAccessibile(t->Mazzo()), QStringLiteral("Deck: 33 cards"));
        // The cards still waiting off the table are not on screen for a reader.
        const Carta inMano = t->stato().mano(Posto::Locale, 0);
        QVERIFY(!QAccessible::queryAccessibleInterface(t->carta(inMano))->state().offscreen);
        const Carta coperta = t->stato().ordine()[40];
        QVERIFY(QAccessible::queryAccessibleInterface(t->carta(coperta))->state().offscreen);
        QCOMPARE(nomeAccessibile(t->MarkOn(1)), QStringLiteral("Your turn"));
        QVERIFY(nomeAccessibile(t->score(0)).startsWith(QStringLiteral("Your points")));
        // The opponent's lead is announced.
        QTRY_VERIFY(t->giocata[2] != 0);
        QTRY_VERIFY(t->annuncio().startsWith(QStringLiteral("Computer plays the ")));
        QVERIFY(t->carta(b)->toolTip().isEmpty()); // it takes no clicks yet
    }

    // The Music menu marks its song with a check mark, one at a time.
    void segnoDiSpunta()
    {
        scelta();
        tasto(Qt::Key_Return);
        briscola *t = tavoloPronto();
        QVERIFY(t);
        QMenu *musica = nullptr;
        for (QAction *a : t->partita()->actions())
            if (a->menu())
                musica = a->menu();
        QVERIFY(musica);
        const QList<QAction *> voci = musica->actions();
        QVERIFY(!voci.first()->actionGroup()->isExclusive()); // no radio bullets
        voci.at(3)->trigger();
        int spuntate = 0;
        for (QAction *a : voci)
            spuntate += a->isChecked();
        QCOMPARE(spuntate, 1);
    }
};

QTEST_MAIN(TestTastiera)
#include "test_tastiera.moc"
