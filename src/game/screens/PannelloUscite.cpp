// SPDX-License-Identifier: GPL-3.0-or-later
#include "PannelloUscite.h"

#include "game/Carte.h"
#include "game/screens/Scala.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <cmath>
#include <numbers>

namespace orvento {

namespace {

// The grid in design pixels: the suit symbols in a column at the left, then
// ten cells per row. Whole numbers, so at the factor 1 every edge falls on a
// pixel.
constexpr int kX0 = 32; // left edge of the ace column
constexpr int kPassoX = 17; // from one column to the next
constexpr int kCellaW = 15;
constexpr int kY0 = 6; // top edge of the coins row
constexpr int kPassoY = 26; // from one row to the next: room for the briscola frame
constexpr int kCellaH = 21;
constexpr double kSimboloX = 18.5; // centre of the suit symbols' column

// A played card stays readable, but clearly behind the cards still out.
constexpr double kOpacitaUscita = 0.25;

const QColor kCarta(250, 246, 232); // the cells' paper
const QColor kOro(255, 206, 40); // the briscola row's frame and star

// The ink of the rank letters on the paper, one per suit (Seme - 1); each
// dark enough to read on the paper, and each unlike the others.
const QColor kInchiostro[4] = {
    QColor(166, 104, 0), // coins: dark gold
    QColor(190, 20, 32), // cups: red
    QColor(112, 64, 20), // batons: wood brown
    QColor(28, 68, 168), // swords: steel blue
};

QRectF cellaDesign(int carta)
{
    const int riga = seme(carta) - 1;
    const int colonna = rango(carta) - 1;
    return QRectF(kX0 + colonna * kPassoX, kY0 + riga * kPassoY, kCellaW, kCellaH);
}

// The rank as one or two letters, in the player's language.
QString letteraRango(int r)
{
    switch (r) {
    case 1: return PannelloUscite::tr("A", "rank letter: ace");
    case 8: return PannelloUscite::tr("J", "rank letter: jack (fante)");
    case 9:
        if (semiFrancesi(mazzoDeiNomi()))
            return PannelloUscite::tr("Q", "rank letter: queen (French deck)");
        return PannelloUscite::tr("Kn", "rank letter: knight (cavallo)");
    case 10: return PannelloUscite::tr("K", "rank letter: king (re)");
    default: return QString::number(r);
    }
}

// The suit symbols, drawn in design pixels around (cx, cy), about 18 across;
// bright, since they stand on the panel's dark green.

void moneta(QPainter &p, double cx, double cy)
{
    QRadialGradient luce(cx - 2.5, cy - 2.5, 10);
    luce.setColorAt(0, QColor(255, 236, 140));
    luce.setColorAt(1, QColor(214, 150, 10));
    p.setBrush(luce);
    p.setPen(QPen(QColor(110, 70, 0), 1.0));
    p.drawEllipse(QPointF(cx, cy), 8, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 96, 0), 1.0));
    p.drawEllipse(QPointF(cx, cy), 4.6, 4.6);
    p.setBrush(QColor(150, 96, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(cx, cy), 1.6, 1.6);
}

void coppa(QPainter &p, double cx, double cy)
{
    QPainterPath calice;
    calice.moveTo(cx - 7, cy - 7);
    calice.lineTo(cx + 7, cy - 7);
    calice.cubicTo(cx + 7, cy - 1, cx + 3.5, cy + 1.5, cx + 1.3, cy + 2);
    calice.lineTo(cx + 1.3, cy + 5.5);
    calice.lineTo(cx + 5.5, cy + 8.5);
    calice.lineTo(cx - 5.5, cy + 8.5);
    calice.lineTo(cx - 1.3, cy + 5.5);
    calice.lineTo(cx - 1.3, cy + 2);
    calice.cubicTo(cx - 3.5, cy + 1.5, cx - 7, cy - 1, cx - 7, cy - 7);
    calice.closeSubpath();
    QLinearGradient luce(cx - 7, 0, cx + 7, 0);
    luce.setColorAt(0, QColor(255, 110, 100));
    luce.setColorAt(0.4, QColor(226, 40, 40));
    luce.setColorAt(1, QColor(150, 16, 20));
    p.setBrush(luce);
    p.setPen(QPen(QColor(100, 0, 0), 0.9));
    p.drawPath(calice);
    // The mouth of the cup, seen a little from above.
    p.setBrush(QColor(110, 10, 14));
    p.setPen(QPen(QColor(255, 170, 160), 0.9));
    p.drawEllipse(QPointF(cx, cy - 7), 7, 1.8);
}

void bastone(QPainter &p, double cx, double cy)
{
    // A knotty club leaning to the right, thicker at its head.
    QPainterPath legno;
    legno.moveTo(cx - 6.5, cy + 7.5);
    legno.lineTo(cx - 4.2, cy + 9.2);
    legno.lineTo(cx + 6.8, cy - 4.2);
    legno.cubicTo(cx + 8.6, cy - 6.6, cx + 6, cy - 10.4, cx + 3.2, cy - 8.4);
    legno.closeSubpath();
    QLinearGradient luce(cx - 4, cy - 4, cx + 4, cy + 4);
    luce.setColorAt(0, QColor(236, 178, 104));
    luce.setColorAt(1, QColor(168, 102, 40));
    p.setBrush(luce);
    p.setPen(QPen(QColor(90, 48, 12), 0.9));
    p.drawPath(legno);
    // The knots.
    p.setBrush(QColor(112, 62, 18));
    p.setPen(Qt::NoPen);
    for (const QPointF k :
         {QPointF(cx - 1.6, cy + 3), QPointF(cx + 2.6, cy - 2.2), QPointF(cx + 5.4, cy - 6.4)})
        p.drawEllipse(k, 1.1, 1.1);
}

void spada(QPainter &p, double cx, double cy)
{
    const QPointF lama[] = {QPointF(cx, cy - 9.5), QPointF(cx + 2.2, cy - 6.5), QPointF(cx + 2.2, cy + 2.5),
                            QPointF(cx - 2.2, cy + 2.5), QPointF(cx - 2.2, cy - 6.5)};
    QLinearGradient luce(cx - 2.2, 0, cx + 2.2, 0);
    luce.setColorAt(0, QColor(250, 252, 255));
    luce.setColorAt(1, QColor(160, 174, 200));
    p.setBrush(luce);
    p.setPen(QPen(QColor(60, 70, 100), 0.8));
    p.drawPolygon(lama, 5);
    p.setPen(QPen(QColor(20, 40, 110), 0.8));
    p.setBrush(QColor(84, 130, 240));
    p.drawRoundedRect(QRectF(cx - 6.5, cy + 2.5, 13, 2.6), 1.2, 1.2);
    p.setBrush(QColor(50, 80, 180));
    p.drawRect(QRectF(cx - 1.3, cy + 5.1, 2.6, 3.6));
    p.drawEllipse(QPointF(cx, cy + 9.6), 1.7, 1.7);
}

// The French deck's suits (diamonds, hearts, clubs, spades for the rows of
// coins, cups, batons, swords), red or black, edged in white so the black
// ones stand out on the panel's dark green.
void semeFrancese(QPainter &p, int s, double cx, double cy)
{
    QPainterPath forma;
    switch (s) {
    case Denari:
        forma.moveTo(cx, cy - 9);
        forma.quadTo(cx + 2, cy - 3, cx + 6.5, cy);
        forma.quadTo(cx + 2, cy + 3, cx, cy + 9);
        forma.quadTo(cx - 2, cy + 3, cx - 6.5, cy);
        forma.quadTo(cx - 2, cy - 3, cx, cy - 9);
        break;
    case Coppe:
        forma.moveTo(cx, cy + 8);
        forma.cubicTo(cx - 3.5, cy + 3.5, cx - 8, cy + 0.5, cx - 7.8, cy - 3.5);
        forma.cubicTo(cx - 7.5, cy - 8, cx - 1.5, cy - 8.7, cx, cy - 4.2);
        forma.cubicTo(cx + 1.5, cy - 8.7, cx + 7.5, cy - 8, cx + 7.8, cy - 3.5);
        forma.cubicTo(cx + 8, cy + 0.5, cx + 3.5, cy + 3.5, cx, cy + 8);
        break;
    case Bastoni: {
        forma.addEllipse(QPointF(cx, cy - 4.3), 3.4, 3.4);
        forma.addEllipse(QPointF(cx - 3.9, cy + 1), 3.4, 3.4);
        forma.addEllipse(QPointF(cx + 3.9, cy + 1), 3.4, 3.4);
        QPainterPath gambo;
        gambo.moveTo(cx - 0.6, cy - 1);
        gambo.lineTo(cx + 0.6, cy - 1);
        gambo.quadTo(cx + 1, cy + 6, cx + 3.2, cy + 8.5);
        gambo.lineTo(cx - 3.2, cy + 8.5);
        gambo.quadTo(cx - 1, cy + 6, cx - 0.6, cy - 1);
        forma = forma.united(gambo);
        break;
    }
    default:
        forma.moveTo(cx, cy - 8.6);
        forma.cubicTo(cx + 3.2, cy - 4, cx + 8.2, cy - 1.5, cx + 7.9, cy + 2.5);
        forma.cubicTo(cx + 7.6, cy + 6, cx + 2.5, cy + 6.5, cx + 0.7, cy + 3.6);
        forma.quadTo(cx + 1.4, cy + 6.8, cx + 3.2, cy + 8.6);
        forma.lineTo(cx - 3.2, cy + 8.6);
        forma.quadTo(cx - 1.4, cy + 6.8, cx - 0.7, cy + 3.6);
        forma.cubicTo(cx - 2.5, cy + 6.5, cx - 7.6, cy + 6, cx - 7.9, cy + 2.5);
        forma.cubicTo(cx - 8.2, cy - 1.5, cx - 3.2, cy - 4, cx, cy - 8.6);
        break;
    }
    forma.closeSubpath();
    p.setBrush(s <= Coppe ? QColor(214, 24, 36) : QColor(16, 16, 16));
    p.setPen(QPen(QColor(255, 255, 255), 1.0));
    p.drawPath(forma);
}

// The ink of a row's rank letters: the suit's, or the French deck's red and
// black.
QColor inchiostroSeme(int s)
{
    if (semiFrancesi(mazzoDeiNomi()))
        return s <= Coppe ? QColor(190, 20, 32) : QColor(20, 20, 20);
    return kInchiostro[s - 1];
}

void stella(QPainter &p, QPointF centro, double raggio)
{
    QPolygonF punte;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? raggio : raggio * 0.42;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        punte << centro + QPointF(r * std::cos(a), r * std::sin(a));
    }
    p.setBrush(kOro);
    p.setPen(QPen(QColor(110, 76, 0), 0.7));
    p.drawPolygon(punte);
}

} // namespace

