// SPDX-License-Identifier: GPL-3.0-or-later
// The master computer: it decides on the view a player has and nothing more,
// it plays an ending to win the game rather than for points, and its games
// replay card for card under the rules.

#include "game/Arbitro.h"
#include "opponents/AutoGioco.h"
#include "opponents/AvversarioComputer.h"
#include "opponents/AvversarioForte.h"
#include "opponents/AvversarioMaestro.h"
#include "opponents/Computer.h"
#include "opponents/Lettura.h"
#include "opponents/Maestro.h"
#include "opponents/Ricerca.h"
#include "support/SoloLaVista.h"

#include <QTest>
#include <algorithm>
#include <set>

using namespace orvento;

namespace {

// Fewer hands than in play: what is checked with it holds for any number, and
// the suite also runs under the sanitizers, many times slower.
ParametriMaestro leggero()
{
    ParametriMaestro p;
    p.mani = 40;
    return p;
}

// Trick 17, the opponent has led: my hand, the card led, the three cards I
// have not seen (two in the opponent's hand, one covered), the face-up
// briscola and my points. Every other card has been played.
Situazione presa17(int briscola, std::vector<int> mie, int tavolo, std::vector<int> ignote, int punti)
{
    Situazione s;
    for (std::size_t i = 0; i < mie.size(); ++i)
        s.mano[i] = Carta(mie[i]);
    s.tavolo = Carta(tavolo);
    s.semeBriscola = seme(briscola);
    s.briscolaScoperta = Carta(briscola);
    s.presa = 17;
    s.carteDaPescare = 2; // the covered card and the face-up briscola
    s.puntiPropri = punti;
    int giocati = 0;
    for (int c = 1; c <= kCarte; ++c)
        if (std::find(mie.begin(), mie.end(), c) == mie.end() && c != tavolo && c != briscola
            && std::find(ignote.begin(), ignote.end(), c) == ignote.end()) {
            s.uscite.push_back(Carta(c));
            giocati += Punti(std::uint8_t(c));
        }
    s.puntiAltrui = giocati - punti;
    return s;
}

// The points of a card, its strength within its suit, and who takes a trick:
// written out again here from the rules, apart from the program's own.
int punti(int c) { return puntiDaResiduo(c % 10); }
bool battePrima(int primo, int secondo, int semeBriscola)
{
    if (seme(primo) == seme(secondo))
        return punti(primo) != punti(secondo) ? punti(primo) > punti(secondo) : primo > secondo;
    return seme(secondo) != semeBriscola;
}

// Replays a traced game: every card comes from the hand of the seat that
// plays it (the hands filled from the deck's fixed positions), the winner of
// a trick leads the next, each trick's winner and points follow from the
// rules, and the end line adds them up. Empty when all holds, else what broke.
QString rigioca(const QStringList &righe)
{
    if (righe.size() != 22)
        return QStringLiteral("%1 lines").arg(righe.size());
    const QStringList mazzo = righe[0].split(QLatin1Char(' '));
    if (mazzo.size() != 43 || mazzo[2] != u"deck")
        return QStringLiteral("bad deck line");
    int ordine[41] = {};
    std::set<int> tutte;
    for (int pos = 1; pos <= 40; ++pos) {
        ordine[pos] = mazzo[pos + 2].toInt();
        tutte.insert(ordine[pos]);
    }
    if (tutte.size() != 40 || *tutte.begin() != 1 || *tutte.rbegin() != 40)
        return QStringLiteral("the deck is not the 40 cards");
    const int briscola = seme(ordine[1]);
    std::set<int> mano[2] = {{ordine[2], ordine[3], ordine[4]}, {ordine[21], ordine[22], ordine[23]}};
    int guida = 1; // B leads the first trick
    int totale[2] = {};
    for (int k = 1; k <= 20; ++k) {
        const QStringList t = righe[k].split(QLatin1Char(' '));
        if (t.size() != 10 || t[0] != u"trick" || t[1].toInt() != k)
            return QStringLiteral("bad line %1").arg(k);
        if (t[3] != (guida == 0 ? u"A" : u"B"))
            return QStringLiteral("trick %1: the wrong seat leads").arg(k);
        const int carta[2] = {t[4].toInt(), t[5].toInt()};
        for (int lato = 0; lato < 2; ++lato)
            if (!mano[lato].erase(carta[lato]))
                return QStringLiteral("trick %1: card %2 is not in the hand").arg(k).arg(carta[lato]);
        const int prende = battePrima(carta[guida], carta[1 - guida], briscola) ? guida : 1 - guida;
        const int p = punti(carta[0]) + punti(carta[1]);
        if (t[7] != (prende == 0 ? u"A" : u"B") || t[9].toInt() != p)
            return QStringLiteral("trick %1: judged wrong").arg(k);
        totale[prende] += p;
        if (k <= 16) {
            mano[0].insert(ordine[4 + k]);
            mano[1].insert(ordine[23 + k]);
        } else if (k == 17) {
            mano[prende].insert(ordine[40]);
            mano[1 - prende].insert(ordine[1]);
        }
        guida = prende;
    }
    if (!mano[0].empty() || !mano[1].empty())
        return QStringLiteral("cards left in a hand");
    if (righe[21] != QStringLiteral("end %1 %2").arg(totale[0]).arg(totale[1]))
        return QStringLiteral("the end line does not add up");
    return {};
}

// The designed computer, keeping every view it was given.
class ComputerCheGuarda : public AvversarioComputer {
public:
    using AvversarioComputer::AvversarioComputer;
    std::vector<Situazione> viste;
    QCoro::Task<std::optional<int>> prossimaCarta(const Situazione &s) override
    {
        viste.push_back(s);
        return AvversarioComputer::prossimaCarta(s);
    }
};

} // namespace

