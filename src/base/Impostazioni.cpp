// SPDX-License-Identifier: GPL-3.0-or-later
#include "Impostazioni.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

namespace orvento {

namespace {
// The settings file is small; anything much larger is not ours.
constexpr qint64 kDimensioneMassima = 64 * 1024;

int intero(const QSettings &f, const char *chiave, int predefinito, int minimo, int massimo)
{
    const QVariant v = f.value(QLatin1String(chiave));
    bool ok = false;
    const int n = v.toString().toInt(&ok);
    return ok && n >= minimo && n <= massimo ? n : predefinito;
}

bool booleano(const QSettings &f, const char *chiave, bool predefinito)
{
    const QString s = f.value(QLatin1String(chiave)).toString().trimmed().toLower();
    if (s == u"true" || s == u"1")
        return true;
    if (s == u"false" || s == u"0")
        return false;
    return predefinito;
}
} // namespace

QString nomeRitmo(Ritmo ritmo)
{
    switch (ritmo) {
    case Ritmo::Veloce: return QStringLiteral("fast");
    case Ritmo::SenzaPause: return QStringLiteral("nopauses");
    case Ritmo::Design: break;
    }
    return QStringLiteral("design");
}

double fattorePause(Ritmo ritmo)
{
    switch (ritmo) {
    case Ritmo::Veloce: return 0.5;
    case Ritmo::SenzaPause: return 0.0;
    case Ritmo::Design: break;
    }
    return 1.0;
}

double fattorePasso(Ritmo ritmo)
{
    // With no pauses the gather still shows: a third of its design length.
    switch (ritmo) {
    case Ritmo::Veloce: return 0.5;
    case Ritmo::SenzaPause: return 1.0 / 3.0;
    case Ritmo::Design: break;
    }
    return 1.0;
}

Impostazioni Impostazioni::leggi(QSettings &f)
{
    Impostazioni i;
    // A name is one line; a file may say anything, so it is cut to a sane length.
    QString nome = f.value(QStringLiteral("player/name")).toString();
    nome = nome.left(256);
    if (!nome.contains(u'\n') && !nome.contains(u'\r') && !nome.contains(QChar(0)))
        i.nome = nome;
    const QString livello = f.value(QStringLiteral("computer/level")).toString();
    if (livello == u"classic" || livello == u"strong" || livello == u"master")
        i.livello = livello;
    i.musica = intero(f, "sound/song", i.musica, 0, 6);
    i.volumeMusica = intero(f, "sound/musicVolume", i.volumeMusica, 0, 100);
    i.mutoMusica = booleano(f, "sound/musicMuted", i.mutoMusica);
    i.volumeCarta = intero(f, "sound/cardVolume", i.volumeCarta, 0, 100);
    i.mutoCarta = booleano(f, "sound/cardMuted", i.mutoCarta);
    const QVariant g = f.value(QStringLiteral("window/geometry"));
    if (g.typeId() == QMetaType::QByteArray && g.toByteArray().size() <= 1024)
        i.geometria = g.toByteArray();
    i.schermoIntero = booleano(f, "window/fullScreen", i.schermoIntero);
    const QString ritmo = f.value(QStringLiteral("table/pace")).toString();
    for (Ritmo r : {Ritmo::Design, Ritmo::Veloce, Ritmo::SenzaPause})
        if (ritmo == nomeRitmo(r))
            i.ritmo = r;
    i.incontro = booleano(f, "table/matchPlay", i.incontro);
    i.rigaStato = booleano(f, "table/statusLine", i.rigaStato);
    i.pannelloUscite = booleano(f, "table/cardsPlayed", i.pannelloUscite);
    // A deck this version does not know (a newer one's, a typing slip) gives
    // the Neapolitan, and a back it does not know the deck's own.
    i.mazzo = mazzoDaId(f.value(QStringLiteral("table/deck")).toString()).value_or(Mazzo::Napoletane);
    i.dorso = mazzoDaId(f.value(QStringLiteral("table/back")).toString());
    i.tovaglia = tovagliaDaId(f.value(QStringLiteral("table/cloth")).toString()).value_or(Tovaglia::Verde);
    i.router = booleano(f, "network/askRouter", i.router);
    return i;
}

void Impostazioni::scrivi(QSettings &f) const
{
    f.setValue(QStringLiteral("version"), 1);
    f.setValue(QStringLiteral("player/name"), nome);
    f.setValue(QStringLiteral("computer/level"), livello);
    f.setValue(QStringLiteral("sound/song"), musica);
    f.setValue(QStringLiteral("sound/musicVolume"), volumeMusica);
    f.setValue(QStringLiteral("sound/musicMuted"), mutoMusica);
    f.setValue(QStringLiteral("sound/cardVolume"), volumeCarta);
    f.setValue(QStringLiteral("sound/cardMuted"), mutoCarta);
    f.setValue(QStringLiteral("window/geometry"), geometria);
    f.setValue(QStringLiteral("window/fullScreen"), schermoIntero);
    f.setValue(QStringLiteral("table/pace"), nomeRitmo(ritmo));
    f.setValue(QStringLiteral("table/matchPlay"), incontro);
    f.setValue(QStringLiteral("table/statusLine"), rigaStato);
    f.setValue(QStringLiteral("table/cardsPlayed"), pannelloUscite);
    f.setValue(QStringLiteral("table/deck"), idMazzo(mazzo));
    f.setValue(QStringLiteral("table/back"), dorso ? idMazzo(*dorso) : QStringLiteral("deck"));
    f.setValue(QStringLiteral("table/cloth"), idTovaglia(tovaglia));
    f.setValue(QStringLiteral("network/askRouter"), router);
}

QString Impostazioni::percorso()
{
    // Without a home folder Qt would answer a path under "/" (or relative to
    // wherever the program was started): no settings are kept then.
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (cartella.isEmpty() || !QDir::isAbsolutePath(cartella) || qEnvironmentVariableIsEmpty("HOME"))
        return {};
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && !QDir::isAbsolutePath(xdg))
        return {};
    return cartella + QStringLiteral("/Zorvala/Briscola.conf");
}

Impostazioni Impostazioni::carica(const QString &percorso)
{
    if (percorso.isEmpty())
        return {};
    const QFileInfo info(percorso);
    // Only a plain file is read: a pipe would block the start for good, a
    // device could be endless.
    if (!info.exists() || !info.isFile() || info.size() > kDimensioneMassima)
        return {};
    QSettings f(percorso, QSettings::IniFormat);
    if (f.status() != QSettings::NoError)
        return {};
    return leggi(f);
}

bool Impostazioni::salva(const QString &percorso) const
{
    if (percorso.isEmpty())
        return false;
    const QFileInfo info(percorso);
    if (info.exists() && !info.isFile())
        return false; // never written through something that is not a plain file
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QSettings f(percorso, QSettings::IniFormat);
    f.clear();
    scrivi(f);
    f.sync(); // QSettings writes through a temporary file and renames it
    return f.status() == QSettings::NoError;
}

} // namespace orvento
