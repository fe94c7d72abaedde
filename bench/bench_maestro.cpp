// SPDX-License-Identifier: GPL-3.0-or-later
// How strong the master computer is, and how long it thinks. In one run it
// plays whole seeded games, N with each seat assignment on the same decks:
// master against classic and master against strong, with the baselines
// classic against classic and strong against classic. Every share of games
// won is of the games not drawn, with its 95% interval; every master decision
// is timed by the wall clock and by the CPU time of its own thread. Each
// figure is printed with its goal.
//
// briscola-bench-master [N] [--seed S] [--ideas] [--only-classic] [--no-baselines] [--jobs J] [name=value ...]
//   N games per seat assignment (1000). --ideas then plays master against
//   classic and against strong with one idea taken away at a time.
//   --only-classic skips the matches against strong, --no-baselines the
//   baselines (quicker while tuning).
//   --jobs J plays up to J matches at once, each on its own thread (the
//   times per decision are then best read by the CPU time of the thread).
//   name=value sets a parameter of the master's search (mani, campioni,
//   profondita, ignote, lette, imprevisto, imprevistoc, classico, regole,
//   tetto, spanna, rapida).

#include "opponents/AutoGioco.h"
#include "opponents/AvversarioComputer.h"
#include "opponents/AvversarioForte.h"
#include "opponents/AvversarioMaestro.h"
#include "opponents/Confronto.h"
#include "Misure.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <future>
#include <memory>
#include <vector>

using namespace orvento;
using namespace orvento::banco;

