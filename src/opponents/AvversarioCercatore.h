// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A computer at the table that chooses its cards by a search (the strong and
// the master computer). Like the designed computer it shuffles on its own
// side and never touches a link; it searches on the view the turn runner
// gives it and nothing else.

#include "AvversarioComputer.h"
#include "Forte.h"
#include "base/Casuale.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <memory>
#include <optional>

namespace orvento {

template<typename Parametri,
         int (*Scegli)(const Situazione &, Casuale &, const Parametri &, StatisticheForte *)>
class AvversarioCercatore : public ComputerAlTavolo {
public:
    // With a generator, every choice draws from it and is made within the
    // call (self-play, tests: a seed repeats a run). Without, each choice
    // draws from a generator seeded from the clock and the search runs on
    // the thread pool: the caller's event loop goes on while it thinks.
    explicit AvversarioCercatore(Casuale *rnd = nullptr, Parametri parametri = {})
        : m_rnd(rnd), m_parametri(parametri)
    {}

    // The choice for this view, searched on the thread pool with a generator
    // seeded from the clock; the future holds the hand slot. The job keeps
    // its own copies, so nothing of the caller need outlive it.
    static QFuture<int> inDisparte(const Situazione &situazione, const Parametri &parametri = {})
    {
        auto promessa = std::make_shared<QPromise<int>>();
        QFuture<int> scelta = promessa->future();
        promessa->start();
        QThreadPool::globalInstance()->start([promessa, s = situazione, p = parametri] {
            Casuale rnd = Casuale::dallOrologio();
            promessa->addResult(Scegli(s, rnd, p, nullptr));
            promessa->finish();
        });
        return scelta;
    }

    QCoro::Task<std::optional<int>> prossimaCarta(const Situazione &situazione) override
    {
        if (m_rnd)
            co_return Scegli(situazione, *m_rnd, m_parametri, nullptr);
        // The coroutine touches nothing of this seat once it resumes: a
        // table that closes during the search may take the seat with it.
        co_return co_await inDisparte(situazione, m_parametri);
    }

private:
    Casuale *m_rnd;
    Parametri m_parametri;
};

} // namespace orvento
