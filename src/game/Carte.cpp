#include "Carte.h"

#include <QCoreApplication>

namespace orvento {

QString tagPunti(int n) { return QString::number(Punti(std::uint8_t(n))); }

QString toolTipPunti(int n)
{
    return QCoreApplication::translate("Carte", "%1 points").arg(tagPunti(n));
}

QString nomeCarta(int n)
{
    if (!cartaValida(n))
        return QString();
    // Rank by the position in the suit, 1 (ace) .. 10 (king); the card names
    // of the Neapolitan deck, suit by suit.
    static const char *const ranghi[10] = {
        QT_TRANSLATE_NOOP("Carte", "Ace of %1"),   QT_TRANSLATE_NOOP("Carte", "Two of %1"),
        QT_TRANSLATE_NOOP("Carte", "Three of %1"), QT_TRANSLATE_NOOP("Carte", "Four of %1"),
        QT_TRANSLATE_NOOP("Carte", "Five of %1"),  QT_TRANSLATE_NOOP("Carte", "Six of %1"),
        QT_TRANSLATE_NOOP("Carte", "Seven of %1"), QT_TRANSLATE_NOOP("Carte", "Jack of %1"),
        QT_TRANSLATE_NOOP("Carte", "Knight of %1"), QT_TRANSLATE_NOOP("Carte", "King of %1"),
    };
    static const char *const semi[4] = {
        QT_TRANSLATE_NOOP("Carte", "Coins"),   QT_TRANSLATE_NOOP("Carte", "Cups"),
        QT_TRANSLATE_NOOP("Carte", "Batons"), QT_TRANSLATE_NOOP("Carte", "Swords"),
    };
    return QCoreApplication::translate("Carte", ranghi[rango(n) - 1])
        .arg(QCoreApplication::translate("Carte", semi[seme(n) - 1]));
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
