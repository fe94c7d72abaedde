// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoGioco.h"

#include "AvversarioComputer.h"
#include "game/Arbitro.h"

#include <array>

namespace orvento {

namespace {

// Seat A in self-play: the same computer, as a player who never deals.
class ComputerLocale : public Giocatore {
public:
    // Seat A holds only a reference to the caller's generator, so that generator must outlive the
    // seat. Each choice comes from the same routine seat B uses.
    explicit ComputerLocale(Casuale &rnd) : m_rnd(rnd) {}
    QCoro::Task<std::optional<int>> prossimaCarta(const Situazione &s) override
    {
        // The choice is computed before the first suspension point, so this task completes at
        // once. That is what lets Arbitro::gioca finish inside autoGioca.
        co_return AvversarioComputer::scegli(s, m_rnd);
    }

private:
    Casuale &m_rnd;
};

// Writes the trace of one game; no pauses, no animation.
class Traccia : public Scena {
public:
    Traccia(int numero, const std::function<void(const QString &)> &scrivi)
        : m_numero(numero), m_scrivi(scrivi)
    {}
    void distribuite(const Partita &p) override
    {
        QString riga = QStringLiteral("game %1 deck").arg(m_numero);
        // The deck order is written from position 1 through kCarte, one number per card.
        for (int pos = 1; pos <= kCarte; ++pos)
            riga += QLatin1Char(' ') + QString::number(p.ordine()[pos]);
        m_scrivi(riga);
    }
    void aChiTocca(Posto) override {}
    void cartaGiocata(Posto, int, Carta) override {}
    void presaDecisa(Posto primo, const EsitoPresa &e, const Partita &p) override
    {
        m_scrivi(QStringLiteral("trick %1 lead %2 %3 %4 won %5 points %6")
                     .arg(p.prese())
                     .arg(primo == Posto::Locale ? 'A' : 'B')
                     .arg(p.giocata(Posto::Locale))
                     .arg(p.giocata(Posto::Avversario))
                     .arg(e.turno ? 'A' : 'B')
                     .arg(e.punti));
    }
    // raccolta and pausa finish without suspending, so the scene never holds up the game.
    QCoro::Task<> raccolta(bool) override { co_return; }
    void pescate(const Pescata &, const Partita &) override {}
    QCoro::Task<> pausa(double) override { co_return; }

private:
    int m_numero;
    // This stores a reference to the caller's function, not a copy. It stays valid because the
    // scene lives only within autoGioca, while the argument is alive.
    const std::function<void(const QString &)> &m_scrivi;
};

} // namespace

EsitoAutoGioco autoGioca(Giocatore &a, Avversario &b, Casuale &rnd, int numero,
                         const std::function<void(const QString &)> &traccia)
{
    // With no trace, no scene is built and the Arbitro gets a null scene.
    std::optional<Traccia> scena;
    if (traccia)
        scena.emplace(numero, traccia);
    Arbitro arbitro(a, b, rnd, scena ? &*scena : nullptr);
    // Computer seats never wait, so the whole game runs inside this call.
    QCoro::Task<Arbitro::Fine> partita = arbitro.gioca();

    EsitoAutoGioco esito;
    // Every failure clears regolare, but errore keeps only the first reason, so a later check
    // cannot hide the earlier cause.
    auto fallisci = [&](const QString &perche) {
        esito.regolare = false;
        if (esito.errore.isEmpty())
            esito.errore = perche;
    };
    const Partita &p = arbitro.partita();
    // These two checks exclude each other. A game that finished its run but not its tricks is
    // blamed on the trick after the last one counted.
    if (!partita.isReady())
        fallisci(QStringLiteral("the game did not run to its end"));
    else if (!p.finita())
        fallisci(QStringLiteral("trick %1: a card from an empty slot").arg(p.prese() + 1));

    // This is indexed by card number, so slot 0 stays unused. A card that fails cartaValida, such
    // as 0, is reported as "no card played" instead of being marked.
    std::array<bool, kCarte + 1> vista{};
    for (const Carta c : arbitro.uscite()) {
        if (!cartaValida(c))
            fallisci(QStringLiteral("no card played"));
        else if (vista[c])
            fallisci(QStringLiteral("card %1 played twice").arg(c));
        else
            vista[c] = true;
    }
    // After a regular game, all three slots of both hands hold 0.
    for (int slot = 0; slot < 3; ++slot)
        if (p.mano(Posto::Locale, slot) != 0 || p.mano(Posto::Avversario, slot) != 0)
            fallisci(QStringLiteral("cards left in a hand"));
    esito.puntiA = p.punti(Posto::Locale);
    esito.puntiB = p.punti(Posto::Avversario);
    if (esito.puntiA + esito.puntiB != kPuntiMazzo)
        fallisci(QStringLiteral("totals %1 + %2 are not 120").arg(esito.puntiA).arg(esito.puntiB));
    // The end line is written even when the game was irregular.
    if (traccia)
        traccia(QStringLiteral("end %1 %2").arg(esito.puntiA).arg(esito.puntiB));
    return esito;
}

EsitoAutoGioco autoGioca(Casuale &rnd, int numero, const std::function<void(const QString &)> &traccia)
{
    // Both seats draw from the one generator. A given seed then repeats the shuffle and every
    // choice of the game.
    ComputerLocale a(rnd);
    AvversarioComputer b(&rnd);
    return autoGioca(a, b, rnd, numero, traccia);
}

} // namespace orvento
