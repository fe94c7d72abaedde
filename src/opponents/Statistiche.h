// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's own figures over every game they finish, kept from one run of
// the program to the next: per kind of opponent (the two computer levels, a
// person on the local network, a person by modem) and over all of them.
//
// What is kept is what the statistics window shows: the running counts of
// each kind, the overall winning runs (which follow the order the games were
// played in across kinds, so they cannot be worked out from the kinds' own),
// and the last games of each kind for the chart of point margins. The file is
// JSON in the user's data folder (docs/STATISTICS.md); it stays small however
// long the player plays, since only the last kRecenti games of a kind are
// kept one by one.
//
// A file is somebody else's bytes: reading never blocks (a FIFO or a device
// in its place is refused before it is opened), never reads past a cap, and
// takes from a file of another version, or with values of the wrong type,
// what it can, leaving the rest at zero.

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace orvento {

enum class TipoAvversario { Classico, Forte, Maestro, Lan, Modem };
inline constexpr std::array kTipiAvversario{TipoAvversario::Classico, TipoAvversario::Forte,
                                            TipoAvversario::Maestro, TipoAvversario::Lan,
                                            TipoAvversario::Modem};

// The kind's key in the file: "classic", "strong", "master", "lan",
// "modem".
QString chiaveTipo(TipoAvversario tipo);
std::optional<TipoAvversario> tipoDaChiave(QStringView chiave);

// One finished game, as the local player saw it.
struct EsitoPartita {
    TipoAvversario tipo = TipoAvversario::Classico;
    int puntiPropri = 0;
    int puntiAltrui = 0;
    int suggerimenti = 0; // hints the player asked for in that game
    QDateTime quando; // when it ended
};

struct Riepilogo {
    int partite = 0, vittorie = 0, pareggi = 0, sconfitte = 0;
    double mediaPunti = 0; // average own points per game
    int migliorPartita = 0; // most own points in one game
    int serieAttuale = 0, serieMigliore = 0; // consecutive wins (a draw or a loss ends a run)
    int incontri = 0, incontriVinti = 0; // matches (first to two won games)
    int suggerimenti = 0;
};

class Statistiche {
public:
    // The file's layout; a file of another version is read for what it shares.
    static constexpr int kVersione = 1;
    // Games kept one by one per kind, for the chart (the counts keep all).
    static constexpr int kRecenti = 50;
    // The most of a file that is read: a file this program writes stays far
    // below it (four kinds' counts and at most 200 short games).
    static constexpr qint64 kMassimoFile = 1 << 20;

    // "statistics.json" in the user's data folder; empty when the system
    // gives the user none (HOME unset, a relative XDG_DATA_HOME), and then
    // nothing is to be written.
    static QString percorsoPredefinito();

    // The figures in the file. A missing, unreadable, oversized or malformed
    // file, or one that is not a regular file (a folder, a FIFO, a device),
    // gives empty statistics; the call never blocks.
    static Statistiche carica(const QString &percorso);
    // Writes the file whole through a temporary file and a rename, so a
    // failure leaves the previous file as it was; creates the folder. False
    // on failure, and for an empty or relative path.
    bool salva(const QString &percorso) const;

    // A game that ended 120 points in all, each side 0..120; anything else is
    // not a finished game and is left out (valido() tells beforehand). A game
    // is won with more than 60 points, drawn at 60 each.
    void registraPartita(const EsitoPartita &esito);
    static bool valido(const EsitoPartita &esito);
    // A match (first to two won games) that ended, won or lost.
    void registraIncontro(TipoAvversario tipo, bool vinto);

    // The figures of one kind, or of every kind together (nullopt).
    Riepilogo riepilogo(std::optional<TipoAvversario> tipo = std::nullopt) const;
    // Own minus the opponent's points of the last `quante` games of that kind
    // (or of all kinds), oldest first; at most kRecenti per kind are kept.
    QList<int> ultimiMargini(std::optional<TipoAvversario> tipo = std::nullopt, int quante = 50) const;
    // The games kept one by one, oldest first.
    const QList<EsitoPartita> &recenti() const { return m_recenti; }

    bool vuota() const;
    void azzera();

private:
    // The running counts of one kind. The games are the sum of the three
    // outcomes, so the counts cannot disagree with them.
    struct Conteggi {
        int vittorie = 0, pareggi = 0, sconfitte = 0;
        qint64 punti = 0; // own points over every game
        int migliorPartita = 0;
        int serieAttuale = 0, serieMigliore = 0;
        int incontri = 0, incontriVinti = 0;
        int suggerimenti = 0;
        int partite() const { return vittorie + pareggi + sconfitte; }
    };
    struct Serie {
        int attuale = 0, migliore = 0;
    };

    static Statistiche leggi(const QByteArray &dati);
    // One more game in a run of wins: a win lengthens it, anything else ends it.
    static void avanza(int &attuale, int &migliore, bool vinta);
    void tagliaRecenti();

    std::array<Conteggi, kTipiAvversario.size()> m_tipi{};
    Serie m_tutte; // the runs over every kind, in the order of play
    QList<EsitoPartita> m_recenti; // in the order of play, at most kRecenti per kind
};

} // namespace orvento
