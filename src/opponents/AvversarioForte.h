// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strong computer at the table. Like the designed computer it shuffles on
// its own side and never touches a link; it chooses its cards with the search
// of `sceltaForte`, on the view the turn runner gives it and nothing else.

#include "Forte.h"
#include "base/Casuale.h"
#include "AvversarioComputer.h"

#include <QFuture>
#include <optional>

namespace orvento {

// The strong computer's choice for this view, searched on the thread pool
// with a generator seeded from the clock; the future holds the hand slot.
// The job keeps its own copies, so nothing of the caller need outlive it.
QFuture<int> sceltaForteInDisparte(const Situazione &situazione, const ParametriForte &parametri = {});

class AvversarioForte : public ComputerAlTavolo {
public:
    // With a generator, every choice draws from it and is made within the
    // call (self-play, tests: a seed repeats a run). Without, each choice
    // draws from a generator seeded from the clock and the search runs on
    // the thread pool: the caller's event loop goes on while it thinks.
    explicit AvversarioForte(Casuale *rnd = nullptr, ParametriForte parametri = {})
        : m_rnd(rnd), m_parametri(parametri)
    {}

    QCoro::Task<std::optional<int>> prossimaCarta(const Situazione &situazione) override;

private:
    Casuale *m_rnd;
    ParametriForte m_parametri;
};

} // namespace orvento
