// SPDX-License-Identifier: GPL-3.0-or-later
// Two (or more) emulated modems on pseudo-terminals, for playing two copies
// of the game on one machine. Usage:
//   briscola-modem-emulator [--pace F] [--split [--seed N]] [--ring MS] [number ...]
// (default numbers 1 and 2). It prints each line's device and the
// BRISCOLA_COM_PORTS setting to start each copy with; Ctrl+C ends it (the
// pseudo-terminals go with the process).

#include "EmulatoreModem.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // The application object comes first, because the parser's process() call below reads the
    // arguments through it.
    QCoreApplication app(argc, argv);
    QCommandLineParser opzioni;
    opzioni.setApplicationDescription(
        QStringLiteral("Hayes modems and a telephone exchange on pseudo-terminals: each number gets a device "
                       "that a copy of the game opens as its serial port."));
    opzioni.addHelpOption();
    const QCommandLineOption velocita(QStringLiteral("pace"),
                                      QStringLiteral("Runs the modems' delays F times faster (default 1)."),
                                      QStringLiteral("F"), QStringLiteral("1"));
    const QCommandLineOption spezza(
        QStringLiteral("split"),
        QStringLiteral("Cuts every write at random points into pieces written one at a time."));
    const QCommandLineOption seme(QStringLiteral("seed"), QStringLiteral("The seed of --split's cuts."),
                                  QStringLiteral("SEED"), QStringLiteral("1"));
    const QCommandLineOption squillo(QStringLiteral("ring"),
                                     QStringLiteral("Milliseconds between two RING reports (default 3000)."),
                                     QStringLiteral("MS"), QStringLiteral("3000"));
    opzioni.addOption(velocita);
    opzioni.addOption(spezza);
    opzioni.addOption(seme);
    opzioni.addOption(squillo);
    opzioni.addPositionalArgument(QStringLiteral("number"), QStringLiteral("The lines' phone numbers."),
                                  QStringLiteral("[number ...]"));
    // process() handles --help itself and ends the program on an unknown option or a value-taking
    // option given without its value.
    opzioni.process(app);

    QTextStream err(stderr);
    bool ok = false;
    // The test is written as !(f > 0) so that a NaN, which compares false with everything, is
    // refused along with zero and negatives.
    const double f = opzioni.value(velocita).toDouble(&ok);
    if (!ok || !(f > 0)) {
        err << "--pace needs a number above 0\n";
        return 2;
    }
    const int ms = opzioni.value(squillo).toInt(&ok);
    if (!ok || ms <= 0) {
        err << "--ring needs a number of milliseconds above 0\n";
        return 2;
    }
    // The seed is parsed and checked even when --split is absent, so a bad --seed still exits with
    // status 2.
    const uint s = opzioni.value(seme).toUInt(&ok);
    if (!ok) {
        err << "the seed of --split must be a whole number\n";
        return 2;
    }

    QStringList numeri = opzioni.positionalArguments();
    if (numeri.isEmpty())
        numeri = {QStringLiteral("1"), QStringLiteral("2")};

    orvento::emulatore::EmulatoreModem emulatore;
    emulatore.setVelocita(f);
    emulatore.setIntervalloSquillo(ms);
    if (opzioni.isSet(spezza))
        emulatore.setSpezzaScritture(true, s);
    QTextStream out(stdout);
    // Each number becomes one line, in the order given, and gets its own pseudo-terminal; a
    // failure exits with status 1, apart from the usage errors' 2.
    for (const QString &n : numeri) {
        const int i = emulatore.aggiungiLinea(n);
        if (i < 0) {
            err << "cannot create a pseudo-terminal\n";
            return 1;
        }
        out << "number " << n << ": " << emulatore.percorso(i)
            << "   start a copy with  BRISCOLA_COM_PORTS=" << emulatore.percorso(i) << '\n';
    }
    // Flushed at once so the device paths show up even when stdout is a pipe and the program then
    // waits in the event loop.
    out.flush();
    // The lambda captures out and emulatore by reference, which is sound because both outlive
    // app.exec(); it prints line j's number before line i's.
    QObject::connect(&emulatore, &orvento::emulatore::EmulatoreModem::connesse, [&](int i, int j) {
        out << "call: " << emulatore.numero(j) << " -> " << emulatore.numero(i) << " connected\n";
        out.flush();
    });
    // The event loop drives every timer and device watch of the emulator, and returns only when
    // the application quits.
    return app.exec();
}
