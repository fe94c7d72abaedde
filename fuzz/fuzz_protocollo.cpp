// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers and moves a peer sends: each arrival read as the LAN line decodes
// it (one byte, one character) and as the modem line does (UTF-8), then through
// every reader of wire numbers; the lines of the input together as a deck.

#include "Verifica.h"

#include "base/Numeri.h"
#include "link/tcp/CodificaLan.h"
#include "opponents/Protocollo.h"

#include <QStringList>
#include <cmath>

using namespace orvento;
using fuzz::verifica;

namespace {

void leggiTesto(const QString &testo)
{
    const auto numero = numeroInTesto(testo);
    verifica(!numero || std::isfinite(*numero), "a number read from text is finite");
    verifica(leggiNumero(testo) == numero.value_or(0.0), "leggiNumero is numeroInTesto or 0");

    if (const auto carta = cartaDaTesto(testo)) {
        verifica(cartaValida(*carta), "a card from text is 1..40");
        verifica(numero.has_value(), "a card comes from a number");
    }
    if (const auto slot = slotDaTesto(testo))
        verifica(*slot >= 0 && *slot <= 2, "a move is a slot 0..2");

    // What we send reads back as itself, whatever number the input makes.
    const int n = numero ? arrotondaPari(*numero) : 0;
    verifica(numeroInTesto(testoNumero(n)) == double(n), "testoNumero reads back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t n)
{
    const QByteArray byte = fuzz::byteDi(dati, n);
    for (const QString &testo : {decodificaLan(byte), QString::fromUtf8(byte)}) {
        leggiTesto(testo);
        const QStringList testi = testo.split(u'\n');
        for (const QString &t : testi)
            leggiTesto(t);
        if (const auto ordine = mazzoRicevuto(testi)) {
            verifica(ePermutazione(*ordine), "a received deck is a permutation");
            verifica(mazzoRicevuto(testiMazzo(*ordine)).has_value(), "our own deck texts are a deck");
        }
    }
    return 0;
}
