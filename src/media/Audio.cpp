// SPDX-License-Identifier: GPL-3.0-or-later
#include "Audio.h"

#include "Mci.h"
#include "Percorsi.h"
#include "Wave.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <SDL.h>
#include <fluidsynth.h>

#ifdef BRISCOLA_ALSA
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>

namespace orvento {

namespace {

// Sound files are read whole; nothing the program plays comes near this.
constexpr qint64 massimoFile = 64 * 1024 * 1024;

// Seconds to a frame index at 44100 a second, truncated (1.5 s gives 66150). Event times and voice
// cursors both pass through it, so they are compared at the same rounding.
std::int64_t campioneDi(double secondi) { return static_cast<std::int64_t>(secondi * Suono::frequenza); }

// Passes one channel message to the synthesiser. The status byte's low nibble is the MIDI channel
// and its high nibble the message kind. Anything else falls to the default branch and is dropped.
void invia(fluid_synth_t *synth, const EventoMidi &e)
{
    const int canale = e.stato & 0x0F;
    switch (e.stato & 0xF0) {
    case 0x80: fluid_synth_noteoff(synth, canale, e.dato1); break;
    case 0x90: fluid_synth_noteon(synth, canale, e.dato1, e.dato2); break;
    case 0xA0: fluid_synth_key_pressure(synth, canale, e.dato1, e.dato2); break;
    case 0xB0: fluid_synth_cc(synth, canale, e.dato1, e.dato2); break;
    case 0xC0: fluid_synth_program_change(synth, canale, e.dato1); break;
    case 0xD0: fluid_synth_channel_pressure(synth, canale, e.dato1); break;
    // Pitch bend is a 14-bit value: the first data byte gives the low 7 bits and the second the
    // high 7. So 0 and 64 give 8192, the centre.
    case 0xE0: fluid_synth_pitch_bend(synth, canale, e.dato1 | (e.dato2 << 7)); break;
    default: break;
    }
}

// Discards every message; avvia installs it for each FluidSynth log level.
void silenziaRegistro(int, const char *, void *) {}

#ifdef BRISCOLA_ALSA
// Discards ALSA's error reports the same way; avvia installs it before SDL opens the audio
// subsystem.
void silenziaAlsa(const char *, int, const char *, int, const char *, ...) {}
#endif

} // namespace

// Reads the whole file and chooses the decoder from its first bytes, not from the path's
// extension. The result is read-only, so any number of voices can share one decoded sound.
std::shared_ptr<const Suono> Suono::apri(const QString &percorso, int &codice)
{
    const QString reale = risolviPercorso(percorso);
    if (reale.isEmpty()) {
        codice = mci::fileNonTrovato;
        return nullptr;
    }
    // From here every failure, including an oversized or unreadable file, reports fileNonValido;
    // only a full decode sets the code back to 0.
    codice = mci::fileNonValido;
    QFile file(reale);
    // The size is checked before opening, so a file over 64 MiB is refused without being read.
    if (file.size() > massimoFile || !file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray dati = file.readAll();

    std::shared_ptr<Suono> s(new Suono);
    if (dati.startsWith("MThd")) {
        auto sequenza = leggiMidi(dati);
        if (!sequenza)
            return nullptr;
        s->tipo_ = Tipo::Midi;
        s->durata_ = sequenza->durata;
        s->midi_ = std::move(*sequenza);
    } else if (dati.startsWith("RIFF") && dati.mid(8, 4) == "WAVE") {
        // The waves are converted once, when opened, to the mixer's own format.
        if (!decodificaWave(dati, frequenza, s->campioni_))
            return nullptr;
        s->tipo_ = Tipo::Wave;
        // Samples are interleaved stereo, so frames are half the float count: 88200 floats at
        // 44100 give 1.0 s.
        s->durata_ = double(s->campioni_.size() / 2) / frequenza;
    } else {
        return nullptr;
    }
    codice = 0;
    return s;
}

// Engine state. Fields above the thread split are read by the SDL callback and written by the
// interface thread and the start-up worker, always under `mutex`.
struct MotoreAudio::Dati {
    // A playing song. `da` is the requested start in seconds and `cursore` the next frame to
    // render. `prossimo` indexes the next event to send. `daPreparare` stays set until the audio
    // thread has reset the synthesiser for it.
    struct VoceMidi {
        quint64 id = 0;
        std::shared_ptr<const Suono> suono;
        double da = 0;
        std::size_t prossimo = 0;
        std::int64_t cursore = 0;
        bool daPreparare = true;
    };
    struct VoceWave {
        quint64 id = 0;
        std::shared_ptr<const Suono> suono;
        // Counts floats, not frames, into the interleaved samples.
        std::size_t posizione = 0;
    };

    // Shared with the audio thread and the start-up worker; held only briefly,
    // and never while calling into the SDL device (which has its own lock).
    std::mutex mutex;
    // Spento until the first sound, Avvio while the worker runs, then Pronto. Muto when disabled
    // or when the device could not be opened.
    Stato stato = Stato::Spento;
    SDL_AudioDeviceID dispositivo = 0;
    fluid_settings_t *impostazioni = nullptr;
    fluid_synth_t *synth = nullptr;
    // At most one song: a new assignment replaces the old one, and its `daPreparare` makes the
    // next block reset the synthesiser.
    std::optional<VoceMidi> midi;
    // Set by ferma when the song is stopped. The next block turns every synthesiser note off;
    // dropping the voice alone would leave sounding notes hanging.
    bool zittisci = false;
    std::vector<VoceWave> wave;
    // Starts at 1, so the 0 that suona returns for a null sound never names a voice.
    quint64 prossimoId = 1;
    float volumeMusica = 1.0f; // the player's volumes, 0..1
    float volumeCarta = 1.0f;

    // User-interface thread only.
    std::thread avvio;
    // Becomes null if the timer is deleted with its parent, the application object; programmaPausa
    // then makes a new one.
    QPointer<QTimer> pausa;

    static void SDLCALL riempi(void *utente, Uint8 *flusso, int byte);
    void mescola(float *uscita, int quadri);
    void prepara(VoceMidi &voce);
    void avvia(QStringList soundfont);
    double secondiAncoraAttivi();
    void programmaPausa(double secondi);
};

void SDLCALL MotoreAudio::Dati::riempi(void *utente, Uint8 *flusso, int byte)
{
    // Bytes to stereo float frames: 8192 bytes / (2 × 4) gives 1024 frames.
    static_cast<Dati *>(utente)->mescola(reinterpret_cast<float *>(flusso), byte / int(2 * sizeof(float)));
}

void MotoreAudio::Dati::prepara(VoceMidi &voce)
{
    // A song may start anywhere: reset the synthesiser, then replay every
    // program and controller change before the start so the instruments are right.
    fluid_synth_all_sounds_off(synth, -1);
    // Runs on the audio thread with `mutex` held, called from mescola.
    fluid_synth_system_reset(synth);
    const auto &eventi = voce.suono->midi().eventi;
    voce.cursore = campioneDi(voce.da);
    voce.prossimo = 0;
    // Consumes every event before the start frame. Note on, note off and key pressure are skipped,
    // so nothing from before the start sounds. Program, controller, channel pressure and bend
    // messages are sent, so instruments and settings match. Afterwards `prossimo` is the first
    // event at or after the start.
    while (voce.prossimo < eventi.size() && campioneDi(eventi[voce.prossimo].secondi) < voce.cursore) {
        const EventoMidi &e = eventi[voce.prossimo];
        const int tipo = e.stato & 0xF0;
        if (tipo != 0x80 && tipo != 0x90 && tipo != 0xA0)
            invia(synth, e);
        ++voce.prossimo;
    }
    voce.daPreparare = false;
}

void MotoreAudio::Dati::mescola(float *uscita, int quadri)
{
    // Zeroed before taking the lock, so the device gets silence when there is no synthesiser and
    // no voice.
    std::fill(uscita, uscita + 2 * quadri, 0.0f);
    // The lock is held for the whole block. Changes from suona, ferma and setVolumi therefore take
    // effect only between blocks.
    std::lock_guard blocco(mutex);
    if (synth) {
        if (zittisci) {
            fluid_synth_all_sounds_off(synth, -1);
            zittisci = false;
        }
        if (midi && midi->daPreparare)
            prepara(*midi);
        // Events are sent at the start of each block of 64 frames (1.5 ms).
        for (int fatto = 0; fatto < quadri;) {
            // A 1024-frame block is rendered in 16 steps of 64. Each event falling inside a step
            // is sent at that step's start, so song timing is quantised to 64 frames.
            const int passo = std::min(64, quadri - fatto);
            if (midi) {
                const auto &eventi = midi->suono->midi().eventi;
                const std::int64_t limite = midi->cursore + passo;
                while (midi->prossimo < eventi.size() && campioneDi(eventi[midi->prossimo].secondi) < limite)
                    invia(synth, eventi[midi->prossimo++]);
                midi->cursore = limite;
                // Once the cursor reaches the song's length the voice is dropped. The synthesiser
                // still renders in later blocks, so release tails fade out naturally.
                if (midi->cursore >= campioneDi(midi->suono->durata()))
                    midi.reset(); // the release tails still sound out
            }
            // Left samples go to even indices and right samples to odd ones (stride 2), starting
            // at frame `fatto`. The song is written into the buffer first and the waves are added
            // on top afterwards.
            fluid_synth_write_float(synth, passo, uscita, 2 * fatto, 2, uscita, 2 * fatto + 1, 2);
            fatto += passo;
        }
        // Only the synthesiser's output is scaled here; waves get their own factor below.
        if (volumeMusica != 1.0f)
            for (int i = 0; i < 2 * quadri; ++i)
                uscita[i] *= volumeMusica;
    }
    const float carta = 0.6f * volumeCarta; // under the music, not over it
    for (auto it = wave.begin(); it != wave.end();) {
        const auto &campioni = it->suono->campioni();
        // `n` is the floats left in this wave, capped at the block's float count. The inner min
        // keeps a position already past the end from wrapping to a huge count.
        const std::size_t n = std::min<std::size_t>(
            campioni.size() - std::min(campioni.size(), it->posizione), std::size_t(2 * quadri));
        for (std::size_t i = 0; i < n; ++i)
            uscita[i] += carta * campioni[it->posizione + i];
        it->posizione += n;
        // Finished waves are removed here on the audio thread; a later ferma with their id matches
        // nothing.
        if (it->posizione >= campioni.size())
            it = wave.erase(it);
        else
            ++it;
    }
    // The sum of song and waves can exceed full scale, so every sample is clamped to [-1, 1].
    for (int i = 0; i < 2 * quadri; ++i)
        uscita[i] = std::clamp(uscita[i], -1.0f, 1.0f);
}

// Runs once on the start-up worker: everything that may take time.
void MotoreAudio::Dati::avvia(QStringList soundfont)
{
    // After this, every suona returns an id without keeping a voice.
    auto muto = [this] {
        std::lock_guard blocco(mutex);
        stato = Stato::Muto;
    };
#ifdef BRISCOLA_ALSA
    snd_lib_error_set_handler(&silenziaAlsa);
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return muto();
    SDL_AudioSpec voluto{};
    voluto.freq = Suono::frequenza;
    voluto.format = AUDIO_F32SYS;
    voluto.channels = 2;
    // 1024 frames per callback, about 23 ms at 44100.
    voluto.samples = 1024;
    voluto.callback = &Dati::riempi;
    voluto.userdata = this;
    SDL_AudioSpec ottenuto{};
    // No allowed changes: SDL converts to whatever the hardware wants.
    const SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &voluto, &ottenuto, 0);
    // On failure the subsystem is shut again here, because the destructor only quits it when
    // `dispositivo` was set.
    if (!dev) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return muto();
    }

