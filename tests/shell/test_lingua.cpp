// SPDX-License-Identifier: GPL-3.0-or-later
// The Italian translation: what the player reads changes with the language,
// what travels on the wire and what is stored never does.

#include "game/Carte.h"
#include "game/Mazzo.h"
#include "opponents/Protocollo.h"
#include "opponents/Sessione.h"
#include "opponents/screens/frmscore.h"
#include "game/screens/Arte.h"
#include "game/screens/PannelloUscite.h"
#include "game/screens/Scala.h"
#include "shell/screens/Lingua.h"
#include "shell/screens/Opzioni.h"
#include "shell/screens/MDIContainer.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace orvento;

class TestLingua : public QObject {
    Q_OBJECT
private slots:
    void italiano()
    {
        QVERIFY(installaTraduzioni(QLocale(QLocale::Italian, QLocale::Italy)));
        QCOMPARE(nomeCarta(1), QStringLiteral("Asso di Denari"));
        QCOMPARE(nomeCarta(39), QStringLiteral("Cavallo di Spade"));
        QCOMPARE(toolTipMazzo(20), QStringLiteral("Ultima carta"));
        auto sessione = std::make_shared<Sessione>(Ruolo::Computer, QStringLiteral("Ada"));
        frmscore punti(nullptr, sessione);
        QCOMPARE(punti.LBLtit->text(), QStringLiteral("PUNTEGGI"));
        QCOMPARE(punti.Command1->text(), QStringLiteral("NUOVA PARTITA"));
        QCOMPARE(punti.Command3->text(), QStringLiteral("ALTRO AVVERSARIO"));
        // The name prompt's buttons and the Options dialog speak Italian too.
        QCOMPARE(QCoreApplication::translate("orvento::MDIContainer", "Cancel"), QStringLiteral("Annulla"));
        Opzioni opzioni(Impostazioni{}, false);
        QCOMPARE(opzioni.windowTitle(), QStringLiteral("Opzioni"));
        PannelloUscite uscite(nullptr);
        uscite.setUscite({40, 1});
        QCOMPARE(uscite.accessibleName(), QStringLiteral("Carte uscite"));
        QCOMPARE(uscite.accessibleDescription(), QStringLiteral("Uscite: Asso di Denari, Re di Spade."));

        // The wire and the seats' names stay as they are.
        QCOMPARE(QString::fromLatin1(kPlay), QStringLiteral("Play"));
        QCOMPARE(testoMossa(2), QStringLiteral(" 2"));
        Ordine o{};
        for (int p = 1; p <= kCarte; ++p)
            o[p] = Carta(p);
        QCOMPARE(testiMazzo(o).first(), QStringLiteral(" 1"));
        QCOMPARE(sessione->NomeServer, QStringLiteral("Computer"));
        QCOMPARE(tagPunti(1), QStringLiteral("11"));
    }

    // Elsewhere English, the program's own language.
    void inglese()
    {
        QVERIFY(!installaTraduzioni(QLocale(QLocale::English, QLocale::UnitedStates)));
        QCOMPARE(nomeCarta(1), QStringLiteral("Ace of Coins"));
        QVERIFY(!installaTraduzioni(QLocale(QLocale::German, QLocale::Germany)));
        QCOMPARE(toolTipMazzo(20), QStringLiteral("Last card"));
    }

    // The title picture at start speaks the language of the texts: the
    // main window's design area shows the Italian one exactly when the
    // Italian translation is in use, also after a change of language.
    void titolo_data()
    {
        QTest::addColumn<QLocale>("lingua");
        QTest::addColumn<bool>("italiano");
        QTest::newRow("italiano") << QLocale(QLocale::Italian, QLocale::Italy) << true;
        QTest::newRow("inglese") << QLocale(QLocale::English, QLocale::UnitedKingdom) << false;
        QTest::newRow("tedesco") << QLocale(QLocale::German, QLocale::Germany) << false;
        QTest::newRow("di nuovo italiano") << QLocale(QLocale::Italian, QLocale::Switzerland) << true;
    }

    void titolo()
    {
        QFETCH(QLocale, lingua);
        QFETCH(bool, italiano);
        QCOMPARE(installaTraduzioni(lingua), italiano);
        QCOMPARE(italianoInUso(), italiano);

        // Never shown, so the choice screen does not come to cover the title.
        MDIContainer::fineProcesso = [] {};
        MDIContainer finestra;
        Scala::imposta(1.0);
        QWidget *palco = finestra.palco();
        palco->resize(800, 600);
        const QImage visto = palco->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The 802-pixel picture is centred on the 800-pixel area.
        const auto parte = [](const QString &percorso) {
            return QImage(percorso).convertToFormat(QImage::Format_RGB32).copy(1, 300, 800, 300);
        };
        const QImage parole = visto.copy(0, 300, 800, 300);
        QCOMPARE(parole == parte(percorsoTitolo(true)), italiano);
        QCOMPARE(parole == parte(percorsoTitolo(false)), !italiano);
    }
};

QTEST_MAIN(TestLingua)
#include "test_lingua.moc"
