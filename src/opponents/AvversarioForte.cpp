#include "AvversarioForte.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <memory>

namespace orvento {

QCoro::Task<std::optional<int>> AvversarioForte::prossimaCarta(const Situazione &situazione)
{
    if (m_rnd)
        co_return sceltaForte(situazione, *m_rnd, m_parametri);

    // The job gets its own copies of the view and the parameters, and the
    // coroutine touches nothing of this seat once it resumes: a table that
    // closes during the search may take the seat with it.
    auto promessa = std::make_shared<QPromise<int>>();
    QFuture<int> scelta = promessa->future();
    promessa->start();
    QThreadPool::globalInstance()->start([promessa, s = situazione, p = m_parametri] {
        Casuale rnd = Casuale::dallOrologio();
        promessa->addResult(sceltaForte(s, rnd, p));
        promessa->finish();
    });
    co_return co_await scelta;
}

} // namespace orvento
