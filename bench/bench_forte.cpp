// SPDX-License-Identifier: GPL-3.0-or-later
// How strong the strong computer is, and how long it thinks. It plays whole
// seeded games against the designed computer, N with each seat assignment on
// the same decks, and times every one of its decisions: by the wall clock (what
// the player waits) and by the CPU time of its own thread (what it costs, apart
// from other work on a shared machine). Each figure is printed with its goal.
// The baseline, measured in the same run on the same decks, is the designed
// computer against itself.
//
// briscola-bench-strong [N] [--seed S] [--ideas]
//   N games per seat assignment (1000). --ideas then plays the same match with
//   one idea of the search taken away at a time, to show what each adds.

#include "opponents/AutoGioco.h"
#include "opponents/AvversarioComputer.h"
#include "opponents/AvversarioForte.h"
#include "opponents/Confronto.h"
#include "Misure.h"

#include <QCoreApplication>
#include <QStringList>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace orvento;
using namespace orvento::banco;

namespace {

// Strong (with these parameters) against classic, n games with each seat
// assignment; the decks come from the seed, apart from the players'
// generators, so every match of one run plays the same decks.
Conto incontro(const ParametriForte &parametri, long long n, std::uint64_t seme, Misurato **misura)
{
    Conto conto;
    auto rnd = std::make_unique<Casuale>(seme * 3 + 1);
    auto forte = std::make_unique<AvversarioForte>(rnd.get(), parametri);
    auto misurato = std::make_unique<Misurato>(std::move(forte), std::move(rnd));
    for (int lato = 0; lato < 2; ++lato) {
        Casuale mazzo(seme), classico(seme + 7);
        AvversarioComputer c(&classico);
        for (long long i = 1; i <= n; ++i) {
            const EsitoAutoGioco e =
                lato == 0 ? autoGioca(*misurato, c, mazzo, int(i)) : autoGioca(c, *misurato, mazzo, int(i));
            if (!e.regolare) {
                std::fprintf(stderr, "game %lld: %s\n", i, qPrintable(e.errore));
                std::exit(1);
            }
            lato == 0 ? conto.aggiungi(e.puntiA, e.puntiB) : conto.aggiungi(e.puntiB, e.puntiA);
        }
    }
    if (misura)
        *misura = misurato.release();
    return conto;
}

double percentile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(q * double(v.size())))];
}

void riga(const char *nome, double valore, const char *unita, double obiettivo)
{
    std::printf("  %-28s %9.2f %-3s goal < %-5g ratio %.3f %s\n", nome, valore, unita, obiettivo,
                valore / obiettivo, valore < obiettivo ? "ok" : "OVER");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    long long n = 1000;
    std::uint64_t seme = 1;
    bool idee = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--seed") && i + 1 < args.size())
            seme = args[++i].toULongLong();
        else if (args[i] == QStringLiteral("--ideas"))
            idee = true;
        else
            n = args[i].toLongLong();
    }
    if (n <= 0) {
        std::fprintf(stderr, "usage: briscola-bench-strong [N] [--seed S] [--ideas]\n");
        return 2;
    }

    Misurato *misura = nullptr;
    const Conto forte = incontro(ParametriForte{}, n, seme, &misura);
    const std::unique_ptr<Misurato> misurato(misura);
    Conto base;
    for (int lato = 0; lato < 2; ++lato) {
        Casuale mazzoBase(seme), classicoA(seme + 11), classicoB(seme + 13);
        AvversarioComputer a(&classicoA), b(&classicoB);
        for (long long i = 1; i <= n; ++i) {
            const EsitoAutoGioco e = autoGioca(a, b, mazzoBase, int(i));
            lato == 0 ? base.aggiungi(e.puntiA, e.puntiB) : base.aggiungi(e.puntiB, e.puntiA);
        }
    }

    const Intervallo iv = intervallo95(forte.vinte, forte.vinte + forte.perse);
    const Intervallo ivBase = intervallo95(base.vinte, base.vinte + base.perse);
    const double partite = 2.0 * double(n);
    std::printf("strong against classic: %lld games, %lld with each seat, seed %llu\n", 2 * n, n,
                (unsigned long long)seme);
    std::printf("  strong wins %lld, draws %lld, loses %lld; mean points %.2f to %.2f\n", forte.vinte,
                forte.patte, forte.perse, double(forte.punti) / partite, double(forte.puntiAltrui) / partite);
    std::printf("  %-28s %9.1f %%   95%% interval %.1f to %.1f   goal >= 60   %s\n",
                "wins of the games not drawn", 100 * forte.quota(), 100 * iv.basso, 100 * iv.alto,
                iv.basso >= 0.60        ? "ok (the whole interval)"
                : forte.quota() >= 0.60 ? "ok (not the whole interval)"
                                        : "UNDER");
    std::printf("  %-28s %9.1f %%   95%% interval %.1f to %.1f   (classic against itself, same decks)\n",
                "baseline", 100 * base.quota(), 100 * ivBase.basso, 100 * ivBase.alto);

    std::printf("strong's decisions: %zu\n", misurato->muro.size());
    riga("median time, wall clock", mediana(misurato->muro), "ms", 50);
    std::printf("  %-28s %9.2f ms  (99th percentile)\n", "wall clock", percentile(misurato->muro, 0.99));
    riga("worst time, wall clock", massimo(misurato->muro), "ms", 200);
    riga("median time, own CPU", mediana(misurato->cpu), "ms", 50);
    riga("worst time, own CPU", massimo(misurato->cpu), "ms", 200);
    std::printf("  by trick (wall clock, ms):");
    for (int t = 1; t <= 20; ++t) {
        std::vector<double> v;
        for (std::size_t i = 0; i < misurato->presa.size(); ++i)
            if (misurato->presa[i] == t)
                v.push_back(misurato->muro[i]);
        std::printf("%s %d: %.1f/%.1f", t == 1 || t == 11 ? "\n   " : ",", t, mediana(v), massimo(v));
    }
    std::printf("\n   (median/worst)\n");

    if (idee) {
        struct Idea {
            const char *senza;
            void (*togli)(ParametriForte &);
        };
        const Idea elenco[] = {
            {"without reading the opponent's plays", [](ParametriForte &p) { p.giocateLette = 0; }},
            {"reading only its last two plays", [](ParametriForte &p) { p.giocateLette = 2; }},
            {"300 deals instead of 1000", [](ParametriForte &p) { p.mondi = 300; }},
            {"no premium for a win", [](ParametriForte &p) { p.premioVittoria = 0; }},
            {"best play both sides from 9 tricks left", [](ParametriForte &p) { p.preseEsatte = 9; }},
        };
        std::printf("each idea taken away in turn (same decks):\n");
        std::printf("  %-42s %5.1f %%  [%.1f, %.1f]\n", "as shipped", 100 * forte.quota(), 100 * iv.basso,
                    100 * iv.alto);
        for (const Idea &idea : elenco) {
            ParametriForte p;
            idea.togli(p);
            const Conto c = incontro(p, n, seme, nullptr);
            const Intervallo i = intervallo95(c.vinte, c.vinte + c.perse);
            std::printf("  %-42s %5.1f %%  [%.1f, %.1f]\n", idea.senza, 100 * c.quota(), 100 * i.basso,
                        100 * i.alto);
            std::fflush(stdout);
        }
    }
    return 0;
}