    for (int livello : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(livello, &silenziaRegistro, nullptr);
    fluid_settings_t *imp = new_fluid_settings();
    fluid_synth_t *sintetizzatore = nullptr;
    // If settings cannot be made the synthesiser stays null and only waves will sound.
    if (imp) {
        fluid_settings_setnum(imp, "synth.sample-rate", Suono::frequenza);
        fluid_settings_setnum(imp, "synth.gain", 0.5);
        // Only the instruments a song selects are read from the soundfont,
        // when it selects them: the General MIDI soundfont is 140 MB whole.
        fluid_settings_setint(imp, "synth.dynamic-sample-loading", 1);
        sintetizzatore = new_fluid_synth(imp);
    }
    bool caricato = false;
    // Tries the candidates in the order suona built them (files beside the program first) and
    // keeps the first soundfont that loads.
    for (const QString &sf : soundfont) {
        if (sintetizzatore
            && fluid_synth_sfload(sintetizzatore, QFile::encodeName(sf).constData(), 1) != FLUID_FAILED) {
            caricato = true;
            break;
        }
    }
    if (!caricato && sintetizzatore) { // songs stay silent; waves still play
        delete_fluid_synth(sintetizzatore);
        sintetizzatore = nullptr;
    }

    bool attivo;
    {
        // Device and synthesiser are published together under the lock, so the callback never sees
        // one without the other.
        std::lock_guard blocco(mutex);
        impostazioni = imp;
        synth = sintetizzatore;
        dispositivo = dev;
        stato = Stato::Pronto;
        // If sounds were queued while the worker ran, the device is unpaused now. Otherwise it
        // stays paused until the next suona.
        attivo = midi || !wave.empty();
    }
    if (attivo)
        SDL_PauseAudioDevice(dev, 0);
}

// The longest time any voice still has to play. For the song this is its length minus the later of
// its start and rendered position; for a wave, floats left / 2 / 44100. Example: a 10 s song
// started at 4 s and rendered to 6 s has 4 s left.
double MotoreAudio::Dati::secondiAncoraAttivi()
{
    std::lock_guard blocco(mutex);
    double resta = 0;
    if (midi)
        resta = std::max(resta, midi->suono->durata()
                                    - std::max(midi->da, double(midi->cursore) / Suono::frequenza));
    for (const VoceWave &v : wave)
        resta = std::max(resta, double(v.suono->campioni().size() - v.posizione) / 2 / Suono::frequenza);
    return resta;
}

// The device is paused a little after the last sound ends (the synthesiser's
// release tails need a moment), so nothing runs while the program is silent.
void MotoreAudio::Dati::programmaPausa(double secondi)
{
    // The timer is created on first use and parented to the application. Without an application no
    // pause is scheduled and the device keeps running.
    if (!pausa) {
        auto *app = QCoreApplication::instance();
        if (!app)
            return;
        pausa = new QTimer(app);
        pausa->setSingleShot(true);
        // When the timer fires it checks again. If something still sounds (say a sound started
        // since), it re-arms for the time left. Otherwise it pauses the device, reading the id
        // under the lock but calling SDL outside it.
        QObject::connect(pausa, &QTimer::timeout, pausa, [this] {
            const double resta = secondiAncoraAttivi();
            if (resta > 0) {
                programmaPausa(resta);
                return;
            }
            SDL_AudioDeviceID dev;
            {
                std::lock_guard blocco(mutex);
                dev = dispositivo;
            }
            if (dev)
                SDL_PauseAudioDevice(dev, 1);
        });
    }
    // Adds a 2 s margin and caps the wait at one hour: 5 s left gives 7000 ms. A longer sound is
    // re-checked when the hour ends.
    const int ms = int(std::min(secondi + 2.0, 3600.0) * 1000);
    // Only pushes the deadline later; a shorter request never cuts a pending wait short.
    if (!pausa->isActive() || pausa->remainingTime() < ms)
        pausa->start(ms);
}

MotoreAudio::MotoreAudio() : d(std::make_unique<Dati>())
{
    if (qEnvironmentVariable("BRISCOLA_AUDIO") == QLatin1String("0"))
        d->stato = Stato::Muto;
}

MotoreAudio::~MotoreAudio()
{
    // The worker is joined first so it cannot publish a device or synthesiser while they are being
    // freed.
    if (d->avvio.joinable())
        d->avvio.join();
    if (d->dispositivo) {
        // The device is closed before the synthesiser is deleted, so the callback is no longer
        // using it.
        SDL_CloseAudioDevice(d->dispositivo);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (d->synth)
        delete_fluid_synth(d->synth);
    if (d->impostazioni)
        delete_fluid_settings(d->impostazioni);
    // If the application already deleted the timer the QPointer is null, and deleting null does
    // nothing.
    delete d->pausa.data();
}

MotoreAudio &MotoreAudio::istanza()
{
    // A function-local static, built on first call. MMControl and the Mci table call this before
    // they exist, so the engine is destroyed after them.
    static MotoreAudio motore;
    return motore;
}

void MotoreAudio::disattiva()
{
    MotoreAudio &m = istanza();
    std::lock_guard blocco(m.d->mutex);
    // Only the Spento state changes; once start-up has begun, disattiva has no effect.
    if (m.d->stato == Stato::Spento)
        m.d->stato = Stato::Muto;
}

void MotoreAudio::setVolumi(double musica, double carta)
{
    std::lock_guard blocco(d->mutex);
    d->volumeMusica = float(std::clamp(musica, 0.0, 1.0));
    d->volumeCarta = float(std::clamp(carta, 0.0, 1.0));
}

std::pair<double, double> MotoreAudio::volumi() const
{
    std::lock_guard blocco(d->mutex);
    return {d->volumeMusica, d->volumeCarta};
}

MotoreAudio::Stato MotoreAudio::stato() const
{
    std::lock_guard blocco(d->mutex);
    return d->stato;
}

quint64 MotoreAudio::suona(std::shared_ptr<const Suono> suono, double daSecondi)
{
    if (!suono)
        return 0;
    quint64 id;
    Stato stato;
    SDL_AudioDeviceID dev;
    {
        std::lock_guard blocco(d->mutex);
        stato = d->stato;
        dev = d->dispositivo;
        // Ids are taken even when muted, so every non-null call gets a distinct non-zero id.
        id = d->prossimoId++;
        if (stato == Stato::Muto)
            return id; // nothing will ever sound: keep no voice at all
        if (suono->tipo() == Suono::Tipo::Midi) {
            Dati::VoceMidi voce;
            voce.id = id;
            voce.suono = suono;
            // A negative start is clamped to 0; the seek itself happens in prepara on the audio
            // thread.
            voce.da = std::max(0.0, daSecondi);
            d->midi = std::move(voce);
        } else {
            Dati::VoceWave voce;
            voce.id = id;
            voce.suono = suono;
            // Seconds to a float index: 1.0 s is frame 44100, index 88200.
            voce.posizione = std::size_t(std::max<std::int64_t>(0, campioneDi(daSecondi))) * 2;
            d->wave.push_back(std::move(voce));
        }
        // Only the first caller sees Spento and moves to Avvio, so exactly one worker is ever
        // started.
        if (stato == Stato::Spento)
            d->stato = Stato::Avvio;
    }
    if (stato == Stato::Spento) {
        // Paths are worked out here: the worker must not touch the application object.
        QStringList soundfont;
        for (const QString &nome : {QStringLiteral("FluidR3_GM.sf2"), QStringLiteral("default-GM.sf2")}) {
            const QString accanto = trovaFile(nome);
            if (!accanto.isEmpty())
                soundfont << accanto;
        }
        soundfont << QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2")
                  << QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2")
                  << QStringLiteral("/usr/share/soundfonts/default.sf2");
        // The worker gets the raw Dati pointer; the destructor joins the thread before Dati goes
        // away.
        d->avvio = std::thread([dati = d.get(), soundfont] {
            dati->avvia(soundfont);
            SDL_TLSCleanup(); // SDL keeps per-thread data for threads it did not start
        });
    }
    // `dev` is 0 while the worker runs; the worker unpauses the device itself when it finds voices
    // queued.
    if (dev)
        SDL_PauseAudioDevice(dev, 0);
    // Example: a 30 s song started at 10 s asks for a pause check after 20 s plus the 2 s margin.
    d->programmaPausa(suono->durata() - daSecondi);
    return id;
}

void MotoreAudio::ferma(quint64 voce)
{
    std::lock_guard blocco(d->mutex);
    // Only the current song can match; stopping it also asks the audio thread to silence its
    // sounding notes.
    if (d->midi && d->midi->id == voce) {
        d->midi.reset();
        d->zittisci = true;
    }
    std::erase_if(d->wave, [voce](const Dati::VoceWave &v) { return v.id == voce; });
}

} // namespace orvento
