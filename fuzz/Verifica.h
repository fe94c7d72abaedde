// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every fuzz target shares: the input as Qt bytes, and a check that stops
// the run (libFuzzer saves the input) when a parser breaks one of its promises.

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace orvento::fuzz {

inline QByteArray byteDi(const std::uint8_t *dati, std::size_t n)
{
    return QByteArray(reinterpret_cast<const char *>(dati), qsizetype(n));
}

inline void verifica(bool vero, const char *promessa)
{
    if (!vero) {
        std::fprintf(stderr, "broken promise: %s\n", promessa);
        std::abort();
    }
}

} // namespace orvento::fuzz