namespace {

using Fabbrica = std::function<std::unique_ptr<Avversario>(Casuale *)>;

Fabbrica classico()
{
    return [](Casuale *r) { return std::make_unique<AvversarioComputer>(r); };
}
Fabbrica forte()
{
    return [](Casuale *r) { return std::make_unique<AvversarioForte>(r); };
}
Fabbrica maestro(const ParametriMaestro &p)
{
    return [p](Casuale *r) { return std::make_unique<AvversarioMaestro>(r, p); };
}

// X against Y, n games with each seat assignment; the decks come from the
// seed, apart from the players' generators, so every match of one run plays
// the same decks. X's decisions are timed in `misura`.
Conto incontro(const Fabbrica &x, const Fabbrica &y, long long n, std::uint64_t seme,
               Misurato **misura = nullptr)
{
    Conto conto;
    Casuale rx(seme * 3 + 1), ry(seme * 5 + 2);
    auto mx = std::make_unique<Misurato>(x(&rx));
    auto my = std::make_unique<Misurato>(y(&ry));
    for (int lato = 0; lato < 2; ++lato) {
        Casuale mazzo(seme);
        for (long long i = 1; i <= n; ++i) {
            const EsitoAutoGioco e =
                lato == 0 ? autoGioca(*mx, *my, mazzo, int(i)) : autoGioca(*my, *mx, mazzo, int(i));
            if (!e.regolare) {
                std::fprintf(stderr, "game %lld: %s\n", i, qPrintable(e.errore));
                std::exit(1);
            }
            lato == 0 ? conto.aggiungi(e.puntiA, e.puntiB) : conto.aggiungi(e.puntiB, e.puntiA);
        }
    }
    if (misura)
        *misura = mx.release();
    return conto;
}

void quota(const char *nome, const Conto &c, double obiettivo, double obiettivoBasso, bool bassoStretto)
{
    const Intervallo iv = intervallo95(c.vinte, c.vinte + c.perse);
    std::printf(
        "%-46s wins %5lld draws %4lld loses %5lld  points %.2f-%.2f  not drawn won %5.1f %% [%.1f, %.1f]",
        nome, c.vinte, c.patte, c.perse, double(c.punti) / double(c.vinte + c.patte + c.perse),
        double(c.puntiAltrui) / double(c.vinte + c.patte + c.perse), 100 * c.quota(), 100 * iv.basso,
        100 * iv.alto);
    if (obiettivo > 0) {
        const bool ok =
            c.quota() >= obiettivo && (bassoStretto ? iv.basso > obiettivoBasso : iv.basso >= obiettivoBasso);
        std::printf("  goal >= %.0f, lower end %s %.0f: %s", 100 * obiettivo,
                    bassoStretto ? ">" : ">=", 100 * obiettivoBasso, ok ? "ok" : "UNDER");
    }
    std::printf("\n");
    std::fflush(stdout);
}

void riga(const char *nome, double valore, double obiettivo)
{
    std::printf("  %-28s %9.2f ms  goal <= %-5g %s\n", nome, valore, obiettivo,
                valore <= obiettivo ? "ok" : "OVER");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    long long n = 1000;
    std::uint64_t seme = 1;
    bool idee = false, soloClassico = false, senzaBasi = false;
    int lavori = 1;
    ParametriMaestro p;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QStringLiteral("--seed") && i + 1 < args.size()) {
            seme = args[++i].toULongLong();
        } else if (a == QStringLiteral("--ideas")) {
            idee = true;
        } else if (a == QStringLiteral("--only-classic")) {
            soloClassico = true;
        } else if (a == QStringLiteral("--no-baselines")) {
            senzaBasi = true;
        } else if (a == QStringLiteral("--jobs") && i + 1 < args.size()) {
            lavori = std::max(1, args[++i].toInt());
        } else if (a.contains(QLatin1Char('='))) {
            const QString nome = a.section(QLatin1Char('='), 0, 0);
            const double v = a.section(QLatin1Char('='), 1).toDouble();
            if (nome == u"mani")
                p.mani = int(v);
            else if (nome == u"campioni")
                p.campioni = int(v);
            else if (nome == u"profondita")
                p.profondita = int(v);
            else if (nome == u"ignote")
                p.ignoteEsatte = int(v);
            else if (nome == u"lette")
                p.leggi = v != 0;
            else if (nome == u"imprevisto")
                p.imprevisto = v;
            else if (nome == u"tetto")
                p.tettoNodi = std::int64_t(v);
            else if (nome == u"spanna")
                p.spanna = v;
            else if (nome == u"classico")
                p.primaClassico = v;
            else if (nome == u"soglia")
                p.sogliaClassico = v;
            else if (nome == u"regole")
                p.regoleClassiche = v != 0;
            else if (nome == u"imprevistoc")
                p.imprevistoClassico = v;
            else if (nome == u"rapida")
                p.rispostaRapida = v != 0;
            else {
                std::fprintf(stderr, "unknown parameter %s\n", qPrintable(nome));
                return 2;
            }
        } else {
            n = a.toLongLong();
        }
    }
    if (n <= 0) {
        std::fprintf(stderr, "usage: briscola-bench-master [N] [--seed S] [--ideas] [--only-classic] [--jobs "
                             "J] [name=value ...]\n");
        return 2;
    }
    std::printf("%lld games with each seat assignment, seed %llu; master: mani %d campioni %d profondita %d "
                "ignote %d lette %d imprevisto %.2f/%.2f classico %.2f regole %d tetto %lld spanna %.1f\n",
                n, (unsigned long long)seme, p.mani, p.campioni, p.profondita, p.ignoteEsatte, int(p.leggi),
                p.imprevisto, p.imprevistoClassico, p.primaClassico, int(p.regoleClassiche),
                (long long)p.tettoNodi, p.spanna);

    // The matches, each a job: started as threads allow, printed in order.
    struct Lavoro {
        std::string nome;
        Fabbrica x, y;
        double obiettivo = 0, basso = 0;
        bool stretto = false;
        Misurato *misura = nullptr;
        std::future<Conto> esito;
    };
    std::vector<std::unique_ptr<Lavoro>> lavoriInCoda;
    const auto aggiungi = [&](std::string nome, Fabbrica x, Fabbrica y, double obiettivo = 0,
                              double basso = 0, bool stretto = false) {
        auto l = std::make_unique<Lavoro>();
        l->nome = std::move(nome);
        l->x = std::move(x);
        l->y = std::move(y);
        l->obiettivo = obiettivo;
        l->basso = basso;
        l->stretto = stretto;
        lavoriInCoda.push_back(std::move(l));
    };
    aggiungi("master against classic", maestro(p), classico(), 0.83, 0.81);
    if (!soloClassico)
        aggiungi("master against strong", maestro(p), forte(), 0.55, 0.50, true);
    if (!senzaBasi)
        aggiungi("classic against classic", classico(), classico());
    if (!soloClassico && !senzaBasi)
        aggiungi("strong against classic", forte(), classico());
    const std::size_t basi = lavoriInCoda.size();
    if (idee) {
        struct Idea {
            const char *senza;
            void (*togli)(ParametriMaestro &);
        };
        const Idea elenco[] = {
            {"playing for points, not to win", [](ParametriMaestro &q) { q.perVincere = false; }},
            {"not reading the opponent's plays", [](ParametriMaestro &q) { q.leggi = false; }},
            {"never taking it for the designed computer", [](ParametriMaestro &q) { q.primaClassico = 0; }},
            {"its rules not foreseen in exact endings",
             [](ParametriMaestro &q) { q.regoleClassiche = false; }},
            {"one trick searched, not two", [](ParametriMaestro &q) { q.profondita = 1; }},
            {"one draw per chance node", [](ParametriMaestro &q) { q.campioni = 1; }},
            {"exact from 4 unseen, not 8", [](ParametriMaestro &q) { q.ignoteEsatte = 4; }},
        };
        for (const Idea &idea : elenco) {
            ParametriMaestro q = p;
            idea.togli(q);
            aggiungi(std::string("vs classic, ") + idea.senza, maestro(q), classico());
            if (!soloClassico)
                aggiungi(std::string("vs strong, ") + idea.senza, maestro(q), forte());
        }
    }
    std::size_t avviati = 0;
    const auto avvia = [&] {
        Lavoro *l = lavoriInCoda[avviati++].get();
        l->esito = std::async(std::launch::async,
                              [l, n, seme] { return incontro(l->x, l->y, n, seme, &l->misura); });
    };
    while (avviati < lavoriInCoda.size() && avviati < std::size_t(lavori))
        avvia();
    for (std::size_t i = 0; i < lavoriInCoda.size(); ++i) {
        Lavoro &l = *lavoriInCoda[i];
        const Conto c = l.esito.get();
        if (avviati < lavoriInCoda.size())
            avvia();
        if (i == basi && idee)
            std::printf("each idea taken away in turn (same decks):\n");
        quota(l.nome.c_str(), c, l.obiettivo, l.basso, l.stretto);
    }
    const std::unique_ptr<Misurato> misurato(lavoriInCoda[0]->misura);
    for (std::size_t i = 1; i < lavoriInCoda.size(); ++i)
        delete lavoriInCoda[i]->misura;

    std::printf("master's decisions against classic: %zu\n", misurato->muro.size());
    riga("median time, wall clock", mediana(misurato->muro), 50);
    riga("worst time, wall clock", massimo(misurato->muro), 500);
    riga("median time, own CPU", mediana(misurato->cpu), 50);
    riga("worst time, own CPU", massimo(misurato->cpu), 500);
    std::printf("  by trick (own CPU, ms, median/worst):");
    for (int t = 1; t <= 20; ++t) {
        std::vector<double> v;
        for (std::size_t i = 0; i < misurato->presa.size(); ++i)
            if (misurato->presa[i] == t)
                v.push_back(misurato->cpu[i]);
        std::printf("%s %d: %.1f/%.1f", t == 1 || t == 11 ? "\n   " : ",", t, mediana(v), massimo(v));
    }
    std::printf("\n");

    return 0;
}