PannelloUscite::PannelloUscite(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(tr("Cards played"));
    aggiornaDescrizione();
    riscala();
    connect(&Scala::istanza(), &Scala::cambiata, this, &PannelloUscite::riscala);
}

void PannelloUscite::setUscite(const QList<int> &carte)
{
    std::bitset<41> uscite;
    for (int n : carte)
        if (cartaValida(n))
            uscite.set(std::size_t(n));
    if (uscite == m_uscite)
        return;
    m_uscite = uscite;
    aggiornaDescrizione();
    update();
}

void PannelloUscite::setSemeBriscola(int s)
{
    const int nuovo = s >= Denari && s <= Spade ? s : 0;
    if (nuovo == m_briscola)
        return;
    m_briscola = nuovo;
    update();
}

void PannelloUscite::mazzoCambiato()
{
    aggiornaDescrizione();
    update();
}

bool PannelloUscite::uscita(int carta) const
{
    return cartaValida(carta) && m_uscite.test(std::size_t(carta));
}

QRect PannelloUscite::rettangoloCella(int carta) const
{
    if (!cartaValida(carta))
        return {};
    const QRectF d = cellaDesign(carta);
    return QRect(QPoint(Scala::px(d.left()), Scala::px(d.top())),
                 QPoint(Scala::px(d.right()) - 1, Scala::px(d.bottom()) - 1));
}

