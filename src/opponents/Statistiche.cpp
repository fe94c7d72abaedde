// SPDX-License-Identifier: GPL-3.0-or-later
#include "Statistiche.h"

#include "base/CartellaUtente.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvento {

namespace {
// A count read from a file is kept below this, so that adding every kind's
// counts together, and going on playing, never overflows an int.
constexpr int kMassimoConteggio = 100'000'000;
// Every finished game shares these 120 points between the two sides. valido() requires that sum,
// and a kind's point total is capped at 120 per game it has played.
constexpr int kPuntiTotali = 120;
// The least score that beats the other side: 61 to 59 is a win, and 60 to 60 is the only draw.
constexpr int kPuntiVittoria = 61;

void aggiungi(int &conteggio, int quanto)
{
    // Adds in 64 bits, then caps, so a count at the cap stays there instead of wrapping. For
    // example, 99,999,998 plus 5 gives 100,000,000.
    conteggio = int(std::min<qint64>(qint64(conteggio) + quanto, kMassimoConteggio));
}

// The position of a kind in m_tipi. This relies on the enum's implicit values 0..4 matching the
// order of kTipiAvversario.
std::size_t indice(TipoAvversario tipo) { return static_cast<std::size_t>(tipo); }

// Keeps array access in range when a TipoAvversario has been cast from an integer outside the five
// kinds.
bool tipoNoto(TipoAvversario tipo) { return indice(tipo) < kTipiAvversario.size(); }

// A whole number in 0..massimo from a file. Anything else that is a number
// saturates (a negative one is 0); a fraction, a text, a list or a missing
// value reads as 0, the value of a field this version knows nothing about.
qint64 intero(const QJsonValue &v, qint64 massimo)
{
    // Strings, booleans, arrays, objects and absent values all read as 0.
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    // Fractions and values at or below zero read as 0, so 3.5 gives 0 rather than 3.
    if (d != std::floor(d) || d <= 0)
        return 0;
    // Saturates at massimo. With massimo 240, a stored 1e12 becomes 240.
    return d >= double(massimo) ? massimo : qint64(d);
}
// The cap fits an int, so this narrowing cannot overflow.
int intero(const QJsonValue &v) { return int(intero(v, kMassimoConteggio)); }

// One side's points of one game, 0..120, or nothing.
std::optional<int> punti(const QJsonValue &v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // Unlike intero(), an out-of-range or fractional value gives nothing rather than 0, so the
    // caller can drop the whole game.
    if (d < 0 || d > kPuntiTotali || d != std::floor(d))
        return std::nullopt;
    return int(d);
}

// The file's names of the counts.
const QString kVittorie = QStringLiteral("wins");
const QString kPareggi = QStringLiteral("draws");
const QString kSconfitte = QStringLiteral("losses");
const QString kPunti = QStringLiteral("points");
const QString kMigliore = QStringLiteral("bestGame");
const QString kSerie = QStringLiteral("currentStreak");
const QString kSerieMigliore = QStringLiteral("bestStreak");
const QString kIncontri = QStringLiteral("matches");
const QString kIncontriVinti = QStringLiteral("matchesWon");
const QString kSuggerimenti = QStringLiteral("hints");
} // namespace

// These keys are written by salva() and matched by leggi(). A kind whose key changed would read
// back as zeros from an existing file.
QString chiaveTipo(TipoAvversario tipo)
{
    switch (tipo) {
    case TipoAvversario::Classico: return QStringLiteral("classic");
    case TipoAvversario::Forte: return QStringLiteral("strong");
    case TipoAvversario::Maestro: return QStringLiteral("master");
    case TipoAvversario::Lan: return QStringLiteral("lan");
    case TipoAvversario::Modem: return QStringLiteral("modem");
    }
    return {};
}

// Scans the five kinds. A key of another version gives nullopt, and the caller skips that entry.
std::optional<TipoAvversario> tipoDaChiave(QStringView chiave)
{
    for (TipoAvversario t : kTipiAvversario)
        if (chiave == chiaveTipo(t))
            return t;
    return std::nullopt;
}

QString Statistiche::percorsoPredefinito()
{
    const QString cartella = cartellaDatiUtente();
    // An empty result reaches carica(), which returns empty statistics, and salva(), which returns
    // false.
    return cartella.isEmpty() ? QString() : QDir(cartella).filePath(QStringLiteral("statistics.json"));
}

