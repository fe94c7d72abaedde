// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponents/Statistiche.h"
#include "support/CopioneStatistiche.h"
#include "support/UtenteComune.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace orvento;
using prova::giocate;

// Lets Riepilogo be a QTest data column, so whole expected summaries sit in the tables and come
// out through QFETCH.
Q_DECLARE_METATYPE(Riepilogo)

namespace {
// Compares field by field; the mean is compared within 1e-9 because it is a quotient such as 445 /
// 6.0, which need not come out bit for bit the same from the code under test.
bool uguali(const Riepilogo &a, const Riepilogo &b)
{
    return a.partite == b.partite && a.vittorie == b.vittorie && a.pareggi == b.pareggi
           && a.sconfitte == b.sconfitte && std::abs(a.mediaPunti - b.mediaPunti) < 1e-9
           && a.migliorPartita == b.migliorPartita && a.serieAttuale == b.serieAttuale
           && a.serieMigliore == b.serieMigliore && a.incontri == b.incontri
           && a.incontriVinti == b.incontriVinti && a.suggerimenti == b.suggerimenti;
}
// Spells out every field, so a failed comparison prints both summaries side by side.
QString testo(const Riepilogo &r)
{
    return QStringLiteral("{games %1: %2 won, %3 drawn, %4 lost; mean %5, best %6; run %7, best run %8; "
                          "matches %9 won %10; hints %11}")
        .arg(r.partite)
        .arg(r.vittorie)
        .arg(r.pareggi)
        .arg(r.sconfitte)
        .arg(r.mediaPunti)
        .arg(r.migliorPartita)
        .arg(r.serieAttuale)
        .arg(r.serieMigliore)
        .arg(r.incontri)
        .arg(r.incontriVinti)
        .arg(r.suggerimenti);
}
// Each argument is evaluated once into a local. On a mismatch the message shows the actual summary
// and then the expected one, and QVERIFY2 returns from the calling test. The do/while(false) makes
// the macro a single statement, so it works after an unbraced if.
#define CONFRONTA_RIEPILOGO(effettivo, atteso) \
    do { \
        const Riepilogo e_ = (effettivo), a_ = (atteso); \
        QVERIFY2(uguali(e_, a_), qPrintable(testo(e_) + QStringLiteral("\n   expected ") + testo(a_))); \
    } while (false)

// -1 in the tables: every kind together.
std::optional<TipoAvversario> tipoRiga(int t)
{
    // A negative value stands for every kind together, passed as std::nullopt to riepilogo and
    // ultimiMargini; any other value is cast with no range check.
    return t < 0 ? std::nullopt : std::optional(static_cast<TipoAvversario>(t));
}
constexpr int kTutti = -1;
// Plain ints, so the data tables can carry a kind, or kTutti, in a single int column.
constexpr int kClassico = int(TipoAvversario::Classico);
constexpr int kForte = int(TipoAvversario::Forte);
constexpr int kLan = int(TipoAvversario::Lan);
constexpr int kModem = int(TipoAvversario::Modem);

// Truncates the file so it holds exactly these bytes. A failed QVERIFY here is recorded but
// returns only from this helper, and the calling test goes on.
void scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(dati), dati.size());
}
// An absent or unreadable file reads as the text <missing>, which differs from any empty file, so
// a comparison against saved bytes fails visibly.
QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A series that touches every kind, with hints and matches.
const QString kSerie = QStringLiteral("c70 s40:1 C+ l61 l60:2 m90 c59 s100:3 L- c65 S+ m30");
} // namespace

class TestStatistiche : public QObject {
    Q_OBJECT
private slots:
    // The application name becomes a folder in the default path, as the percorsoPredefinito rows
    // expect under Zorvala.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Zorvala")); }

