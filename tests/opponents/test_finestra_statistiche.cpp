// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: the figures and the chart of the chosen kind after a
// scripted series of games, and a reset that asks first and saves at once.

#include "opponents/screens/FinestraStatistiche.h"
#include "shell/screens/Lingua.h"
#include "support/CopioneStatistiche.h"

#include <QChartView>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

using namespace orvento;

namespace {
// Ten games over every kind and two matches. In the order of play: won,
// lost, won, drawn, won, won, lost, won, won, lost.
const QString kDieci = QStringLiteral("c70 c45 s61 l60 m100 c88:2 s30 l75:1 c63 m59 C+ L-");
const QList<qreal> kMargini{20, -30, 2, 0, 80, 56, -60, 30, 6, -2};

// Every bar lies within the vertical axis, which is even about zero.
bool barreDentro(const FinestraStatistiche &w)
{
    const auto assi = w.grafico->chart()->axes(Qt::Vertical);
    const auto *asse = assi.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(assi.first());
    if (!asse || asse->min() != -asse->max())
        return false;
    const QList<qreal> v = w.valoriGrafico();
    return std::all_of(v.begin(), v.end(), [&](qreal m) { return std::abs(m) <= asse->max(); });
}

// Restores the default question after a test that replaced it.
struct DomandaProvvisoria {
    explicit DomandaProvvisoria(std::function<bool(QWidget *, const QString &)> f)
    {
        FinestraStatistiche::conferma = std::move(f);
    }
    ~DomandaProvvisoria() { FinestraStatistiche::conferma = &FinestraStatistiche::chiedi; }
};
} // namespace

