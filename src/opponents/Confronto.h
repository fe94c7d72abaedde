// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Matches between computer levels, as the self-play tool and the benchmark
// play them: a seat that times every choice of another, and the figures of a
// match (the share of games won with its 95% interval, the median and worst
// decision time).

#include "game/Avversario.h"

#include <chrono>
#include <vector>

namespace orvento {

// Forwards everything to `seduto` and records how long each of its choices
// took, in milliseconds.
class Cronometrato : public Avversario {
public:
    Cronometrato(Avversario &seduto, std::vector<double> &tempi) : m_seduto(seduto), m_tempi(tempi) {}

    QString nome() const override { return m_seduto.nome(); }
    bool mazzoQui() const override { return m_seduto.mazzoQui(); }
    QCoro::Task<bool> consegnaMazzo(const Ordine &ordine) override;
    QCoro::Task<std::optional<Ordine>> riceviMazzo() override;
    QCoro::Task<bool> cartaLocale(int slot) override;
    QCoro::Task<std::optional<int>> prossimaCarta(const Situazione &situazione) override;

private:
    Avversario &m_seduto;
    std::vector<double> &m_tempi;
};

// The 95% interval of a proportion (Wilson's score interval), for
// `successi` out of `prove`; 0..1 when there were no trials.
struct Intervallo {
    double basso = 0;
    double alto = 1;
};
Intervallo intervallo95(long long successi, long long prove);

// Median and largest value; 0 for an empty list.
double mediana(std::vector<double> valori);
double massimo(const std::vector<double> &valori);

} // namespace orvento
