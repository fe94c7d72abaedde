// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmulatoreModem.h"

#include <QElapsedTimer>
#include <QSocketNotifier>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <termios.h>
#include <unistd.h>

namespace orvento::emulatore {

namespace {
double realeSecondi()
{
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return double(t.nsecsElapsed()) / 1e9;
}

// BRISCOLA_MODEM_TRACE=1 prints every chunk each line receives and sends.
bool traccia()
{
    static const bool si = qEnvironmentVariableIsSet("BRISCOLA_MODEM_TRACE");
    return si;
}

void stampa(int i, const char *verso, const QByteArray &dati)
{
    QByteArray t = dati;
    t.replace("\r", "\\r").replace("\n", "\\n");
    fprintf(stderr, "line %d %s %s\n", i, verso, t.constData());
}

QByteArray soloCifre(const QByteArray &testo)
{
    QByteArray r;
    for (char c : testo)
        if (c >= '0' && c <= '9')
            r += c;
    return r;
}

// What a modem takes as a keystroke that abandons a call being set up: the
// line end of the command itself does not count.
bool tasto(char c) { return c != '\r' && c != '\n' && c != '\0'; }
} // namespace

EmulatoreModem::EmulatoreModem(QObject *parent) : QObject(parent), m_caso(1)
{
    m_baseReale = realeSecondi();
    m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify >= 0) {
        m_avvisi = std::make_unique<QSocketNotifier>(m_inotify, QSocketNotifier::Read);
        connect(m_avvisi.get(), &QSocketNotifier::activated, this, &EmulatoreModem::avvisi);
    }
}

EmulatoreModem::~EmulatoreModem()
{
    m_avvisi.reset();
    for (auto &l : m_linee) {
        l->lettore.reset();
        if (l->slave >= 0)
            ::close(l->slave);
        if (l->master >= 0)
            ::close(l->master);
    }
    if (m_inotify >= 0)
        ::close(m_inotify);
}

double EmulatoreModem::adesso() const { return m_baseEmulata + (realeSecondi() - m_baseReale) * m_velocita; }

int EmulatoreModem::reali(double secondi) const
{
    return secondi > 0 ? int(std::ceil(secondi * 1000.0 / m_velocita)) : 0;
}

void EmulatoreModem::setVelocita(double fattore)
{
    if (!(fattore > 0))
        return;
    m_baseEmulata = adesso();
    m_baseReale = realeSecondi();
    m_velocita = fattore;
}

void EmulatoreModem::setIntervalloSquillo(int ms) { m_intervallo = ms; }

void EmulatoreModem::setSpezzaScritture(bool si, quint32 seme)
{
    m_spezza = si;
    m_caso.seed(seme);
}

int EmulatoreModem::aggiungiLinea(const QString &numero)
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return -1;
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        ::close(master);
        return -1;
    }
    const char *nome = ::ptsname(master);
    int slave = nome ? ::open(nome, O_RDWR | O_NOCTTY | O_NONBLOCK) : -1;
    if (slave < 0) {
        ::close(master);
        return -1;
    }
    // A modem line passes bytes unchanged: no echo, no line editing, no
    // CR/LF translation on the terminal side, whoever opens it.
    termios t{};
    ::tcgetattr(slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave, TCSANOW, &t);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    auto l = std::make_unique<Linea>();
    l->percorso = QString::fromLocal8Bit(nome);
    // The emulator keeps no descriptor of the device: when the program's
    // last one closes, the master reads a hang-up, which is how the port's
    // close (its DTR dropping) reaches the modem. The watch says when a
    // program opens the device again.
    ::close(slave);
    slave = -1;
    if (m_inotify >= 0)
        l->osservazione = ::inotify_add_watch(m_inotify, nome, IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE);
    if (l->osservazione < 0) {
        // Without the watch a hang-up could not be told from a line nobody
        // opened: the device stays open here, and a closed port goes unseen.
        slave = ::open(nome, O_RDWR | O_NOCTTY | O_NONBLOCK);
    }
    l->master = master;
    l->slave = slave;
    l->numero = numero;
    const int i = int(m_linee.size());
    l->lettore = std::make_unique<QSocketNotifier>(master, QSocketNotifier::Read);
    // While nobody has the device open the master reads as hung up, which
    // would wake the reader on every pass of the event loop.
    l->lettore->setEnabled(slave >= 0);
    connect(l->lettore.get(), &QSocketNotifier::activated, this, [this, i] { leggi(i); });
    // A modem's delays are what they are: no timer fires early to save wake-ups.
    l->squillo.setTimerType(Qt::PreciseTimer);
    l->passo.setTimerType(Qt::PreciseTimer);
    connect(&l->squillo, &QTimer::timeout, this, [this, i] { risultato(i, "RING", 0); });
    l->passo.setSingleShot(true);
    connect(&l->passo, &QTimer::timeout, this, [this, i] { passo(i); });
    l->uscita.setSingleShot(true);
    connect(&l->uscita, &QTimer::timeout, this, [this, i] { scriviPezzo(i); });
    m_linee.push_back(std::move(l));
    return i;
}

