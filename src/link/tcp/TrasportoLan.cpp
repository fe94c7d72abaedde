// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrasportoLan.h"

#include "CodificaLan.h"
#include "base/Numeri.h"
#include "base/Orologio.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <coroutine>
#include <utility>

namespace orvento {

TrasportoLan::TrasportoLan(QObject *parent)
    : Trasporto(parent), m_server(new QTcpServer(this)), m_porta(portaIniziale())
{
    connect(m_server, &QTcpServer::newConnection, this, &TrasportoLan::accetta);
    connect(m_server, &QTcpServer::acceptError, this, [this] {
        m_erroreAscolto = m_server->errorString();
        cambiato();
    });
}

TrasportoLan::~TrasportoLan() { chiudi(); }

quint16 TrasportoLan::portaIniziale()
{
    const QString env = qEnvironmentVariable("BRISCOLA_LAN_PORT");
    if (const auto n = numeroInTesto(env); n && *n >= 1 && *n <= 65535)
        return quint16(arrotondaPari(*n));
    return kPortaPredefinita;
}

std::optional<TrasportoLan::Destinazione> TrasportoLan::destinazione(QStringView voce, quint16 porta)
{
    const QStringView v = voce.trimmed();
    QString indirizzo;
    QStringView resto;
    if (v.startsWith(u'[')) {
        const qsizetype chiusa = v.indexOf(u']');
        if (chiusa < 0)
            return std::nullopt;
        indirizzo = v.sliced(1, chiusa - 1).toString();
        QHostAddress a;
        if (!a.setAddress(indirizzo) || a.protocol() != QAbstractSocket::IPv6Protocol)
            return std::nullopt;
        resto = v.sliced(chiusa + 1);
    } else if (v.count(u':') == 1) {
        // A name or an IPv4 address with its port: a bare IPv6 address has
        // two colons at least.
        const qsizetype due = v.indexOf(u':');
        indirizzo = v.first(due).toString();
        resto = v.sliced(due);
        if (indirizzo.isEmpty())
            return std::nullopt;
    } else {
        return Destinazione{v.toString(), porta};
    }
    if (resto.isEmpty())
        return Destinazione{indirizzo, porta};
    // Only ":" and one to five digits: no sign, no blanks, no hex.
    const QStringView cifre = resto.sliced(std::min<qsizetype>(1, resto.size()));
    if (!resto.startsWith(u':') || cifre.isEmpty() || cifre.size() > 5
        || !std::all_of(cifre.begin(), cifre.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int n = cifre.toInt();
    if (n < 1 || n > 65535)
        return std::nullopt;
    return Destinazione{indirizzo, quint16(n)};
}

void TrasportoLan::cambiato() { m_campanello.suona(); }

QCoro::Task<> TrasportoLan::attendiCambio(double secondi)
{
    // A timed wait lasts at least one millisecond, so it never turns into a
    // spin.
    const int ms = secondi < 0 ? -1 : std::max(1, Orologio::millisecondiReali(secondi));
    co_await m_campanello.attendi(ms);
}

bool TrasportoLan::collegato() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void TrasportoLan::chiudi()
{
    m_server->close();
    lasciaSocket();
}

// Drops the connection and whatever it brought that was not taken.
void TrasportoLan::lasciaSocket()
{
    m_arrivati.clear();
    m_ecoPartito = -1.0;
    if (m_socket) {
        QTcpSocket *vecchio = m_socket;
        m_socket = nullptr;
        // Its late signals must not count for the next connection.
        vecchio->disconnect(this);
        vecchio->abort();
        vecchio->deleteLater();
    }
}

void TrasportoLan::usaSocket(QTcpSocket *socket)
{
    m_socket = socket;
    // The system's small-packet delay stays on. A message sent right after an
    // echo leaves only once the peer's system has acknowledged that echo, so
    // the echo is there before the message, whatever the network does on
    // the way. Otherwise it delays nothing: each message waits for the echo
    // of the one before, and that echo is its acknowledgement.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 0);
    // The socket itself never holds more than a message and a byte: the rest
    // waits in the system until leggi() has taken what is there.
    socket->setReadBufferSize(kMassimoMessaggio + 1);
    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        if (socket != m_socket)
            return;
        Connesso = true;
        cambiato();
    });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
        if (socket == m_socket && socket->bytesToWrite() == 0)
            Inviato = true;
        cambiato();
    });
    // Read at once, also when no operation waits, so that nothing piles up
    // unseen in the socket.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        if (socket != m_socket)
            return;
        leggi();
        cambiato();
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        if (socket == m_socket) {
            mostraStato(QStringLiteral("Disconnected"));
            // The peer left (or the network dropped it): a lobby waiting
            // for "Play" is told at once, not at its next operation.
            if (Connesso)
                emit caduta();
        }
        cambiato();
    });
    connect(socket, &QTcpSocket::errorOccurred, this, &TrasportoLan::cambiato);
}

