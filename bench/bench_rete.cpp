// SPDX-License-Identifier: GPL-3.0-or-later
// What the network line costs the program, between two copies of the TCP
// transport on the loopback (the host listening, the guest connected):
//   - the round trip of a move: one side sends a hand slot (" 1") and waits
//     for its echo while the other receives and echoes it; the two sides take
//     turns, as in a game. The figure is the program's own work for one
//     round trip, both ends together: the CPU time the process spends on it.
//     The wall-clock time is printed beside it for information; it also holds
//     the waits the line makes on purpose (the system's small-packet delay,
//     the short pause before a side sends right after echoing, here sped up
//     by the pacing clock) and the system's own delivery.
//   - the CPU while one side waits 10 s, at real pace, for a remote move.
// Each figure is printed with its goal and the ratio to it.
// Usage: briscola-bench-lan [moves]

#include "base/Orologio.h"
#include "link/tcp/TrasportoLan.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

using namespace orvento;

namespace {
double cpuSecondi()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}
void riga(const char *nome, double valore, const char *unita, double obiettivo)
{
    std::printf("%-44s %9.3f %-6s goal < %-6g ratio %.3f %s\n", nome, valore, unita, obiettivo,
                valore / obiettivo, valore < obiettivo ? "ok" : "OVER");
}

struct Esiti {
    bool riuscito = false;
    std::vector<double> cpuMs;
    std::vector<double> muroMs;
    double attesaPercento = 0;
};

// One move: `da` sends, `a` receives and echoes.
QCoro::Task<bool> mossa(TrasportoLan &da, TrasportoLan &a, const QString &testo)
{
    auto ricevuto = a.ricevi(Scadenza(-1));
    const Risposta eco = co_await da.invia(testo, Scadenza(-1));
    const Risposta arrivato = co_await std::move(ricevuto);
    co_return eco.ok() && arrivato.ok() && arrivato.testo == testo;
}

QCoro::Task<Esiti> misura(int mosse)
{
    Esiti esiti;
    QTcpServer libera;
    libera.listen(QHostAddress::LocalHost, 0);
    const quint16 porta = libera.serverPort();
    libera.close();

    TrasportoLan host;
    TrasportoLan ospite;
    for (TrasportoLan *t : {&host, &ospite}) {
        t->setPorta(porta);
        t->setIndirizzoAscolto(QHostAddress::LocalHost);
    }
    auto ascolto = host.ascolta(Scadenza(-1), {});
    if (co_await ospite.connetti(QStringLiteral("127.0.0.1")) != Esito::Fatto
        || co_await std::move(ascolto) != Esito::Fatto)
        co_return esiti;

    // The pause a side takes before sending right after an echo is there for
    // peers that read late; it is not work, so the clock runs it fast here.
    Orologio::setVelocita(1000);
    for (int i = 0; i < 50 + mosse; ++i) {
        const bool tocca = i % 2 == 0;
        TrasportoLan &da = tocca ? ospite : host;
        TrasportoLan &a = tocca ? host : ospite;
        const double cpu0 = cpuSecondi();
        QElapsedTimer muro;
        muro.start();
        if (!co_await mossa(da, a, QStringLiteral(" %1").arg(i % 3)))
            co_return esiti;
        if (i >= 50) { // the first ones warm the caches and the sockets up
            esiti.cpuMs.push_back((cpuSecondi() - cpu0) * 1000);
            esiti.muroMs.push_back(double(muro.nsecsElapsed()) / 1e6);
        }
    }

    // 10 s at real pace waiting for the other side's move.
    Orologio::setVelocita(1);
    auto attesa = host.ricevi(Scadenza(-1));
    const double cpu0 = cpuSecondi();
    QElapsedTimer muro;
    muro.start();
    co_await QCoro::sleepFor(std::chrono::seconds(10));
    esiti.attesaPercento = 100.0 * (cpuSecondi() - cpu0) / (double(muro.nsecsElapsed()) / 1e9);
    const Risposta eco = co_await ospite.invia(QStringLiteral(" 2"), Scadenza(-1));
    const Risposta arrivato = co_await std::move(attesa);
    esiti.riuscito = eco.ok() && arrivato.ok();
    co_return esiti;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int mosse = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;
    const Esiti esiti = QCoro::waitFor(misura(mosse));
    if (!esiti.riuscito) {
        std::fprintf(stderr, "the two transports did not complete the exchange on the loopback\n");
        return 1;
    }
    std::printf("%d moves between two TCP transports on the loopback, sides taking turns\n", mosse);
    riga("move round trip, program's own work (median)", mediana(esiti.cpuMs), "ms", 1);
    std::printf("(own work: 90th percentile %.3f ms; wall clock: median %.3f ms, 90th percentile %.3f ms)\n",
                percentile(esiti.cpuMs, 0.9), mediana(esiti.muroMs), percentile(esiti.muroMs, 0.9));
    riga("CPU while waiting 10 s for a remote move", esiti.attesaPercento, "% core", 1);
    return 0;
}
