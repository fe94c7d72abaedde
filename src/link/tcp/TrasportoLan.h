// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The TCP transport of the link: the host listens, the guest connects, and the
// one connection then carries the lock-step messages, each echoed back by the
// receiver. Every wait resumes on a socket signal, a timer or an interruption;
// nothing polls.
//
// TCP has no message boundaries and the wire carries none, so a received
// message is everything that has arrived when the receiver reads. That is
// enough for the lock-step exchange: a side sends its next message only once
// the previous one has been echoed. The one place where two texts can arrive
// together is an echo followed at once by the peer's next message; a send
// therefore takes exactly as many bytes as it sent as its echo and leaves the
// rest for the next receive.
//
// A peer that reads the wire the same way, everything in one read, must never
// find our echo and our next message in that read. So the small-packet delay
// of the system stays on (a message is held until the peer's system has
// acknowledged the echo), and a send that follows a receive also waits until
// kPausaDopoEco has passed since the echo left: a peer that reads up to
// 100 ms after the echo arrived still reads it alone.
//
// Whatever the peer sends, memory stays bounded: the socket is read as soon
// as data arrives, into a buffer that holds what no operation has taken yet,
// and more than kMassimoMessaggio there breaks the link.

#include "base/Campanello.h"
#include "link/Rete.h"

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringView>
#include <QCoro/QCoroTask>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace orvento {

class TrasportoLan : public Trasporto {
    Q_OBJECT
public:
    static constexpr quint16 kPortaPredefinita = 1001;
    // The longest message the game sends is a name, at most 32767 characters
    // (one byte each on the wire) where it is typed: an echo followed by the
    // next message fits. More bytes waiting than this come from no copy of
    // the game, and the link counts as broken.
    static constexpr qsizetype kMassimoMessaggio = 64 * 1024;
    // Paced seconds between an echo leaving and the next message this side
    // sends (more than the 100 ms a peer may take to read the echo).
    static constexpr double kPausaDopoEco = 0.2;

    explicit TrasportoLan(QObject *parent = nullptr);
    ~TrasportoLan() override;

    // Where a computer-list entry connects to.
    struct Destinazione {
        QString host;
        quint16 porta = 0;
        bool operator==(const Destinazione &) const = default;
    };
    // The entry as it is (a name, an IPv4 address or a bare IPv6 address),
    // or an IPv6 address in brackets as written in URLs ("[::1]",
    // "[fe80::1%eth0]"), optionally with its own port after it
    // ("[::1]:1002", and for a name or an IPv4 address "pc:1002",
    // "192.168.1.20:1002"); `porta` otherwise. The brackets are not part of the
    // address: handed to the system as they are, they name no host and the
    // guest would try for ever. Nothing when the brackets hold no IPv6
    // address, or the port is not a number in 1..65535.
    static std::optional<Destinazione> destinazione(QStringView voce, quint16 porta);

    // Port of both sides: BRISCOLA_LAN_PORT when set to 1..65535, else 1001.
    static quint16 portaIniziale();
    quint16 porta() const { return m_porta; }
    void setPorta(quint16 porta) { m_porta = porta; }
    // Where the host listens: every interface (the default) or, in tests,
    // the loopback only.
    void setIndirizzoAscolto(const QHostAddress &indirizzo) { m_indirizzo = indirizzo; }

    // A connection has been made by the current listen or connect.
    bool Connesso = false;
    // The last echo has left this side.
    bool Inviato = false;

    // Host: listens and waits for one peer. Fatto, Scaduto, or Rotto when
    // the port cannot be opened (`perche` tells why) or the wait was
    // interrupted.
    // Nobody knocks on a network: `rispondere` is never asked.
    QCoro::Task<Esito> ascolta(Scadenza scadenza, Rispondere rispondere) override;
    // Guest: connects to a computer name or address, one attempt every two
    // seconds until the host accepts. Fatto, or Rotto when interrupted.
    QCoro::Task<Esito> connetti(QString nome) override;
    // Sends a text and waits for its echo, without limit unless a time-out
    // is given (the lobby's, for the host's name): Fatto with the echo,
    // Scaduto or Rotto. An empty text sends nothing.
    // Right after a receive it first lets kPausaDopoEco pass.
    QCoro::Task<Risposta> invia(QString testo, Scadenza scadenza) override;
    // Waits for a message and echoes it: Fatto with the message (everything
    // received and not yet taken), Scaduto or Rotto.
    QCoro::Task<Risposta> ricevi(Scadenza scadenza) override;
    // Drops the connection or the listen; every wait in progress ends Rotto,
    // and so does every later send or receive until a new connection.
    void interrompi() override;
    QString comeSulFilo(const QString &testo) const override;

private:
    // Something a wait may be waiting for happened (data, a connection, a
    // write, an error, an interruption): every waiting coroutine resumes, on
    // the next pass of the event loop, and tests its condition again.
    void cambiato();

    // Resumes on the next change, or after `secondi` paced seconds (< 0: no
    // limit).
    QCoro::Task<> attendiCambio(double secondi);
    bool collegato() const;
    void mostraStato(const QString &testo);
    void chiudi();
    void lasciaSocket();
    void usaSocket(QTcpSocket *socket);
    void accetta();
    // Moves what the socket holds into m_arrivati; breaks the link when more
    // is waiting than any message holds.
    void leggi();
    // Takes up to n bytes from the front of m_arrivati.
    QByteArray prendi(qsizetype n);

    QTcpServer *m_server;
    QPointer<QTcpSocket> m_socket;
    quint16 m_porta;
    QHostAddress m_indirizzo{QHostAddress::Any};
    QString m_erroreAscolto; // why the listen failed, as the socket layer says it
    // Received on this connection and not yet taken by a send or a receive.
    QByteArray m_arrivati;
    // Paced time the last echo left this side; negative once a send has
    // followed it.
    double m_ecoPartito = -1.0;
    // Counts interruptions: a wait that sees it change has been interrupted.
    quint64 m_interruzioni = 0;
    Campanello m_campanello; // every change rings it; each wait resumes exactly once
};

} // namespace orvento