QString EmulatoreModem::percorso(int i) const { return m_linee.at(i)->percorso; }
QString EmulatoreModem::numero(int i) const { return m_linee.at(i)->numero; }
bool EmulatoreModem::inLinea(int i) const
{
    const Stato s = m_linee.at(i)->stato;
    return s == Stato::Dati || s == Stato::DatiSospesi;
}

void EmulatoreModem::avviaPasso(int i, double secondi) { m_linee[i]->passo.start(reali(secondi)); }

// Opens and closes of the devices, in the order they happened.
void EmulatoreModem::avvisi()
{
    if (m_inotify < 0)
        return;
    std::vector<bool> chiuse(m_linee.size(), false);
    alignas(inotify_event) char buf[4096];
    for (;;) {
        const auto n = ::read(m_inotify, buf, sizeof buf);
        if (n <= 0)
            break;
        for (ssize_t p = 0; p < n;) {
            const auto *e = reinterpret_cast<const inotify_event *>(buf + p);
            p += ssize_t(sizeof(inotify_event) + e->len);
            for (std::size_t i = 0; i < m_linee.size(); ++i) {
                Linea &l = *m_linee[i];
                if (l.osservazione != e->wd)
                    continue;
                if (e->mask & IN_OPEN)
                    ++l.aperture;
                if ((e->mask & (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE)) && l.aperture > 0 && --l.aperture == 0)
                    chiuse[i] = true;
            }
        }
    }
    for (std::size_t i = 0; i < m_linee.size(); ++i) {
        Linea &l = *m_linee[i];
        // A program that closed its port hung up, even if another (or the
        // same, probing again) has opened it since: that one finds the modem
        // reset. What it wrote before closing (the echo of its last message)
        // still goes where it was going, unless a new program may have
        // written behind it.
        if (chiuse[i]) {
            if (l.aperture == 0)
                leggiResto(int(i));
            programmaChiuso(int(i));
        }
        if (l.lettore)
            l.lettore->setEnabled(l.aperture > 0 || l.slave >= 0);
    }
}

void EmulatoreModem::leggi(int i)
{
    // The opens and closes that came before these bytes count first: bytes
    // of a program that has just opened the port meet a modem that knows it.
    avvisi();
    Linea &l = *m_linee[i];
    if (l.master < 0 || !l.lettore || !l.lettore->isEnabled())
        return;
    char buf[4096];
    const auto n = ::read(l.master, buf, sizeof buf);
    if (n > 0) {
        ricevuti(i, QByteArray(buf, n));
    } else if (n == 0 || errno != EAGAIN) {
        // Nobody has the device open (the close is on its way through the
        // watch): nothing to read until somebody opens it again.
        l.lettore->setEnabled(false);
    }
}

void EmulatoreModem::leggiResto(int i)
{
    Linea &l = *m_linee[i];
    if (l.master < 0)
        return;
    char buf[4096];
    for (;;) {
        const auto n = ::read(l.master, buf, sizeof buf);
        if (n <= 0)
            return;
        ricevuti(i, QByteArray(buf, n));
    }
}

