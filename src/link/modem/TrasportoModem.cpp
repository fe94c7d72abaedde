// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrasportoModem.h"

#include "Dialoghi.h"
#include "Modem.h"
#include "base/Orologio.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <chrono>
#include <poll.h>

namespace orvento {

using namespace modem;

namespace {
const QString kNessunModem =
    QStringLiteral("The program can't find your modem.\r\rTry to test it in control panel, please.");

QString testoProva(int n, const QString &dispositivo)
{
    if (dispositivo.isEmpty())
        return QStringLiteral("Testing serial port COM %1...").arg(n);
    return QStringLiteral("Testing serial port COM %1 (%2)...").arg(n).arg(dispositivo);
}

// Marks the transport busy reading the modem for one operation, and clears the
// mark when that operation ends, unless a newer operation has taken it over.
class Turno {
public:
    Turno(int &segno, int generazione) : m_segno(segno), m_generazione(generazione) { m_segno = generazione; }
    ~Turno()
    {
        if (m_segno == m_generazione)
            m_segno = -1;
    }
    Turno(const Turno &) = delete;
    Turno &operator=(const Turno &) = delete;

private:
    int &m_segno;
    int m_generazione;
};
} // namespace

TrasportoModem::TrasportoModem(QObject *parent) : Trasporto(parent)
{
    m_porta.setBaudRate(QSerialPort::Baud9600);
    m_porta.setParity(QSerialPort::NoParity);
    m_porta.setDataBits(QSerialPort::Data8);
    m_porta.setStopBits(QSerialPort::OneStop);
    m_porta.setFlowControl(QSerialPort::NoFlowControl);
    connect(this, &TrasportoModem::sveglia, &m_campanello, &Campanello::suona);
    connect(&m_porta, &QSerialPort::readyRead, this, &TrasportoModem::arrivati);
    connect(&m_porta, &QSerialPort::bytesWritten, this, &TrasportoModem::sveglia);
    connect(&m_porta, &QSerialPort::errorOccurred, this, &TrasportoModem::errorePorta);
    m_linee.setInterval(250);
    connect(&m_linee, &QTimer::timeout, this, &TrasportoModem::controllaLinee);
    if (auto *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &TrasportoModem::interrompi);
}

TrasportoModem::~TrasportoModem()
{
    ++m_generazione;
    chiudi();
}

QString TrasportoModem::dispositivo() const { return m_porta.isOpen() ? m_percorso : QString(); }

QString TrasportoModem::nomePorta() const
{
    return QStringLiteral("COM %1 (%2)").arg(m_numero).arg(m_percorso);
}

void TrasportoModem::Modem_OnComm(int codice)
{
    if (const auto testo = testoEvento(codice))
        EventoCom = *testo;
    mostraStato(EventoCom);
}

bool TrasportoModem::apri(const QString &dispositivo)
{
    chiudi();
    m_porta.setPortName(dispositivo);
    m_percorso = dispositivo;
    ++m_aperture;
    if (!m_porta.open(QIODevice::ReadWrite)) {
        m_porta.clearError();
        return false;
    }
    m_guasto = false;
    m_erroriDiFila = 0;
    m_porta.clear();
    return true;
}

void TrasportoModem::chiudi()
{
    m_linee.stop();
    if (m_porta.isOpen())
        m_porta.close();
    m_porta.clearError();
    m_numero = 0;
    m_inLinea = false;
    m_lineaCaduta = false;
    m_lettore = LettoreModem();
}

bool TrasportoModem::guasta() const { return !m_porta.isOpen() || m_guasto || m_lineaCaduta; }

void TrasportoModem::arrivati()
{
    Modem_OnComm(EvReceive);
    leggiPorta();
}

void TrasportoModem::leggiPorta()
{
    const QByteArray nuovi = m_porta.readAll();
    if (nuovi.isEmpty())
        return;
    m_erroriDiFila = 0;
    // The modem's text is kept only while an operation reads it; in a call
    // everything is kept, for the next receive, even while nobody reads (a
    // lobby waiting for its Play click). A modem that rings while nobody
    // waits for a call talks to no one.
    if (m_inLinea || m_sondaDi == m_generazione || m_attesaDi == m_generazione)
        m_lettore.aggiungi(nuovi);
    guardaCaduta();
    emit sveglia();
}

void TrasportoModem::guardaCaduta()
{
    if (m_lettore.troppoLungo()) {
        perdiLinea(QStringLiteral("The modem line on %1 sent more than %2 KB without an end: "
                                  "the line is taken as broken.")
                       .arg(nomePorta())
                       .arg(LettoreModem::kMassimo / 1024));
        return;
    }
    // Without a carrier-detect line, the modem's "NO CARRIER" report is the
    // only sign that the call went down.
    if (m_inLinea && m_lettore.nessunaPortante() && !m_lineaCaduta) {
        m_lineaCaduta = true;
        setPerche(QStringLiteral("The call was closed (no carrier)."));
        emit caduta();
    }
}

bool TrasportoModem::portaMorta() const
{
    // A device that went away (a USB modem unplugged, a pseudo-terminal whose
    // other side closed) reads as hung up.
    pollfd p{int(m_porta.handle()), POLLIN | POLLOUT, 0};
    return ::poll(&p, 1, 0) < 0 || (p.revents & (POLLHUP | POLLERR | POLLNVAL));
}

void TrasportoModem::errorePorta(QSerialPort::SerialPortError errore)
{
    // Reading the status lines of a port without them reports an
    // unsupported operation: that is not a broken line.
    if (errore != QSerialPort::ReadError && errore != QSerialPort::WriteError
        && errore != QSerialPort::ResourceError)
        return;
    // A read that finds nothing (the port's notice came just before its
    // input was cleared) is reported as an error too, with the port in good
    // health. The port counts as lost when its device hangs up, or when
    // errors come again and again with nothing read between them: left
    // open, such a port would raise its error on every pass of the loop.
    m_porta.clearError();
    if (!portaMorta() && ++m_erroriDiFila < 3) {
        // The port may have stopped watching for data after the error: a
        // read, once the port is out of its own handler, starts it again.
        const int apertura = m_aperture;
        QMetaObject::invokeMethod(
            this,
            [this, apertura] {
                if (apertura == m_aperture && m_porta.isOpen())
                    leggiPorta();
            },
            Qt::QueuedConnection);
        return;
    }
    // The port's own error text is often the leftover of an earlier call
    // ("Resource temporarily unavailable" for a device that is gone), so the
    // player gets plain words instead.
    perdiLinea(QStringLiteral("The connection to the modem on %1 was lost: the device is gone "
                              "or no longer works.")
                   .arg(nomePorta()));
}

void TrasportoModem::perdiLinea(const QString &motivo)
{
    if (!m_porta.isOpen() || m_guasto)
        return; // said once: the port is already on its way out
    m_guasto = true;
    if (m_sondaDi == m_generazione) {
        // A port that fails while it is tried is simply not the modem: the
        // probe closes it and goes on.
        emit sveglia();
        return;
    }
    m_portaPersa = true;
    m_lineaCaduta = true;
    setPerche(motivo);
    // A port left open on a dead device raises the same error again and
    // again. It is closed on the next pass of the event loop, not here: the
    // port may be inside its own read when it reports the error.
    const int apertura = m_aperture;
    QMetaObject::invokeMethod(
        this,
        [this, apertura] {
            if (apertura != m_aperture)
                return; // a new probe has opened a port since
            chiudi();
            emit caduta();
        },
        Qt::QueuedConnection);
    emit sveglia();
}

void TrasportoModem::scrivi(const QByteArray &dati)
{
    if (m_porta.isOpen() && m_porta.write(dati) != dati.size())
        perdiLinea(QStringLiteral("The connection to the modem on %1 was lost: it takes no more data.")
                       .arg(nomePorta()));
}

QCoro::Task<> TrasportoModem::attendi(double secondi)
{
    const int ms = secondi >= 1e8 ? -1 : Orologio::millisecondiReali(secondi);
    co_await m_campanello.attendi(ms);
}

void TrasportoModem::avviaLinee()
{
    bool ok = m_porta.isOpen();
    if (ok) {
        m_porta.clearError();
        m_pin = m_porta.pinoutSignals();
        ok = m_porta.error() == QSerialPort::NoError;
        m_porta.clearError();
    }
    if (ok)
        m_linee.start();
}

void TrasportoModem::controllaLinee()
{
    if (!m_porta.isOpen()) {
        m_linee.stop();
        return;
    }
    const auto pin = m_porta.pinoutSignals();
    if (m_porta.error() != QSerialPort::NoError) {
        m_porta.clearError();
        m_linee.stop();
        return;
    }
    const auto cambiati = pin ^ m_pin;
    m_pin = pin;
    if (cambiati & QSerialPort::ClearToSendSignal)
        Modem_OnComm(EvCTS);
    if (cambiati & QSerialPort::DataSetReadySignal)
        Modem_OnComm(EvDSR);
    if (cambiati & QSerialPort::RingIndicatorSignal)
        Modem_OnComm(EvRing);
    if (cambiati & QSerialPort::DataCarrierDetectSignal) {
        Modem_OnComm(EvCD);
        ++m_cambiCD;
        if (m_inLinea && !(pin & QSerialPort::DataCarrierDetectSignal) && !m_lineaCaduta) {
            m_lineaCaduta = true;
            setPerche(QStringLiteral("The call was closed (the carrier dropped)."));
            emit caduta();
        }
    }
    if (cambiati)
        emit sveglia();
}

QCoro::Task<> TrasportoModem::CercaModem() { co_await sonda(++m_generazione); }

QCoro::Task<> TrasportoModem::sonda(int g)
{
    ModemTrovato = false;
    m_portaPersa = false;
    const QStringList dispositivi = m_dispositivi ? *m_dispositivi : dispositiviCom();
    for (int n = 1; n <= kPorteCom && !fermata(g); ++n) {
        const QString d = dispositivoCom(dispositivi, n);
        mostraStato(testoProva(n, d));
        if (d.isEmpty() || !apri(d))
            continue;
        m_numero = n;
        const Turno prova(m_sondaDi, g);
        scrivi("ATC1\r");
        const Scadenza limite(kAttesaProva);
        for (;;) {
            mostraStato(testoProva(n, d));
            if (m_lettore.inAttesa() > 0) {
                ModemTrovato = true;
                break;
            }
            if (limite.scaduta() || fermata(g) || guasta())
                break;
            co_await attendi(limite.restante());
        }
        if (ModemTrovato)
            break;
        if (fermata(g))
            co_return; // the port may already belong to the operation that stopped this one
        chiudi();
    }
    if (ModemTrovato) {
        // The reply to "ATC1" goes on after its first byte (the echo, then
        // "OK" or "ERROR"): it is read to its end, so that none of it is
        // taken for the modem's report on the call.
        const Turno resto(m_attesaDi, g);
        const double fine = Orologio::secondi() + kFineProva;
        for (;;) {
            bool finita = false;
            while (const auto riga = m_lettore.riga())
                finita = finita || rapportoFinale(*riga);
            if (finita || fermata(g) || guasta() || Orologio::secondi() >= fine)
                break;
            co_await attendi(fine - Orologio::secondi());
        }
        if (!fermata(g))
            m_lettore = LettoreModem();
        co_return;
    }
    if (fermata(g))
        co_return;
    chiudi();
    Dialoghi::attuali().avviso(kNessunModem);
}

QCoro::Task<std::optional<Esito>> TrasportoModem::cercaPerChiamata(int g)
{
    co_await sonda(g);
    if (ModemTrovato && !fermata(g))
        co_return std::nullopt;
    if (fermata(g) || m_portaPersa)
        co_return Esito::Rotto;
    co_return Esito::NessunModem;
}

QCoro::Task<Esito> TrasportoModem::ascolta(Scadenza, Rispondere rispondere)
{
    const int g = ++m_generazione;
    setPerche(QString());
    if (const auto fine = co_await cercaPerChiamata(g))
        co_return *fine;
    const Turno attesa(m_attesaDi, g);
    scrivi("ATE0");
    avviaLinee();
    bool risposto = false; // "ATA" sent and not yet refused by the modem
    // The user said No to this call; its rings go on until the caller gives
    // up, and are not asked about again: only a ring after a quiet line is
    // a new call.
    bool rifiutata = false;
    double ultimoSquillo = 0.0;
    for (;;) {
        if (fermata(g) || guasta())
            co_return Esito::Rotto;
        // The modem's reports are judged by whole lines, however the port
        // splits them: the echo of "ATA" and "CONNECT" may arrive in one
        // read, and a report may be split over several.
        bool connesso = false;
        while (const auto riga = m_lettore.riga()) {
            const Rapporto r = rapporto(*riga);
            if (r == Rapporto::NessunaPortante || r == Rapporto::Errore)
                risposto = false;
            if (r == Rapporto::Squillo) {
                const double adesso = Orologio::secondi();
                const bool stessaChiamata = rifiutata && adesso - ultimoSquillo < kQuieteTraChiamate;
                ultimoSquillo = adesso;
                if (!risposto && !stessaChiamata) {
                    const bool si = !rispondere || rispondere();
                    if (fermata(g) || guasta())
                        co_return Esito::Rotto;
                    // The rings that came while the question was open are
                    // read next, and belong to the call just asked about.
                    ultimoSquillo = Orologio::secondi();
                    rifiutata = !si;
                    if (si) {
                        scrivi("ATA\r\n");
                        risposto = true;
                    }
                }
            }
            if (r == Rapporto::Connessione) {
                connesso = true;
                break;
            }
        }
        if (connesso)
            break;
        co_await attendi(1e9);
    }
    // The guest says nothing before the host's name: whatever is pending is
    // the modem's, in both directions. Input is dropped as read, not flushed
    // from the port: a flush under a read the port has already been told of
    // leaves that read with nothing, which the port takes for an error.
    m_porta.clear(QSerialPort::Output);
    leggiPorta();
    m_lettore.setModo(LettoreModem::Modo::Messaggi);
    m_lettore.svuota();
    m_inLinea = true;
    co_return Esito::Fatto;
}

QCoro::Task<Esito> TrasportoModem::connetti(QString numero)
{
    const int g = ++m_generazione;
    setPerche(QString());
    if (const auto fine = co_await cercaPerChiamata(g))
        co_return *fine;
    const Turno attesa(m_attesaDi, g);
    scrivi("ATDT " + numeroComponibile(numero).toLatin1() + "\r\n");
    avviaLinee();
    // Only a change that happens during this dial counts as the carrier.
    const int cambiPrima = m_cambiCD;
    for (;;) {
        if (fermata(g) || guasta())
            co_return Esito::Rotto;
        bool connesso = false;
        while (const auto riga = m_lettore.riga()) {
            const Rapporto r = rapporto(*riga);
            if (r == Rapporto::Connessione) {
                connesso = true;
                break;
            }
            // The modem gave up: the player is told why, and may call again.
            const QString perche = percheChiamataFallita(r);
            if (!perche.isEmpty()) {
                setPerche(perche);
                co_return Esito::Rotto;
            }
        }
        if (connesso) {
            // What follows the report is already the host's name.
            m_lettore.setModo(LettoreModem::Modo::Messaggi);
            break;
        }
        // A line with a carrier-detect signal may raise it before the
        // report is through: the rest of the report is the modem's text, and
        // is dropped as it comes.
        if (m_cambiCD != cambiPrima) {
            m_lettore.setModo(LettoreModem::Modo::FineRapporto);
            break;
        }
        co_await attendi(1e9);
    }
    // With echo off from here on. Written as the carrier is up, it is dropped
    // with the rest of the pending output.
    scrivi("ATE0");
    m_porta.clear(QSerialPort::Output);
    m_inLinea = true;
    co_return Esito::Fatto;
}

QCoro::Task<Risposta> TrasportoModem::invia(QString testo, Scadenza scadenza)
{
    co_return co_await inviaEAttendi(std::move(testo), scadenza, false);
}

QCoro::Task<Risposta> TrasportoModem::inviaEsatto(QString testo, Scadenza scadenza)
{
    co_return co_await inviaEAttendi(std::move(testo), scadenza, true);
}

QCoro::Task<Risposta> TrasportoModem::inviaEAttendi(QString testo, Scadenza scadenza, bool soloEco)
{
    const int g = m_generazione;
    if (!m_inLinea || guasta())
        co_return Risposta{Esito::Rotto, {}};
    // Stale input goes before the message is written, never after: the echo
    // may already be on its way once it is.
    m_lettore.svuota();
    scrivi(cornice(testo));
    for (;;) {
        // What the peer gathers before the text (the rest of an earlier
        // line) comes back in front of it; a message that is not the echo is
        // not waited for again.
        while (const auto m = m_lettore.messaggio()) {
            if (ecoArrivato(*m, testo))
                co_return Risposta{Esito::Fatto, {}};
            if (soloEco) {
                setPerche(QStringLiteral("The other side did not send back the text it was sent."));
                co_return Risposta{Esito::Rotto, {}};
            }
        }
        if (scadenza.scaduta())
            co_return Risposta{Esito::Scaduto, {}};
        if (guasta() || fermata(g))
            co_return Risposta{Esito::Rotto, {}};
        co_await attendi(scadenza.restante());
    }
}

QCoro::Task<Risposta> TrasportoModem::ricevi(Scadenza scadenza)
{
    const int g = m_generazione;
    if (!m_inLinea || guasta())
        co_return Risposta{Esito::Rotto, {}};
    QByteArray messaggio;
    for (;;) {
        if (const auto m = m_lettore.messaggio()) {
            messaggio = *m;
            break;
        }
        if (scadenza.scaduta())
            co_return Risposta{Esito::Scaduto, {}};
        if (guasta() || fermata(g))
            co_return Risposta{Esito::Rotto, {}};
        co_await attendi(scadenza.restante());
    }
    if (guasta())
        co_return Risposta{Esito::Rotto, {}};
    m_porta.clear(QSerialPort::Output);
    scrivi(messaggio + kFine + "\r\n");
    // The echo leaves the output buffer before the caller goes on. Once it
    // has, the message was received: a peer that hangs up right after its
    // echo (its program ending after its last move) costs the next
    // operation, not this one.
    for (;;) {
        if (fermata(g) || !m_porta.isOpen() || m_guasto)
            co_return Risposta{Esito::Rotto, {}};
        if (m_porta.bytesToWrite() == 0)
            break;
        co_await attendi(1e9);
    }
    co_return Risposta{Esito::Fatto, decodifica(messaggio)};
}

QString TrasportoModem::comeSulFilo(const QString &testo) const { return modem::comeSulFilo(testo); }

void TrasportoModem::interrompi()
{
    ++m_generazione;
    chiudi();
    emit sveglia();
}

} // namespace orvento