int PannelloUscite::cartaIn(QPoint punto) const
{
    // The pixel's centre in design pixels; the gaps between cells are split
    // between their neighbours, so the pointer never falls between two cards.
    const double f = Scala::fattore();
    const double x = (punto.x() + 0.5) / f, y = (punto.y() + 0.5) / f;
    const double margineX = (kPassoX - kCellaW) / 2.0, margineY = (kPassoY - kCellaH) / 2.0;
    const int colonna = int(std::floor((x - (kX0 - margineX)) / kPassoX));
    const int riga = int(std::floor((y - (kY0 - margineY)) / kPassoY));
    if (colonna < 0 || colonna >= 10 || riga < 0 || riga >= 4)
        return 0;
    return riga * 10 + colonna + 1;
}

void PannelloUscite::riscala()
{
    setFixedSize(Scala::px(kLarghezza), Scala::px(kAltezza));
    update();
}

void PannelloUscite::aggiornaDescrizione()
{
    // In the order of the grid, suit by suit, as a reader would scan it.
    QStringList nomi;
    for (int n = 1; n <= kCarte; ++n)
        if (m_uscite.test(std::size_t(n)))
            nomi << nomeCarta(n);
    setAccessibleDescription(nomi.isEmpty() ? tr("No card played yet.")
                                            : tr("Played: %1.").arg(nomi.join(QStringLiteral(", "))));
}

