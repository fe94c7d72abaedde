// SPDX-License-Identifier: GPL-3.0-or-later
#include "Incontro.h"

namespace orvento {

EsitoGioco esitoGioco(int puntiPropri, int puntiAltrui)
{
    // Compares the two scores directly, so 61 to 59 is won and 60 to 60 a draw.
    if (puntiPropri > puntiAltrui)
        return EsitoGioco::Vinta;
    if (puntiPropri < puntiAltrui)
        return EsitoGioco::Persa;
    return EsitoGioco::Pareggiata;
}

void Incontro::registra(EsitoGioco esito)
{
    // A match already decided is cleared before this game counts, so the game opens a new match;
    // session totals stay.
    if (finito()) {
        m_vinte = m_perse = m_pari = 0;
    }
    switch (esito) {
    case EsitoGioco::Vinta: ++m_vinte; break;
    case EsitoGioco::Persa: ++m_perse; break;
    case EsitoGioco::Pareggiata: ++m_pari; break;
    }
    // Only the game that decides the match adds to the session totals.
    if (finito()) {
        ++m_finiti;
        if (vinto())
            ++m_vintiTotale;
    }
}

} // namespace orvento
