// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rete.h"

namespace orvento {

// Without a transport no signals are connected and m_trasporto stays null, so each coroutine below
// answers SenzaLinea (or an empty Risposta, whose esito defaults to SenzaLinea) without sending
// anything.
Rete::Rete(Trasporto *trasporto, QObject *parent) : QObject(parent), m_trasporto(trasporto)
{
    if (!trasporto)
        return;
    // As a child the transport is deleted with this Rete; m_trasporto is a QPointer, so it reads
    // null once the transport has been destroyed.
    trasporto->setParent(this);
    connect(trasporto, &Trasporto::stato, this, &Rete::setStato);
    connect(trasporto, &Trasporto::caduta, this, &Rete::caduta);
}

Rete::~Rete()
{
    // Runs before Qt deletes the child transport, so any wait still in progress ends Rotto first.
    if (m_trasporto)
        m_trasporto->interrompi();
}

void Rete::setStato(const QString &testo)
{
    // A repeated status text emits nothing, so statoCambiato fires only on a real change.
    if (testo == m_stato)
        return;
    m_stato = testo;
    emit statoCambiato(testo);
}

QCoro::Task<Esito> Rete::Ascolta(int timeout, Trasporto::Rispondere rispondere)
{
    // The transport is read once into a local guard; a missing one answers SenzaLinea at once.
    QPointer<Trasporto> t = m_trasporto;
    if (!t)
        co_return Esito::SenzaLinea;
    // The Scadenza starts counting here, when the call is made; a timeout of -1 never expires.
    co_return co_await t->ascolta(Scadenza(timeout), std::move(rispondere));
}

QCoro::Task<Esito> Rete::Connetti(QString indirizzo)
{
    QPointer<Trasporto> t = m_trasporto;
    if (!t)
        co_return Esito::SenzaLinea;
    co_return co_await t->connetti(std::move(indirizzo));
}

QCoro::Task<Risposta> Rete::Invia(QString testo, int timeout)
{
    QPointer<Trasporto> t = m_trasporto;
    if (!t)
        co_return Risposta{};
    co_return co_await t->invia(std::move(testo), Scadenza(timeout));
}

QCoro::Task<Risposta> Rete::InviaEsatto(QString testo, int timeout)
{
    QPointer<Trasporto> t = m_trasporto;
    if (!t)
        co_return Risposta{};
    co_return co_await t->inviaEsatto(std::move(testo), Scadenza(timeout));
}

QCoro::Task<Risposta> Rete::Ricevi(int timeout)
{
    QPointer<Trasporto> t = m_trasporto;
    if (!t)
        co_return Risposta{};
    co_return co_await t->ricevi(Scadenza(timeout));
}

void Rete::Interrompi()
{
    if (m_trasporto)
        m_trasporto->interrompi();
}

QString Rete::comeSulFilo(const QString &testo) const
{
    // Without a transport the text goes back unchanged.
    return m_trasporto ? m_trasporto->comeSulFilo(testo) : testo;
}

} // namespace orvento
