// SPDX-License-Identifier: GPL-3.0-or-later
#include "Forte.h"

#include "Computer.h"
#include "Ricerca.h"

#include "game/Carte.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace orvento {

int mondiPredefiniti()
{
    static const int mondi = [] {
        bool ok = false;
        const int n = qEnvironmentVariableIntValue("BRISCOLA_FORTE_MONDI", &ok);
        return ok && n > 0 ? n : 1000;
    }();
    return mondi;
}

namespace ricerca {

const Regole &regole(int semeBriscola)
{
    static const std::array<Regole, 5> tutte = [] {
        std::array<Regole, 5> t{};
        for (int b = 0; b <= 4; ++b) {
            Regole &r = t[b];
            r.semeBriscola = b;
            for (int a = 1; a <= kCarte; ++a) {
                r.punti[a] = Punti(std::uint8_t(a));
                r.costo[a] = 10 * r.punti[a] + rango(a) + (seme(a) == b ? 100 + 5 * r.punti[a] : 0);
                const int classe = r.punti[a] == 0 ? 0 : r.punti[a] <= 4 ? 1 : 4;
                r.guida[a] =
                    20 * (classe + (seme(a) == b ? 2 : 0)) + (r.punti[a] == 0 ? rango(a) : r.punti[a]);
                for (int c = 1; c <= kCarte; ++c)
                    // The leader in the local seat with `turno` true: the
                    // judgement's `turno` says whether the leader kept it.
                    r.primoPrende[a][c] = verifica(Carta(a), Carta(c), b, true).turno;
            }
        }
        return t;
    }();
    return tutte[std::clamp(semeBriscola, 0, 4)];
}

// One deal of the cards this side cannot see: the opponent's hand and the
// order of the deck. With it the rest of the game is known.
struct Mondo {
    const Regole *r = nullptr;
    // The cards drawn after trick k (k = 1..16) by this side and by the other;
    // the deck's positions are fixed per seat, so who takes a trick does not
    // change them.
    std::array<Carta, 17> pescaMia{};
    std::array<Carta, 17> pescaSua{};
    Carta ultima = 0; // the last covered card: the winner of trick 17 takes it
    Carta briscola = 0; // the face-up briscola: the loser of trick 17 takes it
};

// A position of the game in one deal. Seat 0 is this side, seat 1 the other.
struct Nodo {
    std::array<Maschera, 2> mano{};
    Carta tavolo = 0; // the card led in this trick, 0 before the lead
    int presa = 1; // the trick being played, 1..20; 21 once the game is over
    int primo = 0; // who leads this trick
};

int chiGioca(const Nodo &n) { return n.tavolo ? 1 - n.primo : n.primo; }

// Plays card c for whoever is to play. When it closes the trick: the
// judgement, the points (returned, for this side only) and the draws.
int gioca(const Mondo &m, Nodo &n, Carta c)
{
    const int chi = chiGioca(n);
    n.mano[chi] &= ~bit(c);
    if (!n.tavolo) {
        n.tavolo = c;
        return 0;
    }
    const int prende = m.r->primoPrende[n.tavolo][c] ? n.primo : 1 - n.primo;
    const int punti = m.r->punti[n.tavolo] + m.r->punti[c];
    if (n.presa <= 16) {
        n.mano[0] |= bit(m.pescaMia[n.presa]);
        n.mano[1] |= bit(m.pescaSua[n.presa]);
    } else if (n.presa == 17) {
        n.mano[prende] |= bit(m.ultima);
        n.mano[1 - prende] |= bit(m.briscola);
    }
    ++n.presa;
    n.primo = prende;
    n.tavolo = 0;
    return prende == 0 ? punti : 0;
}

// The quick rule player: it plays each sampled deal on to its end, and it is
// what the search expects of the opponent when it reads the opponent's plays.
// It looks at its own hand and the card led, nothing else.
Carta sceltaRapida(const Regole &r, Maschera mano, Carta tavolo)
{
    Carta c[3];
    const int k = carte(mano, c);
    auto piuEconomica = [&](auto ammessa) {
        Carta scelta = 0;
        for (int i = 0; i < k; ++i)
            if (ammessa(c[i]) && (!scelta || r.costo[c[i]] < r.costo[scelta]))
                scelta = c[i];
        return scelta;
    };
    if (!tavolo) {
        Carta scelta = 0;
        for (int i = 0; i < k; ++i)
            if (!scelta || r.guida[c[i]] < r.guida[scelta])
                scelta = c[i];
        return scelta;
    }

    const int b = r.semeBriscola;
    const int pt = r.punti[tavolo];
    const auto briscola = [&](Carta x) { return seme(x) == b; };
    if (seme(tavolo) != b) {
        // Take in suit with the card worth most: its points come home too.
        Carta inSeme = 0;
        for (int i = 0; i < k; ++i)
            if (seme(c[i]) == seme(tavolo) && !r.primoPrende[tavolo][c[i]]
                && (!inSeme || r.punti[c[i]] > r.punti[inSeme]))
                inSeme = c[i];
        if (inSeme)
            return inSeme;
        // A three or an ace is worth the cheapest briscola; a jack, knight
        // or king is worth a briscola that counts nothing.
        if (pt >= 10)
            if (const Carta t = piuEconomica(briscola))
                return t;
        if (pt >= 2)
            if (const Carta t = piuEconomica([&](Carta x) { return briscola(x) && r.punti[x] == 0; }))
                return t;
    } else if (pt >= 10) {
        if (const Carta t = piuEconomica([&](Carta x) { return !r.primoPrende[tavolo][x]; }))
            return t;
    }
    return piuEconomica([](Carta) { return true; });
}

// Plays the deal to its end with the quick rule player on both sides; the
// points this side takes.
int giocaFinoAllaFine(const Mondo &m, Nodo n, std::int64_t &nodi)
{
    int punti = 0;
    while (n.presa <= 20) {
        const int chi = chiGioca(n);
        const Carta c = sceltaRapida(*m.r, n.mano[chi], n.tavolo);
        if (!c)
            break; // a hand ran dry: the deal did not add up
        punti += gioca(m, n, c);
        ++nodi;
    }
    return punti;
}

// Both sides play their best on a deal where every card is known: alpha-beta
// over the cards left, this side maximising the points it takes from here on.
class Risolutore {
public:
    explicit Risolutore(const Mondo &m) : m_m(m) {}

