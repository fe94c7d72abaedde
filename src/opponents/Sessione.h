// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything that belongs to one choice on the opponent screen: the role of
// this side, both players' names, the link (none against the computer), the
// opponent's seat and the points of the game being played. Each final choice
// makes a new one; ending it drops whatever its lobby opened (a listening
// socket, a serial port, a connection), so nothing of it reaches the next game.

#include "Incontro.h"
#include "Livelli.h"
#include "game/Avversario.h"
#include "link/Rete.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace orvento {

// The seat this side sits in. The design calls the two seats of a game
// between people the host and the guest; the table role texts are "server"
// and "client".
enum class Ruolo {
    Computer, // against the computer, which sits in the host seat
    Ospitante, // the host: started a game, listens or answers the call
    Ospite, // the guest: joined, connects or dials
};

class Sessione : public QObject {
    Q_OBJECT
public:
    // `nome`: the name the local player typed. The link takes the
    // transport over (none against the computer).
    Sessione(Ruolo ruolo, QString nome, Trasporto *trasporto = nullptr);
    ~Sessione() override;

    const Ruolo ruolo;
    // Over the modem line rather than the network (a host or a guest only).
    bool viaModem = false;

    // The player in the joining seat (the human against the computer) and
    // the player in the hosting seat ("Computer" against the computer).
    QString NomeClient;
    QString NomeServer;

    // The local player's and the opponent's points in the current game.
    std::int16_t puntiGiocatore = 0;
    std::int16_t puntiAvversario = 0;

    QString nomeLocale() const { return ruolo == Ruolo::Ospitante ? NomeServer : NomeClient; }
    QString nomeAvversario() const { return ruolo == Ruolo::Ospitante ? NomeClient : NomeServer; }
    // The name the lobby received from the other side.
    void setNomeAvversario(const QString &nome);

    // The match being played when match play is on; the table counts every
    // finished game in it.
    Incontro incontro;
    bool giocoAIncontro = false; // match play is on
    // Hints the local player asked for in the game being played.
    int suggerimenti = 0;

    // The link; null against the computer or once the session has ended.
    Rete *rete() const { return m_rete; }

    // The opponent's seat, made on first use: the computer, or the remote
    // player over the link.
    Avversario &avversario();
    // Replaces the opponent's seat (a test's seat); the level chosen in the
    // Game menu no longer changes it.
    void setAvversario(std::unique_ptr<Avversario> avversario);

    // The computer's level against the computer (classic until chosen). It
    // can be chosen at any time; it takes effect at the next deal, so the
    // game on the table ends with the seat it started with. The shell starts
    // each session at the level the player chose last.
    Livello livello() const { return m_livello; }
    void setLivello(Livello livello) { m_livello = livello; }
    // The level of the computer's seat now at the table (none before it is made).
    std::optional<Livello> livelloSeduto() const { return m_livelloSeduto; }
    // A game is about to be dealt: if another level has been chosen since
    // the computer's seat was made, the next `avversario()` makes a new seat
    // of that level.
    void nuovaPartita();

    // Ends the session: the link stops at once (every wait on it ends) and is
    // freed once those waits have returned. Safe to call more than once.
    void termina();
    bool terminata() const { return m_terminata; }

signals:
    // The session has ended (`termina`): what lived as long as it stops.
    void finita();

private:
    QPointer<Rete> m_rete;
    std::unique_ptr<Avversario> m_avversario;
    Livello m_livello = Livello::Classico;
    std::optional<Livello> m_livelloSeduto; // of the computer's seat the session made
    bool m_terminata = false;
};

} // namespace orvento
