// SPDX-License-Identifier: GPL-3.0-or-later
#include "RigaDiComando.h"

#include "base/Impostazioni.h"
#include "opponents/Statistiche.h"

#include "Versione.h"
#include "lobby/lan/ListaServer.h"
#include "lobby/modem/Rubrica.h"
#include "lobby/PostoRecord.h"
#include "media/Percorsi.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <cstring>

namespace orvento {

namespace {
// An argument equal to one of these sends the start to eseguiRigaDiComando instead of opening the
// game.
const char *const kOpzioni[] = {"--version", "-v",         "--help",  "-h",
                                "-?",        "--help-all", "--paths", "--add-computer"};

// trovaFile gives an empty path when it finds no file.
QString oVuoto(const QString &percorso)
{
    return percorso.isEmpty() ? QStringLiteral("(missing)") : percorso;
}

// Prints one "name: path" line for each item and always gives exit code 0.
int stampaPercorsi(QTextStream &out)
{
    out << "data: " << cartellaProgramma() << '\n';
    out << "title song: " << oVuoto(trovaFile(QStringLiteral("music/Zorvala.mid"))) << '\n';
    out << "table song: " << oVuoto(trovaFile(QStringLiteral("music/briscola.mid"))) << '\n';
    out << "card sound: " << oVuoto(trovaFile(QStringLiteral("carta.wav"))) << '\n';
    out << "rules: " << oVuoto(trovaFile(QStringLiteral("default.htm"))) << '\n';
    // The file in use, or where the first entry will be written.
    for (const QString &accanto : {listaserver::percorsoPredefinito(), Rubrica::percorsoPredefinito()}) {
        const PostoRecord posto(accanto);
        const QString letto = posto.lettura();
        // Prints the file read if it exists. Otherwise it prints the place the next write would
        // use, or "(missing)" when there is none.
        out << QFileInfo(accanto).fileName() << ": "
            << (QFileInfo::exists(letto) ? letto : oVuoto(posto.scrittura())) << '\n';
    }
    // The player's own files; "(none)" when the system gives them no place.
    const auto oNessuno = [](const QString &p) { return p.isEmpty() ? QStringLiteral("(none)") : p; };
    out << "settings: " << oNessuno(Impostazioni::percorso()) << '\n';
    out << "statistics: " << oNessuno(Statistiche::percorsoPredefinito()) << '\n';
    return 0;
}

// Exit codes: 2 when no name is given, 1 when the list is full or cannot be written, 0 when the
// computer was added.
int aggiungiComputer(const QString &scelto, QTextStream &out, QTextStream &err)
{
    const QString percorso = listaserver::percorsoPredefinito();
    const QByteArray r = listaserver::record(scelto);
    const QString nome = listaserver::nome(r);
    if (nome.isEmpty()) {
        err << "No computer name given.\n";
        return 2;
    }
    const auto lista = listaserver::leggi(percorso);
    // A list that leggi cannot give skips this check and goes straight to the write.
    if (lista && lista->size() >= listaserver::kMassimo) {
        err << "The list already holds " << listaserver::kMassimo
            << " computers: remove one before adding another.\n";
        return 1;
    }
    if (!listaserver::aggiungi(percorso, r)) {
        const QString dove = listaserver::percorsoScrittura(percorso);
        // An empty write path means there is no folder to keep the list in.
        if (dove.isEmpty())
            err << "Cannot write the list of computers: there is no folder of yours to keep it in "
                   "(HOME is not set to one).\n";
        else
            err << "Cannot write the list of computers (" << dove << ").\n";
        return 1;
    }
    out << "Added " << nome << " to " << listaserver::percorsoScrittura(percorso) << '\n';
    return 0;
}
} // namespace

void impostaNomeProgramma()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zorvala"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRISCOLA_VERSIONE));
}

// Runs before any application object exists, so a matching option never needs a display. argv[0]
// is skipped.
bool soloRigaDiComando(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char *opzione : kOpzioni)
            if (std::strcmp(argv[i], opzione) == 0)
                return true;
        // The option joined to its value: "--add-computer=" is 15 characters.
        if (std::strncmp(argv[i], "--add-computer=", 15) == 0)
            return true;
    }
    return false;
}

int eseguiRigaDiComando(int argc, char *argv[])
{
    // An application object without a GUI, so the options also work where no display is set.
    QCoreApplication app(argc, argv);
    impostaNomeProgramma();
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Briscola, the Italian card game for two players.\n"
                                                    "Started without options it opens the game."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption percorsi(
        QStringLiteral("paths"),
        QStringLiteral("Print where the data files, the record files, the settings and the statistics are."));
    const QCommandLineOption computer(QStringLiteral("add-computer"),
                                      QStringLiteral("Add a computer to the list of computers to join."),
                                      QStringLiteral("name"));
    parser.addOption(percorsi);
    parser.addOption(computer);
    // An unknown option or a missing value also makes the parser print an error and end here.
    parser.process(app); // --help and --version print and end here

    // When both options are given, adding a computer wins and the paths are not printed.
    if (parser.isSet(computer))
        return aggiungiComputer(parser.value(computer), out, err);
    if (parser.isSet(percorsi))
        return stampaPercorsi(out);
    // When neither option is set, the help is printed and the program ends with code 2; showHelp
    // does not return.
    parser.showHelp(2);
}

} // namespace orvento