    int cerca(const Nodo &n, int alfa, int beta)
    {
        if (n.presa > 20)
            return 0;
        ++nodi;
        const int chi = chiGioca(n);
        Carta mosse[3];
        const int k = ordina(n, chi, mosse);
        if (k == 0)
            return 0;
        if (chi == 0) {
            int meglio = -1;
            for (int i = 0; i < k; ++i) {
                const int v = dopo(n, mosse[i], alfa, beta);
                if (v > meglio) {
                    meglio = v;
                    alfa = std::max(alfa, v);
                    if (alfa >= beta)
                        break;
                }
            }
            return meglio;
        }
        int meglio = 1000;
        for (int i = 0; i < k; ++i) {
            const int v = dopo(n, mosse[i], alfa, beta);
            if (v < meglio) {
                meglio = v;
                beta = std::min(beta, v);
                if (alfa >= beta)
                    break;
            }
        }
        return meglio;
    }

    // The exact value of playing c now.
    int valore(const Nodo &n, Carta c) { return dopo(n, c, -1, 1000); }

    std::int64_t nodi = 0;

private:
    int dopo(const Nodo &n, Carta c, int alfa, int beta)
    {
        Nodo f = n;
        const int g = gioca(m_m, f, c);
        return g + cerca(f, alfa - g, beta - g);
    }

    // The moves in the order most likely to be best for the player: a leader
    // tries its cheap cards first; an answer first tries taking the most
    // points, then giving away the fewest.
    int ordina(const Nodo &n, int chi, Carta *mosse) const
    {
        const Regole &r = *m_m.r;
        const int k = carte(n.mano[chi], mosse);
        int chiave[3];
        for (int i = 0; i < k; ++i) {
            const Carta c = mosse[i];
            if (!n.tavolo) {
                chiave[i] = -r.costo[c];
            } else {
                const int pt = r.punti[n.tavolo] + r.punti[c];
                chiave[i] = (r.primoPrende[n.tavolo][c] ? -pt : pt) * 1000 - r.costo[c];
            }
        }
        for (int i = 1; i < k; ++i)
            for (int j = i; j > 0 && chiave[j] > chiave[j - 1]; --j) {
                std::swap(chiave[j], chiave[j - 1]);
                std::swap(mosse[j], mosse[j - 1]);
            }
        return k;
    }

