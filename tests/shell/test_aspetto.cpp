// SPDX-License-Identifier: GPL-3.0-or-later
// The table's looks chosen in the Options dialog: the deck, the back and the
// cloth change at once, in the middle of a game too, every card redrawn
// where it lies, the names following the deck; every text and marker stays
// readable on every cloth.

#include "base/Orologio.h"
#include "game/Carte.h"
#include "game/screens/Arte.h"
#include "game/screens/Scala.h"
#include "game/screens/briscola.h"
#include "shell/screens/Caratteri.h"
#include "shell/screens/MDIContainer.h"
#include "shell/screens/Opzioni.h"
#include "shell/screens/frmmain.h"
#include "support/SceltaAperta.h"

#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace orvento;

namespace {
QImage rgb(const QImage &i) { return i.convertToFormat(QImage::Format_RGB32); }

// The contrast of two colours as the web's accessibility guidelines reckon it.
double contrasto(QColor a, QColor b)
{
    auto luce = [](QColor c) {
        auto canale = [](double v) {
            v /= 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * canale(c.red()) + 0.7152 * canale(c.green()) + 0.0722 * canale(c.blue());
    };
    const double la = luce(a), lb = luce(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Luogo {
    QPoint dove;
    bool visibile;
    bool operator==(const Luogo &) const = default;
};
} // namespace

class TestAspetto : public QObject {
    Q_OBJECT

    MDIContainer *finestra = nullptr;
    QList<Impostazioni> salvate;

    void clicca(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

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

    // Where every card picture lies and whether it shows.
    QList<Luogo> posti(briscola *t)
    {
        QList<Luogo> elenco;
        for (int n = 1; n <= kCarte; ++n)
            elenco.append({t->carta(n)->pos(), t->carta(n)->isVisible()});
        for (Dorso *d : {t->dorso(0), t->dorso(1), t->dorso(2), t->Mazzo(), t->Image1(), t->Image2()})
            elenco.append({d->pos(), d->isVisible()});
        return elenco;
    }

private slots:
    void initTestCase()
    {
        registraCaratteri();
        Orologio::setVelocita(2000.0);
        MDIContainer::fineProcesso = [] {};
        MDIContainer::chiediNome = [](QWidget *, const QString &) { return QStringLiteral("Ada"); };
        briscola::conferma = [](QWidget *, const QString &) { return true; };
    }
    void init()
    {
        salvate.clear();
        finestra = new MDIContainer;
        finestra->setImpostazioni({}, [this](const Impostazioni &i) { salvate << i; });
        finestra->show();
    }
    void cleanup()
    {
        delete finestra;
        finestra = nullptr;
        impostaMazzo(Mazzo::Napoletane);
        impostaDorso(std::nullopt);
        impostaMazzoDeiNomi(Mazzo::Napoletane);
        Scala::impostaTovaglia(QColor(0, 112, 0));
        Scala::imposta(1.0);
    }

    // A game under way, one trick played: the deck, the back and the cloth
    // change from the dialog, and every card is drawn again in its place,
    // in the new deck, at the table's scale; the names follow; the choice is
    // kept; back to the Neapolitan on the green, the pictures are the
    // design's again pixel for pixel.
    void cambioInPartita()
    {
        prova::scelta(finestra);
        clicca(finestra->sceltaSeAperta()->lblscelta(0));
        briscola *t = prova::tavoloDistribuito(finestra);
        QVERIFY(t);
        QVERIFY(attendiTurno(t));
        for (int s = 0; s < 3; ++s)
            if (const Carta c = t->stato().mano(Posto::Locale, s)) {
                clicca(t->carta(c));
                break;
            }
        QVERIFY(attendiTurno(t));
        QVERIFY(t->Image1()->isVisible() || t->Image2()->isVisible());
        finestra->resize(1200, 900); // the table at 1.5
        QCOMPARE(Scala::fattore(), 1.5);
        const QList<Luogo> prima = posti(t);
        QImage neapolitan[kCarte + 1];
        for (int n = 1; n <= kCarte; ++n)
            neapolitan[n] = rgb(t->carta(n)->pixmap().toImage());
        const QImage dorsoPrima = rgb(t->Mazzo()->pixmap().toImage());

        finestra->apriOpzioni();
        auto *o = qobject_cast<Opzioni *>(finestra->opzioniSeAperte());
        QVERIFY(o);
        o->mazzo->setCurrentIndex(o->mazzo->findData(QStringLiteral("french")));
        QCOMPARE(mazzoInUso(), Mazzo::Francesi);
        QCOMPARE(posti(t), prima);
        for (int n = 1; n <= kCarte; ++n) {
            const QImage adesso = rgb(t->carta(n)->pixmap().toImage());
            QCOMPARE(adesso.size(), QSize(102, 165));
            QCOMPARE(adesso, rgb(Scala::pixmapCarta(percorsoCarta(n), QSize(68, 110)).toImage()));
            QVERIFY2(adesso != neapolitan[n], qPrintable(QString::number(n)));
        }
        QVERIFY(rgb(t->Mazzo()->pixmap().toImage()) != dorsoPrima);
        QCOMPARE(t->carta(19)->accessibleName(), QStringLiteral("Queen of Hearts, 3 points"));
        QCOMPARE(nomeCarta(31), QStringLiteral("Ace of Spades"));
        QCOMPARE(salvate.last().mazzo, Mazzo::Francesi);
        // The preview shows the deck's cards.
        QCOMPARE(rgb(o->anteprima[0]->pixmap().toImage()), rgb(QImage(percorsoCarta(1))));

        // Another back: every back on the table takes it.
        o->dorso->setCurrentIndex(o->dorso->findData(QStringLiteral("sicilian")));
        const QImage siciliano =
            rgb(Scala::pixmapCarta(QStringLiteral(":/art/dorso_sicilian.png"), QSize(68, 110)).toImage());
        for (Dorso *d : {t->dorso(0), t->dorso(1), t->dorso(2), t->Mazzo(), t->Image1(), t->Image2()})
            QCOMPARE(rgb(d->pixmap().toImage()), siciliano);
        QCOMPARE(salvate.last().dorso, std::optional<Mazzo>(Mazzo::Siciliane));

        // Another cloth: the table, the labels and the cards' corners.
        o->tovaglia->setCurrentIndex(o->tovaglia->findData(QStringLiteral("blue")));
        const QColor blu = QColor::fromRgb(QRgb(coloreTovaglia(Tovaglia::Blu)));
        QCOMPARE(t->grab(QRect(700, 850, 1, 1)).toImage().pixelColor(0, 0), blu);
        QCOMPARE(t->score(0)->palette().color(QPalette::Window), blu);
        for (int n = 1; n <= kCarte; ++n) {
            const QImage faccia = t->carta(n)->pixmap().toImage();
            QCOMPARE(faccia.pixelColor(0, 0), blu);
            QCOMPARE(faccia.pixelColor(faccia.width() - 1, faccia.height() - 1), blu);
            QCOMPARE(faccia.pixelColor(faccia.width() / 2, faccia.height() / 2),
                     rgb(Scala::pixmap(percorsoCarta(n), QSize(68, 110)).toImage())
                         .pixelColor(faccia.width() / 2, faccia.height() / 2));
        }
        QCOMPARE(posti(t), prima);

        // Back to the design's looks.
        o->mazzo->setCurrentIndex(o->mazzo->findData(QStringLiteral("neapolitan")));
        o->dorso->setCurrentIndex(0);
        o->tovaglia->setCurrentIndex(o->tovaglia->findData(QStringLiteral("green")));
        QCOMPARE(posti(t), prima);
        for (int n = 1; n <= kCarte; ++n)
            QCOMPARE(rgb(t->carta(n)->pixmap().toImage()), neapolitan[n]);
        QCOMPARE(rgb(t->Mazzo()->pixmap().toImage()), dorsoPrima);
        QCOMPARE(t->carta(19)->accessibleName(), QStringLiteral("Knight of Cups, 3 points"));
        QVERIFY(t->inGioco());
    }

    // A deck whose file is gone: the table goes on with the Neapolitan faces
    // and names, and the dialog says why.
    void mazzoSenzaFile()
    {
        QTemporaryDir vuota;
        impostaCartellaMazzi(vuota.path());
        prova::scelta(finestra);
        clicca(finestra->sceltaSeAperta()->lblscelta(0));
        briscola *t = prova::tavoloDistribuito(finestra);
        QVERIFY(t);
        finestra->apriOpzioni();
        auto *o = qobject_cast<Opzioni *>(finestra->opzioniSeAperte());
        QVERIFY(o);
        o->mazzo->setCurrentIndex(o->mazzo->findData(QStringLiteral("sicilian")));
        impostaCartellaMazzi(QString());
        QCOMPARE(mazzoInUso(), Mazzo::Napoletane);
        QVERIFY2(o->nota->text().contains(QStringLiteral("cannot be read")), qPrintable(o->nota->text()));
        const Carta c = t->stato().mano(Posto::Locale, 0);
        QCOMPARE(rgb(t->carta(c)->pixmap().toImage()), rgb(QImage(percorsoCarta(c))));
        QCOMPARE(percorsoCarta(c).left(6), QStringLiteral(":/art/"));
        QCOMPARE(t->carta(19)->accessibleName(), QStringLiteral("Knight of Cups, 3 points"));
    }

    // A deck chosen before the table opens is the one it deals with.
    void mazzoRicordato()
    {
        delete finestra;
        Impostazioni i;
        i.mazzo = Mazzo::Piacentine;
        i.tovaglia = Tovaglia::Rossa;
        finestra = new MDIContainer;
        finestra->setImpostazioni(i, [](const Impostazioni &) {});
        finestra->show();
        prova::scelta(finestra);
        clicca(finestra->sceltaSeAperta()->lblscelta(0));
        briscola *t = prova::tavoloDistribuito(finestra);
        QVERIFY(t);
        QCOMPARE(mazzoInUso(), Mazzo::Piacentine);
        const Carta c = t->stato().mano(Posto::Locale, 0);
        const QImage mostrata = rgb(t->carta(c)->pixmap().toImage());
        QCOMPARE(mostrata.pixelColor(mostrata.width() / 2, mostrata.height() / 2),
                 rgb(QImage(QStringLiteral(":/decks/piacentine/carta%1.png").arg(c, 2, 10, QLatin1Char('0'))))
                     .pixelColor(34, 55));
        QCOMPARE(mostrata.pixelColor(0, 0), QColor::fromRgb(QRgb(coloreTovaglia(Tovaglia::Rossa))));
    }

    // Every cloth keeps the table's texts and markers readable: the yellow
    // scores, title and menu, the status line's pale yellow, the hint's blue
    // and the keyboard's yellow frames, and the turn markers' housing edge.
    void leggibile()
    {
        for (Tovaglia tv : tutteLeTovaglie()) {
            const QColor c = QColor::fromRgb(QRgb(coloreTovaglia(tv)));
            QVERIFY2(contrasto(c, QColor(255, 255, 0)) >= 4.5, qPrintable(idTovaglia(tv)));
            QVERIFY2(contrasto(c, QColor(255, 255, 210)) >= 4.5, qPrintable(idTovaglia(tv)));
            QVERIFY2(contrasto(c, QColor(120, 220, 255)) >= 3.0, qPrintable(idTovaglia(tv)));
            QVERIFY2(contrasto(c, Qt::white) >= 4.5, qPrintable(idTovaglia(tv)));
        }
    }
};

QTEST_MAIN(TestAspetto)
#include "test_aspetto.moc"
