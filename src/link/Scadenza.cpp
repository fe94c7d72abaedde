// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scadenza.h"

#include "base/Numeri.h"
#include "base/Orologio.h"

namespace orvento {

Scadenza::Scadenza(int secondi) : Scadenza(secondi, Orologio::secondi()) {}

// The start is rounded to the whole second, so every wait is measured from a whole-second mark.
Scadenza::Scadenza(int secondi, double adesso) : m_secondi(secondi), m_inizio(double(arrotondaPari(adesso)))
{}

bool Scadenza::scadutaA(double adesso) const
{
    // Strictly greater: with a limit of 5 and a start of 100, 105.0 has not expired and 105.001
    // has; a negative limit never expires.
    return m_secondi >= 0 && adesso - m_inizio > double(m_secondi);
}

bool Scadenza::scaduta() const { return scadutaA(Orologio::secondi()); }

double Scadenza::restante() const
{
    // Stands in for no time-out when a timer is set to it.
    if (infinita())
        return 1e9;
    const double r = m_inizio + m_secondi - Orologio::secondi();
    // "strictly greater": wake a hair after the limit itself.
    return r > 0 ? r + 0.001 : 0.0;
}

} // namespace orvento