Statistiche Statistiche::carica(const QString &percorso)
{
    if (percorso.isEmpty())
        return {};
    // Looked at before it is opened: opening a FIFO for reading waits for a
    // writer, and opening a device may do something to it.
    const QFileInfo info(percorso);
    // A file over kMassimoFile is refused here, before any byte is read.
    if (!info.isFile() || info.size() > kMassimoFile)
        return {};
    // Opened without waiting and looked at again through the open file, for
    // what may have taken the name in between.
    const int fd =
        ::open(QFile::encodeName(percorso).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st {};
    // Checks again through the descriptor itself, so the file that is read is the one that passed
    // these checks.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMassimoFile) {
        ::close(fd);
        return {};
    }
    QFile file;
    // With AutoCloseHandle the QFile closes fd once open succeeds. Only on failure must it be
    // closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    // One byte past the cap tells a file that grew after the look.
    const QByteArray dati = file.read(kMassimoFile + 1);
    // The read asks for at most kMassimoFile + 1 bytes. Getting that extra byte means the file
    // grew past the cap after fstat, and the whole file is refused.
    if (dati.size() > kMassimoFile)
        return {};
    return leggi(dati);
}

Statistiche Statistiche::leggi(const QByteArray &dati)
{
    Statistiche s;
    QJsonParseError errore;
    const QJsonDocument doc = QJsonDocument::fromJson(dati, &errore);
    // A parse error or a root that is not an object gives all-zero statistics.
    if (errore.error != QJsonParseError::NoError || !doc.isObject())
        return s;
    const QJsonObject radice = doc.object();

    // Every version so far names its fields alike; what is missing or of
    // another type stays at zero.
    const QJsonObject tipi = radice.value(QStringLiteral("kinds")).toObject();
    for (TipoAvversario t : kTipiAvversario) {
        const QJsonObject o = tipi.value(chiaveTipo(t)).toObject();
        Conteggi &c = s.m_tipi[indice(t)];
        c.vittorie = intero(o.value(kVittorie));
        c.pareggi = intero(o.value(kPareggi));
        c.sconfitte = intero(o.value(kSconfitte));
        // The outcomes are read first because this cap depends on partite(). With 3 games the
        // points are at most 360; with no games they are 0.
        c.punti = intero(o.value(kPunti), qint64(kPuntiTotali) * c.partite());
        // A best game is kept only when the kind has games, and never above 120.
        c.migliorPartita = c.partite() ? int(intero(o.value(kMigliore), kPuntiTotali)) : 0;
        // A current run cannot exceed the wins. With 4 wins, a stored run of 9 becomes 4.
        c.serieAttuale = std::min(intero(o.value(kSerie)), c.vittorie);
        // std::clamp needs its lower bound not above its upper one. The line before guarantees
        // serieAttuale ≤ vittorie.
        c.serieMigliore = std::clamp(intero(o.value(kSerieMigliore)), c.serieAttuale, c.vittorie);
        c.incontri = intero(o.value(kIncontri));
        c.incontriVinti = std::min(intero(o.value(kIncontriVinti)), c.incontri);
        c.suggerimenti = intero(o.value(kSuggerimenti));
    }
    const QJsonObject tutte = radice.value(QStringLiteral("overall")).toObject();
    // Five kinds of at most 100,000,000 wins each sum to 500,000,000, which fits an int.
    int vittorie = 0;
    for (const Conteggi &c : s.m_tipi)
        vittorie += c.vittorie;
    s.m_tutte.attuale = std::min(intero(tutte.value(kSerie)), vittorie);
    // The clamp bounds are ordered here for the same reason as for each kind.
    s.m_tutte.migliore = std::clamp(intero(tutte.value(kSerieMigliore)), s.m_tutte.attuale, vittorie);

    for (const QJsonValue &v : radice.value(QStringLiteral("recent")).toArray()) {
        const QJsonObject o = v.toObject();
        const auto tipo = tipoDaChiave(o.value(QStringLiteral("kind")).toString());
        // A game whose kind key is unknown is skipped.
        if (!tipo)
            continue;
        EsitoPartita e;
        e.tipo = *tipo;
        // A point count that is not a whole number of 0..120 leaves the game
        // out rather than counting as 0.
        const auto propri = punti(o.value(QStringLiteral("own")));
        const auto altrui = punti(o.value(QStringLiteral("opponent")));
        if (!propri || !altrui)
            continue;
        e.puntiPropri = *propri;
        e.puntiAltrui = *altrui;
        e.suggerimenti = intero(o.value(kSuggerimenti));
        // A missing or malformed time gives an invalid QDateTime. salva() then omits "when" for
        // that game.
        e.quando = QDateTime::fromString(o.value(QStringLiteral("when")).toString(), Qt::ISODateWithMs);
        // Points that are each in range but do not sum to 120 also leave the game out.
        if (valido(e))
            s.m_recenti.append(e);
    }
    // Trims to kRecenti per kind and to each kind's game count. A file listing more recent games
    // than its counts loses the oldest ones.
    s.tagliaRecenti();
    return s;
}

