// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program remembers of its player between runs: the last name typed,
// the computer's level, the music and the volumes, the window, the pace,
// the table's extras and its looks (deck, back, cloth). One value, read once at start and handed to whoever
// needs it; written back whenever something in it changes.
//
// The file is the desktop's usual place for a program's settings (QSettings,
// "Zorvala/Briscola.conf" in the user's configuration folder). Whatever is in
// it is checked on reading: a value that is missing, of the wrong kind or out
// of range gives its default, so a file from an older version, an edited one
// or plain junk never does more than lose what it got wrong.

#include "Aspetto.h"

#include <QByteArray>
#include <QString>

class QSettings;

namespace orvento {

// How fast a game goes at the table. The design's pace is the default.
enum class Ritmo {
    Design, // the design's pauses and gather animation
    Veloce, // about twice as quick
    SenzaPause, // no pauses between moves; the cards still visibly move
};

struct Impostazioni {
    QString nome; // the last name typed, offered in each name prompt
    QString livello = QStringLiteral("classic"); // the computer's level, by its command-line name
    int musica = 1; // the Music entry, 0 "None" .. 6 "Zorvala"
    int volumeMusica = 100; // percent
    bool mutoMusica = false;
    int volumeCarta = 100; // the card sound, percent
    bool mutoCarta = false;
    QByteArray geometria; // the window's size and place (QWidget::saveGeometry)
    bool schermoIntero = false;
    Ritmo ritmo = Ritmo::Design;
    bool incontro = false; // match play: first to two won games
    bool rigaStato = true; // the status line on the table
    bool pannelloUscite = false; // the "cards played" panel
    Mazzo mazzo = Mazzo::Napoletane; // the deck the faces are drawn from
    std::optional<Mazzo> dorso; // whose back the cards show; none: the deck's own
    Tovaglia tovaglia = Tovaglia::Verde; // the table's cloth
    bool router = true; // a host lobby asks the home router to forward the game's port

    bool operator==(const Impostazioni &) const = default;

    // Reads what is there, checking every value (see above).
    static Impostazioni leggi(QSettings &file);
    void scrivi(QSettings &file) const;

    // The user's settings file; empty when the system gives no place for it
    // (no home folder, or a configuration folder that is not absolute).
    static QString percorso();
    // Reads the user's file; defaults when it is missing or is not a plain
    // file (a folder, a pipe, a device are never opened).
    static Impostazioni carica(const QString &percorso = Impostazioni::percorso());
    // Writes the user's file; false when it cannot.
    bool salva(const QString &percorso = Impostazioni::percorso()) const;
};

// The pace's names in the settings file.
QString nomeRitmo(Ritmo ritmo);

// How long the table's waits last at each pace, as a share of the design's:
// the pauses between moves, and each step of the gather animation.
double fattorePause(Ritmo ritmo);
double fattorePasso(Ritmo ritmo);

} // namespace orvento
