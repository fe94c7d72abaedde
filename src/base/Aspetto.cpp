// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aspetto.h"

#include <QCoreApplication>

namespace orvento {

namespace {
// The state lives in a function-local static, initialised on the first call to the Neapolitan
// deck. Both mazzoDeiNomi and impostaMazzoDeiNomi go through this one reference.
Mazzo &mazzoNomi()
{
    static Mazzo m = Mazzo::Napoletane;
    return m;
}
} // namespace

// mazzoDaId scans this list in order.
QList<Mazzo> tuttiIMazzi()
{
    return {Mazzo::Napoletane, Mazzo::Piacentine,  Mazzo::Siciliane,
            Mazzo::Trevisane,  Mazzo::Bergamasche, Mazzo::Francesi};
}

// Napoletane breaks out to the final return. That return also answers for any value no case names.
QString idMazzo(Mazzo mazzo)
{
    switch (mazzo) {
    case Mazzo::Piacentine: return QStringLiteral("piacentine");
    case Mazzo::Siciliane: return QStringLiteral("sicilian");
    case Mazzo::Trevisane: return QStringLiteral("trevisane");
    case Mazzo::Bergamasche: return QStringLiteral("bergamasche");
    case Mazzo::Francesi: return QStringLiteral("french");
    case Mazzo::Napoletane: break;
    }
    return QStringLiteral("neapolitan");
}

// Finds the deck by an exact, case-sensitive comparison with each deck's id. An unknown id such as
// "Sicilian" gives nullopt, and the caller picks the default.
std::optional<Mazzo> mazzoDaId(const QString &id)
{
    for (Mazzo m : tuttiIMazzi())
        if (id == idMazzo(m))
            return m;
    return std::nullopt;
}

// Every name is looked up under the "Aspetto" translation context. A missing translation leaves
// the English text.
QString nomeMazzo(Mazzo mazzo)
{
    switch (mazzo) {
    case Mazzo::Piacentine: return QCoreApplication::translate("Aspetto", "Piacentine");
    case Mazzo::Siciliane: return QCoreApplication::translate("Aspetto", "Sicilian");
    case Mazzo::Trevisane: return QCoreApplication::translate("Aspetto", "Trevisane");
    case Mazzo::Bergamasche: return QCoreApplication::translate("Aspetto", "Bergamasche");
    case Mazzo::Francesi: return QCoreApplication::translate("Aspetto", "French");
    case Mazzo::Napoletane: break;
    }
    return QCoreApplication::translate("Aspetto", "Neapolitan");
}

// Only the French deck has French suits.
bool semiFrancesi(Mazzo mazzo) { return mazzo == Mazzo::Francesi; }

QList<Tovaglia> tutteLeTovaglie()
{
    return {Tovaglia::Verde, Tovaglia::Blu, Tovaglia::Rossa, Tovaglia::Marrone, Tovaglia::Grigia};
}

// Uses the same pattern as idMazzo: Verde and any unnamed value fall to "green".
QString idTovaglia(Tovaglia tovaglia)
{
    switch (tovaglia) {
    case Tovaglia::Blu: return QStringLiteral("blue");
    case Tovaglia::Rossa: return QStringLiteral("red");
    case Tovaglia::Marrone: return QStringLiteral("brown");
    case Tovaglia::Grigia: return QStringLiteral("grey");
    case Tovaglia::Verde: break;
    }
    return QStringLiteral("green");
}

// Is the inverse of idTovaglia, by exact match; unknown ids give nullopt.
std::optional<Tovaglia> tovagliaDaId(const QString &id)
{
    for (Tovaglia t : tutteLeTovaglie())
        if (id == idTovaglia(t))
            return t;
    return std::nullopt;
}

QString nomeTovaglia(Tovaglia tovaglia)
{
    switch (tovaglia) {
    case Tovaglia::Blu: return QCoreApplication::translate("Aspetto", "Blue");
    case Tovaglia::Rossa: return QCoreApplication::translate("Aspetto", "Wine red");
    case Tovaglia::Marrone: return QCoreApplication::translate("Aspetto", "Walnut brown");
    case Tovaglia::Grigia: return QCoreApplication::translate("Aspetto", "Slate grey");
    case Tovaglia::Verde: break;
    }
    return QCoreApplication::translate("Aspetto", "Green");
}

// Packs each colour as 0xRRGGBB in the low 24 bits. Verde and any unnamed value fall to the final
// return.
unsigned coloreTovaglia(Tovaglia tovaglia)
{
    switch (tovaglia) {
    case Tovaglia::Blu: return 0x10386e;
    case Tovaglia::Rossa: return 0x6a1420;
    case Tovaglia::Marrone: return 0x5a3a1e;
    case Tovaglia::Grigia: return 0x3c444c;
    case Tovaglia::Verde: break;
    }
    return 0x007000;
}

Mazzo mazzoDeiNomi() { return mazzoNomi(); }
// Writes through the reference, so every later mazzoDeiNomi call sees the new deck.
void impostaMazzoDeiNomi(Mazzo mazzo) { mazzoNomi() = mazzo; }

} // namespace orvento
