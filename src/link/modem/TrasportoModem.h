// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modem line: finds a Hayes modem on COM1..COM15, answers a call (host)
// or dials one (guest), then carries the lock-step messages framed as
// text "~" CR LF. Every serial event becomes an Italian status text in
// `EventoCom` and in the link window's status line.
//
// Waiting is event-driven: a wait resumes on the port's data, a line-state
// change, the stop of the link, or its time-out. The modem status lines are
// read on a timer only while a call is being made or is up, and only on ports
// that have them (a pseudo-terminal has none).
//
// What arrives is read by `modem::LettoreModem`, so reports and messages read
// the same however the port splits them. A port that fails (a USB modem
// unplugged, a pseudo-terminal whose other side closed) is closed at once and
// counts as a lost line: `caduta`, and every wait ends Rotto.

#include "LettoreModem.h"
#include "base/Campanello.h"
#include "link/Rete.h"

#include <QByteArray>
#include <QSerialPort>
#include <QTimer>
#include <optional>

namespace orvento {

class TrasportoModem : public Trasporto {
    Q_OBJECT
public:
    explicit TrasportoModem(QObject *parent = nullptr);
    ~TrasportoModem() override;

    // A modem answered the last probe.
    bool ModemTrovato = false;
    // The status text of the last serial event (empty at start).
    QString EventoCom;

    // Probes COM1..COM15 with "ATC1"; the first port that sends anything
    // back stays open as the modem's. Tells the user once when none does.
    QCoro::Task<> CercaModem();

    // Host: waits for "RING", asks `rispondere` (once per call, see
    // `kQuieteTraChiamate`), answers with "ATA": Fatto on the
    // modem's connect report, Rotto when the link is stopped first or the
    // port fails (`perche` says how), NessunModem when no modem was found
    // (the user has been told).
    QCoro::Task<Esito> ascolta(Scadenza scadenza, Rispondere rispondere) override;
    // Guest: dials the number (dialling characters only): Fatto on a
    // carrier-detect change or the modem's connect report; Rotto when the
    // modem reports a failed call (busy, no answer, no dial tone, no
    // carrier, error: `perche` says which in plain words), and as for
    // `ascolta`; NessunModem as for `ascolta`.
    QCoro::Task<Esito> connetti(QString numero) override;
    // Sends a message and waits for its echo: Fatto (with an empty text),
    // Scaduto or Rotto.
    QCoro::Task<Risposta> invia(QString testo, Scadenza scadenza) override;
    // As `invia`, but the first message back must be the echo: any other
    // ends the send Rotto. For the host's name, the first thing a caller
    // gets: a caller that sends back something else is not a working copy
    // of the game, and its call is not worth keeping.
    QCoro::Task<Risposta> inviaEsatto(QString testo, Scadenza scadenza) override;
    // Receives a message up to its "~" and echoes it: Fatto with the
    // message, Scaduto or Rotto.
    QCoro::Task<Risposta> ricevi(Scadenza scadenza) override;
    // Closes the port and ends every wait of the line (the link window's
    // Disconnect, a new session, the program's end).
    void interrompi() override;
    QString comeSulFilo(const QString &testo) const override;

    // A serial event by its classic code: `EventoCom` and the status line
    // take its text; an unknown code changes nothing.
    void Modem_OnComm(int codice);

    // The COM number and device of the open port (0 and empty when closed).
    int portaCom() const { return m_numero; }
    QString dispositivo() const;
    bool aperta() const { return m_porta.isOpen(); }
    // The port failed or the line broke (see `perche`) and was closed; a
    // lobby has nothing left to wait on. Cleared by the next probe.
    bool portaPersa() const { return m_portaPersa; }
    bool perduta() const override { return m_portaPersa; }

    // Replaces this machine's COM list (see `modem::dispositiviCom`) for
    // this line only: two lines in one process, as in the tests.
    void setDispositivi(QStringList dispositivi) { m_dispositivi = std::move(dispositivi); }

    // How long the probe waits for an answer on each port (2 seconds).
    static constexpr int kAttesaProva = 2;
    // How long the probe then waits for the end of the modem's reply, so that
    // none of it is taken for a report about the call.
    static constexpr double kFineProva = 1.0;
    // A call rings every few seconds (about six on most exchanges): after
    // the user refused a call, a ring counts as a new call, and is asked
    // about, only once the line has been quiet this long.
    static constexpr double kQuieteTraChiamate = 10.0;

signals:
    // Something a wait may be waiting for happened.
    void sveglia();

private:
    bool apri(const QString &dispositivo);
    void chiudi();
    void arrivati();
    void leggiPorta();
    void errorePorta(QSerialPort::SerialPortError errore);
    bool portaMorta() const;
    void perdiLinea(const QString &motivo);
    void guardaCaduta();
    void scrivi(const QByteArray &dati);
    bool guasta() const;
    QCoro::Task<> attendi(double secondi);
    QCoro::Task<Risposta> inviaEAttendi(QString testo, Scadenza scadenza, bool soloEco);
    QCoro::Task<> sonda(int generazione);
    // The probe before a call: nothing when a modem answered, otherwise the
    // result the call returns at once (Rotto when stopped, NessunModem for no modem).
    QCoro::Task<std::optional<Esito>> cercaPerChiamata(int generazione);
    bool fermata(int generazione) const { return generazione != m_generazione; }
    void avviaLinee();
    void controllaLinee();
    void mostraStato(const QString &testo) { emit stato(testo); }
    QString nomePorta() const;

    std::optional<QStringList> m_dispositivi;
    QSerialPort m_porta;
    QString m_percorso; // the device the port was opened on
    int m_numero = 0;
    // Bumped by every stop and every new call: a wait that finds it changed
    // belongs to an operation that was stopped, and ends.
    int m_generazione = 0;
    bool m_guasto = false; // a read or write failed since the port opened
    bool m_portaPersa = false; // ... and the port was closed for it
    int m_erroriDiFila = 0; // port errors with nothing read between them
    int m_aperture = 0; // ports opened so far, to tell a later one apart
    // The operation (by generation) of the probe trying ports, and of the
    // answer or dial reading the modem's reports; -1 for none.
    int m_sondaDi = -1;
    int m_attesaDi = -1;
    bool m_inLinea = false; // a call is up
    bool m_lineaCaduta = false; // the call went down (or the port was lost)
    int m_cambiCD = 0; // carrier-detect changes seen, to judge a dial
    modem::LettoreModem m_lettore;
    QTimer m_linee;
    QSerialPort::PinoutSignals m_pin;
    Campanello m_campanello; // every `sveglia` rings it; the waits sleep on it
};

} // namespace orvento
