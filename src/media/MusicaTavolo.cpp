// SPDX-License-Identifier: GPL-3.0-or-later
#include "MusicaTavolo.h"

#include "Percorsi.h"

namespace orvento {

// Done drives the looping in MMC1_Done, and StopCompleted rewinds the song, so both are wired
// before any song is opened.
MusicaTavolo::MusicaTavolo(QObject *parent) : QObject(parent)
{
    connect(&mmc1, &MMControl::Done, this, &MusicaTavolo::MMC1_Done);
    connect(&mmc1, &MMControl::StopCompleted, this, &MusicaTavolo::MMC1_StopCompleted);
}

// Closing both controls here means a table destroyed without its unload still releases them.
MusicaTavolo::~MusicaTavolo() { scarica(); }

QStringList MusicaTavolo::titoliCanzoni()
{
    return {QStringLiteral("None"),   QStringLiteral("Briscola"), QStringLiteral("Chill1"),
            QStringLiteral("Cool1"),  QStringLiteral("Amb_iant"), QStringLiteral("Gd_vibes"),
            QStringLiteral("Zorvala")};
}

void MusicaTavolo::carica(const std::function<void()> &chiudi)
{
    // The caller's routine runs first, so the title song is stopped before the table's song
    // starts.
    if (chiudi)
        chiudi();
    mmc1.setFileName(cartellaProgramma() + QStringLiteral("/music/briscola.mid"));
    mmc1.setNotify(true);
    mmc1.setCommand(QStringLiteral("Open"));
    // Marks "Briscola" before the open, so the check mark does not depend on the file being there.
    spunta(1);
    mmcw.setFileName(cartellaProgramma() + QStringLiteral("/carta.wav"));
    mmcw.setNotify(true);
    mmcw.setCommand(QStringLiteral("Open"));
    mmc1.setCommand(QStringLiteral("Play"));
}

void MusicaTavolo::canzoni_Click(int index)
{
    const QStringList titoli = titoliCanzoni();
    if (index < 0 || index >= titoli.size())
        return;
    const QString cartella = cartellaProgramma();
    // Keeps the joined path to a single slash: a folder of "/" gives "/music/Chill1.MID", and
    // "/opt/b" gives "/opt/b/music/Chill1.MID".
    const QString separatore = cartella.endsWith(u'/') ? QString() : QStringLiteral("/");
    // Closing first lets entry 0 end in silence and lets the playing entry reopen from its start.
    mmc1.setCommand(QStringLiteral("close"));
    if (index == 0) {
        spunta(0);
        return;
    }
    mmc1.setFileName(cartella + separatore + QStringLiteral("music/") + titoli[index]
                     + QStringLiteral(".MID"));
    // The check mark moves before the open, so it moves even when the file is missing.
    spunta(index);
    mmc1.setCommand(QStringLiteral("open"));
    mmc1.setFrom(0);
    mmc1.setCommand(QStringLiteral("play"));
}

void MusicaTavolo::suonaCarta()
{
    mmcw.setCommand(QStringLiteral("play"));
    mmcw.setFrom(0);
}

void MusicaTavolo::scarica()
{
    mmc1.setCommand(QStringLiteral("close"));
    mmcw.setCommand(QStringLiteral("close"));
}

void MusicaTavolo::MMC1_Done(int)
{
    // Only a song that played to its end starts again. An empty or failed
    // control also has position == length (both 0) and must not loop on itself.
    if (mmc1.isOpen() && mmc1.length() > 0 && mmc1.position() == mmc1.length()) {
        // Rewinds first, so Play starts the song over from 0.
        mmc1.setFrom(0);
        mmc1.setCommand(QStringLiteral("Play"));
    }
}

void MusicaTavolo::MMC1_StopCompleted(int) { mmc1.setFrom(0); }

void MusicaTavolo::spunta(int index)
{
    // A repeated click still restarts the song, but voceCambiata is emitted only when the checked
    // index really changes.
    if (spuntata == index)
        return;
    spuntata = index;
    emit voceCambiata(index);
}

} // namespace orvento