// The first peer becomes the connection and the server stops listening, so no
// second peer can come in.
void TrasportoLan::accetta()
{
    QTcpSocket *nuovo = m_server->nextPendingConnection();
    m_server->close();
    while (QTcpSocket *altro = m_server->nextPendingConnection()) {
        altro->abort();
        altro->deleteLater();
    }
    if (!nuovo)
        return;
    lasciaSocket();
    nuovo->setParent(this);
    usaSocket(nuovo);
    Connesso = true;
    cambiato();
}

QCoro::Task<Esito> TrasportoLan::ascolta(Scadenza scadenza, Rispondere)
{
    const quint64 turno = m_interruzioni;
    chiudi();
    // A connection of an earlier listen or connect does not count.
    Connesso = false;
    m_erroreAscolto.clear();
    setPerche(QString());
    if (!m_server->listen(m_indirizzo, m_porta)) {
        m_erroreAscolto = m_server->errorString();
        setPerche(QStringLiteral("port %1: %2").arg(m_porta).arg(m_erroreAscolto));
        co_return Esito::Rotto;
    }
    while (!Connesso) {
        if (turno != m_interruzioni)
            co_return Esito::Rotto;
        if (!m_erroreAscolto.isEmpty()) {
            setPerche(QStringLiteral("port %1: %2").arg(m_porta).arg(m_erroreAscolto));
            co_return Esito::Rotto;
        }
        if (scadenza.scaduta()) {
            m_server->close();
            co_return Esito::Scaduto;
        }
        co_await attendiCambio(scadenza.infinita() ? -1.0 : scadenza.restante());
    }
    co_return Esito::Fatto;
}

QCoro::Task<Esito> TrasportoLan::connetti(QString nome)
{
    const quint64 turno = m_interruzioni;
    Connesso = false;
    mostraStato(QStringLiteral("Connecting to %1 ...").arg(nome));
    for (;;) {
        chiudi();
        auto *socket = new QTcpSocket(this);
        usaSocket(socket);
        // An entry that cannot be parsed is tried as it is: it fails, and the
        // link window says why.
        const Destinazione dove = destinazione(nome, m_porta).value_or(Destinazione{nome, m_porta});
        socket->connectToHost(dove.host, dove.porta);
        // One attempt every two seconds: a refused or failed attempt waits
        // out its two seconds before the next, so an absent host is not
        // hammered.
        const double fine = double(arrotondaPari(Orologio::secondi() + 2.0));
        while (!Connesso && turno == m_interruzioni) {
            const double resto = fine - Orologio::secondi();
            if (resto <= 0)
                break;
            co_await attendiCambio(resto);
        }
        if (turno != m_interruzioni)
            co_return Esito::Rotto;
        if (Connesso) {
            mostraStato(QStringLiteral("Connected to %1").arg(nome));
            co_return Esito::Fatto;
        }
        // Nothing stops the retries, but the link window's title tells why
        // this one failed (a misspelt name, a host not started yet).
        if (m_socket && m_socket->error() != QAbstractSocket::UnknownSocketError)
            mostraStato(QStringLiteral("%1: %2. Trying again ...").arg(nome, m_socket->errorString()));
    }
}

