// SPDX-License-Identifier: GPL-3.0-or-later
#include "AvversarioForte.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <memory>

namespace orvento {

QFuture<int> sceltaForteInDisparte(const Situazione &situazione, const ParametriForte &parametri)
{
    auto promessa = std::make_shared<QPromise<int>>();
    QFuture<int> scelta = promessa->future();
    promessa->start();
    QThreadPool::globalInstance()->start([promessa, s = situazione, p = parametri] {
        Casuale rnd = Casuale::dallOrologio();
        promessa->addResult(sceltaForte(s, rnd, p));
        promessa->finish();
    });
    return scelta;
}

QCoro::Task<std::optional<int>> AvversarioForte::prossimaCarta(const Situazione &situazione)
{
    if (m_rnd)
        co_return sceltaForte(situazione, *m_rnd, m_parametri);

    // The job gets its own copies of the view and the parameters, and the
    // coroutine touches nothing of this seat once it resumes: a table that
    // closes during the search may take the seat with it.
    co_return co_await sceltaForteInDisparte(situazione, m_parametri);
}

} // namespace orvento
