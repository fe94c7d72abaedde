// SPDX-License-Identifier: GPL-3.0-or-later
#include "LettoreModem.h"

#include "Modem.h"

namespace orvento::modem {

namespace {
bool fineRiga(char c) { return c == '\r' || c == '\n'; }

// A report line as it is judged: no NUL, no blanks around it.
QByteArray rigaPulita(QByteArrayView grezza)
{
    QByteArray r = grezza.toByteArray();
    r.removeIf([](char c) { return c == '\0'; });
    return r.trimmed();
}
} // namespace

LettoreModem::LettoreModem(Modo modo) : m_modo(modo) {}

void LettoreModem::aggiungi(QByteArrayView dati)
{
    if (m_troppoLungo || dati.isEmpty())
        return;
    compatta();
    m_dati.append(dati);
    if (m_modo != Modo::Rapporti)
        scandisci();
    if (inAttesa() > kMassimo) {
        // Nothing the game sends is this long: the line is broken, and what
        // it sends from now on is not kept.
        m_troppoLungo = true;
        m_dati.clear();
        m_inizio = m_visto = 0;
        m_fini.clear();
    }
}

void LettoreModem::guardaRiga(char c)
{
    if (fineRiga(c)) {
        if (m_rigaModem.trimmed() == "NO CARRIER")
            m_nessunaPortante = true;
        m_rigaModem.clear();
    } else if (c != '\0' && m_rigaModem.size() < 16) {
        // Only the start of a line matters: a longer one is no report.
        m_rigaModem += c;
    }
}

void LettoreModem::scandisci()
{
    const qsizetype n = m_dati.size();
    // After a carrier-detect change the rest of the connect report may still
    // be coming; it is the modem's text, not the peer's.
    while (m_modo == Modo::FineRapporto && m_visto < n) {
        const char c = m_dati.at(m_visto);
        if (c == kFine) {
            // A message before any report: the modem sends none (or it was
            // over before the carrier), and this line is the peer's.
            m_modo = Modo::Messaggi;
            m_visto = m_inizio;
            m_rigaModem.clear();
            break;
        }
        if (fineRiga(c)) {
            const QByteArray riga = rigaPulita(QByteArrayView(m_dati).sliced(m_inizio, m_visto - m_inizio));
            m_inizio = m_visto + 1;
            if (riga == "NO CARRIER")
                m_nessunaPortante = true;
            if (riga.startsWith("CON"))
                m_modo = Modo::Messaggi;
        }
        ++m_visto;
    }
    if (m_modo != Modo::Messaggi)
        return;
    for (; m_visto < n; ++m_visto) {
        const char c = m_dati.at(m_visto);
        guardaRiga(c);
        if (c == kFine)
            m_fini.append(m_visto);
    }
}

std::optional<QByteArray> LettoreModem::riga()
{
    if (m_modo != Modo::Rapporti)
        return std::nullopt;
    const qsizetype n = m_dati.size();
    for (; m_visto < n; ++m_visto) {
        if (!fineRiga(m_dati.at(m_visto)))
            continue;
        const QByteArray r = rigaPulita(QByteArrayView(m_dati).sliced(m_inizio, m_visto - m_inizio));
        m_inizio = m_visto + 1;
        if (!r.isEmpty()) {
            ++m_visto;
            compatta();
            return r;
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> LettoreModem::messaggio()
{
    if (m_modo != Modo::Messaggi || m_fini.isEmpty())
        return std::nullopt;
    const qsizetype fine = m_fini.takeFirst();
    const QByteArray m = Pulisci(m_dati.mid(m_inizio, fine - m_inizio));
    m_inizio = fine + 1;
    compatta();
    return m;
}

void LettoreModem::setModo(Modo modo)
{
    m_modo = modo;
    m_visto = m_inizio;
    m_fini.clear();
    m_rigaModem.clear();
    if (modo != Modo::Rapporti)
        scandisci();
}

void LettoreModem::svuota()
{
    m_dati.clear();
    m_inizio = m_visto = 0;
    m_fini.clear();
}

void LettoreModem::compatta()
{
    // The taken bytes go once they are most of the buffer: each byte is
    // moved a bounded number of times, so the cost stays linear.
    if (m_inizio < 4096 || m_inizio * 2 < m_dati.size())
        return;
    m_dati.remove(0, m_inizio);
    m_visto -= m_inizio;
    for (qsizetype &f : m_fini)
        f -= m_inizio;
    m_inizio = 0;
}

} // namespace orvento::modem
