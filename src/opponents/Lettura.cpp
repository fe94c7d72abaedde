// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lettura.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace orvento::ricerca {

namespace {

// Sets of two and three places out of at most kPosti, numbered without gaps:
// the place of {i < j} is j(j-1)/2 + i, of {i < j < k} also k(k-1)(k-2)/6.
constexpr int kPosti = kCarte;
constexpr int coppia(int i, int j) { return j * (j - 1) / 2 + i; }
constexpr int terna(int i, int j, int k) { return k * (k - 1) * (k - 2) / 6 + coppia(i, j); }
constexpr int kCoppie = coppia(0, kPosti);
constexpr int kTerne = terna(0, 0, kPosti);

// The three places in order.
int ternaDi(int a, int b, int c)
{
    if (a > b)
        std::swap(a, b);
    if (b > c)
        std::swap(b, c);
    if (a > b)
        std::swap(a, b);
    return terna(a, b, c);
}

// One kind of player read through the game: the chance of each hand of
// three (before the play of a trick) or of two (after it), and the log of
// how likely all its plays were.
struct Lettore {
    Modello modello;
    double imprevisto;
    std::array<double, kTerne> terne{};
    std::array<double, kCoppie> coppie{};
    double logProva = 0;
    bool vivo = true;
};

} // namespace

bool leggiMani(const Vista &v, const ParametriLettura &p, Lettura &out)
{
    out.mani.clear();
    out.classico = 0;
    if (v.r == nullptr)
        return false;
    const bool leggo = p.leggi && v.storia;

    // The places: every card that may have been in the opponent's hand at
    // some point of the game.
    // (Past the last draw this counts the face-up briscola too, which the
    // view no longer names: a little more room than the truth, for the
    // plays up to trick 17 only.)
    Maschera tutte = v.ignote | (v.tavolo ? bit(v.tavolo) : 0);
    if (leggo)
        for (int k = 1; k < v.presa; ++k)
            tutte |= bit(v.giocataSua[k]);
    Carta carta[kPosti];
    const int n = carte(tutte, carta);
    std::array<int, kCarte + 1> posto{};
    posto.fill(-1);
    for (int i = 0; i < n; ++i)
        posto[carta[i]] = i;

    // Which places may still hold the opponent's cards.
    std::array<bool, kPosti> vivo{};
    for (int i = 0; i < n; ++i)
        vivo[i] = true;
    // Every two such places, the lower first.
    const auto coppieVive = [&](auto &&f) {
        for (int k = 0; k < n; ++k)
            if (vivo[k])
                for (int j = 0; j < k; ++j)
                    if (vivo[j])
                        f(j, k);
    };

    static thread_local std::array<Lettore, 2> lettori;
    lettori[0].modello = Modello::Rapido;
    lettori[0].imprevisto = p.imprevistoRapido;
    lettori[1].modello = Modello::Classico;
    lettori[1].imprevisto = p.imprevistoClassico;
    const int nTerne = terna(0, 0, n);
    const int nCoppie = coppia(0, n);
    for (Lettore &l : lettori) {
        std::fill_n(l.terne.begin(), nTerne, 1.0);
        l.logProva = 0;
        l.vivo = true;
    }

    // The opponent plays card c on `tavolo` (0 when it leads): the hands of
    // three that hold c, each as likely as it makes the play, become the
    // hands of two it keeps.
    const auto gioca = [&](Carta c, Carta tavolo) {
        const int pc = posto[c];
        for (Lettore &l : lettori) {
            if (!l.vivo)
                continue;
            std::fill_n(l.coppie.begin(), nCoppie, 0.0);
            double somma = 0;
            coppieVive([&](int i, int j) {
                if (i == pc || j == pc)
                    return;
                const double prima = l.terne[ternaDi(i, j, pc)];
                if (prima <= 0)
                    return;
                const Maschera mano = bit(carta[i]) | bit(carta[j]) | bit(c);
                const double w = prima * probabilita(*v.r, l.modello, mano, tavolo, c, l.imprevisto);
                l.coppie[coppia(i, j)] = w;
                somma += w;
            });
            if (somma <= 0) {
                l.vivo = false;
                continue;
            }
            for (int q = 0; q < nCoppie; ++q)
                l.coppie[q] /= somma;
            l.logProva += std::log(somma);
        }
        vivo[pc] = false;
    };
    // Then it draws one of the cards it may draw, each alike.
    const auto pesca = [&] {
        for (Lettore &l : lettori) {
            if (!l.vivo)
                continue;
            std::fill_n(l.terne.begin(), nTerne, 0.0);
            coppieVive([&](int j, int k) {
                for (int i = 0; i < j; ++i)
                    if (vivo[i])
                        l.terne[terna(i, j, k)] =
                            l.coppie[coppia(i, j)] + l.coppie[coppia(i, k)] + l.coppie[coppia(j, k)];
            });
        }
    };

    // Past the last draw the opponent's hand is known (the unseen cards);
    // its plays up to trick 17 still tell what kind of player it is.
    const bool finale = v.presa > 17;
    if (leggo)
        for (int k = 1; k < std::min(v.presa, 18); ++k) {
            gioca(v.giocataSua[k], v.rispostaA[k]);
            if (k < 17)
                pesca();
        }
    const bool guidato = v.tavolo != 0 && !finale;
    if (guidato) {
        if (leggo) {
            gioca(v.tavolo, 0);
        } else {
            vivo[posto[v.tavolo]] = false;
            for (Lettore &l : lettori)
                std::fill_n(l.coppie.begin(), nCoppie, 1.0);
        }
    }

    // The two kinds of player, each as likely as it made the plays.
    double peso[2] = {};
    double massimo = -1e300;
    for (const Lettore &l : lettori)
        if (l.vivo)
            massimo = std::max(massimo, l.logProva);
    if (massimo == -1e300)
        return false;
    double totale = 0;
    for (int m = 0; m < 2; ++m)
        if (lettori[m].vivo) {
            peso[m] =
                std::exp(lettori[m].logProva - massimo) * (m == 1 ? p.primaClassico : 1 - p.primaClassico);
            totale += peso[m];
        }
    if (totale <= 0)
        return false; // the only kind left was ruled out before any play
    for (double &w : peso)
        w /= totale;
    out.classico = peso[1];

    if (finale) {
        out.mani.push_back({v.ignote, 1.0});
        return true;
    }
    // The hands the opponent may hold now.
    double somma = 0;
    const auto aggiungi = [&](Maschera mano, double w) {
        if (w > 0) {
            out.mani.push_back({mano, w});
            somma += w;
        }
    };
    coppieVive([&](int j, int k) {
        if (guidato) {
            const int q = coppia(j, k);
            aggiungi(bit(carta[j]) | bit(carta[k]),
                     peso[0] * lettori[0].coppie[q] + peso[1] * lettori[1].coppie[q]);
            return;
        }
        for (int i = 0; i < j; ++i)
            if (vivo[i]) {
                const int t = terna(i, j, k);
                aggiungi(bit(carta[i]) | bit(carta[j]) | bit(carta[k]),
                         peso[0] * lettori[0].terne[t] + peso[1] * lettori[1].terne[t]);
            }
    });
    if (somma <= 0)
        return false;
    for (Ipotesi &h : out.mani)
        h.peso /= somma;
    return true;
}

} // namespace orvento::ricerca
