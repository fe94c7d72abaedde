// SPDX-License-Identifier: GPL-3.0-or-later
// The screens at other sizes than the design's: the layout scales uniformly
// around the 800 x 600 design, pictures and text stay sharp, and at the design
// size every place is where the design puts it.

#include "base/Orologio.h"
#include "support/SceltaAperta.h"
#include "game/screens/Arte.h"
#include "game/screens/Scala.h"
#include "game/screens/briscola.h"
#include "opponents/Sessione.h"
#include "shell/screens/Caratteri.h"
#include "shell/screens/MDIContainer.h"
#include "shell/screens/frmmain.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace orvento;

namespace {
// Pixels of the title line's pure yellow in the table's top band.
int gialli(QWidget *tavolo)
{
    const QImage img = tavolo->grab(QRect(0, 0, tavolo->width(), tavolo->height() / 12)).toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y) == QColor(255, 255, 0);
    return n;
}
} // namespace

class TestScala : public QObject {
    Q_OBJECT

    MDIContainer *finestra = nullptr;

    frmmain *scelta() { return prova::scelta(finestra); }
    briscola *tavolo()
    {
        QTest::mouseClick(scelta()->lblscelta(0), Qt::LeftButton, {}, QPoint(5, 5));
        return prova::tavoloDistribuito(finestra);
    }

private slots:
    void initTestCase()
    {
        registraCaratteri();
        Orologio::setVelocita(2000.0);
        MDIContainer::fineProcesso = [] {};
        MDIContainer::chiediNome = [](QWidget *, const QString &) { return QStringLiteral("Ada"); };
    }
    void init()
    {
        finestra = new MDIContainer;
        finestra->show();
    }
    void cleanup()
    {
        delete finestra;
        finestra = nullptr;
        Scala::imposta(1.0);
    }

    // The choice screen at 1.5: every entry at its design place times 1.5,
    // the design area centred in a window of another shape.
    void sceltaInGrande()
    {
        frmmain *s = scelta();
        finestra->resize(1300, 900);
        QCOMPARE(Scala::fattore(), 1.5);
        QCOMPARE(finestra->palco()->geometry(), QRect(50, 0, 1200, 900));
        QCOMPARE(s->lblscelta(0)->pos(), QPoint(120, 143));
        QCOMPARE(s->lblscelta(2)->pos(), QPoint(120, 353));
        QCOMPARE(s->cmdcomp(1)->geometry(), QRect(15, 210, 74, 62));
        QVERIFY(s->lblscelta(0)->font().pointSizeF() > 13.8 * 1.4);
        // Back at the design size, exactly the design.
        finestra->resize(800, 600);
        QCOMPARE(s->lblscelta(0)->pos(), QPoint(80, 95));
        QCOMPARE(s->cmdcomp(1)->geometry(), QRect(10, 140, 49, 41));
        QCOMPARE(s->geometry(), QRect(0, 0, 797, 597));
    }

    // The table at 2: cards drawn from the @2x art, places proportional,
    // the title line drawn at the scaled size rather than blown up.
    void tavoloAlDoppio()
    {
        briscola *t = tavolo();
        QVERIFY(t);
        const int giallo1 = gialli(t);
        QVERIFY(giallo1 > 0);
        const Carta c = t->stato().mano(Posto::Locale, 0);
        QCOMPARE(t->carta(c)->pos(), QPoint(263, 378));

        finestra->resize(1600, 1200);
        QCOMPARE(Scala::fattore(), 2.0);
        QCOMPARE(t->geometry(), QRect(0, 0, 1590, 1190));
        QCOMPARE(t->carta(c)->pos(), QPoint(525, 755));
        QCOMPARE(t->carta(c)->size(), QSize(136, 220));
        QCOMPARE(t->Mazzo()->pos(), QPoint(1275, 485));
        QImage arte2x(percorsoCarta(c).replace(QStringLiteral(".png"), QStringLiteral("@2x.png")));
        arte2x.setDevicePixelRatio(1); // the screen here has a ratio of 1
        const QPixmap mostrata = t->carta(c)->pixmap();
        QCOMPARE(mostrata.toImage().convertToFormat(QImage::Format_ARGB32),
                 arte2x.convertToFormat(QImage::Format_ARGB32));
        // Text drawn at twice the size has about four times the solid pixels;
        // a 1x line blown up and smoothed would have far fewer.
        QVERIFY2(gialli(t) >= 3 * giallo1,
                 qPrintable(QStringLiteral("%1 vs %2").arg(gialli(t)).arg(giallo1)));

        finestra->resize(1200, 900);
        QCOMPARE(t->carta(c)->pos(), QPoint(394, 566)); // (262.5, 377.5) x 1.5
        QCOMPARE(t->carta(c)->size(), QSize(102, 165));
        finestra->resize(800, 600);
        QCOMPARE(t->carta(c)->pos(), QPoint(263, 378));
        QCOMPARE(t->carta(c)->pixmap().size(), QSize(68, 110));
    }
    // A window far past any screen: it is brought back within the desktop,
    // the scale stops at its largest with the design area at that size,
    // centred; the pictures kept for the scale are bounded and each drawn
    // once, and they are all let go when the size changes.
    void finestraEnorme()
    {
        briscola *t = tavolo();
        QVERIFY(t);
        const Carta c = t->stato().mano(Posto::Locale, 0);
        const QSize massima = Scala::finestraMassima();
        QVERIFY(massima.width() >= 3200 && massima.height() >= 2400);
        finestra->resize(6400, 6000);
        QCOMPARE(finestra->size(), QSize(6400, 6000).boundedTo(massima));
        QCOMPARE(finestra->maximumSize(), massima);
        QCOMPARE(Scala::fattore(), Scala::kFattoreMassimo);
        QCOMPARE(finestra->palco()->geometry(),
                 QRect((finestra->width() - 3200) / 2, (finestra->height() - 2400) / 2, 3200, 2400));
        QCOMPARE(t->carta(c)->size(), QSize(272, 440));
        QVERIFY(Scala::immaginiInCache() > 0);
        QVERIFY(Scala::byteInCache() <= 96LL * 1024 * 1024);
        // The same picture at the same scale is the one already drawn.
        const QPixmap a = Scala::pixmap(percorsoCarta(c), QSize(68, 110));
        const int quante = Scala::immaginiInCache();
        QCOMPARE(Scala::pixmap(percorsoCarta(c), QSize(68, 110)).cacheKey(), a.cacheKey());
        QCOMPARE(Scala::immaginiInCache(), quante);
        // Bigger still changes nothing: the factor is already the largest.
        finestra->resize(32000, 24000);
        QCOMPARE(finestra->size(), massima);
        QCOMPARE(Scala::fattore(), Scala::kFattoreMassimo);
        QCOMPARE(Scala::immaginiInCache(), quante);
        // A direct request above the largest is held at it too.
        Scala::imposta(40.0);
        QCOMPARE(Scala::fattore(), Scala::kFattoreMassimo);
        // Another scale: the old pictures are dropped, then the new ones drawn.
        finestra->resize(1600, 1200);
        QCOMPARE(Scala::fattore(), 2.0);
        QVERIFY(Scala::byteInCache() < 8LL * 1024 * 1024);
        finestra->resize(800, 600);
        QCOMPARE(Scala::fattore(), 1.0);
        QCOMPARE(Scala::immaginiInCache(), 0);
        QCOMPARE(Scala::byteInCache(), 0);
    }
};

QTEST_MAIN(TestScala)
#include "test_scala.moc"
