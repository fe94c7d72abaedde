// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A match: games against the same opponent until one side has won two. A
// drawn game counts for neither and is played again. Only the local side
// keeps it; nothing about it crosses the wire, so two copies of the program
// each count their own (and agree, since they see the same games).

namespace orvento {

enum class EsitoGioco { Vinta, Pareggiata, Persa };

// Won with more than half of the 120 points; 60 each is a draw.
EsitoGioco esitoGioco(int puntiPropri, int puntiAltrui);

class Incontro {
public:
    static constexpr int kVittorieNecessarie = 2;

    // Counts a finished game. A game after the match's end starts a new match.
    void registra(EsitoGioco esito);

    int vinte() const { return m_vinte; } // games won in this match
    int perse() const { return m_perse; } // games lost in this match
    int pareggiate() const { return m_pari; } // drawn games replayed
    bool finito() const { return m_vinte >= kVittorieNecessarie || m_perse >= kVittorieNecessarie; }
    // Valid once finished.
    bool vinto() const { return m_vinte >= kVittorieNecessarie; }

    // Matches ended so far in this session, and how many of them were won.
    int incontriFiniti() const { return m_finiti; }
    int incontriVinti() const { return m_vintiTotale; }

private:
    int m_vinte = 0;
    int m_perse = 0;
    int m_pari = 0;
    int m_finiti = 0;
    int m_vintiTotale = 0;
};

} // namespace orvento
