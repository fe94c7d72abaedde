// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wave.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace orvento {

namespace {

// SDL sets aside the whole length a chunk's header claims before it reads the
// chunk, so sixty bytes that claim a 4 GB data chunk ask for 4 GB. A chunk
// that claims more than the file still holds is handed over with the length
// the file really has: the same bytes SDL would have read of it.
QByteArray conLunghezzeVere(QByteArray dati)
{
    // "RIFF", its size, "WAVE"; SDL also takes a file that starts at "WAVE".
    qsizetype pos = dati.startsWith("WAVE") ? 4 : 12;
    while (pos + 8 <= dati.size()) {
        const auto b = [&](qsizetype i) { return quint32(quint8(dati[i])); };
        const quint32 dichiarata = b(pos + 4) | b(pos + 5) << 8 | b(pos + 6) << 16 | b(pos + 7) << 24;
        const qsizetype resta = dati.size() - (pos + 8);
        if (dichiarata > quint64(resta)) {
            const quint32 vera = quint32(resta);
            for (int i = 0; i < 4; ++i)
                dati[pos + 4 + i] = char(vera >> (8 * i));
            break;
        }
        pos += 8 + qsizetype(dichiarata) + (dichiarata & 1); // chunks are padded to even lengths
    }
    return dati;
}

// Below this rate a wave holds no sound worth playing, and the conversion to
// the mixer's rate would multiply a few bytes into hundreds of megabytes.
constexpr int frequenzaMinima = 1000;

} // namespace

bool decodificaWave(const QByteArray &dati, int frequenza, std::vector<float> &campioni)
{
    campioni.clear();
    if (dati.isEmpty() || dati.size() > SDL_MAX_SINT32)
        return false;
    const QByteArray letti = conLunghezzeVere(dati);
    SDL_RWops *rw = SDL_RWFromConstMem(letti.constData(), int(letti.size()));
    if (!rw)
        return false;
    SDL_AudioSpec spec;
    Uint8 *buffer = nullptr;
    Uint32 lunghezza = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &lunghezza))
        return false;
    if (spec.freq < frequenzaMinima) {
        SDL_FreeWAV(buffer);
        return false;
    }
    SDL_AudioCVT cvt;
    const int serve =
        SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, frequenza);
    // SDL converts in one buffer of len * len_mult bytes counted in an int; a
    // conversion that does not fit would write past the buffer.
    if (serve > 0 && std::uint64_t(lunghezza) * std::uint64_t(std::max(1, cvt.len_mult)) > SDL_MAX_SINT32) {
        SDL_FreeWAV(buffer);
        return false;
    }
    if (serve < 0 || lunghezza == 0) {
        // Nothing to convert: a data chunk with no bytes may come back as no
        // buffer at all, which neither memcpy nor the converter may be given.
        SDL_FreeWAV(buffer);
        return serve >= 0;
    }
    std::vector<Uint8> lavoro(std::size_t(lunghezza) * std::max(1, cvt.len_mult));
    std::memcpy(lavoro.data(), buffer, lunghezza);
    SDL_FreeWAV(buffer);
    std::size_t byteFinali = lunghezza;
    if (serve > 0) {
        cvt.buf = lavoro.data();
        cvt.len = int(lunghezza);
        if (SDL_ConvertAudio(&cvt) < 0)
            return false;
        byteFinali = std::size_t(cvt.len_cvt);
    }
    const std::size_t n = byteFinali / sizeof(float) / 2 * 2;
    campioni.resize(n);
    if (n > 0)
        std::memcpy(campioni.data(), lavoro.data(), n * sizeof(float));
    return true;
}

} // namespace orvento
