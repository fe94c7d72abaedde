// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The master computer at the table: it chooses with `sceltaMaestro`.

#include "AvversarioCercatore.h"
#include "Maestro.h"

namespace orvento {

using AvversarioMaestro = AvversarioCercatore<ParametriMaestro, sceltaMaestro>;

// The master computer's choice for this view, on the thread pool (the Hint).
inline QFuture<int> sceltaMaestroInDisparte(const Situazione &situazione,
                                            const ParametriMaestro &parametri = {})
{
    return AvversarioMaestro::inDisparte(situazione, parametri);
}

} // namespace orvento