    void riepilogo_data()
    {
        // Going by the tallies below, a script lists games in order of play. A lowercase letter
        // with a number is one game of that kind with that many own points, :n adds n hints, and
        // an uppercase letter with + or - is a match won or lost.
        QTest::addColumn<QString>("copione");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<Riepilogo>("atteso");

        QTest::newRow("nothing played") << QString() << kTutti << Riepilogo{};
        // Out of 120 points, 61 is a win, 60 a draw and 59 a loss. The best run here is 1, and the
        // last game is a loss, so the current run is 0.
        QTest::newRow("61 wins, 60 draws, 59 loses") << "c61 c60 c59" << kClassico
                                                     << Riepilogo{.partite = 3,
                                                                  .vittorie = 1,
                                                                  .pareggi = 1,
                                                                  .sconfitte = 1,
                                                                  .mediaPunti = 60,
                                                                  .migliorPartita = 61,
                                                                  .serieAttuale = 0,
                                                                  .serieMigliore = 1};
        // Won, won, drawn, won: the draw breaks the run of 2, so the best run is 2 and the current
        // one 1; the mean is 300 / 4 = 75.
        QTest::newRow("a draw ends a run") << "c70 c80 c60 c90" << kClassico
                                           << Riepilogo{.partite = 4,
                                                        .vittorie = 3,
                                                        .pareggi = 1,
                                                        .mediaPunti = 75,
                                                        .migliorPartita = 90,
                                                        .serieAttuale = 1,
                                                        .serieMigliore = 2};
        // Lost, won, won, won: the run still open at 3 also counts as the best; the mean is 281 /
        // 4 = 70.25.
        QTest::newRow("a run still going is the best one") << "c0 c120 c100 c61" << kClassico
                                                           << Riepilogo{.partite = 4,
                                                                        .vittorie = 3,
                                                                        .sconfitte = 1,
                                                                        .mediaPunti = 70.25,
                                                                        .migliorPartita = 120,
                                                                        .serieAttuale = 3,
                                                                        .serieMigliore = 3};
        // Overall: won, won, won, lost, won, won in the order of play.
        QTest::newRow("overall runs follow the order of play") << "c70 s80 l90 s40 m100 c65" << kTutti
                                                               << Riepilogo{.partite = 6,
                                                                            .vittorie = 5,
                                                                            .sconfitte = 1,
                                                                            .mediaPunti = 445 / 6.0,
                                                                            .migliorPartita = 100,
                                                                            .serieAttuale = 2,
                                                                            .serieMigliore = 3};
        // Only c70 and c65 count for classic, and the games of other kinds between them do not
        // break the classic run.
        QTest::newRow("a kind's runs skip the other kinds' games") << "c70 s80 l90 s40 m100 c65" << kClassico
                                                                   << Riepilogo{.partite = 2,
                                                                                .vittorie = 2,
                                                                                .mediaPunti = 67.5,
                                                                                .migliorPartita = 70,
                                                                                .serieAttuale = 2,
                                                                                .serieMigliore = 2};
        // The strong loss breaks the overall run of 2, so the last classic win starts a new run of
        // 1.
        QTest::newRow("a loss of another kind ends the overall run only") << "c70 c70 s50 c70" << kTutti
                                                                          << Riepilogo{.partite = 4,
                                                                                       .vittorie = 3,
                                                                                       .sconfitte = 1,
                                                                                       .mediaPunti = 65,
                                                                                       .migliorPartita = 70,
                                                                                       .serieAttuale = 1,
                                                                                       .serieMigliore = 2};
        QTest::newRow("the same series, classic alone") << "c70 c70 s50 c70" << kClassico
                                                        << Riepilogo{.partite = 3,
                                                                     .vittorie = 3,
                                                                     .mediaPunti = 70,
                                                                     .migliorPartita = 70,
                                                                     .serieAttuale = 3,
                                                                     .serieMigliore = 3};
        // Over kSerie there are 9 games: five above 60, one at 60 and three below, 575 points in
        // all. In play order they go W L W D W L W W L, so the best run is 2 and the series ends
        // on a loss. There are 3 matches with 2 won, and 1 + 2 + 3 hints.
        QTest::newRow("all kinds: sums, the best of any") << kSerie << kTutti
                                                          << Riepilogo{.partite = 9,
                                                                       .vittorie = 5,
                                                                       .pareggi = 1,
                                                                       .sconfitte = 3,
                                                                       .mediaPunti = 575 / 9.0,
                                                                       .migliorPartita = 100,
                                                                       .serieAttuale = 0,
                                                                       .serieMigliore = 2,
                                                                       .incontri = 3,
                                                                       .incontriVinti = 2,
                                                                       .suggerimenti = 6};
        // The classic games score 70, 59 and 65, 194 points in all, with results W L W, so both
        // runs are 1; C+ is its one match, won.
        QTest::newRow("classic") << kSerie << kClassico
                                 << Riepilogo{.partite = 3,
                                              .vittorie = 2,
                                              .sconfitte = 1,
                                              .mediaPunti = 194 / 3.0,
                                              .migliorPartita = 70,
                                              .serieAttuale = 1,
                                              .serieMigliore = 1,
                                              .incontri = 1,
                                              .incontriVinti = 1};
        // Strong plays 40 with 1 hint and 100 with 3 hints: 4 hints and a mean of 70; S+ is its
        // match.
        QTest::newRow("strong") << kSerie << kForte
                                << Riepilogo{.partite = 2,
                                             .vittorie = 1,
                                             .sconfitte = 1,
                                             .mediaPunti = 70,
                                             .migliorPartita = 100,
                                             .serieAttuale = 1,
                                             .serieMigliore = 1,
                                             .incontri = 1,
                                             .incontriVinti = 1,
                                             .suggerimenti = 4};
        // Lan has a win at 61 and then a draw at 60, so the current run ends at 0. L- is a match
        // lost, and the 2 hints come from l60:2.
        QTest::newRow("lan") << kSerie << kLan
                             << Riepilogo{.partite = 2,
                                          .vittorie = 1,
                                          .pareggi = 1,
                                          .mediaPunti = 60.5,
                                          .migliorPartita = 61,
                                          .serieAttuale = 0,
                                          .serieMigliore = 1,
                                          .incontri = 1,
                                          .suggerimenti = 2};
        // Modem wins at 90 and then loses at 30, so the run of 1 ends at 0.
        QTest::newRow("modem") << kSerie << kModem
                               << Riepilogo{.partite = 2,
                                            .vittorie = 1,
                                            .sconfitte = 1,
                                            .mediaPunti = 60,
                                            .migliorPartita = 90,
                                            .serieAttuale = 0,
                                            .serieMigliore = 1};
        QTest::newRow("a kind never played") << "c70 s80 C+" << kModem << Riepilogo{};
        // Matches are counted even when no game was played; the game figures then stay as in an
        // empty Riepilogo.
        QTest::newRow("matches alone")
            << "C+ C- C+ M-" << kTutti << Riepilogo{.incontri = 4, .incontriVinti = 2};
    }
    void riepilogo()
    {
        QFETCH(QString, copione);
        QFETCH(int, tipo);
        QFETCH(Riepilogo, atteso);
        // giocate plays the whole script into a fresh Statistiche, and the summary is then taken
        // for one kind or, with kTutti, for all kinds.
        CONFRONTA_RIEPILOGO(giocate(copione).riepilogo(tipoRiga(tipo)), atteso);
    }

