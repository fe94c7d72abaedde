// SPDX-License-Identifier: GPL-3.0-or-later
#include "AvversarioMaestro.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <memory>

namespace orvento {

QFuture<int> sceltaMaestroInDisparte(const Situazione &situazione, const ParametriMaestro &parametri)
{
    auto promessa = std::make_shared<QPromise<int>>();
    QFuture<int> scelta = promessa->future();
    promessa->start();
    QThreadPool::globalInstance()->start([promessa, s = situazione, p = parametri] {
        Casuale rnd = Casuale::dallOrologio();
        promessa->addResult(sceltaMaestro(s, rnd, p));
        promessa->finish();
    });
    return scelta;
}

QCoro::Task<std::optional<int>> AvversarioMaestro::prossimaCarta(const Situazione &situazione)
{
    if (m_rnd)
        co_return sceltaMaestro(situazione, *m_rnd, m_parametri);

    // The job gets its own copies of the view and the parameters, and the
    // coroutine touches nothing of this seat once it resumes: a table that
    // closes during the search may take the seat with it.
    co_return co_await sceltaMaestroInDisparte(situazione, m_parametri);
}

} // namespace orvento
