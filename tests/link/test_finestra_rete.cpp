// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/screens/FinestraRete.h"
#include "link/Rete.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace orvento;

namespace {
// Records whether the link was dropped.
class TrasportoFinto : public Trasporto {
public:
    int *interruzioni = nullptr;
    QCoro::Task<Esito> ascolta(Scadenza, Rispondere) override { co_return Esito::Rotto; }
    QCoro::Task<Esito> connetti(QString) override { co_return Esito::Rotto; }
    QCoro::Task<Risposta> invia(QString, Scadenza) override { co_return Risposta{}; }
    QCoro::Task<Risposta> ricevi(Scadenza) override { co_return Risposta{}; }
    void interrompi() override { ++*interruzioni; }
    QString comeSulFilo(const QString &t) const override { return t; }
};
} // namespace

class TestFinestraRete : public QObject {
    Q_OBJECT
private slots:
    void statoNellaBarraENelTitolo()
    {
        int interruzioni = 0;
        auto *finto = new TrasportoFinto;
        finto->interruzioni = &interruzioni;
        Rete rete(finto);
        FinestraRete::setRete(&rete);
        FinestraRete &f = FinestraRete::istanza();
        QCOMPARE(f.windowTitle(), QStringLiteral("Connessione ..."));
        QCOMPARE(f.size(), QSize(500, 150));

        // Names typed by users are shown as they are, never as markup.
        emit finto->stato(QStringLiteral("Connected to <b>pc</b>"));
        QCOMPARE(f.lblbar->text(), QStringLiteral("Connected to <b>pc</b>"));
        QCOMPARE(f.lblbar->textFormat(), Qt::PlainText);
        QCOMPARE(f.windowTitle(), QStringLiteral("Connessione ..."));

        f.mostraMinimizzata();
        QVERIFY(f.isMinimized());
        QCOMPARE(f.windowTitle(), QStringLiteral("Connected to <b>pc</b>"));
        emit finto->stato(QStringLiteral("Testing serial port COM 1..."));
        QCOMPARE(f.windowTitle(), QStringLiteral("Testing serial port COM 1..."));

        f.showNormal();
        QCOMPARE(f.windowTitle(), QStringLiteral("Connessione ..."));
        QCOMPARE(f.Command1->geometry(), QRect(500 - 149, 1, 148, 149));
        QCOMPARE(f.lblbar->geometry(), QRect(1, 1, 350, 149));
        FinestraRete::setRete(nullptr);
        QVERIFY(f.lblbar->text().isEmpty());
    }

    // Disconnect drops the active transport's line and unloads the window;
    // the next use loads a fresh one.
    void disconnectInterrompe()
    {
        int interruzioni = 0;
        auto *finto = new TrasportoFinto;
        finto->interruzioni = &interruzioni;
        {
            Rete rete(finto);
            FinestraRete::setRete(&rete);
            QPointer<FinestraRete> f = &FinestraRete::istanza();
            f->show();
            QTest::mouseClick(f->Command1, Qt::LeftButton);
            QCOMPARE(interruzioni, 1);
            QTRY_VERIFY(!f);
            QVERIFY(!FinestraRete::istanza().isVisible());

            // Closing the program stops the link even when the window never
            // showed (the hosting side).
            FinestraRete::scarica();
            QVERIFY(interruzioni >= 2);
        }
        // A link that has gone is no longer reached.
        const int prima = interruzioni;
        FinestraRete::scarica();
        QCOMPARE(interruzioni, prima);
    }
};

QTEST_MAIN(TestFinestraRete)
#include "test_finestra_rete.moc"
