// SPDX-License-Identifier: GPL-3.0-or-later
// The strong computer: it decides on the view a player has and nothing more,
// it solves known endings exactly, and it always names a card it holds.

#include "game/Arbitro.h"
#include "opponents/AutoGioco.h"
#include "opponents/AvversarioComputer.h"
#include "opponents/AvversarioForte.h"
#include "opponents/Forte.h"
#include "support/SoloLaVista.h"

#include <QTest>
#include <algorithm>
#include <numeric>

using namespace orvento;

namespace {

// Fewer deals than in play: the view-only check holds for any number, and
// the suite also runs under the sanitizers, many times slower.
ParametriForte pochiMondi()
{
    ParametriForte p;
    p.mondi = 60;
    return p;
}

// An ending the deck has run out for: my hand, the card the opponent led (0
// when I lead), the opponent's hand; every other card has been played.
Situazione finale(int semeBriscola, std::vector<int> mie, int tavolo, std::vector<int> sue)
{
    Situazione s;
    for (std::size_t i = 0; i < mie.size(); ++i)
        s.mano[i] = Carta(mie[i]);
    s.tavolo = Carta(tavolo);
    s.semeBriscola = semeBriscola;
    s.presa = 21 - int(mie.size());
    for (int c = 1; c <= kCarte; ++c)
        if (std::find(mie.begin(), mie.end(), c) == mie.end() && c != tavolo
            && std::find(sue.begin(), sue.end(), c) == sue.end())
            s.uscite.push_back(Carta(c));
    return s;
}

} // namespace

class TestForte : public QObject {
    Q_OBJECT
private slots:
    // Two deals that differ only in cards seat B has not seen by trick k:
    // B's view, and so its choice with the same seed, is the same at every
    // one of its turns up to trick k. The permuted positions are A's two
    // unplayed opening cards, both sides' draws still to come and the last
    // covered card.
    void decideSoloSuCioCheVede_data()
    {
        QTest::addColumn<std::uint64_t>("semeMazzo");
        QTest::addColumn<int>("presa");
        QTest::newRow("trick 2") << std::uint64_t(3) << 2;
        QTest::newRow("trick 8") << std::uint64_t(5) << 8;
        QTest::newRow("trick 13") << std::uint64_t(8) << 13;
        QTest::newRow("trick 17, one covered card left") << std::uint64_t(13) << 17;
    }
    void decideSoloSuCioCheVede()
    {
        QFETCH(std::uint64_t, semeMazzo);
        QFETCH(int, presa);
        Casuale rnd(semeMazzo);
        const QString diversa = prova::differenzaFinoA<AvversarioForte>(mescola(rnd), presa, pochiMondi());
        QVERIFY2(diversa.isEmpty(), qPrintable(diversa));
    }

    // Endings with every card known, solved by hand: the best card and the
    // points it brings in the tricks left. Briscola is coins (1..10); cups
    // are 11..20, swords 31..40; 1 ace, 3 three, 10 king.
    void finaleEsatto_data()
    {
        QTest::addColumn<QList<int>>("mie");
        QTest::addColumn<int>("tavolo");
        QTest::addColumn<QList<int>>("sue");
        QTest::addColumn<int>("carta");
        QTest::addColumn<int>("punti");
        // The ace of cups takes the two, and the three of swords then leads
        // into the opponent's three of cups: 11 + 20. The three of swords
        // first gives the two away and wins only the last trick (21).
        QTest::newRow("take with the ace, lead the three")
            << QList<int>{33, 11} << 12 << QList<int>{13} << 11 << 31;
        // Trumping the ace of cups with the two of coins keeps the ace of
        // swords and the four: 11 + 11 + 10.
        QTest::newRow("trump the ace") << QList<int>{14, 2, 31} << 11 << QList<int>{33, 32} << 2 << 32;
        // The three of cups is not worth the five of coins: keep it for the
        // opponent's ace of cups and give the three away with the two (22
        // against 21 for trumping, 11 for the ace of swords).
        QTest::newRow("keep the briscola for the ace")
            << QList<int>{31, 12, 5} << 13 << QList<int>{11, 32} << 12 << 22;
        // Last trick: the only card, whatever it brings.
        QTest::newRow("one card left") << QList<int>{40} << 0 << QList<int>{1} << 40 << 0;
    }
    void finaleEsatto()
    {
        QFETCH(QList<int>, mie);
        QFETCH(int, tavolo);
        QFETCH(QList<int>, sue);
        QFETCH(int, carta);
        QFETCH(int, punti);
        const Situazione s = finale(1, {mie.begin(), mie.end()}, tavolo, {sue.begin(), sue.end()});
        const std::optional<EsitoFinale> esito = risolviFinale(s);
        QVERIFY(esito);
        QCOMPARE(int(s.mano[esito->slot]), carta);
        QCOMPARE(esito->punti, punti);
        // The seat plays the solved card, whatever its generator.
        Casuale rnd(1);
        QCOMPARE(int(s.mano[sceltaForte(s, rnd)]), carta);
    }

    // With cards still covered there is nothing exact to solve.
    void finaleSoloAMazzoVuoto()
    {
        Situazione s = finale(1, {33, 11, 2}, 0, {13, 14, 15});
        s.presa = 17;
        s.carteDaPescare = 2;
        QVERIFY(!risolviFinale(s));
    }

    // Whatever the view, the choice names a slot that holds a card: views
    // that do not add up (a card twice, a wrong count of cards to draw, an
    // empty slot first) included.
    void sceltaSempreInMano_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("card seen twice") << 0;
        QTest::newRow("deck count off") << 1;
        QTest::newRow("empty first slot") << 2;
        QTest::newRow("no briscola suit") << 3;
    }
    void sceltaSempreInMano()
    {
        QFETCH(int, caso);
        Situazione s = finale(2, {33, 11, 2}, 12, {13, 14});
        switch (caso) {
        case 0: s.uscite.push_back(33); break;
        case 1: s.carteDaPescare = 7; break;
        case 2:
            s = finale(2, {33, 11}, 12, {13});
            s.mano = {0, 33, 11};
            break;
        case 3: s.semeBriscola = 0; break;
        }
        Casuale rnd(5);
        const int slot = sceltaForte(s, rnd);
        QVERIFY(slot >= 0 && slot < 3);
        QVERIFY(s.mano[slot] != 0);
    }

    // Whole games against the designed computer in both seats obey every
    // rule, and a seed repeats a game card for card.
    void partiteIntere()
    {
        for (int lato = 0; lato < 2; ++lato) {
            QStringList tracce[2];
            for (int volta = 0; volta < 2; ++volta) {
                Casuale mazzo(21), classico(22), forte(23);
                AvversarioComputer c(&classico);
                AvversarioForte f(&forte);
                for (int i = 1; i <= 4; ++i) {
                    const auto scrivi = [&](const QString &r) { tracce[volta] << r; };
                    const EsitoAutoGioco e =
                        lato == 0 ? autoGioca(f, c, mazzo, i, scrivi) : autoGioca(c, f, mazzo, i, scrivi);
                    QVERIFY2(e.regolare, qPrintable(e.errore));
                }
            }
            QCOMPARE(tracce[0], tracce[1]);
        }
    }
};

QTEST_APPLESS_MAIN(TestForte)
#include "test_forte.moc"
