// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hayes modems and a telephone exchange, on pseudo-terminals: each line is a
// pseudo-terminal whose device a program opens as its serial port, with a
// phone number of its own. In command mode a line answers AT commands the way
// a Hayes modem does: the echo of what it receives at once, then the result
// ("OK", "ERROR") a moment later, each as its own write. When one line dials
// another's number, the dial takes a second, then the other line reports
// "RING" every few seconds; once it answers ("ATA") both modems train for a
// second and a half and report "CONNECT 9600", and the two data streams are
// joined until one side escapes with "+++" and hangs up, a program closes its
// port, or the exchange drops the call. A call nobody answers ends after 30
// seconds with "NO ANSWER" for the caller; a line that is already on a call
// (or ringing, or dialling) is "BUSY"; a number nobody has gives "NO CARRIER".
//
// A program closing its port drops the modem's DTR: the modem hangs up (the
// other side of its call reads "NO CARRIER") and resets. The emulator learns
// of it by watching the device for opens and closes (inotify), so it keeps no
// descriptor of the program's side open itself.
//
// Commands understood after "AT" (several may follow one another): A, D
// (with T or P and the number; only its digits are compared), E0/E1, H, O,
// Z, I, S<n>=<v>, S<n>?, and C, V, Q, X, L, M, B, &<letter> with their
// digits, accepted and ignored. "AT" anywhere in the line starts the
// commands, so "ATE0ATA" turns echo off and answers. While a line dials, rings
// the other or trains, any character but CR, LF or NUL from its program
// abandons the call, as on a real modem.
//
// Every delay runs on the emulator's own clock, which tests speed up
// (`setVelocita`); `setSpezzaScritture` cuts every write into pieces at
// random points, written one at a time, as a serial line may deliver them.

#include <QByteArray>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QTimer>
#include <deque>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace orvento::emulatore {

class EmulatoreModem : public QObject {
    Q_OBJECT
public:
    // The modem's delays, in seconds of the emulator's clock.
    static constexpr double kRisultato = 0.05; // a command's result, after its echo
    static constexpr double kComposizione = 1.0; // from the dial to the other line's first ring
    static constexpr double kAddestramento = 1.5; // training, from the answer to "CONNECT"
    static constexpr double kNessunaRisposta = 30; // an unanswered call ends with "NO ANSWER"
    static constexpr double kGuardia = 1.0; // the silence before "+++"

    explicit EmulatoreModem(QObject *parent = nullptr);
    ~EmulatoreModem() override;

    // A new line with the given number; its index, or -1 if no
    // pseudo-terminal could be made.
    int aggiungiLinea(const QString &numero);
    int linee() const { return int(m_linee.size()); }
    // The device path a program opens for line i (e.g. /dev/pts/5).
    QString percorso(int i) const;
    QString numero(int i) const;
    bool inLinea(int i) const;

    // The exchange drops the call of line i: both ends read "NO CARRIER".
    void riaggancia(int i);
    // The modem of line i goes away (a USB modem unplugged): its device
    // closes under the program that has it open, and its call drops.
    void scollega(int i);

    // Milliseconds (of the emulator's clock) between two "RING" reports of a
    // called line (default 3000).
    void setIntervalloSquillo(int ms);
    // How many of the emulator's seconds pass per real second (default 1).
    void setVelocita(double fattore);
    // Cuts every write into pieces at random points, from this seed.
    void setSpezzaScritture(bool si, quint32 seme = 1);

signals:
    // Line i has joined line j (after an answer).
    void connesse(int i, int j);
    // Line i's call ended.
    void chiusa(int i);
    // Line i's program sent these bytes over its call.
    void passati(int i, const QByteArray &dati);

private:
    enum class Stato { Comando, Compone, Chiama, Squilla, Addestra, Dati, DatiSospesi };
    struct Linea {
        int master = -1;
        int slave = -1; // held only when opens and closes cannot be watched
        int osservazione = -1; // the inotify watch on the device
        int aperture = 0; // the program's open descriptors of the device
        QString percorso;
        QString numero;
        QByteArray comando;
        QByteArray cercato; // the digits being dialled
        bool eco = true;
        Stato stato = Stato::Comando;
        int altra = -1;
        double ultimoDato = 0; // emulator seconds
        std::unique_ptr<QSocketNotifier> lettore;
        QTimer squillo; // the repeated "RING"
        QTimer passo; // the end of the dial, of the ringing, of the training
        QTimer uscita; // the next piece of a cut write
        std::deque<QByteArray> coda;
    };

    double adesso() const;
    int reali(double secondi) const;
    void avviaPasso(int i, double secondi);

    void avvisi();
    void leggi(int i);
    void leggiResto(int i);
    void ricevuti(int i, const QByteArray &dati);
    void eseguiRiga(int i, const QByteArray &riga);
    void componi(int i, const QByteArray &numero);
    void passo(int i);
    void composto(int i);
    void rispondi(int i);
    void abbandona(int i);
    void chiudiChiamata(int i, bool avvisaQuesta);
    void programmaChiuso(int i);
    void risultato(int i, const QByteArray &testo, double ritardo = kRisultato);
    void accoda(int i, const QByteArray &dati);
    void scriviPezzo(int i);
    void scriviOra(int i, const QByteArray &dati);
    bool programmaPresente(int i) const;

    std::vector<std::unique_ptr<Linea>> m_linee;
    int m_intervallo = 3000;
    double m_velocita = 1.0;
    double m_baseReale = 0.0;
    double m_baseEmulata = 0.0;
    bool m_spezza = false;
    QRandomGenerator m_caso;
    int m_inotify = -1;
    std::unique_ptr<QSocketNotifier> m_avvisi;
};

} // namespace orvento::emulatore
