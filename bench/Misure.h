// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benches of the searching computers share: a seat whose every
// choice is timed (wall clock and the thread's own CPU), and the tally of a
// match.

#include "base/Casuale.h"
#include "game/Avversario.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

namespace orvento::banco {

inline double cpuThreadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A seat whose every choice is timed; the trick of each decision kept for
// the breakdown. It may own the generator the seat draws from.
class Misurato : public Avversario {
public:
    explicit Misurato(std::unique_ptr<Avversario> seduto, std::unique_ptr<Casuale> rnd = {})
        : m_rnd(std::move(rnd)), m_seduto(std::move(seduto))
    {}
    std::vector<double> muro, cpu;
    std::vector<int> presa;

    QString nome() const override { return m_seduto->nome(); }
    bool mazzoQui() const override { return true; }
    QCoro::Task<bool> consegnaMazzo(const Ordine &) override { co_return true; }
    QCoro::Task<std::optional<Ordine>> riceviMazzo() override { co_return std::nullopt; }
    QCoro::Task<bool> cartaLocale(int) override { co_return true; }
    QCoro::Task<std::optional<int>> prossimaCarta(const Situazione &s) override
    {
        const auto inizio = std::chrono::steady_clock::now();
        const double cpu0 = cpuThreadMs();
        const std::optional<int> slot = co_await m_seduto->prossimaCarta(s);
        cpu.push_back(cpuThreadMs() - cpu0);
        muro.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio).count());
        presa.push_back(s.presa);
        co_return slot;
    }

private:
    std::unique_ptr<Casuale> m_rnd; // outlives the seat that draws from it
    std::unique_ptr<Avversario> m_seduto;
};

// Games won, drawn and lost by one side, and the points of both.
struct Conto {
    long long vinte = 0, patte = 0, perse = 0, punti = 0, puntiAltrui = 0;
    void aggiungi(int mie, int sue)
    {
        vinte += mie > sue;
        patte += mie == sue;
        perse += mie < sue;
        punti += mie;
        puntiAltrui += sue;
    }
    // The share of the games not drawn that this side won.
    double quota() const { return vinte + perse > 0 ? double(vinte) / double(vinte + perse) : 0; }
};

} // namespace orvento::banco