void TrasportoLan::leggi()
{
    if (!m_socket)
        return;
    m_arrivati += m_socket->readAll();
    if (m_arrivati.size() <= kMassimoMessaggio)
        return;
    // No copy of the game sends this much unasked: the peer is broken or
    // hostile. The link ends as if it had dropped, so a lobby says so and
    // the game ends with its lost-link message at its next send or receive.
    setPerche(QStringLiteral("the other side sent more than %1 bytes at once").arg(kMassimoMessaggio));
    mostraStato(QStringLiteral("Disconnected: the other side sent too much data"));
    lasciaSocket();
    emit caduta();
    cambiato();
}

QByteArray TrasportoLan::prendi(qsizetype n)
{
    const qsizetype quanti = std::min(n, m_arrivati.size());
    QByteArray presi = m_arrivati.first(quanti);
    m_arrivati.remove(0, quanti);
    return presi;
}

QCoro::Task<Risposta> TrasportoLan::invia(QString testo, Scadenza scadenza)
{
    const quint64 turno = m_interruzioni;
    const QByteArray dati = codificaLan(testo);
    if (!collegato())
        co_return Risposta{Esito::Rotto, {}};
    if (dati.isEmpty())
        co_return Risposta{Esito::Fatto, {}};
    // Right after an echo, the pause: the peer reads that echo alone.
    for (;;) {
        const double resto = m_ecoPartito < 0 ? 0.0 : m_ecoPartito + kPausaDopoEco - Orologio::secondi();
        if (turno != m_interruzioni || !collegato())
            co_return Risposta{Esito::Rotto, {}};
        if (resto <= 0)
            break;
        co_await attendiCambio(resto);
    }
    m_ecoPartito = -1.0;
    if (m_socket->write(dati) != dati.size())
        co_return Risposta{Esito::Rotto, {}};
    QByteArray eco;
    for (;;) {
        // Only the echo's own bytes: whatever follows it is the peer's next
        // message. Bytes already received are taken even when the peer has
        // closed.
        eco += prendi(dati.size() - eco.size());
        if (eco.size() == dati.size())
            co_return Risposta{Esito::Fatto, decodificaLan(eco)};
        if (turno != m_interruzioni || !collegato())
            co_return Risposta{Esito::Rotto, {}};
        // Only the lobby gives the echo a time-out: a peer that never sends
        // it back is no copy of the game. The link is not usable after it.
        if (scadenza.scaduta())
            co_return Risposta{Esito::Scaduto, {}};
        co_await attendiCambio(scadenza.infinita() ? -1.0 : scadenza.restante());
    }
}

QCoro::Task<Risposta> TrasportoLan::ricevi(Scadenza scadenza)
{
    const quint64 turno = m_interruzioni;
    QByteArray dati;
    for (;;) {
        dati = std::exchange(m_arrivati, QByteArray());
        if (!dati.isEmpty())
            break;
        if (turno != m_interruzioni || !collegato())
            co_return Risposta{Esito::Rotto, {}};
        if (scadenza.scaduta())
            co_return Risposta{Esito::Scaduto, {}};
        co_await attendiCambio(scadenza.infinita() ? -1.0 : scadenza.restante());
    }
    // The echo: the very bytes received, so the sender gets back exactly what
    // it sent whatever their characters.
    if (!collegato() || m_socket->write(dati) != dati.size())
        co_return Risposta{Esito::Rotto, {}};
    Inviato = false;
    while (m_socket && m_socket->bytesToWrite() > 0) {
        if (turno != m_interruzioni || !collegato())
            co_return Risposta{Esito::Rotto, {}};
        co_await attendiCambio(-1.0);
    }
    if (!m_socket)
        co_return Risposta{Esito::Rotto, {}};
    Inviato = true;
    m_ecoPartito = Orologio::secondi();
    co_return Risposta{Esito::Fatto, decodificaLan(dati)};
}

QString TrasportoLan::comeSulFilo(const QString &testo) const { return orvento::comeSulFilo(testo); }

void TrasportoLan::mostraStato(const QString &testo) { emit stato(testo); }

void TrasportoLan::interrompi()
{
    if (m_socket || m_server->isListening())
        mostraStato(QStringLiteral("Disconnected"));
    ++m_interruzioni;
    chiudi();
    cambiato();
}

} // namespace orvento
