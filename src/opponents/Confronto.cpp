// SPDX-License-Identifier: GPL-3.0-or-later
#include "Confronto.h"

#include <algorithm>
#include <cmath>

namespace orvento {

QCoro::Task<bool> Cronometrato::consegnaMazzo(const Ordine &ordine)
{
    // The calls are forwarded unchanged; only prossimaCarta is timed.
    co_return co_await m_seduto.consegnaMazzo(ordine);
}

QCoro::Task<std::optional<Ordine>> Cronometrato::riceviMazzo() { co_return co_await m_seduto.riceviMazzo(); }

QCoro::Task<bool> Cronometrato::cartaLocale(int slot) { co_return co_await m_seduto.cartaLocale(slot); }

QCoro::Task<std::optional<int>> Cronometrato::prossimaCarta(const Situazione &situazione)
{
    // The steady clock spans the whole co_await, so a search that runs on the thread pool counts
    // as wall time.
    const auto inizio = std::chrono::steady_clock::now();
    const std::optional<int> slot = co_await m_seduto.prossimaCarta(situazione);
    // One entry is appended to the caller's vector per choice, even when the seated side returns
    // no slot.
    m_tempi.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio).count());
    co_return slot;
}

Intervallo intervallo95(long long successi, long long prove)
{
    if (prove <= 0)
        return {};
    const double z = 1.959963984540054;
    const double n = double(prove);
    const double p = double(successi) / n;
    // For example, 0 successes out of 10 gives centro 0.1388 and meta 0.1388. The interval is then
    // 0 to 0.278.
    const double centro = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double meta = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return {std::max(0.0, centro - meta), std::min(1.0, centro + meta)};
}

double mediana(std::vector<double> valori)
{
    if (valori.empty())
        return 0;
    // The list is taken by value because nth_element reorders it. For an even size, the lower
    // middle is the largest element left of meta. For example, {1,2,3,4} gives (3 + 2) / 2 = 2.5.
    const auto meta = valori.begin() + std::ptrdiff_t(valori.size() / 2);
    std::nth_element(valori.begin(), meta, valori.end());
    if (valori.size() % 2)
        return *meta;
    return (*meta + *std::max_element(valori.begin(), meta)) / 2;
}

double massimo(const std::vector<double> &valori)
{
    return valori.empty() ? 0 : *std::max_element(valori.begin(), valori.end());
}

} // namespace orvento
