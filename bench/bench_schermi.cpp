// SPDX-License-Identifier: GPL-3.0-or-later
// Measures what a player feels and the machine pays for: the CPU the program
// uses while it waits (the start-up pause, then 10 s for the player's click),
// the time from launch to the main window's first paint, and the peak memory
// during a game, and the memory a huge window costs against the memory at the
// design size, measured in the same run. Each figure is printed with its goal
// and the ratio to it.
//
// Runs the real screens (offscreen or under Xvfb) with the real pacing for
// the waits, and a sped-up clock for the game played to measure memory.
// BRISCOLA_BENCH_DECK=<deck id> (and BRISCOLA_BENCH_CLOTH=<cloth id>) play
// that game with another deck (cloth), as a player who chose it would.

#include "base/Impostazioni.h"
#include "base/Orologio.h"
#include "game/screens/briscola.h"
#include "shell/screens/Caratteri.h"
#include "shell/screens/MDIContainer.h"
#include "shell/screens/frmmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTest>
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
long piccoMB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}
// A field of /proc/self/status in MB ("VmRSS", "VmHWM"); -1 when unknown.
double statoMB(const char *campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefisso = QByteArray(campo) + ':';
    for (const QByteArray &r : f.readAll().split('\n'))
        if (r.startsWith(prefisso))
            return double(r.mid(prefisso.size()).trimmed().split(' ').value(0).toLongLong()) / 1024.0;
    return -1;
}
// Starts the peak resident size (VmHWM) again from the current one.
bool azzeraPicco()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}
// Lets the window lay out and paint at its new size.
void lasciaDisegnare()
{
    QEventLoop attesa;
    QTimer::singleShot(500, &attesa, &QEventLoop::quit);
    attesa.exec();
}
void riga(const char *nome, double valore, const char *unita, double obiettivo)
{
    std::printf("%-40s %10.3f %-6s goal < %-8g ratio %.3f %s\n", nome, valore, unita, obiettivo,
                valore / obiettivo, valore < obiettivo ? "ok" : "OVER");
}

