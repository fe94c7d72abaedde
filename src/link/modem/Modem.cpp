// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modem.h"

#include "link/tcp/CodificaLan.h"

#include <QDir>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <algorithm>

namespace orvento::modem {

// Takes its argument by value, so the caller's array is untouched; every NUL, LF and CR is dropped
// wherever it stands, so "A\r\nB" becomes "AB".
QByteArray Pulisci(QByteArray testo)
{
    testo.removeIf([](char c) { return c == '\0' || c == '\n' || c == '\r'; });
    return testo;
}

QString testoTrasmissibile(const QString &testo)
{
    QString r;
    // The result is never longer than the input, since each character is kept, dropped or swapped
    // for exactly one other.
    r.reserve(testo.size());
    for (const QChar c : testo) {
        if (c == QChar(0) || c == QChar('\r') || c == QChar('\n'))
            continue;
        // Swapping the terminator for a look-alike keeps the receiver from ending the message at a
        // "~" inside the text.
        r += (c == QChar(kFine)) ? QChar(0x02DC) : c;
    }
    return r;
}

QByteArray codifica(const QString &testo) { return codificaLan(testo); }

QString decodifica(QByteArrayView dati) { return decodificaLan(dati); }

// The same cleaning and encoding the line applies, then decoded back, so a character the encoding
// cannot carry shows here as the peer will read it.
QString comeSulFilo(const QString &testo) { return decodifica(codifica(testoTrasmissibile(testo))); }

// The body is encoded exactly as ecoArrivato encodes it; only the terminator and CR LF are added
// after it.
QByteArray cornice(const QString &testo) { return codifica(testoTrasmissibile(testo)) + kFine + "\r\n"; }

bool ecoArrivato(QByteArrayView ricevuto, const QString &messaggio)
{
    // endsWith rather than equality, because the peer's leftover bytes may come back in front: for
    // the message "HELLO", a received "xyHELLO" still counts as its echo.
    return ricevuto.endsWith(codifica(testoTrasmissibile(messaggio)));
}

Rapporto rapporto(QByteArrayView riga)
{
    // trimmed strips the surrounding CR, LF and blanks, so "BUSY\r\n" matches "BUSY".
    const QByteArray r = riga.toByteArray().trimmed();
    if (r == "RING")
        return Rapporto::Squillo;
    // Any line with this prefix counts as connected, whatever follows: "CONNECT 2400" gives
    // Connessione.
    if (r.startsWith("CON"))
        return Rapporto::Connessione;
    if (r == "BUSY")
        return Rapporto::Occupato;
    if (r == "NO ANSWER")
        return Rapporto::NessunaRisposta;
    // Some modems spell it in two words.
    if (r == "NO DIALTONE" || r == "NO DIAL TONE")
        return Rapporto::NessunTono;
    if (r == "NO CARRIER")
        return Rapporto::NessunaPortante;
    if (r == "ERROR")
        return Rapporto::Errore;
    // Echoes, "OK" and any unknown line land here.
    return Rapporto::Altro;
}

bool rapportoFinale(QByteArrayView riga)
{
    // "OK" is classed as Altro by rapporto, so it is tested on its own; every other known report
    // ends a command except RING, which can arrive at any time.
    return riga.toByteArray().trimmed() == "OK"
           || (rapporto(riga) != Rapporto::Altro && rapporto(riga) != Rapporto::Squillo);
}

QString percheChiamataFallita(Rapporto r)
{
    switch (r) {
    case Rapporto::Occupato: return QStringLiteral("The line is busy.");
    case Rapporto::NessunaRisposta: return QStringLiteral("Nobody answered the call.");
    case Rapporto::NessunTono:
        return QStringLiteral(
            "There is no dial tone: check that the modem is plugged into the telephone line.");
    case Rapporto::NessunaPortante:
        return QStringLiteral("No carrier: the call did not reach another modem.");
    case Rapporto::Errore: return QStringLiteral("The modem could not dial the number.");
    // These reports do not end a dial in failure; the empty text tells connetti to keep reading.
    case Rapporto::Altro:
    case Rapporto::Squillo:
    case Rapporto::Connessione: break;
    }
    return QString();
}

std::optional<QString> testoEvento(int codice)
{
    switch (codice) {
    case ErBreak: return QStringLiteral("Ricezione di un segnale di interruzione.");
    case ErCTSTO:
        return QStringLiteral("Durante la trasmissione di un carattere,la linea CTS non è risultata"
                              " attiva per l'intervallo specificato dal sistema.");
    case ErDSRTO:
        return QStringLiteral("Durante la trasmissione di un carattere, la linea DSR non è"
                              " risultata attiva per l'intervallo specificato dal sistema");
    case ErFrame: return QStringLiteral("L'hardware ha individuato un errore di frame.");
    case ErOverrun:
        return QStringLiteral("L'hardware non ha letto un carattere prima dell'arrivo del successivo"
                              " e il carattere è andato perduto.");
    case ErCDTO:
        return QStringLiteral("Durante la trasmissione di un carattere la linea CD non è risultata attiva "
                              "per l'intervallo specificato dal sistema.");
    case ErRxOver: return QStringLiteral("Spazio esaurito nel buffer di ricezione.");
    case ErRxParity: return QStringLiteral("È stato rilevato un errore di parità.");
    case ErTxFull:
        return QStringLiteral("Spazio esaurito nel buffer di trasmissione durante il tentativo di "
                              "inserimento di un carattere.");
    case ErDCB:
        return QStringLiteral("Errore imprevisto durante il recupero del DCB (Device Control Block) "
                              "della porta.");
    case EvSend:
        return QStringLiteral("Nel buffer di trasmissione è presente un numero di caratteri inferiore "
                              "a quello definito dalla proprietà Sthreshold.");
    case EvReceive: return QStringLiteral("Dati dal buffer di ricezione.");
    case EvCTS: return QStringLiteral("Modifica nella linea CTS (Clear To Send).");
    case EvDSR: return QStringLiteral("Modifica nella linea DSR (Data Set Ready). ");
    case EvCD: return QStringLiteral("Modifica nella linea CD (Carrier Detect).");
    case EvRing: return QStringLiteral("Individuato segnale telefonico.");
    case EvEOF: return QStringLiteral("Ricevuto carattere indicatore di fine file (carattere ASCII 26).");
    // An unknown code gives nothing, so Modem_OnComm keeps the previous status text.
    default: return std::nullopt;
    }
}

QString numeroComponibile(const QString &numero)
{
    static const QString ammessi = QStringLiteral("0123456789 ,WPT!@*#ABCD+-()");
    QString r;
    for (const QChar c : numero) {
        // Upper-casing first keeps a typed "w" or "p" as the modifier the list holds: "0 12\r\n+3"
        // becomes "0 12+3".
        const QChar m = c.toUpper();
        if (m.unicode() < 128 && ammessi.contains(m))
            r += m;
    }
    return r;
}

namespace {
// 0 for ttyS, 1 for ttyUSB, 2 for ttyACM, 3 for anything else; then the number.
std::pair<int, int> chiave(const QString &percorso)
{
    // Anchored at both ends, so a name such as "/dev/ttyS0x" does not match and sorts with the
    // other names.
    static const QRegularExpression re(QStringLiteral("^/dev/tty(S|USB|ACM)(\\d+)$"));
    const auto m = re.match(percorso);
    if (!m.hasMatch())
        return {3, 0};
    const QString tipo = m.captured(1);
    // The number is compared as an integer: "/dev/ttyUSB2" gives {1, 2} and comes before
    // "/dev/ttyUSB10" with {1, 10}, unlike plain text order.
    const int gruppo = tipo == QLatin1String("S") ? 0 : tipo == QLatin1String("USB") ? 1 : 2;
    return {gruppo, m.captured(2).toInt()};
}
} // namespace

QStringList ordinaDispositivi(QStringList percorsi)
{
    // Every unmatched path has the same key {3, 0}, so the stable sort leaves those in their input
    // order after the known ones.
    std::stable_sort(percorsi.begin(), percorsi.end(),
                     [](const QString &a, const QString &b) { return chiave(a) < chiave(b); });
    return percorsi;
}

QStringList dispositiviDaVariabile(const QString &valore)
{
    // "a::b:" gives ["a", "b"].
    return valore.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

QStringList dispositiviCom()
{
    const QByteArray env = qgetenv(kVariabilePorte);
    // A set variable replaces the scan and is used in its own order, not sorted.
    if (!env.isEmpty())
        return dispositiviDaVariabile(QString::fromLocal8Bit(env));
    // QSerialPortInfo leaves out the ttyS entries with no UART behind them,
    // which would otherwise fill all fifteen numbers on a PC.
    QStringList percorsi;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        const QString p = info.systemLocation();
        // Only ttyS, ttyUSB and ttyACM devices are kept.
        if (chiave(p).first < 3)
            percorsi += p;
    }
    return ordinaDispositivi(percorsi);
}

QString dispositivoCom(const QStringList &dispositivi, int n)
{
    // n counts from 1, so COM1 is the first entry; any n outside the list gives an empty text,
    // which the probe skips.
    return (n >= 1 && n <= dispositivi.size()) ? dispositivi.at(n - 1) : QString();
}

} // namespace orvento::modem
