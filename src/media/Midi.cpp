// SPDX-License-Identifier: GPL-3.0-or-later
#include "Midi.h"

#include <algorithm>
#include <map>

namespace orvento {

namespace {

// A cursor over the file's bytes that refuses to run past the end.
class Lettore {
public:
    // Bounded by `limite`, the chunk's end rather than the array's end, so a track's events can
    // never read into the next chunk.
    Lettore(const QByteArray &dati, qsizetype inizio, qsizetype limite) : d(dati), pos(inizio), fine(limite)
    {}
    bool finito() const { return pos >= fine; }
    bool byte(std::uint8_t &b)
    {
        if (pos >= fine)
            return false;
        b = static_cast<std::uint8_t>(d[pos++]);
        return true;
    }
    bool salta(std::uint32_t n)
    {
        // Compared in 64 bits. An `n` past the end fails and leaves the position unchanged.
        if (n > static_cast<std::uint64_t>(fine - pos))
            return false;
        pos += n;
        return true;
    }
    // Variable-length quantity: at most four bytes.
    bool vlq(std::uint32_t &v)
    {
        // Each byte adds 7 bits and a set high bit means more follow: 0x81 0x00 gives 128. A
        // fourth byte with its high bit set fails, capping values at 28 bits.
        v = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b;
            if (!byte(b))
                return false;
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }
    qsizetype posizione() const { return pos; }

private:
    const QByteArray &d;
    qsizetype pos;
    qsizetype fine;
};

// No bounds check here. Callers guarantee four bytes: the header is at least 14 bytes, and the
// chunk loop requires pos + 8 <= size.
std::uint32_t be32(const QByteArray &d, qsizetype i)
{
    return (std::uint32_t(std::uint8_t(d[i])) << 24) | (std::uint32_t(std::uint8_t(d[i + 1])) << 16)
           | (std::uint32_t(std::uint8_t(d[i + 2])) << 8) | std::uint32_t(std::uint8_t(d[i + 3]));
}
std::uint16_t be16(const QByteArray &d, qsizetype i)
{
    return std::uint16_t((std::uint8_t(d[i]) << 8) | std::uint8_t(d[i + 1]));
}

// An event before merging. `tick` is absolute within its track, and `ordine` is the global
// insertion index that orders events sharing a tick.
struct Grezzo {
    std::uint64_t tick;
    int traccia;
    std::size_t ordine;
    EventoMidi evento;
};

// Records the reason when asked and returns false; each caller then returns nullopt.
bool fallisci(QString *errore, const char *motivo)
{
    if (errore)
        *errore = QString::fromLatin1(motivo);
    return false;
}

// Guards against files that would make the player hold an absurd amount.
constexpr std::size_t massimoEventi = 4'000'000;
// Far beyond any real song; a broken file can claim millions of years, which
// the player's sample counters (44100 a second, in 64 bits) cannot hold.
constexpr double massimaDurata = 365.0 * 24 * 3600;

} // namespace

std::optional<SequenzaMidi> leggiMidi(const QByteArray &dati, QString *errore)
{
    SequenzaMidi s;
    if (dati.size() < 14 || !dati.startsWith("MThd")) {
        fallisci(errore, "not a MIDI file");
        return std::nullopt;
    }
    const std::uint32_t lunghezzaTesta = be32(dati, 4);
    // The header must hold at least format, track count and division (6 bytes) and fit in the
    // data. Any extra header bytes are skipped through `pos`.
    if (lunghezzaTesta < 6 || lunghezzaTesta > std::uint64_t(dati.size() - 8)) {
        fallisci(errore, "bad MIDI header");
        return std::nullopt;
    }
    s.formato = be16(dati, 8);
    s.tracce = be16(dati, 10);
    // Read signed: a negative division marks SMPTE timing.
    s.divisione = static_cast<std::int16_t>(be16(dati, 12));
    if (s.formato > 2 || s.tracce == 0 || s.divisione == 0) {
        fallisci(errore, "unsupported MIDI header");
        return std::nullopt;
    }

    std::vector<Grezzo> grezzi;
    std::map<std::uint64_t, std::uint32_t> tempi; // tick -> microseconds per quarter
    std::uint64_t tickFinale = 0;
    qsizetype pos = 8 + qsizetype(lunghezzaTesta);
    int letti = 0;
    // Stops after the declared number of track chunks or when no full chunk header remains. Fewer
    // tracks than declared are accepted if at least one was read.
    while (letti < s.tracce && pos + 8 <= dati.size()) {
        const std::uint32_t lung = be32(dati, pos + 4);
        const bool traccia = dati.mid(pos, 4) == "MTrk";
        pos += 8;
        if (lung > std::uint64_t(dati.size() - pos)) {
            fallisci(errore, "truncated MIDI track");
            return std::nullopt;
        }
        // Unknown chunks do not count towards `letti`.
        if (!traccia) { // unknown chunks are skipped, as the format asks
            pos += lung;
            continue;
        }
        Lettore l(dati, pos, pos + lung);
        std::uint64_t tick = 0;
        // A data byte found where a status byte is expected reuses this last channel status.
        std::uint8_t corrente = 0; // running status
        bool fineTraccia = false;
        while (!l.finito() && !fineTraccia) {
            std::uint32_t delta;
            std::uint8_t b;
            if (!l.vlq(delta) || !l.byte(b)) {
                fallisci(errore, "bad MIDI event");
                return std::nullopt;
            }
            tick += delta;
            if (b == 0xFF) {
                std::uint8_t tipo;
                std::uint32_t n;
                if (!l.byte(tipo) || !l.vlq(n)) {
                    fallisci(errore, "bad MIDI meta event");
                    return std::nullopt;
                }
                const qsizetype inizio = l.posizione();
                if (!l.salta(n)) {
                    fallisci(errore, "truncated MIDI meta event");
                    return std::nullopt;
                }
                // A tempo meta event holds 3 bytes of microseconds per quarter note. In format 2
                // the tracks are independent, so every tempo is keyed to tick 0 and the last one
                // read wins.
                if (tipo == 0x51 && n == 3) {
                    const std::uint32_t us = (std::uint32_t(std::uint8_t(dati[inizio])) << 16)
                                             | (std::uint32_t(std::uint8_t(dati[inizio + 1])) << 8)
                                             | std::uint8_t(dati[inizio + 2]);
                    if (us > 0)
                        tempi[s.formato == 2 ? 0 : tick] = us;
                } else if (tipo == 0x2F) {
                    // End of track stops reading even if bytes remain in the chunk.
                    fineTraccia = true;
                }
                continue;
            }
            // System exclusive data is skipped and leaves running status as it was.
            if (b == 0xF0 || b == 0xF7) {
                std::uint32_t n;
                if (!l.vlq(n) || !l.salta(n)) {
                    fallisci(errore, "bad MIDI system exclusive");
                    return std::nullopt;
                }
                continue;
            }
            std::uint8_t d1 = 0, d2 = 0;
            if (b & 0x80) {
                if (b >= 0xF0) { // other system messages have no place in a file
                    fallisci(errore, "bad MIDI status");
                    return std::nullopt;
                }
                corrente = b;
                if (!l.byte(d1)) {
                    fallisci(errore, "truncated MIDI event");
                    return std::nullopt;
                }
            } else {
                if (!corrente) {
                    fallisci(errore, "MIDI data without status");
                    return std::nullopt;
                }
                d1 = b;
            }
            const std::uint8_t tipo = corrente & 0xF0;
            // Program change and channel pressure carry one data byte; the other channel messages
            // carry two.
            if (tipo != 0xC0 && tipo != 0xD0 && !l.byte(d2)) {
                fallisci(errore, "truncated MIDI event");
                return std::nullopt;
            }
            if (grezzi.size() >= massimoEventi) {
                fallisci(errore, "too many MIDI events");
                return std::nullopt;
            }
            // Data bytes are masked to 7 bits; the event's time in seconds is filled in after
            // sorting.
            grezzi.push_back({tick,
                              letti,
                              grezzi.size(),
                              {0, corrente, std::uint8_t(d1 & 0x7F), std::uint8_t(d2 & 0x7F)}});
        }
        // A track's length is the tick of its last event, end of track included; the song takes
        // the longest track.
        tickFinale = std::max(tickFinale, tick);
        pos += lung;
        ++letti;
    }
    if (letti == 0) {
        fallisci(errore, "no MIDI track");
        return std::nullopt;
    }

    // Ticks to seconds through the tempo map (120 beats a minute until the
    // first tempo event); SMPTE division counts frames and sub-frames instead.
    struct Tratto {
        // A stretch of constant tempo: its first tick, that tick's time in seconds, and its
        // microseconds per quarter.
        std::uint64_t tick;
        double secondi;
        std::uint32_t us;
    };
    // Starts at 500000 µs per quarter, which is 120 beats a minute.
    std::vector<Tratto> tratti{{0, 0.0, 500000}};
    for (const auto &[tk, us] : tempi) {
        const Tratto &p = tratti.back();
        // Each stretch starts at the previous one's time plus the ticks since, at the previous
        // tempo. With division 480 and a change at tick 960, 960 × 500000 / (1e6 × 480) = 1.0 s.
        const double sec = p.secondi + double(tk - p.tick) * p.us / (1e6 * s.divisione);
        // A second tempo at the same tick replaces the first.
        if (tk == p.tick)
            tratti.back().us = us;
        else
            tratti.push_back({tk, sec, us});
    }
    auto secondiDi = [&](std::uint64_t t) -> double {
        if (s.divisione < 0) {
            // SMPTE: the high byte is minus the frames per second and the low byte the ticks per
            // frame; 29 means 29.97. Example: 25 fps and 40 gives 1000 ticks a second.
            const int fps = -(s.divisione >> 8);
            const int sotto = s.divisione & 0xFF;
            const double fpsVeri = fps == 29 ? 29.97 : fps;
            return (fpsVeri > 0 && sotto > 0) ? double(t) / (fpsVeri * sotto) : 0.0;
        }
        // Finds the last stretch starting at or before `t`. The first stretch sits at tick 0, so
        // `it - 1` is always valid.
        auto it = std::upper_bound(tratti.begin(), tratti.end(), t,
                                   [](std::uint64_t v, const Tratto &tr) { return v < tr.tick; });
        const Tratto &tr = *(it - 1);
        return tr.secondi + double(t - tr.tick) * tr.us / (1e6 * s.divisione);
    };

    // Merges all tracks by tick. Ties keep reading order, so at equal ticks an earlier track's
    // events come first.
    std::stable_sort(grezzi.begin(), grezzi.end(), [](const Grezzo &a, const Grezzo &b) {
        return a.tick != b.tick ? a.tick < b.tick : a.ordine < b.ordine;
    });
    s.eventi.reserve(grezzi.size());
    for (Grezzo &g : grezzi) {
        g.evento.secondi = secondiDi(g.tick);
        s.eventi.push_back(g.evento);
    }
    s.durata = secondiDi(tickFinale);
    // Written negated so a NaN duration is also rejected.
    if (!(s.durata <= massimaDurata)) {
        fallisci(errore, "MIDI song too long");
        return std::nullopt;
    }
    return s;
}

} // namespace orvento
