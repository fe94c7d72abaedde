// SPDX-License-Identifier: GPL-3.0-or-later
// "statistics.json" as any bytes, read the way the game reads it at start-up:
// whatever the file holds, the figures agree with each other, and what is
// read is written back and read again unchanged.

#include "Verifica.h"

#include "opponents/Statistiche.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

using namespace orvento;
using fuzz::verifica;

namespace {
// Checks one summary against itself. An empty tipo means every kind together; a given kind means
// that kind alone. A margin must be even and within ±120 because a game's two scores add up to
// 120. For example, 70 to 50 gives 20, and no split of 120 can give an odd difference.
void coerente(const Statistiche &s, std::optional<TipoAvversario> tipo)
{
    const Riepilogo r = s.riepilogo(tipo);
    verifica(r.vittorie >= 0 && r.pareggi >= 0 && r.sconfitte >= 0, "no negative count");
    verifica(r.partite == r.vittorie + r.pareggi + r.sconfitte, "the games are won, drawn or lost");
    verifica(r.mediaPunti >= 0 && r.mediaPunti <= 120, "an average of 0..120 points");
    verifica(r.migliorPartita >= 0 && r.migliorPartita <= 120, "a best game of 0..120 points");
    verifica(0 <= r.serieAttuale && r.serieAttuale <= r.serieMigliore && r.serieMigliore <= r.vittorie,
             "a run within the best run within the wins");
    verifica(0 <= r.incontriVinti && r.incontriVinti <= r.incontri, "matches won within the matches");
    verifica(r.suggerimenti >= 0, "no negative hints");
    // Asking for 1000 margins, far above what any kind keeps, returns every kept game. The size
    // checks below then test what is stored rather than the requested count.
    const QList<int> margini = s.ultimiMargini(tipo, 1000);
    verifica(margini.size() <= r.partite, "no more kept games than games");
    verifica(!tipo || margini.size() <= Statistiche::kRecenti, "at most 50 kept games of a kind");
    for (int m : margini)
        verifica(m >= -120 && m <= 120 && m % 2 == 0, "a margin of a game that added up to 120");
}

// Compares the two summaries field by field. The average is a double and is compared with a
// tolerance of 1e-9; every other figure must match exactly.
bool uguali(const Riepilogo &a, const Riepilogo &b)
{
    return a.partite == b.partite && a.vittorie == b.vittorie && a.pareggi == b.pareggi
           && a.sconfitte == b.sconfitte && std::abs(a.mediaPunti - b.mediaPunti) < 1e-9
           && a.migliorPartita == b.migliorPartita && a.serieAttuale == b.serieAttuale
           && a.serieMigliore == b.serieMigliore && a.incontri == b.incontri
           && a.incontriVinti == b.incontriVinti && a.suggerimenti == b.suggerimenti;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t n)
{
    // The folder is static, so it is created once and shared by every run in the process. Each run
    // replaces only the files inside it.
    static QTemporaryDir cartella;
    verifica(cartella.isValid(), "a scratch folder");
    const QString percorso = QDir(cartella.path()).filePath(QStringLiteral("statistics.json"));
    // The saved copy goes to its own path, so writing it never overwrites the fuzzed file.
    const QString copia = QDir(cartella.path()).filePath(QStringLiteral("copia.json"));
    {
        QFile file(percorso);
        // A new file each time: rewriting one in place makes ext4 flush it to disk.
        QFile::remove(percorso);
        verifica(file.open(QIODevice::WriteOnly), "the scratch file is written");
        file.write(reinterpret_cast<const char *>(dati), qint64(n));
    }

    // Loading has no failure result here: whatever the bytes, a Statistiche comes back and must
    // satisfy every check below.
    Statistiche s = Statistiche::carica(percorso);
    const std::optional<TipoAvversario> tutti;
    coerente(s, tutti);
    for (TipoAvversario t : kTipiAvversario)
        coerente(s, t);

    // Saving and loading again must reproduce the figures and the kept margins, both overall and
    // for each kind.
    verifica(s.salva(copia), "what was read is saved");
    const Statistiche riletta = Statistiche::carica(copia);
    verifica(uguali(riletta.riepilogo(), s.riepilogo()), "saved and read again, the same figures");
    verifica(riletta.ultimiMargini(tutti, 1000) == s.ultimiMargini(tutti, 1000), "the same kept games");
    for (TipoAvversario t : kTipiAvversario)
        verifica(uguali(riletta.riepilogo(t), s.riepilogo(t)), "each kind the same");

    // Playing on from whatever was read keeps the figures in agreement.
    s.registraPartita({TipoAvversario::Classico, 70, 50, 2, {}});
    // These games have scores that total 120: one is 70 to 50, the other level at 60. Adding them
    // and a Lan match on top of any loaded state must keep every summary consistent.
    s.registraPartita({TipoAvversario::Modem, 60, 60, 0, {}});
    s.registraIncontro(TipoAvversario::Lan, true);
    coerente(s, tutti);
    for (TipoAvversario t : kTipiAvversario)
        coerente(s, t);
    return 0;
}
