// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lobby handshake, written once for the four lobbies: the host waits for
// the guest (listens, or answers the call), the two exchange their names, and
// the host's "Play" opens both tables. Over the network the guest's name goes
// first; over the modem line the host's, and the guest sends its own after a
// pause of five seconds.
//
// The screens only present: they start a step, show what the signals tell
// them, ask the ring question when the line rings, and act on how the step
// ended. Nothing here knows a widget or a concrete transport.

#include "link/Risultati.h"

#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>
#include <functional>
#include <memory>
#include <optional>

namespace orvento {

class Sessione;

// How a handshake step ended.
enum class FineStretta {
    Pronti, // host: names exchanged, Play may be offered; guest: "Play" arrived
    Perso, // the other side left, or did not send back the name it was sent
    AltroTesto, // guest: the host's last message was not "Play"
    Fermato, // the link was stopped (Disconnect, the lobby closed, a new session)
    NonRiuscito, // the port could not be opened, or the call failed (`Rete::perche`)
    NessunModem, // no modem answered the probe (the player has been told)
    LineaPersa, // the modem's port failed: nothing left to wait on
};

class Stretta : public QObject {
    Q_OBJECT
public:
    // The handshake of the session's side, over the session's link.
    explicit Stretta(std::shared_ptr<Sessione> sessione, QObject *parent = nullptr);

    // Seconds a guest has to send back the host's name: a copy of the game
    // echoes at once, and one that keeps it back would keep the port, or
    // the call, from every other guest.
    static constexpr int kAttesaEco = 30;
    // The guest's pause before its name over the modem line, in seconds.
    static constexpr double kPausaModem = 5.0;

    // Host: waits for a guest and exchanges the names. Pronti, Perso (wait
    // again with a new call of this), Fermato, NonRiuscito, NessunModem,
    // LineaPersa.
    QCoro::Task<FineStretta> accogli();
    // Host: sends "Play" (whether it arrived or not, the tables start: a
    // guest lost now shows up at the first deck card). False when the
    // session ended meanwhile.
    QCoro::Task<bool> daiIlVia();

    // Guest: reaches the host at this address (a computer, or a phone
    // number), exchanges the names and waits for "Play". Pronti, Perso,
    // AltroTesto, Fermato, NonRiuscito, NessunModem, LineaPersa.
    QCoro::Task<FineStretta> raggiungi(QString indirizzo);

    // Asked when the line rings (the host over the modem): true to answer.
    // Unset, every call is answered.
    std::function<bool()> rispondere;

signals:
    // The line is up; the names come next.
    void collegato();
    // The other player's name arrived (and is in the session).
    void nomeRicevuto(const QString &nome);
    // Guest: the names are through (or the host's was skipped); Play is next.
    void attesaPlay();

private:
    // How a failed wait for the line ended.
    FineStretta fineLinea(Esito esito) const;
    // The failure of a send or receive after the line was up.
    FineStretta persa() const;
    // The steps both sides share, in the order each line wants them. Each
    // gives nothing when it went through, else how the handshake ends.
    // The other side's name, into the session.
    QCoro::Task<std::optional<FineStretta>> riceviNome();
    // The host's name, which must come back exactly and in time.
    QCoro::Task<std::optional<FineStretta>> inviaNomeOspitante();
    // Guest: waits for "Play". Over the modem anything else is another
    // text unless the line is gone (`soloSeLineaPersa`).
    QCoro::Task<FineStretta> attendiPlay(bool soloSeLineaPersa);

    std::shared_ptr<Sessione> m_sessione;
};

} // namespace orvento
