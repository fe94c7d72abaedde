// SPDX-License-Identifier: GPL-3.0-or-later
#include "Livelli.h"

#include "AvversarioComputer.h"
#include "AvversarioForte.h"
#include "AvversarioMaestro.h"

namespace orvento {

QString nomeLivello(Livello livello)
{
    // Classico breaks to the shared return, so it and any value outside the three named levels
    // both get "classic".
    switch (livello) {
    case Livello::Forte: return QStringLiteral("strong");
    case Livello::Maestro: return QStringLiteral("master");
    case Livello::Classico: break;
    }
    return QStringLiteral("classic");
}

// Exact, case-sensitive match on the names nomeLivello gives; any other text, the empty one
// included, yields nothing.
std::optional<Livello> livelloDaNome(QStringView nome)
{
    if (nome == u"classic")
        return Livello::Classico;
    if (nome == u"strong")
        return Livello::Forte;
    if (nome == u"master")
        return Livello::Maestro;
    return std::nullopt;
}

std::unique_ptr<Avversario> nuovoComputer(Livello livello, Casuale *rnd)
{
    // Every level but Forte and Maestro gets the designed computer; rnd is passed on as is, null
    // included.
    if (livello == Livello::Forte)
        return std::make_unique<AvversarioForte>(rnd);
    if (livello == Livello::Maestro)
        return std::make_unique<AvversarioMaestro>(rnd);
    return std::make_unique<AvversarioComputer>(rnd);
}

} // namespace orvento
