// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check that a searching computer decides on the view a player has and
// nothing more: two deals that differ only in cards seat B has not seen by
// trick k give B the same views, and so the same choices with the same seed,
// at every one of its turns up to trick k.

#include "game/Arbitro.h"
#include "opponents/AvversarioCercatore.h"

#include <QString>
#include <algorithm>
#include <vector>

namespace orvento::prova {

// Plays slot 0 whenever it holds a card: the cards it has never played stay
// unseen by the other side, and its plays depend on the deck positions only.
class SempreIlPrimo : public Giocatore {
public:
    QCoro::Task<std::optional<int>> prossimaCarta(const Situazione &s) override
    {
        for (int slot = 0; slot < 3; ++slot)
            if (s.mano[slot] != 0)
                co_return slot;
        co_return std::nullopt;
    }
};

struct SceltaVista {
    Situazione vista;
    std::optional<int> slot;
};

// A searching seat in seat B, playing a deck given by the test (as the
// guest's seat receives it) and keeping every view it got with its choice.
template<typename Seggio, typename Parametri>
class ConMazzo : public Avversario {
public:
    ConMazzo(const Ordine &mazzo, std::uint64_t seme, const Parametri &parametri)
        : m_mazzo(mazzo), m_rnd(seme), m_seggio(&m_rnd, parametri)
    {}

    std::vector<SceltaVista> scelte;

    QString nome() const override { return QStringLiteral("Computer"); }
    bool mazzoQui() const override { return false; }
    QCoro::Task<bool> consegnaMazzo(const Ordine &) override { co_return true; }
    QCoro::Task<std::optional<Ordine>> riceviMazzo() override { co_return m_mazzo; }
    QCoro::Task<bool> cartaLocale(int) override { co_return true; }
    QCoro::Task<std::optional<int>> prossimaCarta(const Situazione &s) override
    {
        const std::optional<int> slot = co_await m_seggio.prossimaCarta(s);
        scelte.push_back({s, slot});
        co_return slot;
    }

private:
    Ordine m_mazzo;
    Casuale m_rnd;
    Seggio m_seggio;
};

inline bool stessaVista(const Situazione &a, const Situazione &b)
{
    return a.mano == b.mano && a.tavolo == b.tavolo && a.semeBriscola == b.semeBriscola
           && a.briscolaScoperta == b.briscolaScoperta && a.uscite == b.uscite
           && a.puntiPropri == b.puntiPropri && a.puntiAltrui == b.puntiAltrui
           && a.carteDaPescare == b.carteDaPescare && a.presa == b.presa;
}

// Every view seat B got and its choice, in a whole game against SempreIlPrimo.
template<typename Seggio, typename Parametri>
std::vector<SceltaVista> giocaCon(const Ordine &mazzo, std::uint64_t seme, const Parametri &parametri)
{
    SempreIlPrimo a;
    ConMazzo<Seggio, Parametri> b(mazzo, seme, parametri);
    Casuale nonUsato(0);
    Arbitro arbitro(a, b, nonUsato);
    QCoro::Task<Arbitro::Fine> partita = arbitro.gioca();
    // Neither seat waits: the game has run to its end inside the call.
    if (!partita.isReady() || !arbitro.partita().finita())
        qFatal("the game did not run to its end");
    return b.scelte;
}

// The deck with the cards B cannot have seen by trick `presa` moved round:
// A's two unplayed opening cards, both sides' draws still to come and the
// last covered card.
inline Ordine nascosteScambiate(const Ordine &primo, int presa)
{
    std::vector<int> nascoste = {3, 4};
    for (int p = presa + 4; p <= 20; ++p)
        nascoste.push_back(p);
    for (int p = presa + 23; p <= 40; ++p)
        nascoste.push_back(p);
    Ordine secondo = primo;
    std::vector<Carta> carte;
    for (int p : nascoste)
        carte.push_back(primo[p]);
    std::rotate(carte.begin(), carte.begin() + 1, carte.end());
    for (std::size_t i = 0; i < nascoste.size(); ++i)
        secondo[nascoste[i]] = carte[i];
    return secondo;
}

// Empty when seat B chose alike on both deals up to trick `presa`, else what
// differed first.
template<typename Seggio, typename Parametri>
QString differenzaFinoA(const Ordine &primo, int presa, const Parametri &parametri)
{
    const Ordine secondo = nascosteScambiate(primo, presa);
    if (secondo == primo)
        return QStringLiteral("the two deals are the same");
    const auto a = giocaCon<Seggio>(primo, 77, parametri);
    const auto b = giocaCon<Seggio>(secondo, 77, parametri);
    int confrontate = 0;
    for (std::size_t i = 0; i < a.size() && a[i].vista.presa <= presa; ++i) {
        const QString dove = QStringLiteral("trick %1: ").arg(a[i].vista.presa);
        if (i >= b.size())
            return dove + QStringLiteral("the second game ended early");
        if (!stessaVista(a[i].vista, b[i].vista))
            return dove + QStringLiteral("the views differ");
        if (a[i].slot != b[i].slot)
            return dove + QStringLiteral("the choices differ");
        ++confrontate;
    }
    if (confrontate != presa)
        return QStringLiteral("%1 turns compared, not %2").arg(confrontate).arg(presa);
    return {};
}

} // namespace orvento::prova
