// The modem line's framing: the first byte of the input says how much of it is
// a message to send, the rest is what the line delivered meanwhile.

#include "Verifica.h"

#include "link/modem/Modem.h"

#include <QString>

using namespace orvento;
using namespace orvento::modem;
using fuzz::verifica;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t n)
{
    if (n == 0)
        return 0;
    const qsizetype lunghezza = qsizetype(dati[0]) % qsizetype(n);
    const QByteArray tutto = fuzz::byteDi(dati + 1, n - 1);
    const QString messaggio = QString::fromUtf8(tutto.left(lunghezza));
    const QByteArray linea = tutto.mid(lunghezza);

    // What the receiver keeps of the line.
    const QByteArray pulito = Pulisci(linea);
    verifica(!pulito.contains('\0') && !pulito.contains('\r') && !pulito.contains('\n'),
             "Pulisci leaves no NUL, CR or LF");
    verifica(pulito.size() == linea.size() - linea.count('\0') - linea.count('\r') - linea.count('\n'),
             "Pulisci drops nothing else");

    // The echo the sender looks for, in whatever the line brought.
    const qsizetype fine = fineEco(pulito, messaggio);
    verifica(fine >= -1 && fine <= pulito.size(), "the echo ends inside the gathered text");
    verifica(!ecoArrivato(pulito, messaggio) || fine >= 0, "an arrived echo has an end");

    // A framed message crosses the line whole and reads back as it was sent.
    const QByteArray cornicetta = cornice(messaggio);
    verifica(cornicetta.endsWith(QByteArray(1, kFine) + "\r\n"), "a frame ends with ~ CR LF");
    verifica(cornicetta.count(kFine) == 1, "a frame holds one ~");
    const QByteArray arrivato = Pulisci(cornicetta);
    verifica(arrivato.endsWith(kFine), "a frame's end survives the cleaning");
    verifica(QString::fromUtf8(arrivato.chopped(1)) == testoTrasmissibile(messaggio),
             "a frame reads back as the text sent");
    verifica(ecoArrivato(arrivato, messaggio) && fineEco(arrivato, messaggio) == arrivato.size(),
             "the echo of a frame is recognised");
    verifica(fineEco(pulito + arrivato, messaggio) >= 0, "an echo behind other text is found");

    // Whatever is typed as a phone number, nothing but dial characters remain.
    const QString numero = numeroComponibile(QString::fromUtf8(linea));
    for (const QChar c : numero)
        verifica(QStringLiteral("0123456789 ,WPT!@*#ABCD+-()").contains(c), "only dial characters reach the modem");
    return 0;
}