class TestMaestro : public QObject {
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
        QTest::newRow("trick 3") << std::uint64_t(4) << 3;
        QTest::newRow("trick 12") << std::uint64_t(6) << 12;
        QTest::newRow("trick 16, exact search") << std::uint64_t(9) << 16;
        QTest::newRow("trick 17, one covered card left") << std::uint64_t(13) << 17;
    }
    void decideSoloSuCioCheVede()
    {
        QFETCH(std::uint64_t, semeMazzo);
        QFETCH(int, presa);
        Casuale rnd(semeMazzo);
        const QString diversa = prova::differenzaFinoA<AvversarioMaestro>(mescola(rnd), presa, leggero());
        QVERIFY2(diversa.isEmpty(), qPrintable(diversa));
    }

    // Trick 17 with three cards unseen, each of them equally likely to be
    // the covered one (the opponent's plays are not read here, so that the
    // figures can be worked out by hand). Briscola is the two of coins in
    // the first case (coins 1..10, cups 11..20, batons 21..30, swords 31..40).
    void giocaPerVincere_data()
    {
        QTest::addColumn<int>("briscola");
        QTest::addColumn<QList<int>>("mie");
        QTest::addColumn<int>("tavolo");
        QTest::addColumn<QList<int>>("ignote");
        QTest::addColumn<int>("punti");
        QTest::addColumn<int>("perVincere");
        QTest::addColumn<int>("perPunti");
        // 52 points; the jack of cups led; the seven and ace of coins and the
        // three of cups unseen. Taking it with the king of cups (58) draws
        // the covered card and leaves the opponent the two of coins: 68.3
        // points on average with best play, but a loss in one deal of three.
        // Throwing the ace of batons away (the opponent 40, the last 28
        // points still to play) gives the opponent all three unseen cards
        // and me the two of coins beside the king and knight of cups, and
        // with them I take 10 of those 28 whatever it does: 62, a win in
        // every deal.
        QTest::newRow("throw the ace away to win")
            << 2 << QList<int>{20, 19, 21} << 18 << QList<int>{7, 1, 13} << 52 << 21 << 20;
        // 42 points, the two of batons led; briscola the six of coins; the
        // ace of coins, five of swords and ace of batons unseen. Trumping
        // with the king of coins (46) takes the covered card, and wins when
        // it is the ace of coins: one deal in three. A sword (the four, the
        // cheaper of two equals) keeps the king for later and brings more
        // points on average (57 against 53.3) but loses in every deal.
        QTest::newRow("trump a two, the only way to win")
            << 6 << QList<int>{37, 10, 34} << 22 << QList<int>{1, 35, 21} << 42 << 10 << 34;
    }
    void giocaPerVincere()
    {
        QFETCH(int, briscola);
        QFETCH(QList<int>, mie);
        QFETCH(int, tavolo);
        QFETCH(QList<int>, ignote);
        QFETCH(int, punti);
        QFETCH(int, perVincere);
        QFETCH(int, perPunti);
        const Situazione s =
            presa17(briscola, {mie.begin(), mie.end()}, tavolo, {ignote.begin(), ignote.end()}, punti);
        ParametriMaestro p;
        p.leggi = false;
        Casuale rnd(3);
        QCOMPARE(int(s.mano[sceltaMaestro(s, rnd, p)]), perVincere);
        // The same search counting points instead plays the other card.
        p.perVincere = false;
        QCOMPARE(int(s.mano[sceltaMaestro(s, rnd, p)]), perPunti);
    }

    // With the deck gone every card is known: the chance of winning is 1 or
    // 0 for each card. Briscola coins, 55 points, I lead from the ace and
    // three of cups and the two of coins; the opponent holds the king of
    // cups, the ace of coins and the five of swords (36 points left to
    // play). Either cup wins (69 with best play on both sides); the two of
    // coins is taken by the ace of coins and I stop at 59.
    void finaleNoto()
    {
        Situazione s;
        s.mano = {11, 13, 2};
        s.semeBriscola = 1;
        s.presa = 18;
        s.puntiPropri = 55;
        std::vector<int> sue = {20, 1, 35};
        for (int c = 1; c <= kCarte; ++c)
            if (std::find(s.mano.begin(), s.mano.end(), c) == s.mano.end()
                && std::find(sue.begin(), sue.end(), c) == sue.end())
                s.uscite.push_back(Carta(c));
        const std::optional<std::array<double, 3>> esito = probabilitaFinale(s);
        QVERIFY(esito);
        QCOMPARE((*esito)[0], 1.0);
        QCOMPARE((*esito)[1], 1.0);
        QCOMPARE((*esito)[2], 0.0);
        // Not an ending: the deck still holds cards.
        s.carteDaPescare = 2;
        QVERIFY(!probabilitaFinale(s));
    }

    // What the search expects of the designed computer is what its own rules
    // play: for random hands of one to three cards, led or answering, the
    // chance given to each card matches how often the rules choose it with
    // the hand's slots shuffled (empty slots among them late in the game).
    void modelloDelComputer()
    {
        using namespace ricerca;
        Casuale rnd(17);
        for (int prova = 0; prova < 1500; ++prova) {
            const int b = 1 + rnd.intero(4);
            const int k = 1 + rnd.intero(3);
            std::array<int, 3> mano{};
            Maschera m = 0;
            for (int i = 0; i < k;) {
                const int c = 1 + rnd.intero(kCarte);
                if (!(m & bit(c))) {
                    m |= bit(c);
                    mano[i++] = c;
                }
            }
            int tavolo = 0;
            if (rnd.intero(2))
                do
                    tavolo = 1 + rnd.intero(kCarte);
                while (m & bit(tavolo));
            Carta carte[3];
            double attesa[3];
            const int n = sceltaClassica(regole(b), m, Carta(tavolo), carte, attesa);
            QCOMPARE(n, k);
            constexpr int volte = 600;
            std::array<int, 3> uscite{};
            for (int j = 0; j < volte; ++j) {
                std::array<int, 3> slot = mano;
                for (int i = 2; i > 0; --i)
                    std::swap(slot[i], slot[rnd.intero(i + 1)]);
                int scelto = 0;
                if (tavolo) {
                    scelto = SecondaCarta(std::uint8_t(slot[0]), std::uint8_t(slot[1]), std::uint8_t(slot[2]),
                                          std::uint8_t(tavolo), std::uint8_t(b), rnd);
                } else {
                    do
                        scelto = PrimaCarta(std::int16_t(slot[0]), std::int16_t(slot[1]),
                                            std::int16_t(slot[2]), std::int16_t(b), rnd);
                    while (slot[scelto] == 0);
                }
                for (int i = 0; i < n; ++i)
                    uscite[i] += carte[i] == slot[scelto];
            }
            // Six standard deviations of the count at most; a wrong rule
            // moves a chance by a sixth at least.
            for (int i = 0; i < n; ++i)
                QVERIFY2(std::abs(uscite[i] / double(volte) - attesa[i]) < 0.12,
                         qPrintable(QStringLiteral("briscola %1, hand %2 %3 %4, led %5: card %6 expected %7, "
                                                   "played %8 times in %9")
                                        .arg(b)
                                        .arg(mano[0])
                                        .arg(mano[1])
                                        .arg(mano[2])
                                        .arg(tavolo)
                                        .arg(carte[i])
                                        .arg(attesa[i])
                                        .arg(uscite[i])
                                        .arg(volte)));
        }
    }

    // Reading the whole game forward, trick by trick, gives each hand the
    // opponent may hold the same chance as working back from that hand
    // through every play (the slower reading the strong computer does over
    // its last plays), for the quick rule player. A game against the
    // designed computer is soon read as one, a game against a player that
    // ignores its rules is not.
    void letturaDellaPartita()
    {
        using namespace ricerca;
        Casuale rnd(23);
        int viste = 0;
        for (int partita = 1; partita <= 3; ++partita) {
            AvversarioComputer a(&rnd);
            ComputerCheGuarda b(&rnd);
            QVERIFY(autoGioca(a, b, rnd, partita).regolare);
            for (const Situazione &s : b.viste) {
                Vista v;
                QVERIFY(leggi(s, v));
                if (v.presa > 17)
                    continue;
                ++viste;
                ParametriLettura rapido;
                rapido.primaClassico = 0;
                Lettura lettura;
                QVERIFY(leggiMani(v, rapido, lettura));
                QCOMPARE(lettura.classico, 0.0);
                Ipotesi_ livello, prossimo;
                std::int64_t nodi = 0;
                double totale = 0;
                Maschera tutte = 0;
                for (const Ipotesi &h : lettura.mani) {
                    QCOMPARE(std::popcount(h.mano), v.sue);
                    QCOMPARE(h.mano & ~v.ignote, Maschera(0));
                    tutte |= h.mano;
                    totale += peso(v, h.mano, 20, rapido.imprevistoRapido, livello, prossimo, nodi);
                }
                QCOMPARE(tutte, v.ignote);
                for (const Ipotesi &h : lettura.mani) {
                    const double indietro =
                        peso(v, h.mano, 20, rapido.imprevistoRapido, livello, prossimo, nodi) / totale;
                    QVERIFY2(std::abs(h.peso - indietro) < 1e-9 + 1e-6 * indietro,
                             qPrintable(QStringLiteral("trick %1: %2 forward, %3 back")
                                            .arg(v.presa)
                                            .arg(h.peso)
                                            .arg(indietro)));
                }
                ParametriLettura entrambi;
                QVERIFY(leggiMani(v, entrambi, lettura));
                if (v.presa >= 12)
                    QVERIFY2(lettura.classico > 0.9, qPrintable(QString::number(lettura.classico)));
            }
        }
        QVERIFY(viste > 40);

        // A player that always plays its first slot, whatever the rules
        // would have it lead or answer, is soon not taken for the designed
        // computer.
        for (int partita = 1; partita <= 3; ++partita) {
            prova::SempreIlPrimo a;
            ComputerCheGuarda b(&rnd);
            QVERIFY(autoGioca(a, b, rnd, partita).regolare);
            Lettura lettura;
            Vista v;
            QVERIFY(leggi(b.viste.back(), v));
            QVERIFY(leggiMani(v, ParametriLettura{}, lettura));
            QVERIFY2(lettura.classico < 0.5, qPrintable(QString::number(lettura.classico)));
            QCOMPARE(lettura.mani.size(), std::size_t(1)); // past the last draw: the cards not seen

            // Taken as players that never stray, neither kind explains
            // these plays; the search then deals every hand alike and still
            // plays a card it holds.
            ParametriLettura mai;
            mai.imprevistoRapido = mai.imprevistoClassico = 0;
            ParametriMaestro maiMaestro = leggero();
            maiMaestro.imprevisto = maiMaestro.imprevistoClassico = 0;
            bool escluse = false;
            for (const Situazione &s : b.viste) {
                QVERIFY(leggi(s, v));
                escluse |= !leggiMani(v, mai, lettura);
                const int slot = sceltaMaestro(s, rnd, maiMaestro);
                QVERIFY(slot >= 0 && slot < 3 && s.mano[slot] != 0);
            }
            QVERIFY(escluse);
        }
    }

    // Whatever the view, the choice names a slot that holds a card: views
    // that do not add up included.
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
        Situazione s = presa17(2, {20, 19, 21}, 18, {7, 1, 13}, 52);
        switch (caso) {
        case 0: s.uscite.push_back(20); break;
        case 1: s.carteDaPescare = 7; break;
        case 2: s.mano = {0, 20, 19}; break;
        case 3: s.semeBriscola = 0; break;
        }
        Casuale rnd(5);
        const int slot = sceltaMaestro(s, rnd);
        QVERIFY(slot >= 0 && slot < 3);
        QVERIFY(s.mano[slot] != 0);
    }

    // Whole games against the designed and the strong computer, in both
    // seats: each trace replays under the rules, and a seed repeats a game
    // card for card.
    void partiteTracciate()
    {
        for (int avversario = 0; avversario < 2; ++avversario)
            for (int lato = 0; lato < 2; ++lato) {
                QStringList tracce[2];
                for (int volta = 0; volta < 2; ++volta) {
                    Casuale mazzo(31), altro(32), maestro(33);
                    std::unique_ptr<Avversario> b;
                    if (avversario == 0)
                        b = std::make_unique<AvversarioComputer>(&altro);
                    else
                        b = std::make_unique<AvversarioForte>(&altro, [] {
                            ParametriForte p;
                            p.mondi = 100;
                            return p;
                        }());
                    AvversarioMaestro m(&maestro, leggero());
                    for (int i = 1; i <= 2; ++i) {
                        QStringList righe;
                        const auto scrivi = [&](const QString &r) { righe << r; };
                        const EsitoAutoGioco e = lato == 0 ? autoGioca(m, *b, mazzo, i, scrivi)
                                                           : autoGioca(*b, m, mazzo, i, scrivi);
                        QVERIFY2(e.regolare, qPrintable(e.errore));
                        const QString errore = rigioca(righe);
                        QVERIFY2(errore.isEmpty(), qPrintable(errore));
                        tracce[volta] << righe;
                    }
                }
                QCOMPARE(tracce[0], tracce[1]);
            }
    }

    // The replay itself catches a broken trace.
    void rigiocaScopreErrori()
    {
        Casuale rnd(8);
        QStringList righe;
        autoGioca(rnd, 1, [&](const QString &r) { righe << r; });
        QCOMPARE(rigioca(righe), QString());
        QStringList scambiate = righe;
        scambiate[1].replace(QStringLiteral(" won A "), QStringLiteral(" won X "));
        scambiate[1].replace(QStringLiteral(" won B "), QStringLiteral(" won A "));
        QVERIFY(!rigioca(scambiate).isEmpty());
        QStringList troncate = righe;
        troncate.removeAt(5);
        QVERIFY(!rigioca(troncate).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestMaestro)
#include "test_maestro.moc"
