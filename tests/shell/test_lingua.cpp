// The Italian translation: what the player reads changes with the language,
// what travels on the wire and what is stored never does.

#include "game/Carte.h"
#include "game/Mazzo.h"
#include "opponents/Protocollo.h"
#include "opponents/Sessione.h"
#include "opponents/screens/frmscore.h"
#include "shell/screens/Lingua.h"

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
};

QTEST_MAIN(TestLingua)
#include "test_lingua.moc"