    // Only a finished game counts: 120 points in all, neither side below 0.
    void partitaNonFinita_data()
    {
        QTest::addColumn<int>("propri");
        QTest::addColumn<int>("altrui");
        QTest::addColumn<int>("tipo");
        QTest::newRow("points short of 120") << 50 << 40 << kClassico;
        QTest::newRow("points over 120") << 70 << 70 << kClassico;
        QTest::newRow("negative points") << -10 << 130 << kClassico;
        QTest::newRow("over 120 on one side") << 130 << -10 << kClassico;
        // Kind 9 is cast straight into TipoAvversario; its points add up to 120, yet the game must
        // still be refused.
        QTest::newRow("no such kind") << 70 << 50 << 9;
    }
    void partitaNonFinita()
    {
        QFETCH(int, propri);
        QFETCH(int, altrui);
        QFETCH(int, tipo);
        // Starts from one classic win of 70, which the script records against 50 points, as the
        // margin of 20 checked below shows.
        Statistiche s = giocate(QStringLiteral("c70"));
        const EsitoPartita e{static_cast<TipoAvversario>(tipo), propri, altrui, 1,
                             QDateTime::currentDateTimeUtc()};
        // valido refuses the game first. registraPartita must then leave everything as it was: the
        // summary of the single 70 and its one margin of 20.
        QVERIFY(!Statistiche::valido(e));
        s.registraPartita(e);
        CONFRONTA_RIEPILOGO(s.riepilogo(), (Riepilogo{.partite = 1,
                                                      .vittorie = 1,
                                                      .mediaPunti = 70,
                                                      .migliorPartita = 70,
                                                      .serieAttuale = 1,
                                                      .serieMigliore = 1}));
        QCOMPARE(s.ultimiMargini(), QList<int>{20});
    }

