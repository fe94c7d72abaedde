// SPDX-License-Identifier: GPL-3.0-or-later
// What the table's music costs: the CPU of one core and the peak resident
// memory while the table's song plays through the real sound path (songs through
// FluidSynth with the General MIDI soundfont, mixed and handed to SDL). The
// bench sets SDL's "disk" driver, which consumes the sound at the pace of a
// sound card and throws it away, unless another driver is asked for.
//
// It plays the song exactly as the game table does (MusicaTavolo: open
// music/briscola.mid, play, loop) for `secondi` seconds (default 20) at real
// pace, once the engine has loaded its soundfont, and prints each figure with
// its goal and the ratio to it.
// Usage: briscola-bench-music [seconds]

#include "media/Audio.h"
#include "media/MusicaTavolo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

using namespace orvento;

namespace {
double cpuSecondi()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
           + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double memoriaMB(const char *voce)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray cerca = QByteArray(voce) + ':';
    for (const QByteArray &riga : f.readAll().split('\n'))
        if (riga.startsWith(cerca))
            return riga.mid(cerca.size()).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}
void riga(const char *nome, double valore, const char *unita, double obiettivo)
{
    std::printf("%-44s %9.2f %-6s goal < %-6g ratio %.3f %s\n", nome, valore, unita, obiettivo,
                valore / obiettivo, valore < obiettivo ? "ok" : "OVER");
}
void dormi(int ms)
{
    QEventLoop attesa;
    QTimer::singleShot(ms, &attesa, &QEventLoop::quit);
    attesa.exec();
}
} // namespace

int main(int argc, char *argv[])
{
    setenv("SDL_AUDIODRIVER", "disk", 0);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QCoreApplication app(argc, argv);
    const int secondi = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    const double primaMB = memoriaMB("VmRSS");
    MusicaTavolo musica;
    musica.carica(nullptr);
    // The engine opens the device and loads the soundfont on a worker of its
    // own; a few seconds cover it on any machine this runs on.
    dormi(3000);
    if (MotoreAudio::istanza().stato() != MotoreAudio::Stato::Pronto) {
        std::fprintf(stderr, "no sound path: the audio device or the soundfont is missing\n");
        return 1;
    }
    if (!musica.MMC1()->isOpen()) {
        std::fprintf(stderr, "music/briscola.mid did not open: build the project first\n");
        return 1;
    }

    const double cpu0 = cpuSecondi();
    QElapsedTimer muro;
    muro.start();
    dormi(secondi * 1000);
    const double cpu = cpuSecondi() - cpu0;
    const double durata = double(muro.nsecsElapsed()) / 1e9;

    std::printf("table song through SDL's \"%s\" driver, %.1f s at real pace\n",
                std::getenv("SDL_AUDIODRIVER"), durata);
    riga("CPU while the table's song plays", 100.0 * cpu / durata, "% core", 5);
    riga("peak resident memory (VmHWM)", memoriaMB("VmHWM"), "MB", 100);
    std::printf("(resident before the song: %.1f MB; the music's own share: %.1f MB)\n", primaMB,
                memoriaMB("VmHWM") - primaMB);
    musica.scarica();
    return 0;
}
