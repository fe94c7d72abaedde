// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sessione.h"

#include "AvversarioRemoto.h"

namespace orvento {

Sessione::Sessione(Ruolo r, QString nome, Trasporto *trasporto) : ruolo(r)
{
    // The given name is this side's: the host's goes to NomeServer and any other role's to
    // NomeClient, and a Computer session then names the server side "Computer".
    if (ruolo == Ruolo::Ospitante)
        NomeServer = std::move(nome);
    else
        NomeClient = std::move(nome);
    if (ruolo == Ruolo::Computer)
        NomeServer = QStringLiteral("Computer");
    if (trasporto)
        m_rete = new Rete(trasporto);
}

// termina returns at once after its first call, so finita is emitted only once.
Sessione::~Sessione() { termina(); }

void Sessione::setNomeAvversario(const QString &nome)
{
    if (ruolo == Ruolo::Ospitante)
        NomeClient = nome;
    else
        NomeServer = nome;
}

Avversario &Sessione::avversario()
{
    // Built on first use: a computer seat at the current level with no generator, recorded as
    // seated, or else a remote seat told whether this side is the guest.
    if (!m_avversario) {
        if (ruolo == Ruolo::Computer) {
            m_avversario = nuovoComputer(m_livello);
            m_livelloSeduto = m_livello;
        } else {
            m_avversario =
                std::make_unique<AvversarioRemoto>(m_rete, ruolo == Ruolo::Ospite, nomeAvversario());
        }
    }
    return *m_avversario;
}

void Sessione::setAvversario(std::unique_ptr<Avversario> avversario)
{
    m_avversario = std::move(avversario);
    // An opponent set from outside has no seated level, so nuovaPartita never replaces it.
    m_livelloSeduto.reset();
}

void Sessione::nuovaPartita()
{
    // If the level has changed since the seat was built, the seat is dropped and the next
    // avversario call builds one of the new level.
    if (m_livelloSeduto && *m_livelloSeduto != m_livello) {
        m_avversario.reset();
        m_livelloSeduto.reset();
    }
}

void Sessione::termina()
{
    if (m_terminata)
        return;
    m_terminata = true;
    emit finita();
    if (!m_rete)
        return;
    Rete *rete = m_rete;
    m_rete = nullptr;
    // The waits on the link resume on the next pass of the event loop and
    // find it stopped; the link itself goes after them.
    rete->Interrompi();
    rete->deleteLater();
}

} // namespace orvento