class TestFinestraStatistiche : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void figure_data()
    {
        QTest::addColumn<QString>("scelta");
        // In the order of FinestraStatistiche::chiaviFigure(): games, won,
        // drawn, lost, share won, average, best, current run, best run,
        // matches, matches won, hints.
        QTest::addColumn<QStringList>("attese");
        QTest::newRow("all") << "All" << QStringList{"10",  "6", "1", "3", "60%", "65.1",
                                                     "100", "0", "2", "2", "1",   "3"};
        QTest::newRow("classic") << "Classic computer" << QStringList{"4",  "3", "0", "1", "75%", "66.5",
                                                                      "88", "2", "2", "1", "1",   "2"};
        QTest::newRow("strong") << "Strong computer" << QStringList{"2",  "1", "0", "1", "50%", "45.5",
                                                                    "61", "0", "1", "0", "0",   "0"};
        QTest::newRow("lan") << "Local network"
                             << QStringList{"2", "1", "1", "0", "50%", "67.5", "75", "1", "1", "1", "0", "1"};
        QTest::newRow("modem") << "Modem" << QStringList{"2",   "1", "0", "1", "50%", "79.5",
                                                         "100", "0", "1", "0", "0",   "0"};
    }
    void figure()
    {
        QFETCH(QString, scelta);
        QFETCH(QStringList, attese);
        Statistiche s = prova::giocate(kDieci);
        FinestraStatistiche w(s, [] { return true; });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Statistics"));
        const int i = w.tipo->findText(scelta);
        QVERIFY(i >= 0);
        w.tipo->setCurrentIndex(i);

        const QStringList chiavi = FinestraStatistiche::chiaviFigure();
        QCOMPARE(chiavi.size(), attese.size());
        for (int k = 0; k < chiavi.size(); ++k) {
            QCOMPARE(w.figura(chiavi[k]), attese[k]);
            // What the player sees is the label itself.
            auto *l = w.findChild<QLabel *>(QStringLiteral("figura_") + chiavi[k]);
            QVERIFY(l && l->isVisible());
            QCOMPARE(l->text(), attese[k]);
        }
        // The chart holds the same games as the figures, oldest first.
        const auto tipo = w.scelto();
        QList<qreal> margini;
        for (int m : s.ultimiMargini(tipo))
            margini += m;
        QCOMPARE(w.valoriGrafico(), margini);
        QCOMPARE(margini.size(), w.figura(QStringLiteral("partite")).toInt());
    }

    // Wins rise above the zero line in one series, losses fall below it in
    // the other; a draw is no bar, a dot on the line.
    void grafico()
    {
        Statistiche s = prova::giocate(kDieci);
        FinestraStatistiche w(s, [] { return true; });
        QCOMPARE(w.valoriGrafico(), kMargini);
        QList<qreal> sopra, sotto;
        for (qreal m : kMargini) {
            sopra += std::max<qreal>(m, 0);
            sotto += std::min<qreal>(m, 0);
        }
        QCOMPARE(w.barreVinte(), sopra);
        QCOMPARE(w.barrePerse(), sotto);
        QCOMPARE(w.puntiPari(), QList<int>{3});
        QVERIFY(barreDentro(w));

        // The last 50 only, and the chart follows new games on aggiorna().
        for (int i = 0; i < 45; ++i)
            prova::gioca(s, QStringLiteral("s90"));
        w.aggiorna();
        QCOMPARE(w.valoriGrafico().size(), 50);
        QCOMPARE(w.valoriGrafico().first(), kMargini[5]);
        QCOMPARE(w.valoriGrafico().last(), 60.0);
        QVERIFY(w.puntiPari().isEmpty());
        QVERIFY(barreDentro(w));
        QCOMPARE(w.figura(QStringLiteral("partite")), QStringLiteral("55"));
        w.scegli(TipoAvversario::Modem);
        QCOMPARE(w.tipo->currentText(), QStringLiteral("Modem"));
        QCOMPARE(w.valoriGrafico(), (QList<qreal>{80, -2}));
        QVERIFY(barreDentro(w));
        // The widest margins there are.
        prova::gioca(s, QStringLiteral("m120 m0"));
        w.aggiorna();
        QCOMPARE(w.valoriGrafico().mid(2), (QList<qreal>{120, -120}));
        QVERIFY(barreDentro(w));
    }

    void senzaPartite()
    {
        Statistiche s;
        FinestraStatistiche w(s, [] { return true; });
        QCOMPARE(w.figura(QStringLiteral("partite")), QStringLiteral("0"));
        // No share and no average of no games.
        QCOMPARE(w.figura(QStringLiteral("quotaVittorie")), QStringLiteral("–"));
        QCOMPARE(w.figura(QStringLiteral("mediaPunti")), QStringLiteral("–"));
        QVERIFY(w.valoriGrafico().isEmpty());
        QCOMPARE(w.figura(QStringLiteral("nonsense")), QString());
    }

    void azzera_data()
    {
        QTest::addColumn<bool>("si");
        QTest::addColumn<bool>("salvato");
        QTest::newRow("No keeps everything") << false << true;
        QTest::newRow("Yes clears and saves") << true << true;
        QTest::newRow("Yes, but the save fails") << true << false;
    }
    void azzera()
    {
        QFETCH(bool, si);
        QFETCH(bool, salvato);
        QTemporaryDir tmp;
        const QString percorso = tmp.filePath(QStringLiteral("statistics.json"));
        Statistiche s = prova::giocate(kDieci);
        QVERIFY(s.salva(percorso));
        int salvataggi = 0;
        FinestraStatistiche w(s, [&] {
            ++salvataggi;
            return salvato && s.salva(percorso);
        });
        w.scegli(TipoAvversario::Classico);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QStringList domande;
        DomandaProvvisoria domanda([&](QWidget *genitore, const QString &testo) {
            [&] { QCOMPARE(genitore, static_cast<QWidget *>(&w)); }();
            domande += testo;
            return si;
        });
        QTest::mouseClick(w.azzera, Qt::LeftButton);
        QCOMPARE(domande.size(), 1);
        QVERIFY(!domande[0].isEmpty());

        const Statistiche letta = Statistiche::carica(percorso);
        if (!si) {
            QCOMPARE(salvataggi, 0);
            QCOMPARE(w.figura(QStringLiteral("partite")), QStringLiteral("4"));
            QCOMPARE(s.riepilogo().partite, 10);
            QCOMPARE(letta.riepilogo().partite, 10);
            QVERIFY(!w.avviso->isVisible());
            return;
        }
        QCOMPARE(salvataggi, 1);
        QVERIFY(s.vuota());
        QCOMPARE(w.figura(QStringLiteral("partite")), QStringLiteral("0"));
        QVERIFY(w.valoriGrafico().isEmpty());
        // Every kind is cleared, not only the one shown.
        w.scegli(std::nullopt);
        QCOMPARE(w.figura(QStringLiteral("partite")), QStringLiteral("0"));
        QCOMPARE(w.figura(QStringLiteral("incontri")), QStringLiteral("0"));
        // A save that failed is said, and the old file is still there.
        QCOMPARE(w.avviso->isVisible(), !salvato);
        QCOMPARE(letta.vuota(), salvato);
    }

    // Escape and Close close; Enter does not reach Reset.
    void chiudi()
    {
        Statistiche s = prova::giocate(kDieci);
        int domande = 0;
        DomandaProvvisoria domanda([&](QWidget *, const QString &) { return ++domande, true; });
        FinestraStatistiche w(s, [] { return true; });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.chiudi->isDefault());
        QTest::keyClick(&w, Qt::Key_Return);
        QVERIFY(!w.isVisible());
        QCOMPARE(domande, 0);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QCOMPARE(s.riepilogo().partite, 10);
    }

    // Every row and title fits in both languages: nothing is cut short.
    void testiInteri_data()
    {
        QTest::addColumn<bool>("italiano");
        QTest::newRow("English") << false;
        QTest::newRow("Italian") << true;
    }
    void testiInteri()
    {
        QFETCH(bool, italiano);
        const QLocale lingua = italiano ? QLocale(QLocale::Italian, QLocale::Italy)
                                        : QLocale(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(installaTraduzioni(lingua), italiano);
        QLocale::setDefault(lingua);
        Statistiche s = prova::giocate(kDieci);
        FinestraStatistiche w(s, [] { return true; });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), italiano ? QStringLiteral("Statistiche") : QStringLiteral("Statistics"));
        for (const QLabel *l : w.findChildren<QLabel *>()) {
            if (!l->isVisible() || l->text().isEmpty())
                continue;
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
        }
        for (const QPushButton *b : w.findChildren<QPushButton *>())
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
        QVERIFY(w.tipo->width() >= w.tipo->sizeHint().width());
        if (italiano)
            QCOMPARE(w.figura(QStringLiteral("mediaPunti")), QStringLiteral("65,1"));

        // A look at the window, when asked for.
        const QString cartella = qEnvironmentVariable("BRISCOLA_IMMAGINI");
        if (!cartella.isEmpty())
            QVERIFY(
                w.grab().save(QStringLiteral("%1/statistiche_%2.png")
                                  .arg(cartella, italiano ? QStringLiteral("it") : QStringLiteral("en"))));
        installaTraduzioni(QLocale(QLocale::English, QLocale::UnitedStates));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

QTEST_MAIN(TestFinestraStatistiche)
#include "test_finestra_statistiche.moc"
