// SPDX-License-Identifier: GPL-3.0-or-later
// The modem line: what arrives on the port, read in the pieces the port
// happens to deliver, and the framing of the messages we send. The first byte
// of the input chooses the reader's mode and how the rest is cut into pieces.

#include "Verifica.h"

#include "link/modem/LettoreModem.h"
#include "link/modem/Modem.h"

#include <QList>
#include <QString>

using namespace orvento;
using namespace orvento::modem;
using fuzz::verifica;

namespace {

using Modo = LettoreModem::Modo;

QList<QByteArray> prendiTutto(LettoreModem &l)
{
    QList<QByteArray> r;
    while (const auto riga = l.riga())
        r << *riga;
    while (const auto m = l.messaggio())
        r << *m;
    return r;
}

// The same bytes read whole and read in pieces (taking what is complete after
// each piece) give the same lines and messages.
void aPezzi(const QByteArray &flusso, Modo modo, std::uint8_t taglio)
{
    LettoreModem intero(modo);
    intero.aggiungi(flusso);
    const QList<QByteArray> attesi = prendiTutto(intero);

    LettoreModem pezzi(modo);
    QList<QByteArray> letti;
    for (qsizetype da = 0, passo = 1 + taglio % 7; da < flusso.size();
         da += passo, passo = 1 + (passo * 5 + taglio) % 13) {
        pezzi.aggiungi(QByteArrayView(flusso).sliced(da, std::min(passo, flusso.size() - da)));
        verifica(pezzi.inAttesa() >= 0 && pezzi.inAttesa() <= LettoreModem::kMassimo,
                 "waiting bytes stay bounded");
        letti << prendiTutto(pezzi);
    }
    verifica(letti == attesi, "pieces read as the whole");
    verifica(pezzi.modo() == intero.modo(), "pieces end in the same mode");
    verifica(pezzi.nessunaPortante() == intero.nessunaPortante(), "pieces see the same hang-up");

    for (const QByteArray &x : attesi) {
        verifica(!x.contains('\0') && !x.contains('\r') && !x.contains('\n'), "no NUL, CR or LF comes out");
        if (intero.modo() == Modo::Messaggi)
            verifica(!x.contains(kFine), "a message holds no ~");
    }
    if (modo == Modo::Messaggi) {
        // Every "~" ends one message: the text before it, cleaned.
        QList<QByteArray> pezziTilde = flusso.split(kFine);
        pezziTilde.removeLast();
        QList<QByteArray> puliti;
        for (const QByteArray &p : pezziTilde)
            puliti << Pulisci(p);
        verifica(attesi == puliti, "messages are the text between the ~");
    }
    if (modo == Modo::Rapporti) {
        for (const QByteArray &riga : attesi)
            verifica(!riga.isEmpty() && riga == riga.trimmed(), "a report line is trimmed and not empty");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t n)
{
    if (n == 0)
        return 0;
    const std::uint8_t scelta = dati[0];
    const QByteArray flusso = fuzz::byteDi(dati + 1, n - 1);

    for (Modo modo : {Modo::Rapporti, Modo::FineRapporto, Modo::Messaggi})
        aPezzi(flusso, modo, scelta);

    // A reader switched between modes and emptied while bytes arrive.
    LettoreModem cambi;
    for (qsizetype i = 0; i < flusso.size(); i += 8) {
        const auto op = std::uint8_t(flusso[i]);
        if (op % 16 == 0)
            cambi.setModo(Modo(op / 16 % 3));
        else if (op % 16 == 1)
            cambi.svuota();
        cambi.aggiungi(QByteArrayView(flusso).sliced(i, std::min<qsizetype>(8, flusso.size() - i)));
        prendiTutto(cambi);
    }

    // A peer that streams without end: at most 64 KB wait for their "~", and
    // past that the line counts as broken. (One input in eight: it costs.)
    if (scelta % 8 == 0 && !flusso.isEmpty() && !flusso.contains(kFine)) {
        const QByteArray blocco = flusso.repeated(1 + 1024 / flusso.size());
        LettoreModem lettore(Modo::Messaggi);
        for (qsizetype dati = 0; dati <= LettoreModem::kMassimo; dati += blocco.size()) {
            lettore.aggiungi(blocco);
            prendiTutto(lettore);
            verifica(lettore.inAttesa() <= LettoreModem::kMassimo, "waiting bytes stay bounded");
        }
        verifica(lettore.troppoLungo(), "64 KB without a ~ break the line");
    }

    // Report lines: whatever else the modem says, a connect report ends the
    // command it answers.
    for (const QByteArray &riga : flusso.split('\n'))
        if (rapporto(riga) == Rapporto::Connessione)
            verifica(rapportoFinale(riga), "a connect report ends the command");

    // A framed message crosses the line whole and reads back as the peer
    // reads it; its echo is recognised even behind the rest of an earlier line.
    const QString messaggio = QString::fromUtf8(flusso.left(scelta));
    const QByteArray cornicetta = cornice(messaggio);
    verifica(cornicetta.endsWith(QByteArray(1, kFine) + "\r\n"), "a frame ends with ~ CR LF");
    verifica(cornicetta.count(kFine) == 1, "a frame holds one ~");
    LettoreModem peer(Modo::Messaggi);
    peer.aggiungi(cornicetta);
    const auto arrivato = peer.messaggio();
    verifica(arrivato.has_value(), "a frame is one message");
    verifica(decodifica(*arrivato) == comeSulFilo(messaggio), "a frame reads back as the text sent");
    verifica(ecoArrivato(*arrivato, messaggio), "the echo of a frame is recognised");
    verifica(ecoArrivato(Pulisci(flusso).replace(kFine, "") + *arrivato, messaggio),
             "an echo behind other text is found");

    // Whatever is typed as a phone number, nothing but dial characters remain.
    const QString numero = numeroComponibile(QString::fromUtf8(flusso));
    for (const QChar c : numero)
        verifica(QStringLiteral("0123456789 ,WPT!@*#ABCD+-()").contains(c),
                 "only dial characters reach the modem");
    return 0;
}