// The first paint of anything in the main window. The frame itself is never
// painted once the design area (an opaque child) covers it, so the watch is on
// every widget of the window, application-wide; the wait for it sleeps in an
// event loop that the paint ends.
struct PrimoDisegno : QObject {
    QElapsedTimer *t = nullptr;
    QWidget *finestra = nullptr;
    double ms = -1;
    QEventLoop attesa;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && ms < 0 && o->isWidgetType()
            && static_cast<QWidget *>(o)->window() == finestra) {
            ms = double(t->nsecsElapsed()) / 1e6;
            attesa.quit();
        }
        return false;
    }
};
} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer lancio;
    lancio.start();
    QApplication app(argc, argv);
    registraCaratteri();
    MDIContainer::fineProcesso = [] {};
    MDIContainer::chiediNome = [](QWidget *, const QString &) { return QStringLiteral("Bench"); };

    auto *finestra = new MDIContainer;
    {
        Impostazioni imp;
        imp.mazzo = mazzoDaId(qEnvironmentVariable("BRISCOLA_BENCH_DECK")).value_or(Mazzo::Napoletane);
        imp.tovaglia = tovagliaDaId(qEnvironmentVariable("BRISCOLA_BENCH_CLOTH")).value_or(Tovaglia::Verde);
        finestra->setImpostazioni(imp, {});
    }
    // A wait that nothing ends (a screen that no longer does what the bench
    // expects) stops the bench with the step it was at, instead of hanging.
    const char *passo = "the main window's first paint";
    QTimer guardia;
    guardia.setSingleShot(true);
    QObject::connect(&guardia, &QTimer::timeout, [&passo] {
        std::fflush(stdout);
        std::fprintf(stderr, "the bench waited over 60 s for %s: stopped\n", passo);
        std::_Exit(1);
    });
    auto aspetta = [&guardia, &passo](const char *cosa) {
        passo = cosa;
        guardia.start(60000);
    };
    aspetta(passo);

    PrimoDisegno pd;
    pd.t = &lancio;
    pd.finestra = finestra;
    app.installEventFilter(&pd);
    finestra->show();

    // The start-up pause, at real pace, from the first paint on (before it the
    // program does its one-off start-up work: fonts, the title picture).
    if (pd.ms < 0)
        pd.attesa.exec();
    app.removeEventFilter(&pd);
    const double cpuAvvio = cpuSecondi();
    const double cpu0 = cpuAvvio;
    QElapsedTimer muro;
    muro.start();
    // Sleep in a plain event loop until the choice screen shows: the bench
    // itself must not poll while it measures.
    aspetta("the choice screen");
    {
        QEventLoop attesa;
        QObject::connect(finestra, &MDIContainer::sceltaMostrata, &attesa, &QEventLoop::quit);
        if (!finestra->sceltaSeAperta())
            attesa.exec();
    }
    const double pausaMuro = double(muro.nsecsElapsed()) / 1e9;
    const double pausaCpu = cpuSecondi() - cpu0;
    riga("launch to first paint", pd.ms, "ms", 500);
    riga("CPU during the start-up pause", 100.0 * pausaCpu / pausaMuro, "% core", 1);
    std::printf("(CPU before the first paint: %.0f ms; platform %s)\n", cpuAvvio * 1000,
                qPrintable(QGuiApplication::platformName()));

    // A game against the computer, up to the player's first click, sped up.
    Orologio::setVelocita(500);
    aspetta("the table's first turn");
    QTest::mouseClick(finestra->sceltaSeAperta()->lblscelta(0), Qt::LeftButton, {}, QPoint(5, 5));
    briscola *t = nullptr;
    while (!(t = finestra->tavoloSeAperto()) || t->occupato || !(t->giocata[2] != 0 || t->turno))
        QTest::qWait(5);
    Orologio::setVelocita(1);

    // 10 s waiting for the player's click, at real pace.
    guardia.stop();
    const double cpu1 = cpuSecondi();
    muro.restart();
    {
        QEventLoop attesa;
        QTimer::singleShot(10000, &attesa, &QEventLoop::quit);
        attesa.exec();
    }
    const double attesaCpu = cpuSecondi() - cpu1;
    riga("CPU while waiting 10 s for a click", 100.0 * attesaCpu / (double(muro.nsecsElapsed()) / 1e9),
         "% core", 1);

    // Play the game out, sped up, for the memory peak.
    Orologio::setVelocita(2000);
    aspetta("the end of the game");
    while (!finestra->punteggioSeAperto()) {
        if (!t->occupato && (t->giocata[2] != 0 || t->turno))
            for (int s = 0; s < 3; ++s)
                if (Carta c = t->stato().mano(Posto::Locale, s)) {
                    QTest::mouseClick(t->carta(c), Qt::LeftButton, {}, QPoint(5, 5));
                    break;
                }
        QTest::qWait(2);
    }
    guardia.stop();
    riga("peak resident memory during a game", double(piccoMB()), "MB", 100);
    std::printf("start-up pause lasted %.2f s (1.5 to 2.5 expected)\n", pausaMuro);

    // The biggest window the desktop lets a program ask for, then back to
    // the design size: the pictures drawn at the scale must not follow the
    // window beyond the largest scale, and must go when it shrinks.
    finestra->showNormal();
    finestra->resize(800, 600);
    lasciaDisegnare();
    const double base = statoMB("VmRSS");
    if (azzeraPicco()) {
        finestra->resize(32767, 32767);
        lasciaDisegnare();
        const QSize enorme = finestra->size();
        const double picco = statoMB("VmHWM");
        finestra->resize(800, 600);
        lasciaDisegnare();
        const double dopo = statoMB("VmRSS");
        const QByteArray nome = QStringLiteral("peak memory, 32767x32767 asked, %1x%2")
                                    .arg(enorme.width())
                                    .arg(enorme.height())
                                    .toLatin1();
        riga(nome.constData(), picco, "MB", 300);
        riga("memory back at 800x600", dopo, "MB", 100);
        std::printf("(at 800x600 before: %.0f MB; peak %.2fx and after %.2fx that)\n", base, picco / base,
                    dopo / base);
    } else {
        std::printf("(no /proc/self/clear_refs: huge-window memory not measured)\n");
    }
    delete finestra;
    return 0;
}