    void margini()
    {
        // 60 classic games with margins -59, -58, ..., 0 (own points 1..60,
        // the last a draw), then 10 strong ones with margins +2, +4, ..., +20.
        Statistiche s;
        QList<int> classici;
        for (int p = 1; p <= 60; ++p) {
            // Own points p against 120 - p: p = 60 is the 60 to 60 draw with margin 0, and every
            // earlier p is a loss.
            s.registraPartita({TipoAvversario::Classico, p, 120 - p, 0, {}});
            classici += 2 * p - 120;
        }
        QList<int> forti;
        for (int k = 1; k <= 10; ++k) {
            // 60 + k against 60 - k: k = 1 is 61 to 59, a margin of +2.
            s.registraPartita({TipoAvversario::Forte, 60 + k, 60 - k, 0, {}});
            forti += 2 * k;
        }
        // Capped at 50 a kind, oldest first; the counts keep every game.
        QCOMPARE(s.ultimiMargini(TipoAvversario::Classico), classici.mid(10));
        QCOMPARE(s.riepilogo(TipoAvversario::Classico).partite, 60);
        QCOMPARE(s.ultimiMargini(TipoAvversario::Forte), forti);
        // With a limit of 3, only the newest three strong margins come back: 16, 18 and 20.
        QCOMPARE(s.ultimiMargini(TipoAvversario::Forte, 3), forti.mid(7));
        // With no kind given, the default returns the 50 newest kept games across kinds, in play
        // order: the last 40 classic games, then all 10 strong ones.
        QCOMPARE(s.ultimiMargini(), classici.mid(20) + forti);
        // A large limit is bounded by what is kept: 50 classic games plus 10 strong ones.
        QCOMPARE(s.ultimiMargini(std::nullopt, 1000).size(), 60);
        // A limit of zero or less gives an empty list, not an error.
        QCOMPARE(s.ultimiMargini(std::nullopt, 0), QList<int>());
        QCOMPARE(s.ultimiMargini(std::nullopt, -5), QList<int>());
        QCOMPARE(s.ultimiMargini(TipoAvversario::Lan), QList<int>());
        // recenti holds the 60 kept games, already trimmed to 50 classic.
        QCOMPARE(s.recenti().size(), 60);
    }

    void andataERitorno()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        // The folder is made on the way.
        const QString percorso = tmp.filePath(QStringLiteral("a/b/statistics.json"));
        Statistiche s = giocate(kSerie);
        // 55 more modem games score 40 when i is a multiple of 3 and 80 otherwise; they push modem
        // past the 50 kept games, so a trimmed list is saved too.
        for (int i = 0; i < 55; ++i)
            prova::gioca(s, QStringLiteral("m%1").arg(i % 3 ? 80 : 40));
        QVERIFY(s.salva(percorso));

        // Reading back must give every summary and each kind's margins, and, game by game, the
        // time, hints and kind of each kept game.
        const Statistiche letta = Statistiche::carica(percorso);
        CONFRONTA_RIEPILOGO(letta.riepilogo(), s.riepilogo());
        for (TipoAvversario t : kTipiAvversario) {
            CONFRONTA_RIEPILOGO(letta.riepilogo(t), s.riepilogo(t));
            QCOMPARE(letta.ultimiMargini(t), s.ultimiMargini(t));
        }
        // A limit of 500 covers every kept game of every kind.
        QCOMPARE(letta.ultimiMargini(std::nullopt, 500), s.ultimiMargini(std::nullopt, 500));
        QCOMPARE(letta.recenti().size(), s.recenti().size());
        for (int i = 0; i < s.recenti().size(); ++i) {
            QCOMPARE(letta.recenti()[i].quando, s.recenti()[i].quando);
            QCOMPARE(letta.recenti()[i].suggerimenti, s.recenti()[i].suggerimenti);
            QCOMPARE(letta.recenti()[i].tipo, s.recenti()[i].tipo);
        }

        // The file says which layout it is, and keeps its kinds by their keys.
        const QJsonObject radice = QJsonDocument::fromJson(contenuto(percorso)).object();
        QCOMPARE(radice.value(QStringLiteral("version")).toInt(), Statistiche::kVersione);
        // QJsonObject::keys is sorted, hence the alphabetical list. master appears although kSerie
        // never plays it, so each kind is written even when empty.
        QCOMPARE(radice.value(QStringLiteral("kinds")).toObject().keys(),
                 (QStringList{"classic", "lan", "master", "modem", "strong"}));

