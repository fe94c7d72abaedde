// SPDX-License-Identifier: GPL-3.0-or-later
// The songs as they sound: each is rendered offline through FluidSynth with the
// General MIDI soundfont, as the program plays it, and its spectrum is read for
// a steady tone. A tambourine struck on every eighth of the title song once
// left a whistle at 11.4 kHz under the whole of it (its jingles ring for a
// third of a second in this soundfont); nothing in the notes shows that, only
// the sound does.

#include "media/Midi.h"

#include "Compositore.h"

#include <QFile>
#include <QTest>

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

using namespace orvento;

namespace {

constexpr int kFrequenza = 44100;
constexpr char kSoundfont[] = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

void silenzia(int, const char *, void *) {}

// The song mixed to mono, with the settings the program's engine uses.
std::vector<float> rendi(fluid_synth_t *synth, const SequenzaMidi &s)
{
    fluid_synth_system_reset(synth);
    const auto campioni = std::size_t(s.durata * kFrequenza);
    std::vector<float> sinistra(campioni), destra(campioni);
    std::size_t fatto = 0;
    auto scrivi = [&](std::size_t fino) {
        fino = std::min(fino, campioni);
        while (fatto < fino) {
            const int passo = int(std::min<std::size_t>(64, fino - fatto));
            fluid_synth_write_float(synth, passo, sinistra.data(), int(fatto), 1, destra.data(), int(fatto),
                                    1);
            fatto += std::size_t(passo);
        }
    };
    for (const EventoMidi &e : s.eventi) {
        scrivi(std::size_t(e.secondi * kFrequenza));
        const int canale = e.stato & 0x0F;
        switch (e.stato & 0xF0) {
        case 0x80: fluid_synth_noteoff(synth, canale, e.dato1); break;
        case 0x90: fluid_synth_noteon(synth, canale, e.dato1, e.dato2); break;
        case 0xB0: fluid_synth_cc(synth, canale, e.dato1, e.dato2); break;
        case 0xC0: fluid_synth_program_change(synth, canale, e.dato1); break;
        case 0xE0: fluid_synth_pitch_bend(synth, canale, e.dato1 | (e.dato2 << 7)); break;
        default: break;
        }
    }
    scrivi(campioni);
    std::vector<float> mono(campioni);
    for (std::size_t i = 0; i < campioni; ++i)
        mono[i] = 0.5f * (sinistra[i] + destra[i]);
    return mono;
}

void fft(std::vector<std::complex<double>> &a)
{
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j |= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (std::size_t lunghezza = 2; lunghezza <= n; lunghezza <<= 1) {
        const auto passo = std::polar(1.0, -2 * std::numbers::pi / double(lunghezza));
        for (std::size_t i = 0; i < n; i += lunghezza) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < lunghezza / 2; ++k, w *= passo) {
                const auto u = a[i + k], v = a[i + k + lunghezza / 2] * w;
                a[i + k] = u + v;
                a[i + k + lunghezza / 2] = u - v;
            }
        }
    }
}

struct Tono {
    double hz = 0;
    double db = -1e9; // how far its band stands over the bands beside it
};

