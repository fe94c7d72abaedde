// SPDX-License-Identifier: GPL-3.0-or-later
#include "Maestro.h"

#include "Lettura.h"
#include "Ricerca.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

namespace orvento {

using namespace ricerca;

namespace {

// A position of the game once the opponent's hand is dealt: both hands, the
// covered cards still to draw (as a set: their order is chance), the trick.
// Seat 0 is this side, seat 1 the other.
struct Stato {
    std::array<Maschera, 2> mano{};
    Maschera mazzo = 0;
    Carta tavolo = 0;
    int presa = 1; // 1..20; 21 once the game is over
    int primo = 0; // who leads this trick
    int punti = 0; // this side's points in the game so far
};

int chiGioca(const Stato &s) { return s.tavolo ? 1 - s.primo : s.primo; }

// A small generator of its own for the samples of the search, seeded from
// the caller's: a sample is named by a seed, so every card tried meets the
// same draws at the same place of the search.
std::uint64_t mescolaSeme(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

struct Generatore {
    std::uint64_t s;
    std::uint64_t prossimo() { return s = mescolaSeme(s); }
    int intero(int n) { return int((prossimo() >> 32) * std::uint64_t(n) >> 32); }
};

// The n-th card of a set, counted from the lowest.
Carta ennesima(Maschera m, int n)
{
    for (; n > 0; --n)
        m &= m - 1;
    return Carta(std::countr_zero(m));
}

// What the exact search remembers: the worth of a position at the start of a
// trick, found again when another order of plays or draws reaches it. A
// table of fixed size per thread, emptied for each decision by a new
// generation number rather than by clearing it.
class Memoria {
public:
    Memoria()
    {
        thread_local std::vector<Voce> tavola(kVoci);
        thread_local std::uint32_t generazione = 0;
        m_voci = &tavola;
        m_generazione = ++generazione;
    }

    // The worth stored for this position, if any.
    const double *trova(Maschera mia, Maschera sua, Maschera resto) const
    {
        for (std::size_t i = posto(mia, sua, resto), n = 0; n < kProve; ++n, i = (i + 1) & (kVoci - 1)) {
            const Voce &v = (*m_voci)[i];
            if (v.generazione != m_generazione)
                return nullptr;
            if (v.mia == mia && v.sua == sua && v.resto == resto)
                return &v.valore;
        }
        return nullptr;
    }
    // Stores it; a crowded neighbourhood is left alone (the worth is then
    // worked out again when met again).
    void metti(Maschera mia, Maschera sua, Maschera resto, double valore)
    {
        for (std::size_t i = posto(mia, sua, resto), n = 0; n < kProve; ++n, i = (i + 1) & (kVoci - 1)) {
            Voce &v = (*m_voci)[i];
            if (v.generazione != m_generazione) {
                v = {mia, sua, resto, valore, m_generazione};
                return;
            }
        }
    }

private:
    struct Voce {
        Maschera mia = 0, sua = 0, resto = 0;
        double valore = 0;
        std::uint32_t generazione = 0;
    };
    static constexpr std::size_t kVoci = std::size_t(1) << 18;
    static constexpr std::size_t kProve = 16;
    static std::size_t posto(Maschera mia, Maschera sua, Maschera resto)
    {
        return std::size_t(mescolaSeme(mia ^ mescolaSeme(sua ^ mescolaSeme(resto)))) & (kVoci - 1);
    }
    std::vector<Voce> *m_voci;
    std::uint32_t m_generazione;
};

class Motore {
public:
    Motore(const Regole &r, Carta briscola, const ParametriMaestro &p, bool esatto, bool classico)
        : m_r(r), m_briscola(briscola), m_p(p), m_esatto(esatto), m_classico(classico)
    {}

    // The worth of playing c now, for this side.
    double mossa(const Stato &s, Carta c, int prof, std::uint64_t seme)
    {
        ++nodi;
        Stato f = s;
        const int chi = chiGioca(s);
        f.mano[chi] &= ~bit(c);
        if (!s.tavolo) {
            f.tavolo = c;
            return valore(f, prof, seme);
        }
        const int prende = m_r.primoPrende[s.tavolo][c] ? s.primo : 1 - s.primo;
        if (prende == 0)
            f.punti += m_r.punti[s.tavolo] + m_r.punti[c];
        f.tavolo = 0;
        f.primo = prende;
        return dopoLaPresa(f, prof, seme);
    }

    // Whoever is to play chooses its best card: this side the most worth,
    // the other the least. An opponent taken for the designed computer
    // plays by its rules instead, and one taken for the quick rule player
    // plays as it does while many cards are unseen.
    double valore(const Stato &s, int prof, std::uint64_t seme)
    {
        const int chi = chiGioca(s);
        if (chi == 1 && m_classico && (!m_esatto || m_p.regoleClassiche)) {
            Carta c[3];
            double q[3];
            const int n = sceltaClassica(m_r, s.mano[1], s.tavolo, c, q);
            double v = 0;
            for (int i = 0; i < n; ++i)
                if (q[i] > 0)
                    v += q[i] * mossa(s, c[i], prof, seme);
            if (n > 0)
                return v;
        }
        if (chi == 1 && !m_esatto && !m_classico && m_p.rispostaRapida) {
            const Carta c = sceltaRapida(m_r, s.mano[1], s.tavolo);
            if (c)
                return mossa(s, c, prof, seme);
        }
        Carta mosse[3];
        const int k = carte(s.mano[chi], mosse);
        if (k == 0)
            return finale(s.punti); // a hand ran dry: the deal did not add up
        double meglio = chi == 0 ? -1e9 : 1e9;
        for (int i = 0; i < k; ++i) {
            const double v = mossa(s, mosse[i], prof, seme);
            meglio = chi == 0 ? std::max(meglio, v) : std::min(meglio, v);
        }
        return meglio;
    }

    // The worth of a finished game with these points for this side.
    double finale(int punti) const
    {
        const double vinta = punti > 60 ? 1.0 : punti == 60 ? 0.5 : 0.0;
        return m_p.perVincere ? vinta + 1e-5 * punti : punti / 120.0;
    }

    std::int64_t nodi = 0;

private:
    // The trick of `s.presa` has just been taken: the draws, then the next
    // trick.
    double dopoLaPresa(Stato s, int prof, std::uint64_t seme)
    {
        const int presa = s.presa++;
        if (presa == 17) {
            s.mano[s.primo] |= s.mazzo;
            s.mano[1 - s.primo] |= bit(m_briscola);
            s.mazzo = 0;
        }
        if (presa > 16 || s.mazzo == 0)
            return inizioPresa(s, prof + 1, seme);

        // Chance: this side draws one covered card, the other another.
        const int n = std::popcount(s.mazzo);
        if (m_esatto || n * (n - 1) <= m_p.campioni) {
            double somma = 0;
            for (Maschera a = s.mazzo; a; a &= a - 1) {
                const Carta mia = Carta(std::countr_zero(a));
                for (Maschera b = s.mazzo & ~bit(mia); b; b &= b - 1) {
                    const Carta sua = Carta(std::countr_zero(b));
                    Stato f = s;
                    f.mano[0] |= bit(mia);
                    f.mano[1] |= bit(sua);
                    f.mazzo &= ~(bit(mia) | bit(sua));
                    somma += inizioPresa(f, prof + 1, mescolaSeme(seme ^ std::uint64_t(mia * 64 + sua)));
                }
            }
            return somma / (n * (n - 1));
        }
        double somma = 0;
        for (int j = 0; j < m_p.campioni; ++j) {
            const std::uint64_t figlio = mescolaSeme(seme + std::uint64_t(j) + 1);
            Generatore g{figlio};
            const Carta mia = ennesima(s.mazzo, g.intero(n));
            const Carta sua = ennesima(s.mazzo & ~bit(mia), g.intero(n - 1));
            Stato f = s;
            f.mano[0] |= bit(mia);
            f.mano[1] |= bit(sua);
            f.mazzo &= ~(bit(mia) | bit(sua));
            somma += inizioPresa(f, prof + 1, figlio);
        }
        return somma / m_p.campioni;
    }

    double inizioPresa(const Stato &s, int prof, std::uint64_t seme)
    {
        if (s.presa > 20)
            return finale(s.punti);
        if (!m_esatto) {
            if (prof >= m_p.profondita)
                return giocaFinoAllaFine(s, seme);
            return valore(s, prof, seme);
        }
        // The covered cards, who leads and the points so far, in one word.
        const Maschera resto = s.mazzo | (Maschera(s.primo + 2 * s.punti) << 48);
        if (const double *v = m_memoria.trova(s.mano[0], s.mano[1], resto))
            return *v;
        const double v = valore(s, prof, seme);
        m_memoria.metti(s.mano[0], s.mano[1], resto, v);
        return v;
    }

    // The rest of the game by the quick rule player on both sides, the
    // draws at random.
    double giocaFinoAllaFine(Stato s, std::uint64_t seme)
    {
        Generatore g{seme};
        while (s.presa <= 20) {
            const int chi = chiGioca(s);
            Carta c = 0;
            if (chi == 1 && m_classico) {
                Carta cc[3];
                double q[3];
                const int n = sceltaClassica(m_r, s.mano[1], s.tavolo, cc, q);
                double x = double(g.prossimo() >> 11) * 0x1.0p-53;
                for (int i = 0; i < n && !c; ++i)
                    if ((x -= q[i]) < 0 || i == n - 1)
                        c = cc[i];
            } else {
                c = sceltaRapida(m_r, s.mano[chi], s.tavolo);
            }
            ++nodi;
            if (!c)
                break;
            s.mano[chi] &= ~bit(c);
            if (!s.tavolo) {
                s.tavolo = c;
                continue;
            }
            const int prende = m_r.primoPrende[s.tavolo][c] ? s.primo : 1 - s.primo;
            if (prende == 0)
                s.punti += m_r.punti[s.tavolo] + m_r.punti[c];
            s.tavolo = 0;
            s.primo = prende;
            const int presa = s.presa++;
            if (presa <= 16 && s.mazzo) {
                const int n = std::popcount(s.mazzo);
                const Carta mia = ennesima(s.mazzo, g.intero(n));
                const Carta sua = ennesima(s.mazzo & ~bit(mia), g.intero(n - 1));
                s.mano[0] |= bit(mia);
                s.mano[1] |= bit(sua);
                s.mazzo &= ~(bit(mia) | bit(sua));
            } else if (presa == 17) {
                s.mano[prende] |= s.mazzo;
                s.mano[1 - prende] |= bit(m_briscola);
                s.mazzo = 0;
            }
        }
        if (m_p.perVincere && m_p.spanna > 0)
            return 1.0 / (1.0 + std::exp(-(s.punti - 60) / (m_p.spanna * 0.5513))) + 1e-5 * s.punti;
        return finale(s.punti);
    }

    const Regole &m_r;
    Carta m_briscola;
    const ParametriMaestro &m_p;
    bool m_esatto;
    bool m_classico; // the opponent is taken for the designed computer
    Memoria m_memoria;
};

Stato radice(const Vista &v, const Situazione &s, Maschera manoSua)
{
    Stato r;
    r.mano[0] = v.mia;
    r.mano[1] = manoSua;
    r.mazzo = v.ignote & ~manoSua;
    r.tavolo = v.tavolo;
    r.presa = v.presa;
    r.primo = v.tavolo ? 1 : 0;
    r.punti = s.puntiPropri;
    return r;
}

// The worth of each card of the hand, averaged over every opponent's hand
// (exact) or over a sample of them, each as likely as the opponent's plays
// make it.
std::array<double, 3> valuta(const Situazione &s, const Vista &v, Casuale &rnd, const ParametriMaestro &p,
                             const Carta *mosse, int k, StatisticheForte &st)
{
    std::array<double, 3> somma{};
    const int ignote = std::popcount(v.ignote);
    const bool esatto = ignote <= p.ignoteEsatte;

    ParametriLettura pl;
    pl.imprevistoRapido = p.imprevisto;
    pl.imprevistoClassico = p.imprevistoClassico;
    pl.primaClassico = p.primaClassico;
    pl.leggi = p.leggi;
    thread_local Lettura lettura;
    if (!leggiMani(v, pl, lettura)) {
        // Plays no kind of player makes at all (only with no random share):
        // every hand alike.
        pl.leggi = false;
        pl.primaClassico = 0;
        leggiMani(v, pl, lettura);
    }
    Motore motore(*v.r, v.briscola, p, esatto, lettura.classico > p.sogliaClassico);
    const std::uint64_t seme =
        (std::uint64_t(rnd.intero(1 << 30)) << 30) ^ std::uint64_t(rnd.intero(1 << 30));

    const auto pesa = [&](Maschera manoSua, double w, std::uint64_t semeMano) {
        ++st.mondi;
        const Stato r = radice(v, s, manoSua);
        for (int i = 0; i < k; ++i)
            somma[i] += w * motore.mossa(r, mosse[i], 0, semeMano);
    };

    if (esatto) {
        for (const Ipotesi &h : lettura.mani)
            pesa(h.mano, h.peso, seme);
    } else {
        // A sample of the hands, each drawn as likely as it is.
        Generatore g{seme};
        std::vector<double> cumulata(lettura.mani.size());
        double totale = 0;
        for (std::size_t i = 0; i < lettura.mani.size(); ++i)
            cumulata[i] = totale += lettura.mani[i].peso;
        for (int mano = 0; mano < p.mani && motore.nodi < p.tettoNodi; ++mano) {
            const double x = double(g.prossimo() >> 11) * 0x1.0p-53 * totale;
            const std::size_t i = std::min<std::size_t>(
                std::size_t(std::upper_bound(cumulata.begin(), cumulata.end(), x) - cumulata.begin()),
                cumulata.size() - 1);
            pesa(lettura.mani[i].mano, 1.0, g.prossimo());
        }
    }
    st.nodi += motore.nodi;
    return somma;
}

} // namespace

int sceltaMaestro(const Situazione &s, Casuale &rnd, const ParametriMaestro &p, StatisticheForte *statistiche)
{
    StatisticheForte st;
    Vista v;
    if (!leggi(s, v))
        return sceltaSenzaRicerca(s);
    Carta mosse[3];
    const int k = carte(v.mia, mosse);
    if (k == 1)
        return slotDi(s, mosse[0]);

    const std::array<double, 3> somma = valuta(s, v, rnd, p, mosse, k, st);
    // The best; between equals, the cheaper card.
    int scelta = 0;
    for (int i = 1; i < k; ++i) {
        const double d = somma[i] - somma[scelta];
        const double tolleranza = 1e-9 * (1 + std::abs(somma[scelta]));
        if (d > tolleranza || (d > -tolleranza && v.r->costo[mosse[i]] < v.r->costo[mosse[scelta]]))
            scelta = i;
    }
    if (statistiche)
        *statistiche = st;
    return slotDi(s, mosse[scelta]);
}

std::optional<std::array<double, 3>> probabilitaFinale(const Situazione &s)
{
    Vista v;
    if (!leggi(s, v) || v.coperte != 0)
        return std::nullopt;
    ParametriMaestro p;
    p.leggi = false;
    p.perVincere = true;
    Motore motore(*v.r, v.briscola, p, true, false);
    const Stato r = radice(v, s, v.ignote);
    std::array<double, 3> esito{-1, -1, -1};
    for (int slot = 0; slot < 3; ++slot)
        if (s.mano[slot] != 0) {
            const double u = motore.mossa(r, s.mano[slot], 0, 0);
            esito[slot] = std::floor(u * 2 + 1e-6) / 2; // the points' share is below half
        }
    return esito;
}

} // namespace orvento