void EmulatoreModem::ricevuti(int i, const QByteArray &dati)
{
    Linea &l = *m_linee[i];
    if (traccia())
        stampa(i, "->", dati);
    const double t = adesso();
    switch (l.stato) {
    case Stato::Dati:
        // "+++" alone after a second of silence returns to command mode with
        // the call kept up.
        if (dati == "+++" && t - l.ultimoDato >= kGuardia) {
            l.stato = Stato::DatiSospesi;
            risultato(i, "OK");
        } else if (l.altra >= 0) {
            emit passati(i, dati);
            accoda(l.altra, dati);
        }
        l.ultimoDato = t;
        return;
    case Stato::Compone:
    case Stato::Chiama:
    case Stato::Addestra:
        if (std::any_of(dati.begin(), dati.end(), tasto))
            abbandona(i);
        return;
    case Stato::Comando:
    case Stato::Squilla:
    case Stato::DatiSospesi: break;
    }
    l.ultimoDato = t;
    // The echo of a command goes out as it comes, before its result.
    QByteArray eco;
    for (qsizetype k = 0; k < dati.size(); ++k) {
        if (l.stato != Stato::Comando && l.stato != Stato::Squilla && l.stato != Stato::DatiSospesi) {
            // A command has started a call: the rest goes to the call.
            accoda(i, eco);
            ricevuti(i, dati.mid(k));
            return;
        }
        const char c = dati[k];
        if (l.eco)
            eco += c;
        if (c == '\r') {
            accoda(i, eco);
            eco.clear();
            const QByteArray riga = l.comando;
            l.comando.clear();
            eseguiRiga(i, riga);
        } else if (c == '\b') {
            l.comando.chop(1);
        } else if (c != '\n' && l.comando.size() < 256) {
            l.comando += c;
        }
    }
    accoda(i, eco);
}

void EmulatoreModem::eseguiRiga(int i, const QByteArray &riga)
{
    Linea &l = *m_linee[i];
    const qsizetype at = riga.toUpper().indexOf("AT");
    if (at < 0)
        return; // not a command: a modem ignores it
    const QByteArray cmd = riga.mid(at + 2);
    qsizetype p = 0;
    auto cifre = [&] {
        QByteArray d;
        while (p < cmd.size() && std::isdigit(static_cast<unsigned char>(cmd[p])))
            d += cmd[p++];
        return d;
    };
    QByteArray informazioni; // what ATI and S<n>? print before the result
    while (p < cmd.size()) {
        const char c = char(std::toupper(static_cast<unsigned char>(cmd[p++])));
        switch (c) {
        case ' ': break;
        case 'A':
            if (p < cmd.size() && std::toupper(static_cast<unsigned char>(cmd[p])) == 'T') {
                ++p; // a further "AT" inside the line
                break;
            }
            rispondi(i);
            return;
        case 'D': componi(i, cmd.mid(p)); return;
        case 'E': l.eco = cifre() != "0"; break;
        case 'H':
            cifre();
            if (l.stato == Stato::DatiSospesi)
                chiudiChiamata(i, false);
            break;
        case 'O':
            cifre();
            if (l.stato == Stato::DatiSospesi) {
                l.stato = Stato::Dati;
                l.ultimoDato = adesso();
                risultato(i, "CONNECT 9600");
                return;
            }
            risultato(i, "NO CARRIER");
            return;
        case 'Z':
            cifre();
            if (l.stato == Stato::DatiSospesi)
                chiudiChiamata(i, false);
            l.eco = true;
            break;
        case 'I':
            cifre();
            informazioni += "Briscola modem emulator\r\n\r\n";
            break;
        case 'S': {
            cifre();
            if (p < cmd.size() && cmd[p] == '=') {
                ++p;
                cifre();
            } else if (p < cmd.size() && cmd[p] == '?') {
                ++p;
                informazioni += "000\r\n\r\n";
            }
            break;
        }
        case '&':
            if (p < cmd.size())
                ++p;
            cifre();
            break;
        case 'C':
        case 'V':
        case 'Q':
        case 'X':
        case 'L':
        case 'M':
        case 'B':
        case 'T':
        case 'P': cifre(); break;
        default: risultato(i, informazioni + "ERROR"); return;
        }
    }
    risultato(i, informazioni + "OK");
}

