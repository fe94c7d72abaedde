#include "Livelli.h"

#include "AvversarioComputer.h"
#include "AvversarioForte.h"

namespace orvento {

QString nomeLivello(Livello livello)
{
    return livello == Livello::Forte ? QStringLiteral("strong") : QStringLiteral("classic");
}

std::optional<Livello> livelloDaNome(QStringView nome)
{
    if (nome == u"classic")
        return Livello::Classico;
    if (nome == u"strong")
        return Livello::Forte;
    return std::nullopt;
}

std::unique_ptr<Avversario> nuovoComputer(Livello livello, Casuale *rnd)
{
    if (livello == Livello::Forte)
        return std::make_unique<AvversarioForte>(rnd);
    return std::make_unique<AvversarioComputer>(rnd);
}

} // namespace orvento
