// SPDX-License-Identifier: GPL-3.0-or-later
#include "Carte.h"

#include <QCoreApplication>

namespace orvento {

QString tagPunti(int n) { return QString::number(Punti(std::uint8_t(n))); }

QString toolTipPunti(int n) { return QCoreApplication::translate("Carte", "%1 points").arg(tagPunti(n)); }

QString nomeCarta(int n) { return nomeCarta(n, mazzoDeiNomi()); }

QString nomeCarta(int n, Mazzo mazzo)
{
    if (!cartaValida(n))
        return QString();
    // Rank by the position in the suit, 1 (ace) .. 10 (king). The Italian and
    // Spanish-suited decks share their names; the French deck has a queen
    // where they have the knight, and its own suits in the same order of
    // card numbers (diamonds for coins, hearts for cups, clubs for batons,
    // spades for swords).
    static const char *const ranghi[10] = {
        QT_TRANSLATE_NOOP("Carte", "Ace of %1"),    QT_TRANSLATE_NOOP("Carte", "Two of %1"),
        QT_TRANSLATE_NOOP("Carte", "Three of %1"),  QT_TRANSLATE_NOOP("Carte", "Four of %1"),
        QT_TRANSLATE_NOOP("Carte", "Five of %1"),   QT_TRANSLATE_NOOP("Carte", "Six of %1"),
        QT_TRANSLATE_NOOP("Carte", "Seven of %1"),  QT_TRANSLATE_NOOP("Carte", "Jack of %1"),
        QT_TRANSLATE_NOOP("Carte", "Knight of %1"), QT_TRANSLATE_NOOP("Carte", "King of %1"),
    };
    static const char *const semi[4] = {
        QT_TRANSLATE_NOOP("Carte", "Coins"),
        QT_TRANSLATE_NOOP("Carte", "Cups"),
        QT_TRANSLATE_NOOP("Carte", "Batons"),
        QT_TRANSLATE_NOOP("Carte", "Swords"),
    };
    static const char *const semiFrancesi[4] = {
        QT_TRANSLATE_NOOP("Carte", "Diamonds"),
        QT_TRANSLATE_NOOP("Carte", "Hearts"),
        QT_TRANSLATE_NOOP("Carte", "Clubs"),
        QT_TRANSLATE_NOOP("Carte", "Spades"),
    };
    const bool francese = orvento::semiFrancesi(mazzo);
    const char *const rangoTesto =
        francese && rango(n) == 9 ? QT_TRANSLATE_NOOP("Carte", "Queen of %1") : ranghi[rango(n) - 1];
    return QCoreApplication::translate("Carte", rangoTesto)
        .arg(QCoreApplication::translate("Carte", (francese ? semiFrancesi : semi)[seme(n) - 1]));
}

EsitoPresa verifica(Carta locale, Carta avversario, int b, bool turno)
{
    const int s1 = seme(locale);
    const int s2 = seme(avversario);
    const int p1 = Punti(std::uint8_t(locale));
    const int p2 = Punti(std::uint8_t(avversario));

    char caso;
    if (s1 == b && s2 != b) {
        turno = true, caso = 'A';
    } else if (s2 == b && s1 != b) {
        turno = false, caso = 'B';
    } else if (s1 == s2 && p1 > p2) {
        turno = true, caso = 'C';
    } else if (s1 == s2 && p1 < p2) {
        turno = false, caso = 'D';
    } else if (s1 == s2) {
        // Equal points happen only between zero-point cards: the higher number wins.
        turno = locale > avversario, caso = 'E';
    } else {
        // Different suits and neither a briscola: the card that was led wins,
        // and `turno` already says who led.
        caso = 'F';
    }
    return {turno, p1 + p2, caso};
}

} // namespace orvento
