// SPDX-License-Identifier: GPL-3.0-or-later
// The LAN line's code page: any bytes a peer sends become a text that goes back
// out as the same bytes, and any text we send travels one byte per character.

#include "Verifica.h"

#include "link/tcp/CodificaLan.h"

#include <QString>

using namespace orvento;
using fuzz::verifica;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t n)
{
    const QByteArray byte = fuzz::byteDi(dati, n);
    const QString ricevuto = decodificaLan(byte);
    verifica(ricevuto.size() == byte.size(), "one character per byte received");
    verifica(codificaLan(ricevuto) == byte, "received bytes go back out unchanged");

    // The same bytes as UTF-16, lone surrogates included: a text typed or
    // pasted by the user, on its way out.
    const QString testo(reinterpret_cast<const QChar *>(dati), qsizetype(n / 2));
    const QByteArray inviato = codificaLan(testo);
    qsizetype puntiDiCodice = 0;
    for (qsizetype i = 0; i < testo.size(); ++i, ++puntiDiCodice)
        if (testo[i].isHighSurrogate() && i + 1 < testo.size() && testo[i + 1].isLowSurrogate())
            ++i;
    verifica(inviato.size() == puntiDiCodice, "one byte per character sent");
    const QString sulFilo = comeSulFilo(testo);
    verifica(comeSulFilo(sulFilo) == sulFilo, "a text as sent travels unchanged");
    return 0;
}
