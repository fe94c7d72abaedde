// SPDX-License-Identifier: GPL-3.0-or-later
// briscola-selfplay: whole games of the computer against itself on the real
// game state, as a tool (how does the computer fare, how fast is the core) and
// as a test (every game must obey the rules). `--a` and `--b` set the level
// of each seat; with either of them the tool also counts wins, draws and
// losses and times every decision.

#include "base/Casuale.h"
#include "game/Mazzo.h"
#include "opponents/AutoGioco.h"
#include "opponents/Confronto.h"
#include "opponents/Livelli.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <vector>

using namespace orvento;

int main(int argc, char *argv[])
{
    // A console application: the parser and text output need no GUI.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("briscola-selfplay"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plays N whole games of briscola, computer against computer."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("N"), QStringLiteral("games to play (default 1000)"));
    const QCommandLineOption seedOpt(QStringLiteral("seed"),
                                     QStringLiteral("seed of the generator, for a repeatable run"),
                                     QStringLiteral("S"));
    const QCommandLineOption traceOpt(QStringLiteral("trace"), QStringLiteral("print every game"));
    const QCommandLineOption shuffleOpt(QStringLiteral("shuffle-only"),
                                        QStringLiteral("only shuffle N decks (a baseline for benchmarks)"));
    const QCommandLineOption aOpt(QStringLiteral("a"),
                                  QStringLiteral("level of seat A: classic (default), strong or master"),
                                  QStringLiteral("LEVEL"));
    const QCommandLineOption bOpt(QStringLiteral("b"),
                                  QStringLiteral("level of seat B, who shuffles and leads first: "
                                                 "classic (default), strong or master"),
                                  QStringLiteral("LEVEL"));
    parser.addOption(seedOpt);
    parser.addOption(shuffleOpt);
    parser.addOption(traceOpt);
    parser.addOption(aOpt);
    parser.addOption(bOpt);
    // process() handles --help and exits on unknown options before anything is played.
    parser.process(app);

    // Setting either level switches to the match run, with a computer per seat, win counting and
    // timing.
    const bool confronto = parser.isSet(aOpt) || parser.isSet(bOpt);
    Livello livelli[2] = {Livello::Classico, Livello::Classico};
    // A bad level name exits with code 2 and names the option that held it.
    for (const auto &[opzione, lato] : {std::pair{&aOpt, 0}, std::pair{&bOpt, 1}}) {
        if (!parser.isSet(*opzione))
            continue;
        const std::optional<Livello> l = livelloDaNome(parser.value(*opzione));
        if (!l) {
            std::fprintf(stderr, "briscola-selfplay: --%s takes classic, strong or master\n",
                         lato == 0 ? "a" : "b");
            return 2;
        }
        livelli[lato] = *l;
    }

    // N defaults to 1000 and must parse as a whole number of at least 0. Zero is accepted and
    // plays nothing.
    long long partite = 1000;
    if (!parser.positionalArguments().isEmpty()) {
        bool ok = false;
        partite = parser.positionalArguments().first().toLongLong(&ok);
        if (!ok || partite < 0) {
            std::fprintf(stderr, "briscola-selfplay: N must be a whole number >= 0\n");
            return 2;
        }
    }
    Casuale rnd = Casuale::dallOrologio();
    // The seed is kept as well as used, so the searching seats can derive their own generators
    // from it.
    std::optional<qulonglong> semeFisso;
    if (parser.isSet(seedOpt)) {
        bool ok = false;
        const qulonglong seme = parser.value(seedOpt).toULongLong(&ok);
        if (!ok) {
            std::fprintf(stderr, "briscola-selfplay: --seed needs a whole number\n");
            return 2;
        }
        rnd = Casuale(seme);
        semeFisso = seme;
    }
    const bool traccia = parser.isSet(traceOpt);

    QTextStream out(stdout);
    std::function<void(const QString &)> scrivi;
    // Without --trace, scrivi stays an empty std::function.
    if (traccia)
        scrivi = [&out](const QString &riga) { out << riga << '\n'; };

    if (parser.isSet(shuffleOpt)) {
        QElapsedTimer t;
        t.start();
        long long controllo = 0;
        for (long long i = 0; i < partite; ++i)
            controllo += mescola(rnd)[1];
        const double sec = double(t.nsecsElapsed()) / 1e9;
        out << QStringLiteral("shuffles per second %1 (check %2)\n")
                   .arg(sec > 0 ? double(partite) / sec : 0.0, 0, 'f', 0)
                   .arg(controllo);
        return 0;
    }

    // The seats of a match. A classic seat draws from the shared generator,
    // as both seats do without --a and --b, so classic against classic plays
    // the same games either way. A searching seat has a generator of its own,
    // from the seed when there is one.
    std::vector<double> tempi[2];
    std::unique_ptr<Casuale> propri[2];
    std::unique_ptr<Avversario> seduti[2];
    std::unique_ptr<Cronometrato> cronometrati[2];
    if (confronto) {
        for (int lato = 0; lato < 2; ++lato) {
            Casuale *r = &rnd;
            if (livelli[lato] != Livello::Classico) {
                // A fixed seed is XORed with a different constant for each seat. Two searching
                // seats thus get different, repeatable streams, and the shared generator that
                // deals the games is left untouched.
                propri[lato] = std::make_unique<Casuale>(
                    semeFisso ? Casuale(*semeFisso ^ (lato == 0 ? 0xA5A5A5A5ULL : 0x5A5A5A5AULL))
                              : Casuale::dallOrologio());
                r = propri[lato].get();
            }
            seduti[lato] = nuovoComputer(livelli[lato], r);
            // Declared after tempi, propri and seduti, these are destroyed first, before
            // everything they were built from.
            cronometrati[lato] = std::make_unique<Cronometrato>(*seduti[lato], tempi[lato]);
        }
    }

    long long totA = 0, totB = 0, irregolari = 0;
    long long vinteA = 0, patte = 0, vinteB = 0;
    QElapsedTimer tempo;
    tempo.start();
    // Adds each game's points to the totals. A game that broke the rules is counted and reported
    // on stderr with its number and error.
    const auto conta = [&](long long i, const EsitoAutoGioco &e) {
        totA += e.puntiA;
        totB += e.puntiB;
        if (!e.regolare) {
            ++irregolari;
            std::fprintf(stderr, "game %lld: %s\n", i, qPrintable(e.errore));
        }
    };
    if (!confronto) {
        // The plain run, as fast as the core goes.
        for (long long i = 1; i <= partite; ++i)
            conta(i, autoGioca(rnd, int(i), scrivi));
    } else {
        for (long long i = 1; i <= partite; ++i) {
            const EsitoAutoGioco e = autoGioca(*cronometrati[0], *cronometrati[1], rnd, int(i), scrivi);
            // A bool adds 0 or 1, so each game lands in exactly one of the three counts.
            vinteA += e.puntiA > e.puntiB;
            patte += e.puntiA == e.puntiB;
            vinteB += e.puntiA < e.puntiB;
            conta(i, e);
        }
    }
    const double secondi = double(tempo.nsecsElapsed()) / 1e9;

    // With N = 0, dividing by 1 prints mean points of 0.00 instead of dividing by zero.
    const double n = partite > 0 ? double(partite) : 1.0;
    out << QStringLiteral("games %1\n").arg(partite);
    out << QStringLiteral("games per second %1\n")
               .arg(secondi > 0 ? double(partite) / secondi : 0.0, 0, 'f', 0);
    out << QStringLiteral("mean points A %1 B %2\n")
               .arg(double(totA) / n, 0, 'f', 2)
               .arg(double(totB) / n, 0, 'f', 2);
    // "yes" only if every game was regular.
    out << QStringLiteral("all totals 120: %1\n").arg(irregolari == 0 ? "yes" : "no");
    if (confronto) {
        out << QStringLiteral("seat A %1, seat B %2\n").arg(nomeLivello(livelli[0]), nomeLivello(livelli[1]));
        out << QStringLiteral("A wins %1, draws %2, A loses %3\n").arg(vinteA).arg(patte).arg(vinteB);
        // Each seat's share of the games that were not 60-60 draws.
        const long long decise = vinteA + vinteB;
        for (const auto &[lato, vinte] : {std::pair{'A', vinteA}, std::pair{'B', vinteB}}) {
            // The interval's bounds are fractions, printed here as percentages.
            const Intervallo iv = intervallo95(vinte, decise);
            out << QStringLiteral("%1 wins %2% of the games not drawn (95% interval %3% to %4%)\n")
                       .arg(lato)
                       .arg(decise > 0 ? 100.0 * double(vinte) / double(decise) : 0.0, 0, 'f', 1)
                       .arg(100.0 * iv.basso, 0, 'f', 1)
                       .arg(100.0 * iv.alto, 0, 'f', 1);
        }
        for (int lato = 0; lato < 2; ++lato)
            out << QStringLiteral("time per decision %1: median %2 ms, worst %3 ms (%4 decisions)\n")
                       .arg(lato == 0 ? 'A' : 'B')
                       .arg(mediana(tempi[lato]), 0, 'f', 3)
                       .arg(massimo(tempi[lato]), 0, 'f', 3)
                       .arg(tempi[lato].size());
    }
    out.flush();
    // Exit code 1 means at least one game broke the rules. Usage errors exit with 2 earlier.
    return irregolari == 0 ? 0 : 1;
}