bool Statistiche::salva(const QString &percorso) const
{
    // A relative path would land wherever the program was started from.
    if (percorso.isEmpty() || QDir::isRelativePath(percorso))
        return false;
    // Creates every missing parent folder. If that fails, nothing is written.
    if (!QDir().mkpath(QFileInfo(percorso).absolutePath()))
        return false;

    QJsonObject tipi;
    for (TipoAvversario t : kTipiAvversario) {
        const Conteggi &c = m_tipi[indice(t)];
        tipi.insert(chiaveTipo(t), QJsonObject{{kVittorie, c.vittorie},
                                               {kPareggi, c.pareggi},
                                               {kSconfitte, c.sconfitte},
                                               {kPunti, c.punti},
                                               {kMigliore, c.migliorPartita},
                                               {kSerie, c.serieAttuale},
                                               {kSerieMigliore, c.serieMigliore},
                                               {kIncontri, c.incontri},
                                               {kIncontriVinti, c.incontriVinti},
                                               {kSuggerimenti, c.suggerimenti}});
    }
    QJsonArray recenti;
    for (const EsitoPartita &e : m_recenti) {
        QJsonObject o{{QStringLiteral("kind"), chiaveTipo(e.tipo)},
                      {QStringLiteral("own"), e.puntiPropri},
                      {QStringLiteral("opponent"), e.puntiAltrui},
                      {kSuggerimenti, e.suggerimenti}};
        // Times are stored in UTC. An invalid time writes no field rather than an empty string.
        if (e.quando.isValid())
            o.insert(QStringLiteral("when"), e.quando.toUTC().toString(Qt::ISODateWithMs));
        recenti.append(o);
    }
    // The version is written here, but leggi() never reads it back.
    const QJsonObject radice{{QStringLiteral("version"), kVersione},
                             {QStringLiteral("overall"),
                              QJsonObject{{kSerie, m_tutte.attuale}, {kSerieMigliore, m_tutte.migliore}}},
                             {QStringLiteral("kinds"), tipi},
                             {QStringLiteral("recent"), recenti}};
    const QByteArray dati = QJsonDocument(radice).toJson(QJsonDocument::Indented);

    // Never written in place: a failure part-way (a full disk, a crash)
    // leaves the previous file whole.
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write discards the temporary file, so the target keeps its previous contents.
    if (file.write(dati) != dati.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    // commit() replaces the target with the temporary file; its success is the result.
    return file.commit();
}

bool Statistiche::valido(const EsitoPartita &esito)
{
    // Non-negative sides summing to 120 also bound each side at 120. 70 and 50 is valid; 70 and 40
    // is not.
    return tipoNoto(esito.tipo) && esito.puntiPropri >= 0 && esito.puntiAltrui >= 0
           && esito.puntiPropri + esito.puntiAltrui == kPuntiTotali;
}

void Statistiche::registraPartita(const EsitoPartita &esito)
{
    if (!valido(esito))
        return;
    EsitoPartita e = esito;
    // Negative hint counts become 0, and huge ones are capped.
    e.suggerimenti = std::clamp(e.suggerimenti, 0, kMassimoConteggio);
    // Since the sides sum to 120, equal points can only be 60 each.
    const bool vinta = e.puntiPropri >= kPuntiVittoria;
    Conteggi &c = m_tipi[indice(e.tipo)];
    if (vinta)
        aggiungi(c.vittorie, 1);
    else if (e.puntiPropri == e.puntiAltrui)
        aggiungi(c.pareggi, 1);
    else
        aggiungi(c.sconfitte, 1);
    // The outcome was counted above, so partite() already includes this game in the cap.
    c.punti = std::min<qint64>(c.punti + e.puntiPropri, qint64(kPuntiTotali) * c.partite());
    c.migliorPartita = std::max(c.migliorPartita, e.puntiPropri);
    aggiungi(c.suggerimenti, e.suggerimenti);
    avanza(c.serieAttuale, c.serieMigliore, vinta);
    // The same game advances both its kind's run and the overall run, which spans every kind in
    // order of play.
    avanza(m_tutte.attuale, m_tutte.migliore, vinta);
    m_recenti.append(e);
    tagliaRecenti();
}

void Statistiche::avanza(int &attuale, int &migliore, bool vinta)
{
    // With a current run of 3 and a best of 5, a win gives 4 and 5; anything else gives 0 and 5.
    attuale = vinta ? std::min(attuale + 1, kMassimoConteggio) : 0;
    migliore = std::max(migliore, attuale);
}

void Statistiche::registraIncontro(TipoAvversario tipo, bool vinto)
{
    // An unknown kind records nothing.
    if (!tipoNoto(tipo))
        return;
    Conteggi &c = m_tipi[indice(tipo)];
    aggiungi(c.incontri, 1);
    if (vinto)
        aggiungi(c.incontriVinti, 1);
}

// Keeps the last kRecenti games of each kind, and never more of a kind than
// its count of games (a hand-edited file may claim otherwise).
void Statistiche::tagliaRecenti()
{
    std::array<int, kTipiAvversario.size()> restano{};
    for (TipoAvversario t : kTipiAvversario)
        restano[indice(t)] = std::min(kRecenti, m_tipi[indice(t)].partite());
    QList<EsitoPartita> tenute;
    // Walks from the newest so the newest games use up the allowance. The reverse below restores
    // oldest-first order.
    for (auto i = m_recenti.crbegin(); i != m_recenti.crend(); ++i) {
        int &r = restano[indice(i->tipo)];
        if (r > 0) {
            --r;
            tenute.append(*i);
        }
    }
    std::reverse(tenute.begin(), tenute.end());
    m_recenti = std::move(tenute);
}

Riepilogo Statistiche::riepilogo(std::optional<TipoAvversario> tipo) const
{
    Riepilogo r;
    // Summed in 64 bits, since the kinds' point totals together can exceed an int.
    qint64 punti = 0;
    auto somma = [&](const Conteggi &c) {
        r.vittorie += c.vittorie;
        r.pareggi += c.pareggi;
        r.sconfitte += c.sconfitte;
        punti += c.punti;
        r.migliorPartita = std::max(r.migliorPartita, c.migliorPartita);
        r.incontri += c.incontri;
        r.incontriVinti += c.incontriVinti;
        r.suggerimenti += c.suggerimenti;
    };
    // A single kind shows its own runs. All kinds show m_tutte, because a run across kinds depends
    // on the order of play.
    if (tipo) {
        // An unknown kind gives an all-zero summary.
        if (!tipoNoto(*tipo))
            return r;
        const Conteggi &c = m_tipi[indice(*tipo)];
        somma(c);
        r.serieAttuale = c.serieAttuale;
        r.serieMigliore = c.serieMigliore;
    } else {
        for (const Conteggi &c : m_tipi)
            somma(c);
        r.serieAttuale = m_tutte.attuale;
        r.serieMigliore = m_tutte.migliore;
    }
    r.partite = r.vittorie + r.pareggi + r.sconfitte;
    // For example, 300 points over 4 games gives 75.0. With no games the average is 0.
    r.mediaPunti = r.partite ? double(punti) / r.partite : 0.0;
    return r;
}

QList<int> Statistiche::ultimiMargini(std::optional<TipoAvversario> tipo, int quante) const
{
    QList<int> margini;
    if (quante <= 0)
        return margini;
    // Collects the newest first and stops at quante, skipping other kinds when one is given. A
    // 70–50 game gives +20.
    for (auto i = m_recenti.crbegin(); i != m_recenti.crend() && margini.size() < quante; ++i)
        if (!tipo || i->tipo == *tipo)
            margini.append(i->puntiPropri - i->puntiAltrui);
    std::reverse(margini.begin(), margini.end());
    return margini;
}

bool Statistiche::vuota() const
{
    // Hint counts are not checked; a count of games or matches is enough.
    return m_recenti.isEmpty() && std::all_of(m_tipi.begin(), m_tipi.end(), [](const Conteggi &c) {
               return c.partite() == 0 && c.incontri == 0;
           });
}

// Resets every field to its default: the counts, the overall runs and the recent games.
void Statistiche::azzera() { *this = Statistiche(); }

} // namespace orvento