void EmulatoreModem::componi(int i, const QByteArray &numero)
{
    Linea &l = *m_linee[i];
    if (l.stato != Stato::Comando) {
        risultato(i, "ERROR");
        return;
    }
    // Off hook, dial tone, the digits: the other line rings after a while.
    l.cercato = soloCifre(numero);
    l.stato = Stato::Compone;
    avviaPasso(i, kComposizione);
}

void EmulatoreModem::passo(int i)
{
    Linea &l = *m_linee[i];
    switch (l.stato) {
    case Stato::Compone: composto(i); break;
    case Stato::Chiama: {
        // Nobody answered: the caller gives up, the other line stops ringing.
        const int j = l.altra;
        l.stato = Stato::Comando;
        l.altra = -1;
        risultato(i, "NO ANSWER", 0);
        if (j >= 0 && m_linee[j]->altra == i) {
            m_linee[j]->squillo.stop();
            m_linee[j]->stato = Stato::Comando;
            m_linee[j]->altra = -1;
        }
        break;
    }
    case Stato::Addestra: {
        // Training is over (this is the answering line's clock): both
        // modems report the carrier, each on its own line.
        const int j = l.altra;
        if (j < 0)
            break;
        Linea &o = *m_linee[j];
        l.stato = o.stato = Stato::Dati;
        l.ultimoDato = o.ultimoDato = adesso();
        risultato(j, "CONNECT 9600", 0);
        risultato(i, "CONNECT 9600", 0);
        emit connesse(i, j);
        break;
    }
    default: break;
    }
}

void EmulatoreModem::composto(int i)
{
    Linea &l = *m_linee[i];
    int j = -1;
    for (int k = 0; k < linee(); ++k)
        if (!l.cercato.isEmpty() && soloCifre(m_linee[k]->numero.toLatin1()) == l.cercato)
            j = k;
    if (j < 0) {
        l.stato = Stato::Comando;
        risultato(i, "NO CARRIER", 0);
        return;
    }
    Linea &o = *m_linee[j];
    if (j == i || o.stato != Stato::Comando) {
        l.stato = Stato::Comando;
        risultato(i, "BUSY", 0);
        return;
    }
    l.stato = Stato::Chiama;
    l.altra = j;
    o.stato = Stato::Squilla;
    o.altra = i;
    risultato(j, "RING", 0);
    o.squillo.start(reali(m_intervallo / 1000.0));
    avviaPasso(i, kNessunaRisposta);
}

void EmulatoreModem::rispondi(int i)
{
    Linea &l = *m_linee[i];
    if (l.stato != Stato::Squilla || l.altra < 0) {
        // Off hook with nobody calling: no carrier comes.
        risultato(i, "NO CARRIER", kAddestramento);
        return;
    }
    Linea &o = *m_linee[l.altra];
    l.squillo.stop();
    o.passo.stop();
    l.stato = o.stato = Stato::Addestra;
    avviaPasso(i, kAddestramento);
}

void EmulatoreModem::abbandona(int i) { chiudiChiamata(i, true); }

void EmulatoreModem::chiudiChiamata(int i, bool avvisaQuesta)
{
    Linea &l = *m_linee[i];
    const int j = l.altra;
    l.squillo.stop();
    l.passo.stop();
    l.stato = Stato::Comando;
    l.altra = -1;
    l.comando.clear();
    if (avvisaQuesta)
        risultato(i, "NO CARRIER", 0);
    if (j >= 0) {
        Linea &o = *m_linee[j];
        o.squillo.stop();
        o.passo.stop();
        // A line that was only ringing just stops.
        const bool avvisa = o.stato != Stato::Squilla && o.stato != Stato::Comando;
        o.stato = Stato::Comando;
        o.altra = -1;
        o.comando.clear();
        if (avvisa)
            risultato(j, "NO CARRIER", 0);
        emit chiusa(j);
    }
    emit chiusa(i);
}