        // Playing on after reading carries the runs on.
        Statistiche seguito = letta;
        // The same game played on the copy read back and on the original must give the same
        // results, overall and for classic, which shows the current runs survived the file.
        prova::gioca(seguito, QStringLiteral("c90"));
        prova::gioca(s, QStringLiteral("c90"));
        CONFRONTA_RIEPILOGO(seguito.riepilogo(), s.riepilogo());
        CONFRONTA_RIEPILOGO(seguito.riepilogo(TipoAvversario::Classico),
                            s.riepilogo(TipoAvversario::Classico));
    }

    void fileIllegibile_data()
    {
        QTest::addColumn<QByteArray>("dati");
        QTest::newRow("empty") << QByteArray();
        // The explicit length keeps the embedded zero bytes, which would otherwise end the
        // literal.
        QTest::newRow("junk") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0garbage", 19);
        QTest::newRow("cut short") << QByteArray(R"({"version":1,"kinds":{"classic":{"wins":)");
        QTest::newRow("a list") << QByteArray(R"([{"wins":3}])");
        QTest::newRow("a number") << QByteArray("42");
        QTest::newRow("kinds of the wrong type") << QByteArray(
            R"({"version":1,"kinds":["classic",{"wins":4}],"overall":7,"recent":{"kind":"classic"}})");
        // Its figures sit under other keys, so none of them is taken.
        QTest::newRow("an older layout") << QByteArray(R"({"played":12,"won":7,"games":[[70,50],[40,80]]})");
        // 4000 opening and 4000 closing brackets must also give empty statistics.
        QTest::newRow("nested past the parser's depth") << QByteArray(4000, '[') + QByteArray(4000, ']');
        // Good figures after more than the reading cap of blanks.
        QTest::newRow("too large") << QByteArray(Statistiche::kMassimoFile, ' ')
                                          + QByteArray(R"({"version":1,"kinds":{"classic":{"wins":3}}})");
    }
    void fileIllegibile()
    {
        QFETCH(QByteArray, dati);
        QTemporaryDir tmp;
        const QString percorso = tmp.filePath(QStringLiteral("statistics.json"));
        // Every row, whether or not it is parseable JSON, must load as empty statistics with an
        // all-default summary.
        scrivi(percorso, dati);
        const Statistiche s = Statistiche::carica(percorso);
        QVERIFY(s.vuota());
        CONFRONTA_RIEPILOGO(s.riepilogo(), Riepilogo{});
    }

    // What is not a regular file is refused before it is opened: a FIFO
    // with no writer would otherwise hold the program forever.
    void nonUnFile_data()
    {
        QTest::addColumn<QString>("genere");
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to a fifo") << "link";
        QTest::newRow("device") << "device";
        QTest::newRow("empty path") << "empty";
    }
    void nonUnFile()
    {
        QFETCH(QString, genere);
        QTemporaryDir tmp;
        // Each case either puts something that is not a regular file at this path or changes the
        // path to one.
        QString percorso = tmp.filePath(QStringLiteral("statistics.json"));
        const QByteArray nome = QFile::encodeName(percorso);
        if (genere == "folder")
            QVERIFY(QDir().mkpath(percorso));
        if (genere == "fifo")
            QCOMPARE(::mkfifo(nome.constData(), 0600), 0);
        if (genere == "link") {
            const QString fifo = tmp.filePath(QStringLiteral("fifo"));
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            QVERIFY(QFile::link(fifo, percorso));
        }
        // /dev/zero is a device with no end to read.
        if (genere == "device")
            percorso = QStringLiteral("/dev/zero");
        if (genere == "empty")
            percorso.clear();
        QElapsedTimer tempo;
        tempo.start();
        QVERIFY(Statistiche::carica(percorso).vuota());
        // Refusal must also be quick: the load is timed and must finish in under two seconds.
        QVERIFY(tempo.elapsed() < 2000);
        // Saving over a folder fails and leaves it a folder.
        if (genere == "folder") {
            QVERIFY(!giocate(kSerie).salva(percorso));
            QVERIFY(QFileInfo(percorso).isDir());
        }
    }

    // A file of another version, or a hand-edited one, gives what it can:
    // each figure that is not a whole number in range reads as 0, figures
    // that contradict each other are brought into line, and a kept game
    // that is not a finished one is left out.
    void letturaParziale_data()
    {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<Riepilogo>("atteso");
        QTest::addColumn<QList<int>>("margini");

        // One good classic entry: 2 wins and 1 loss with 190 points, so 3 games and a mean of 190
        // / 3.
        const QByteArray buono = R"("classic":{"wins":2,"draws":0,"losses":1,"points":190,"bestGame":80,
                                     "currentStreak":0,"bestStreak":2,"matches":1,"matchesWon":1,"hints":4})";
        const Riepilogo classico{.partite = 3,
                                 .vittorie = 2,
                                 .sconfitte = 1,
                                 .mediaPunti = 190 / 3.0,
                                 .migliorPartita = 80,
                                 .serieAttuale = 0,
                                 .serieMigliore = 2,
                                 .incontri = 1,
                                 .incontriVinti = 1,
                                 .suggerimenti = 4};
        // Three kept classic games with margins 80 - 40 = 40, 30 - 90 = -60 and 40. Only the first
        // has a time and only the third has hints, and all three are taken.
        const QByteArray recenti =
            R"("recent":[{"kind":"classic","own":80,"opponent":40,"when":"2024-03-09T20:31:00.000Z"},
                                                {"kind":"classic","own":30,"opponent":90},
                                                {"kind":"classic","own":80,"opponent":40,"hints":4}])";

        QTest::newRow("this version") << "{\"version\":1,\"kinds\":{" + buono + "}," + recenti + "}"
                                      << kClassico << classico << QList<int>{40, -60, 40};
        // Version 9, an unknown top-level key, an unknown kind and an unknown field under strong
        // are all passed over, while classic reads as it does in this version.
        QTest::newRow("a newer version with more in it")
            << "{\"version\":9,\"colour\":\"blue\",\"kinds\":{" + buono
                   + R"(,"bridge":{"wins":5},"strong":{"wins":1,"rubbers":3}},)" + recenti + "}"
            << kClassico << classico << QList<int>{40, -60, 40};
        // With no recent list there are no margins, but the kind's figures still read.
        QTest::newRow("no version") << "{\"kinds\":{" + buono + "}}" << kClassico << classico << QList<int>{};
        // Summed over kinds, the game figures are classic's alone. The runs stay as in Riepilogo{}
        // because the file has no overall entry, and classic's best run of 2 is not carried into
        // the overall one.
        QTest::newRow("one kind of the wrong type, the other read")
            << "{\"version\":1,\"kinds\":{" + buono + R"(,"strong":"lots"}})" << kTutti
            << Riepilogo{.partite = 3,
                         .vittorie = 2,
                         .sconfitte = 1,
                         .mediaPunti = 190 / 3.0,
                         .migliorPartita = 80,
                         .incontri = 1,
                         .incontriVinti = 1,
                         .suggerimenti = 4}
            << QList<int>{};
        // A string, a fraction, a negative number, a boolean and a list each read as 0, so nothing
        // is left for lan.
        QTest::newRow("figures of the wrong type") << QByteArray(
            R"({"kinds":{"lan":{"wins":"3","draws":2.5,"losses":-4,"points":true,"hints":[1]}}})")
                                                   << kLan << Riepilogo{} << QList<int>{};
        // The tallies give three games. The 9999 points come down to 360, a mean of 120, and the
        // best game of 150 to 120. The current run of 5 drops to the 2 wins and the best run of 1
        // rises to 2. The 4 matches won drop to the 1 match, and the overall runs of 7 and 9 drop
        // to 2 as well.
        QTest::newRow("figures that contradict each other")
            << QByteArray(R"({"kinds":{"modem":{"wins":2,"losses":1,"points":9999,"bestGame":150,
                                               "currentStreak":5,"bestStreak":1,"matches":1,"matchesWon":4}},
                              "overall":{"currentStreak":7,"bestStreak":9}})")
            << kTutti
            << Riepilogo{.partite = 3,
                         .vittorie = 2,
                         .sconfitte = 1,
                         .mediaPunti = 120,
                         .migliorPartita = 120,
                         .serieAttuale = 2,
                         .serieMigliore = 2,
                         .incontri = 1,
                         .incontriVinti = 1}
            << QList<int>{};
        // Refused in order: a total of 140 points, a number given as text, fractions, an unknown
        // kind, a negative score, and three entries that are not objects. Only 100 to 20 stays,
        // margin 80.
        QTest::newRow("kept games that are not finished ones are left out")
            << QByteArray(R"({"kinds":{"strong":{"wins":9}},"recent":[
                   {"kind":"strong","own":70,"opponent":70},{"kind":"strong","own":"70","opponent":50},
                   {"kind":"strong","own":70.5,"opponent":49.5},{"kind":"bridge","own":70,"opponent":50},
                   {"kind":"strong","own":-10,"opponent":130},{"kind":"strong","own":100,"opponent":20},
                   "strong",7,null]})")
            << kForte << Riepilogo{.partite = 9, .vittorie = 9} << QList<int>{80};
        // Lan has one game, so of the two valid kept games only the later one, 70 to 50, stays,
        // margin 20.
        QTest::newRow("never more kept games than the kind's games")
            << QByteArray(R"({"kinds":{"lan":{"wins":1,"points":61}},"recent":[
                   {"kind":"lan","own":61,"opponent":59},{"kind":"lan","own":70,"opponent":50}]})")
            << kLan << Riepilogo{.partite = 1, .vittorie = 1, .mediaPunti = 61} << QList<int>{20};
    }
    void letturaParziale()
    {
        QFETCH(QByteArray, dati);
        QFETCH(int, tipo);
        QFETCH(Riepilogo, atteso);
        QFETCH(QList<int>, margini);
        QTemporaryDir tmp;
        const QString percorso = tmp.filePath(QStringLiteral("statistics.json"));
        scrivi(percorso, dati);
        const Statistiche s = Statistiche::carica(percorso);
        CONFRONTA_RIEPILOGO(s.riepilogo(tipoRiga(tipo)), atteso);
        QCOMPARE(s.ultimiMargini(tipoRiga(tipo)), margini);
    }

    // A save that cannot finish leaves the previous file as it was.
    void salvataggioFallito()
    {
        QTemporaryDir tmp;
        QVERIFY(prova::consegna(tmp.path(), 0755));
        const QString cartella = tmp.filePath(QStringLiteral("dati"));
        const QString percorso = QDir(cartella).filePath(QStringLiteral("statistics.json"));
        QVERIFY(QDir().mkpath(cartella));
        // A first save of two classic games; its bytes are the ones that must survive.
        QVERIFY(giocate(QStringLiteral("c70 c80")).salva(percorso));
        const QByteArray prima = contenuto(percorso);
        QVERIFY(prova::consegna(percorso, 0644));
        // The folder can no longer take the new file that replaces the old.
        QVERIFY(prova::consegna(cartella, 0555));
        const Statistiche nuove = giocate(kSerie);
        QVERIFY(prova::comeUtenteComune([&] {
            CONTROLLA(!nuove.salva(percorso));
            CONTROLLA(contenuto(percorso) == prima);
            // Only the old file may be in the folder, hidden files included: a failed save leaves
            // nothing half written beside it.
            CONTROLLA(QDir(cartella).entryList(QDir::Files | QDir::Hidden)
                      == QStringList{QStringLiteral("statistics.json")});
            // It still loads as the two games of the first save.
            CONTROLLA(Statistiche::carica(percorso).riepilogo().partite == 2);
            return true;
        }));
        // Checked once more after the lambda has run, from the test itself.
        QCOMPARE(contenuto(percorso), prima);
    }

    void salvataggioRifiutato_data()
    {
        QTest::addColumn<QString>("percorso");
        QTest::newRow("empty") << QString();
        QTest::newRow("relative") << "statistiche-relative.json";
        // <tmp> is replaced by the temporary folder, which puts the target under an ordinary file,
        // where no folder can be made.
        QTest::newRow("under a file") << "<tmp>/file/statistics.json";
    }
    void salvataggioRifiutato()
    {
        QFETCH(QString, percorso);
        QTemporaryDir tmp;
        scrivi(tmp.filePath(QStringLiteral("file")), "x");
        percorso.replace(QStringLiteral("<tmp>"), tmp.path());
        QVERIFY(!giocate(kSerie).salva(percorso));
        // The relative path must not be resolved against the current folder and written there.
        QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("statistiche-relative.json"))));
        // The file in the way must not be replaced or changed either.
        QCOMPARE(contenuto(tmp.filePath(QStringLiteral("file"))), QByteArray("x"));
    }

    // The user's data folder, and none where the environment gives no sound
    // one: nothing may land under "/" or the current folder.
    void percorsoPredefinito_data()
    {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("atteso");
        // An empty value in these rows means the variable is unset, which is how metti treats it
        // below.
        QTest::newRow("home") << QByteArray("/home/anna") << QByteArray()
                              << "/home/anna/.local/share/Zorvala/statistics.json";
        // XDG_DATA_HOME, when it is set and absolute, takes precedence over HOME and does not need
        // HOME.
        QTest::newRow("XDG_DATA_HOME")
            << QByteArray("/home/anna") << QByteArray("/srv/dati") << "/srv/dati/Zorvala/statistics.json";
        QTest::newRow("XDG_DATA_HOME without HOME")
            << QByteArray() << QByteArray("/srv/dati") << "/srv/dati/Zorvala/statistics.json";
        QTest::newRow("no HOME") << QByteArray() << QByteArray() << QString();
        // A root HOME, a relative HOME or a relative XDG_DATA_HOME gives no path at all, even when
        // HOME is good.
        QTest::newRow("HOME the root") << QByteArray("/") << QByteArray() << QString();
        QTest::newRow("relative HOME") << QByteArray("anna") << QByteArray() << QString();
        QTest::newRow("relative XDG_DATA_HOME")
            << QByteArray("/home/anna") << QByteArray("dati") << QString();
    }
    void percorsoPredefinito()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, xdg);
        QFETCH(QString, atteso);
        // Both variables are saved, along with whether XDG_DATA_HOME was set, so they can be put
        // back.
        const QByteArray vecchiaHome = qgetenv("HOME");
        const bool cheraXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        const QByteArray vecchioXdg = qgetenv("XDG_DATA_HOME");
        auto metti = [](const char *nome, const QByteArray &valore) {
            if (valore.isEmpty())
                qunsetenv(nome);
            else
                qputenv(nome, valore);
        };
        metti("HOME", home);
        metti("XDG_DATA_HOME", xdg);
        const QString percorso = Statistiche::percorsoPredefinito();
        // The environment is restored before the comparison, because a failing QCOMPARE returns at
        // once and would leave it changed for later rows.
        qputenv("HOME", vecchiaHome);
        if (cheraXdg)
            qputenv("XDG_DATA_HOME", vecchioXdg);
        else
            qunsetenv("XDG_DATA_HOME");
        QCOMPARE(percorso, atteso);
    }

    void azzera()
    {
        QTemporaryDir tmp;
        const QString percorso = tmp.filePath(QStringLiteral("statistics.json"));
        Statistiche s = giocate(kSerie);
        QVERIFY(!s.vuota());
        s.azzera();
        QVERIFY(s.vuota());
        // After azzera, every row from kTutti through kModem must be empty, summaries and margins
        // alike.
        for (int t = kTutti; t <= kModem; ++t) {
            CONFRONTA_RIEPILOGO(s.riepilogo(tipoRiga(t)), Riepilogo{});
            QCOMPARE(s.ultimiMargini(tipoRiga(t)), QList<int>());
        }
        // The emptied statistics still save, and they read back empty.
        QVERIFY(s.salva(percorso));
        QVERIFY(Statistiche::carica(percorso).vuota());
        // The runs start again from nothing.
        prova::gioca(s, QStringLiteral("s70"));
        // One strong win of 70 after clearing gives runs of 1, with no run carried over from the
        // cleared series.
        CONFRONTA_RIEPILOGO(s.riepilogo(), (Riepilogo{.partite = 1,
                                                      .vittorie = 1,
                                                      .mediaPunti = 70,
                                                      .migliorPartita = 70,
                                                      .serieAttuale = 1,
                                                      .serieMigliore = 1}));
    }

    void chiavi()
    {
        QStringList chiavi;
        for (TipoAvversario t : kTipiAvversario) {
            chiavi += chiaveTipo(t);
            QVERIFY(tipoDaChiave(chiaveTipo(t)) == t);
        }
        // The keys follow the order of kTipiAvversario. The lookup is case-sensitive and refuses
        // an empty key.
        QCOMPARE(chiavi, (QStringList{"classic", "strong", "master", "lan", "modem"}));
        QVERIFY(!tipoDaChiave(u"Classic"));
        QVERIFY(!tipoDaChiave(u""));
    }
};

// The GUI-less main provides a QCoreApplication, which the application name set in initTestCase
// needs.
QTEST_GUILESS_MAIN(TestStatistiche)
#include "test_statistiche.moc"