    const Mondo &m_m;
};

// Who led each finished trick. The view does not say who led the first one,
// but the winner of each trick leads the next, so only one of the two
// guesses brings the lead of the trick being played to the right side.
static void leggiStoria(const Situazione &s, Vista &v)
{
    const int prese = int(s.uscite.size()) / 2;
    for (int guidaIo = 0; guidaIo < 2; ++guidaIo) {
        bool guidaSua = !guidaIo;
        for (int k = 1; k <= prese; ++k) {
            const Carta primo = s.uscite[2 * (k - 1)], secondo = s.uscite[2 * k - 1];
            v.giocataSua[k] = guidaSua ? primo : secondo;
            v.rispostaA[k] = guidaSua ? Carta(0) : primo;
            if (!v.r->primoPrende[primo][secondo])
                guidaSua = !guidaSua;
        }
        if (guidaSua == (v.tavolo != 0)) {
            v.storia = true;
            return;
        }
    }
}

bool leggi(const Situazione &s, Vista &v)
{
    Maschera viste = 0;
    auto vedi = [&viste](int c) {
        if (!cartaValida(c) || (viste & bit(c)))
            return false;
        viste |= bit(c);
        return true;
    };
    int mie = 0;
    for (const Carta c : s.mano)
        if (c != 0) {
            if (!vedi(c))
                return false;
            v.mia |= bit(c);
            ++mie;
        }
    for (const Carta c : s.uscite)
        if (!vedi(c))
            return false;
    if (s.tavolo != 0 && !vedi(s.tavolo))
        return false;
    if (s.briscolaScoperta != 0 && !vedi(s.briscolaScoperta))
        return false;
    if (s.semeBriscola < 1 || s.semeBriscola > 4 || mie == 0 || s.presa < 1 || s.presa > 20)
        return false;

    v.presa = s.presa;
    v.tavolo = s.tavolo;
    v.briscola = s.briscolaScoperta;
    v.ignote = kMazzoIntero & ~viste;
    v.sue = s.tavolo ? mie - 1 : mie;
    v.coperte = s.carteDaPescare - (s.briscolaScoperta ? 1 : 0);
    v.r = &regole(s.semeBriscola);
    // The deck of trick t still holds both sides' draws after tricks t..16
    // and the last covered card; the face-up briscola lies there until the
    // draw after trick 17.
    const int attese = v.presa <= 17 ? 2 * (17 - v.presa) + 1 : 0;
    if (v.coperte != attese || (v.briscola != 0) != (v.presa <= 17)
        || std::popcount(v.ignote) != v.sue + v.coperte || int(s.uscite.size()) != 2 * (v.presa - 1))
        return false;
    leggiStoria(s, v);
    return true;
}

int sceltaClassica(const Regole &r, Maschera mano, Carta tavolo, Carta *out, double *prob)
{
    std::array<Carta, 3> m{};
    const int k = std::min(carte(mano, m.data()), 3);
    for (int i = 0; i < k; ++i) {
        out[i] = m[i];
        prob[i] = 0;
    }
    if (k == 0)
        return 0;
    std::sort(m.begin(), m.end());
    int ordini = 0;
    do {
        ++ordini;
        const int ordine[3] = {m[0], m[1], m[2]};
        const int slot =
            tavolo ? regolaSeconda(ordine, tavolo, r.semeBriscola) : regolaPrima(ordine, r.semeBriscola);
        for (int i = 0; i < k; ++i)
            prob[i] += slot < 0 ? 1.0 / k : m[slot] == out[i] ? 1.0 : 0.0;
    } while (std::next_permutation(m.begin(), m.end()));
    for (int i = 0; i < k; ++i)
        prob[i] /= ordini;
    return k;
}

double probabilita(const Regole &r, Modello modello, Maschera mano, Carta tavolo, Carta giocata,
                   double imprevisto)
{
    const int k = std::popcount(mano);
    if (k == 0 || !(mano & bit(giocata)))
        return 0;
    if (modello == Modello::Rapido)
        return imprevisto / k + (sceltaRapida(r, mano, tavolo) == giocata ? 1 - imprevisto : 0);
    Carta c[3];
    double q[3];
    const int n = sceltaClassica(r, mano, tavolo, c, q);
    double p = imprevisto / k;
    for (int i = 0; i < n; ++i)
        if (c[i] == giocata)
            p += (1 - imprevisto) * q[i];
    return p;
}

// How likely the opponent's plays in tricks k, k-1, ... (`quante` of them)
// are, given its hand at the start of trick k + 1. Its hand at trick k was
// that hand with the card it played then, less the card it drew after trick
// k, which may be any of them, each equally likely. Going back trick by trick
// this spreads into many histories, but two histories that drew the same
// cards in another order reach the same hand, so the hands of each trick are
// merged as they meet and the work stays small.
double verosimiglianza(const Vista &v, Maschera manoDopo, int k, int quante, double imprevisto,
                       Ipotesi_ &livello, Ipotesi_ &prossimo, std::int64_t &nodi)
{
    livello.assign(1, {manoDopo, 1.0});
    for (; quante > 0 && k >= 1; --quante, --k) {
        const Carta sua = v.giocataSua[k];
        prossimo.clear();
        for (const Ipotesi &h : livello) {
            if (k >= 18) { // no draw after tricks 18 and 19
                prossimo.push_back({h.mano | bit(sua), h.peso});
                continue;
            }
            Carta pescate[3];
            const int n = carte(h.mano, pescate);
            for (int i = 0; i < n; ++i)
                prossimo.push_back({(h.mano & ~bit(pescate[i])) | bit(sua), h.peso / n});
        }
        std::sort(prossimo.begin(), prossimo.end(),
                  [](const Ipotesi &a, const Ipotesi &b) { return a.mano < b.mano; });
        livello.clear();
        for (const Ipotesi &h : prossimo) {
            if (!livello.empty() && livello.back().mano == h.mano)
                livello.back().peso += h.peso;
            else
                livello.push_back(h);
        }
        for (Ipotesi &h : livello)
            h.peso *= probabilita(*v.r, Modello::Rapido, h.mano, v.rispostaA[k], sua, imprevisto);
        nodi += std::int64_t(prossimo.size());
    }
    double totale = 0;
    for (const Ipotesi &h : livello)
        totale += h.peso;
    return totale;
}

// How much a sampled deal counts: how well the opponent hand it gives
// explains the opponent's last plays (the card it led now included).
double peso(const Vista &v, Maschera manoSua, int giocateLette, double imprevisto, Ipotesi_ &livello,
            Ipotesi_ &prossimo, std::int64_t &nodi)
{
    if (!v.storia || giocateLette <= 0)
        return 1;
    double w = 1;
    int quante = giocateLette;
    if (v.tavolo) {
        manoSua |= bit(v.tavolo);
        w = probabilita(*v.r, Modello::Rapido, manoSua, 0, v.tavolo, imprevisto);
        --quante;
    }
    return w * verosimiglianza(v, manoSua, v.presa - 1, quante, imprevisto, livello, prossimo, nodi);
}

// Deals the unseen cards at random: the opponent's hand, the last covered
// card, then the draws of both sides. Every deal consistent with the view has
// the same chance.
Mondo campiona(const Vista &v, Casuale &rnd, Nodo &radice)
{
    Carta ignote[kCarte];
    const int n = carte(v.ignote, ignote);
    for (int i = n - 1; i > 0; --i)
        std::swap(ignote[i], ignote[rnd.intero(i + 1)]);

    Mondo m;
    m.r = v.r;
    m.briscola = v.briscola;
    int k = 0;
    radice = Nodo{};
    radice.mano[0] = v.mia;
    for (int i = 0; i < v.sue; ++i)
        radice.mano[1] |= bit(ignote[k++]);
    if (v.presa <= 17)
        m.ultima = ignote[k++];
    for (int t = v.presa; t <= 16; ++t) {
        m.pescaMia[t] = ignote[k++];
        m.pescaSua[t] = ignote[k++];
    }
    radice.tavolo = v.tavolo;
    radice.presa = v.presa;
    radice.primo = v.tavolo ? 1 : 0;
    return m;
}

int slotDi(const Situazione &s, Carta c)
{
    for (int i = 0; i < 3; ++i)
        if (s.mano[i] == c)
            return i;
    return -1;
}

int primoSlotPieno(const Situazione &s)
{
    for (int i = 0; i < 3; ++i)
        if (s.mano[i] != 0)
            return i;
    return 0;
}

int sceltaSenzaRicerca(const Situazione &s)
{
    Maschera mano = 0;
    for (const Carta c : s.mano)
        if (cartaValida(c))
            mano |= bit(c);
    const Carta c = sceltaRapida(regole(s.semeBriscola), mano, cartaValida(s.tavolo) ? s.tavolo : 0);
    const int slot = slotDi(s, c);
    return slot >= 0 ? slot : primoSlotPieno(s);
}

} // namespace ricerca

