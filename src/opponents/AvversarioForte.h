// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strong computer at the table: it chooses with `sceltaForte`.

#include "AvversarioCercatore.h"
#include "Forte.h"

namespace orvento {

using AvversarioForte = AvversarioCercatore<ParametriForte, sceltaForte>;

// The strong computer's choice for this view, on the thread pool.
inline QFuture<int> sceltaForteInDisparte(const Situazione &situazione, const ParametriForte &parametri = {})
{
    return AvversarioForte::inDisparte(situazione, parametri);
}

} // namespace orvento