void EmulatoreModem::programmaChiuso(int i)
{
    Linea &l = *m_linee[i];
    // Nobody reads what was still to be written.
    l.coda.clear();
    l.uscita.stop();
    // The port's DTR dropped: the modem hangs up and resets. A line that is
    // ringing goes on ringing: the telephone rings whoever listens.
    if (l.stato != Stato::Comando && l.stato != Stato::Squilla)
        chiudiChiamata(i, false);
    l.eco = true;
    l.comando.clear();
}

void EmulatoreModem::riaggancia(int i)
{
    if (m_linee.at(i)->stato != Stato::Comando)
        chiudiChiamata(i, true);
}

void EmulatoreModem::scollega(int i)
{
    Linea &l = *m_linee.at(i);
    if (l.master < 0)
        return;
    if (l.stato != Stato::Comando)
        chiudiChiamata(i, false);
    l.lettore.reset();
    l.coda.clear();
    l.uscita.stop();
    if (l.osservazione >= 0)
        ::inotify_rm_watch(m_inotify, l.osservazione);
    l.osservazione = -1;
    if (l.slave >= 0)
        ::close(l.slave);
    l.slave = -1;
    ::close(l.master);
    l.master = -1;
}

void EmulatoreModem::risultato(int i, const QByteArray &testo, double ritardo)
{
    const QByteArray dati = "\r\n" + testo + "\r\n";
    if (ritardo <= 0) {
        accoda(i, dati);
        return;
    }
    QTimer::singleShot(reali(ritardo), Qt::PreciseTimer, this, [this, i, dati] { accoda(i, dati); });
}

void EmulatoreModem::accoda(int i, const QByteArray &dati)
{
    Linea &l = *m_linee[i];
    if (l.master < 0 || dati.isEmpty())
        return;
    if (!m_spezza) {
        l.coda.push_back(dati);
        if (!l.uscita.isActive())
            scriviPezzo(i);
        return;
    }
    // Cut at up to three random points; each piece is its own write, a
    // millisecond after the one before, so the reader meets them apart.
    std::vector<qsizetype> tagli;
    const int quanti = dati.size() > 1 ? int(m_caso.bounded(4)) : 0;
    for (int k = 0; k < quanti; ++k)
        tagli.push_back(1 + qsizetype(m_caso.bounded(quint32(dati.size() - 1))));
    std::sort(tagli.begin(), tagli.end());
    tagli.erase(std::unique(tagli.begin(), tagli.end()), tagli.end());
    qsizetype da = 0;
    for (const qsizetype a : tagli) {
        l.coda.push_back(dati.mid(da, a - da));
        da = a;
    }
    l.coda.push_back(dati.mid(da));
    if (!l.uscita.isActive())
        scriviPezzo(i);
}

void EmulatoreModem::scriviPezzo(int i)
{
    Linea &l = *m_linee[i];
    if (l.coda.empty())
        return;
    scriviOra(i, l.coda.front());
    l.coda.pop_front();
    if (!l.coda.empty())
        l.uscita.start(1);
}

bool EmulatoreModem::programmaPresente(int i) const
{
    const Linea &l = *m_linee[i];
    if (l.master < 0)
        return false;
    pollfd p{l.master, POLLOUT, 0};
    return ::poll(&p, 1, 0) >= 0 && !(p.revents & POLLHUP);
}

void EmulatoreModem::scriviOra(int i, const QByteArray &dati)
{
    // What is sent while no program has the port open is lost, as on a line
    // nobody listens to.
    if (!programmaPresente(i))
        return;
    if (traccia())
        stampa(i, "<-", dati);
    qsizetype fatto = 0;
    while (fatto < dati.size()) {
        const auto n = ::write(m_linee[i]->master, dati.constData() + fatto, dati.size() - fatto);
        if (n <= 0)
            return;
        fatto += n;
    }
}

} // namespace orvento::emulatore