using namespace ricerca;

std::optional<EsitoFinale> risolviFinale(const Situazione &s)
{
    Vista v;
    if (!leggi(s, v) || v.coperte != 0)
        return std::nullopt;
    Casuale nessunCaso(0); // nothing is left to chance: one deal only
    Nodo radice;
    const Mondo m = campiona(v, nessunCaso, radice);
    Risolutore ris(m);
    Carta mosse[3];
    const int k = carte(v.mia, mosse);
    EsitoFinale esito;
    for (int i = 0; i < k; ++i) {
        const int punti = ris.valore(radice, mosse[i]);
        if (esito.slot < 0 || punti > esito.punti
            || (punti == esito.punti && v.r->costo[mosse[i]] < v.r->costo[s.mano[esito.slot]])) {
            esito.slot = slotDi(s, mosse[i]);
            esito.punti = punti;
        }
    }
    return esito;
}

int sceltaForte(const Situazione &s, Casuale &rnd, const ParametriForte &p, StatisticheForte *statistiche)
{
    StatisticheForte st;
    Vista v;
    if (!leggi(s, v))
        return sceltaSenzaRicerca(s);

    Carta mosse[3];
    const int k = carte(v.mia, mosse);
    if (k == 1)
        return slotDi(s, mosse[0]);

    if (v.coperte == 0) {
        const std::optional<EsitoFinale> finale = risolviFinale(s);
        if (statistiche)
            *statistiche = {0, 1};
        return finale ? finale->slot : primoSlotPieno(s);
    }

    // The worth of a game ending with these points: a win is worth more
    // than its margin.
    const auto utilita = [&](int punti) {
        const int totale = s.puntiPropri + punti;
        return double(totale)
               + (totale > 60    ? p.premioVittoria
                  : totale == 60 ? p.premioVittoria / 2.0
                                 : 0.0);
    };

    std::array<double, 3> somma{};
    Ipotesi_ livello, prossimo; // the reading of the opponent's plays works in these
    livello.reserve(2048);
    prossimo.reserve(6144);
    const bool esatto = 21 - v.presa <= p.preseEsatte;
    for (int mondo = 0; mondo < p.mondi && st.nodi < p.tettoNodi; ++mondo) {
        Nodo radice;
        const Mondo m = campiona(v, rnd, radice);
        ++st.mondi;
        const double w = peso(v, radice.mano[1], p.giocateLette, p.imprevisto, livello, prossimo, st.nodi);
        if (w <= 0)
            continue;
        if (esatto) {
            Risolutore ris(m);
            for (int i = 0; i < k; ++i)
                somma[i] += w * utilita(ris.valore(radice, mosse[i]));
            st.nodi += ris.nodi;
        } else {
            for (int i = 0; i < k; ++i) {
                Nodo n = radice;
                const int g = gioca(m, n, mosse[i]);
                somma[i] += w * utilita(g + giocaFinoAllaFine(m, n, st.nodi));
            }
        }
    }

    // The best average; between equals, the cheaper card.
    int scelta = 0;
    for (int i = 1; i < k; ++i)
        if (somma[i] > somma[scelta] + 1e-9
            || (somma[i] > somma[scelta] - 1e-9 && v.r->costo[mosse[i]] < v.r->costo[mosse[scelta]]))
            scelta = i;
    if (statistiche)
        *statistiche = st;
    return slotDi(s, mosse[scelta]);
}

} // namespace orvento
