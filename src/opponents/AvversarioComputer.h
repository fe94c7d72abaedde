// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer at the table: the game's fixed rules (`PrimaCarta` when it
// leads, `SecondaCarta` when it answers) over its own hand, the card led to it
// and the briscola suit. It shuffles on its own side and never touches a link.

#include "base/Casuale.h"
#include "game/Avversario.h"

#include <optional>

namespace orvento {

// What every computer at this table shares, whatever its level: it is called
// "Computer", shuffles on this side, and has no link to hand the deck or the
// local card to.
class ComputerAlTavolo : public Avversario {
public:
    QString nome() const override { return QStringLiteral("Computer"); }
    bool mazzoQui() const override { return true; }
    QCoro::Task<bool> consegnaMazzo(const Ordine &) override { co_return true; }
    QCoro::Task<std::optional<Ordine>> riceviMazzo() override { co_return std::nullopt; }
    QCoro::Task<bool> cartaLocale(int) override { co_return true; }
};

class AvversarioComputer : public ComputerAlTavolo {
public:
    // With a generator, every draw comes from it (self-play, tests: a seed
    // repeats a run); without, each choice draws from a generator seeded from
    // the clock, as the game does.
    explicit AvversarioComputer(Casuale *rnd = nullptr) : m_rnd(rnd) {}

    QCoro::Task<std::optional<int>> prossimaCarta(const Situazione &situazione) override;

    // The choice itself, without a coroutine: the lead asks `PrimaCarta`
    // again until the slot it names holds a card.
    static int scegli(const Situazione &situazione, Casuale &rnd);

private:
    Casuale *m_rnd;
};

} // namespace orvento
