// SPDX-License-Identifier: GPL-3.0-or-later
#include "InoltroPorta.h"

#include "base/Campanello.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <climits>

namespace orvento {

namespace {
// One thread for every router request of the program: they run in the order
// they were made (a removal never overtakes the request it undoes), and a
// slow router never holds up the table's own work on the common pool. At
// exit the pool waits for them, so a removal asked on quitting is made.
QThreadPool &filaRouter()
{
    static QThreadPool fila;
    static const bool una = [] {
        fila.setMaxThreadCount(1);
        return true;
    }();
    Q_UNUSED(una);
    return fila;
}
} // namespace

bool InoltroPorta::attendiRichieste(int millisecondi) { return filaRouter().waitForDone(millisecondi); }

// What the requests on the router's thread share with the lobby. Only that
// thread touches `router` and `aperto`.
struct InoltroPorta::Condiviso {
    std::shared_ptr<Router> router;
    std::atomic<bool> fermato{false};
    bool aperto = false;
};

InoltroPorta::InoltroPorta(std::shared_ptr<Router> router, quint16 porta, QObject *parent)
    : QObject(parent), m_condiviso(std::make_shared<Condiviso>()), m_porta(porta),
      m_campanello(new Campanello(this))
{
    m_condiviso->router = std::move(router);
}

InoltroPorta::~InoltroPorta()
{
    // As `ferma`, without telling anyone: whoever listened is going too.
    if (!m_fermato) {
        m_fermato = true;
        m_condiviso->fermato = true;
        if (m_avviato)
            rilascia();
    }
}

void InoltroPorta::avvia()
{
    if (m_avviato || m_fermato)
        return;
    m_avviato = true;
    ciclo();
}

void InoltroPorta::ferma()
{
    if (m_fermato)
        return;
    m_fermato = true;
    m_condiviso->fermato = true;
    if (m_avviato)
        rilascia();
    if (m_stato != Stato::Fermo)
        imposta(Stato::Fermo);
    m_campanello->suona();
}

// Removes the mapping on the router's thread, after whatever was asked before.
void InoltroPorta::rilascia()
{
    filaRouter().start([c = m_condiviso, porta = m_porta] {
        if (c->aperto) {
            c->router->chiudi(porta);
            c->aperto = false;
        }
    });
}

void InoltroPorta::imposta(Stato stato, const QString &pubblico)
{
    m_stato = stato;
    m_pubblico = pubblico;
    emit cambiato();
}

QCoro::Task<> InoltroPorta::ciclo()
{
    QPointer<InoltroPorta> io(this);
    imposta(Stato::Chiesto);
    for (;;) {
        auto abbandonata = std::make_shared<std::atomic<bool>>(false);
        QFuture<RispostaRouter> futuro = QtConcurrent::run(
            &filaRouter(), [c = m_condiviso, abbandonata, porta = m_porta, durata = m_durata] {
                RispostaRouter r = c->router->apri(porta, durata);
                if (r.esito == RispostaRouter::Esito::Aperto) {
                    c->aperto = true;
                    // Nobody waits for it any more: it goes at once.
                    if (c->fermato || *abbandonata) {
                        c->router->chiudi(porta);
                        c->aperto = false;
                    }
                }
                return r;
            });
        QFutureWatcher<RispostaRouter> osservatore;
        connect(&osservatore, &QFutureWatcherBase::finished, m_campanello, &Campanello::suona);
        osservatore.setFuture(futuro);
        QElapsedTimer orologio;
        orologio.start();
        while (!futuro.isFinished() && !m_fermato && orologio.elapsed() < m_limite) {
            co_await m_campanello->attendi(int(m_limite - orologio.elapsed()));
            if (!io)
                co_return;
        }
        if (m_fermato)
            co_return;
        if (!futuro.isFinished()) {
            // Too late: whatever the router grants now is taken back.
            *abbandonata = true;
            rilascia();
            imposta(Stato::NessunaRisposta);
            co_return;
        }
        const RispostaRouter r = futuro.result();
        if (r.esito != RispostaRouter::Esito::Aperto) {
            // A renewal refused: what the router still holds goes with it.
            rilascia();
            imposta(r.esito == RispostaRouter::Esito::Rifiutato ? Stato::Rifiutato : Stato::NessunaRisposta);
            co_return;
        }
        if (m_stato != Stato::Aperto || m_pubblico != r.indirizzoPubblico)
            imposta(Stato::Aperto, r.indirizzoPubblico);
        // Renewed halfway through the lease the router granted (it may grant
        // less than asked), never more often than every second.
        const int lease = r.secondi > 0 ? std::min(r.secondi, m_durata) : m_durata;
        const qint64 rinnovo = std::max<qint64>(1000, qint64(lease) * 500);
        QElapsedTimer attesa;
        attesa.start();
        while (!m_fermato && attesa.elapsed() < rinnovo) {
            co_await m_campanello->attendi(int(std::min<qint64>(rinnovo - attesa.elapsed(), INT_MAX)));
            if (!io)
                co_return;
        }
        if (m_fermato)
            co_return;
    }
}

} // namespace orvento