bool PannelloUscite::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::ToolTip: {
        const auto *he = static_cast<QHelpEvent *>(e);
        if (const int n = cartaIn(he->pos())) {
            QToolTip::showText(he->globalPos(), nomeCarta(n), this, rettangoloCella(n));
        } else {
            QToolTip::hideText();
            e->ignore();
        }
        return true;
    }
    case QEvent::LanguageChange:
        setAccessibleName(tr("Cards played"));
        aggiornaDescrizione();
        update();
        break;
    default: break;
    }
    return QWidget::event(e);
}

void PannelloUscite::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double f = Scala::fattore();

    // Shapes in design pixels; the letters below are set in the screen's
    // pixels with a font of the scaled size, so they are hinted at it.
    p.save();
    p.scale(f, f);
    // A darker shade of the table under the grid, so the paper-white cells
    // and the bright symbols both stand out from the green.
    p.setPen(QPen(QColor(255, 255, 255, 56), 1.0));
    p.setBrush(QColor(0, 0, 0, 96));
    p.drawRoundedRect(QRectF(0.5, 0.5, kLarghezza - 1, kAltezza - 1), 7, 7);

    for (int riga = 0; riga < 4; ++riga) {
        const int s = riga + 1;
        const double cima = kY0 + riga * kPassoY;
        const double cy = cima + kCellaH / 2.0;
        if (s == m_briscola) {
            p.setBrush(QColor(kOro.red(), kOro.green(), kOro.blue(), 40));
            p.setPen(QPen(kOro, 1.5));
            p.drawRoundedRect(QRectF(3.25, cima - 2.25, kLarghezza - 6.5, kCellaH + 4.5), 5, 5);
        }
        if (semiFrancesi(mazzoDeiNomi()))
            semeFrancese(p, s, kSimboloX, cy);
        else
            switch (s) {
            case Denari: moneta(p, kSimboloX, cy); break;
            case Coppe: coppa(p, kSimboloX, cy); break;
            case Bastoni: bastone(p, kSimboloX, cy); break;
            default: spada(p, kSimboloX, cy); break;
            }
        // The star pinned on the frame's corner, left of the symbol.
        if (s == m_briscola)
            stella(p, QPointF(7, cima + 1.5), 4.8);

        p.setPen(QPen(QColor(0, 0, 0, 90), 1.0));
        p.setBrush(kCarta);
        for (int r = 1; r <= 10; ++r) {
            const int n = riga * 10 + r;
            p.setOpacity(uscita(n) ? kOpacitaUscita : 1.0);
            p.drawRoundedRect(cellaDesign(n).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
        }
        p.setOpacity(1.0);
    }
    p.restore();

    QFont lettere(QStringLiteral("Arial"));
    lettere.setBold(true);
    lettere.setPixelSize(std::max(1, Scala::px(14)));
    for (int n = 1; n <= kCarte; ++n) {
        const QRectF d = cellaDesign(n);
        const QString testo = letteraRango(rango(n));
        QFont carattere = lettere;
        QFontMetricsF m(carattere);
        // Two letters ("Kn") may be wider than a cell: they close up a
        // little, then shrink to fit.
        const double spazio = (kCellaW - 1.5) * f;
        if (testo.size() > 1) {
            carattere.setLetterSpacing(QFont::AbsoluteSpacing, -0.6 * f);
            m = QFontMetricsF(carattere);
        }
        if (m.horizontalAdvance(testo) > spazio) {
            carattere.setPixelSize(
                std::max(1, int(carattere.pixelSize() * spazio / m.horizontalAdvance(testo))));
            m = QFontMetricsF(carattere);
        }
        // Centred on the ink, not on the line box, so digits and capitals sit
        // in the middle of the cell.
        const QRectF inchiostro = m.tightBoundingRect(testo);
        const QPointF centro = d.center() * f;
        p.setFont(carattere);
        p.setPen(inchiostroSeme(seme(n)));
        p.setOpacity(uscita(n) ? kOpacitaUscita : 1.0);
        p.drawText(QPointF(centro.x() - inchiostro.center().x(), centro.y() - inchiostro.center().y()),
                   testo);
    }
}

} // namespace orvento