// The steadiest narrow tone from 3 to 18 kHz. The song is cut into 4-second
// stretches, each with its averaged power spectrum; a 400 Hz band is compared
// with the two bands 400 to 1000 Hz either side of it. A note's partials move
// with the tune and stand out in a few stretches only; a steady tone stands
// out in all of them, so a band counts by its figure in the stretch at the
// 20th percentile (the song's ending and its quiet stretches aside).
Tono tonoFisso(const std::vector<float> &suono)
{
    constexpr int N = 4096;
    constexpr double df = double(kFrequenza) / N;
    std::vector<double> finestra(N);
    for (int i = 0; i < N; ++i)
        finestra[std::size_t(i)] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (N - 1));

    const std::size_t tratto = 4 * kFrequenza;
    std::vector<std::vector<double>> spettri;
    std::vector<double> energie;
    for (std::size_t inizio = 0; inizio + tratto <= suono.size(); inizio += tratto) {
        std::vector<double> p(N / 2, 0.0);
        std::vector<std::complex<double>> x(N);
        for (std::size_t s = inizio; s + N <= inizio + tratto; s += N / 2) {
            for (std::size_t i = 0; i < N; ++i)
                x[i] = suono[s + i] * finestra[i];
            fft(x);
            for (std::size_t k = 0; k < N / 2; ++k)
                p[k] += std::norm(x[k]);
        }
        double energia = 0;
        for (double v : p)
            energia += v;
        spettri.push_back(std::move(p));
        energie.push_back(energia);
    }
    // Stretches 30 dB under the loudest are the song fading out, not music.
    const double soglia = *std::max_element(energie.begin(), energie.end()) / 1000;
    std::vector<const std::vector<double> *> suonati;
    for (std::size_t i = 0; i < spettri.size(); ++i)
        if (energie[i] >= soglia)
            suonati.push_back(&spettri[i]);

    auto media = [](const std::vector<double> &p, double da, double a) {
        const auto k0 = std::size_t(da / df), k1 = std::size_t(a / df);
        double somma = 0;
        for (std::size_t k = k0; k < k1; ++k)
            somma += p[k];
        return somma / double(k1 - k0);
    };
    Tono peggiore;
    for (double c = 3000; c <= 18000; c += 50) {
        std::vector<double> sopra;
        for (const auto *p : suonati) {
            const double lati = (media(*p, c - 1000, c - 400) + media(*p, c + 400, c + 1000)) / 2;
            sopra.push_back(10 * std::log10((media(*p, c - 200, c + 200) + 1e-30) / (lati + 1e-30)));
        }
        std::sort(sopra.begin(), sopra.end());
        const double db = sopra[sopra.size() / 5];
        if (db > peggiore.db)
            peggiore = {c, db};
    }
    return peggiore;
}

} // namespace

class TestSpettroBrani : public QObject {
    Q_OBJECT
    fluid_settings_t *impostazioni = nullptr;
    fluid_synth_t *synth = nullptr;

private slots:
    void initTestCase()
    {
        if (!QFile::exists(QString::fromLatin1(kSoundfont)))
            QSKIP("the General MIDI soundfont is not installed");
        for (int livello : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(livello, &silenzia, nullptr);
        impostazioni = new_fluid_settings();
        fluid_settings_setnum(impostazioni, "synth.sample-rate", kFrequenza);
        fluid_settings_setnum(impostazioni, "synth.gain", 0.5);
        fluid_settings_setint(impostazioni, "synth.dynamic-sample-loading", 1);
        synth = new_fluid_synth(impostazioni);
        QVERIFY(synth);
        QVERIFY(fluid_synth_sfload(synth, kSoundfont, 1) != FLUID_FAILED);
    }

    void cleanupTestCase()
    {
        if (synth)
            delete_fluid_synth(synth);
        if (impostazioni)
            delete_fluid_settings(impostazioni);
    }

    void nessunTonoFisso_data()
    {
        QTest::addColumn<QByteArray>("dati");
        for (const auto &b : musica::componiTutti())
            QTest::newRow(b.file.c_str())
                << QByteArray(reinterpret_cast<const char *>(b.dati.data()), qsizetype(b.dati.size()));
    }
    void nessunTonoFisso()
    {
        QFETCH(QByteArray, dati);
        QString errore;
        const auto s = leggiMidi(dati, &errore);
        QVERIFY2(s, qPrintable(errore));
        const std::vector<float> suono = rendi(synth, *s);
        double picco = 0;
        for (float v : suono)
            picco = std::max(picco, double(std::abs(v)));
        QVERIFY2(picco > 0.05, "the song renders silent"); // the check below would mean nothing

        const Tono t = tonoFisso(suono);
        qInfo("steadiest band %.0f Hz: %+.1f dB over its sides", t.hz, t.db);
        // The songs' own sounds stay under +5 dB; the tambourine's whistle
        // stood near +10 dB.
        QVERIFY2(t.db < 6.5, qPrintable(QStringLiteral("a steady tone at %1 Hz, %2 dB over its sides")
                                            .arg(t.hz)
                                            .arg(t.db, 0, 'f', 1)));
    }
};

QTEST_GUILESS_MAIN(TestSpettroBrani)
#include "test_spettro_brani.moc"
