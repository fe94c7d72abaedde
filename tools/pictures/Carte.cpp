// SPDX-License-Identifier: GPL-3.0-or-later
// Card faces and the card back.
//
// A face is drawn in card coordinates (68 x 110) and scaled as a whole. The
// suit symbols are drawn in a unit box (height 1, centred on the origin) and
// placed with translate/rotate/scale, so the same symbol serves a small pip,
// the large ace and the one a figure holds.

#include "Disegni.h"
#include "Pennelli.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <array>

namespace orvento::disegni {

namespace {

enum Seme { Denari = 1, Coppe = 2, Bastoni = 3, Spade = 4 };

// Colour of the corner numbers, per suit: the French deck's red and black,
// the colours of the Latin suits' symbols in every other deck.
QColor coloreSeme(Mazzo mazzo, int seme)
{
    if (semiFrancesi(mazzo))
        return seme <= Coppe ? QColor(200, 16, 32) : QColor(20, 20, 20);
    switch (seme) {
    case Denari: return {176, 104, 0};
    case Coppe: return {190, 24, 24};
    case Bastoni: return {24, 112, 40};
    default: return {28, 64, 168};
    }
}

// ---- suit symbols, unit box ---------------------------------------------

// A golden disc with a ring and a red rosette in the middle.
void moneta(QPainter &p, qreal tratto, bool ornata)
{
    QRadialGradient oro(QPointF(-0.15, -0.18), 0.62);
    oro.setColorAt(0.0, QColor(255, 240, 150));
    oro.setColorAt(0.55, QColor(236, 176, 34));
    oro.setColorAt(1.0, QColor(168, 104, 8));
    p.setPen(QPen(QColor(104, 58, 0), tratto * 1.2));
    p.setBrush(oro);
    p.drawEllipse(QPointF(0, 0), 0.5, 0.5);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(128, 72, 0), tratto * 0.8));
    p.drawEllipse(QPointF(0, 0), 0.37, 0.37);

    if (ornata) {
        // A ring of small beads between the two circles.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 86, 0));
        for (int i = 0; i < 16; ++i) {
            const qreal a = i * M_PI / 8;
            p.drawEllipse(QPointF(0.435 * qCos(a), 0.435 * qSin(a)), 0.025, 0.025);
        }
    }

    // Eight-petal rosette.
    p.setPen(QPen(QColor(120, 10, 10), tratto * 0.5));
    p.setBrush(QColor(204, 36, 36));
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.rotate(i * 45.0);
        p.drawEllipse(QPointF(0, -0.15), 0.065, 0.13);
        p.restore();
    }
    p.setBrush(QColor(255, 214, 80));
    p.drawEllipse(QPointF(0, 0), 0.075, 0.075);
}

// A chalice: golden bowl with a red mouth, blue knot, golden foot.
void coppa(QPainter &p, qreal tratto)
{
    const QPen bordo(QColor(110, 60, 0), tratto);
    QLinearGradient oro(QPointF(-0.36, 0), QPointF(0.36, 0));
    oro.setColorAt(0.0, QColor(196, 128, 10));
    oro.setColorAt(0.35, QColor(255, 226, 120));
    oro.setColorAt(1.0, QColor(184, 116, 6));

    // Foot.
    QPainterPath piede;
    piede.moveTo(-0.06, 0.30);
    piede.cubicTo(-0.08, 0.40, -0.26, 0.42, -0.28, 0.50);
    piede.lineTo(0.28, 0.50);
    piede.cubicTo(0.26, 0.42, 0.08, 0.40, 0.06, 0.30);
    piede.closeSubpath();
    p.setPen(bordo);
    p.setBrush(oro);
    p.drawPath(piede);

    // Stem.
    p.drawRect(QRectF(-0.05, 0.06, 0.10, 0.26));

    // Bowl.
    QPainterPath ciotola;
    ciotola.moveTo(-0.36, -0.40);
    ciotola.cubicTo(-0.36, -0.06, -0.16, 0.06, -0.05, 0.08);
    ciotola.lineTo(0.05, 0.08);
    ciotola.cubicTo(0.16, 0.06, 0.36, -0.06, 0.36, -0.40);
    ciotola.closeSubpath();
    p.drawPath(ciotola);

    // A red band round the bowl.
    p.save();
    p.setClipPath(ciotola, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawRect(QRectF(-0.5, -0.22, 1.0, 0.09));
    p.restore();

    // Blue knot on the stem.
    p.setPen(QPen(QColor(14, 36, 100), tratto * 0.8));
    p.setBrush(QColor(48, 96, 200));
    p.drawEllipse(QPointF(0, 0.19), 0.10, 0.055);

    // Mouth: the red inside seen from above.
    p.setPen(bordo);
    p.setBrush(QColor(150, 18, 18));
    p.drawEllipse(QPointF(0, -0.41), 0.36, 0.07);
}

// A knotty club, thick end up, with a few lopped branch stubs.
void bastone(QPainter &p, qreal tratto)
{
    QPainterPath legno;
    legno.moveTo(-0.05, 0.50);
    legno.cubicTo(-0.07, 0.20, -0.11, -0.20, -0.10, -0.42);
    legno.cubicTo(-0.09, -0.52, 0.09, -0.52, 0.10, -0.42);
    legno.cubicTo(0.11, -0.20, 0.07, 0.20, 0.05, 0.50);
    legno.closeSubpath();

    QLinearGradient colore(QPointF(-0.11, 0), QPointF(0.11, 0));
    colore.setColorAt(0.0, QColor(110, 62, 20));
    colore.setColorAt(0.4, QColor(196, 136, 64));
    colore.setColorAt(1.0, QColor(96, 52, 16));

    // Stubs first so the trunk's outline covers their roots.
    const QPen bordo(QColor(64, 32, 8), tratto);
    p.setPen(bordo);
    p.setBrush(QColor(150, 92, 36));
    const std::array<std::pair<qreal, qreal>, 4> nodi{{{-1, -0.28}, {1, -0.10}, {-1, 0.10}, {1, 0.28}}};
    for (auto [lato, y] : nodi) {
        QPainterPath moncone;
        const qreal x = lato * 0.075;
        moncone.moveTo(x, y - 0.035);
        moncone.lineTo(x + lato * 0.075, y - 0.065);
        moncone.lineTo(x + lato * 0.085, y - 0.025);
        moncone.lineTo(x, y + 0.035);
        moncone.closeSubpath();
        p.drawPath(moncone);
    }
    p.setBrush(colore);
    p.drawPath(legno);

    // Knots: dark rings on the trunk.
    p.setBrush(QColor(84, 44, 12));
    p.setPen(Qt::NoPen);
    for (auto [lato, y] : nodi)
        p.drawEllipse(QPointF(lato * 0.035, y + 0.04), 0.03, 0.022);
    // Green leaves at the top, the batons' traditional sprouting wood.
    p.setBrush(QColor(40, 140, 50));
    p.setPen(QPen(QColor(16, 70, 20), tratto * 0.6));
    p.drawEllipse(QPointF(-0.09, -0.47), 0.07, 0.035);
    p.drawEllipse(QPointF(0.09, -0.47), 0.07, 0.035);
}

// A slightly curved blue-steel blade with a golden guard and a red grip.
void spada(QPainter &p, qreal tratto)
{
    QPainterPath lama;
    lama.moveTo(0.01, -0.50);
    lama.quadTo(0.10, -0.18, 0.055, 0.22);
    lama.lineTo(-0.055, 0.22);
    lama.quadTo(-0.06, -0.18, 0.01, -0.50);
    lama.closeSubpath();
    QLinearGradient acciaio(QPointF(-0.07, 0), QPointF(0.08, 0));
    acciaio.setColorAt(0.0, QColor(120, 150, 200));
    acciaio.setColorAt(0.45, QColor(226, 236, 250));
    acciaio.setColorAt(1.0, QColor(70, 100, 160));
    p.setPen(QPen(QColor(24, 36, 84), tratto));
    p.setBrush(acciaio);
    p.drawPath(lama);
    // Fuller down the middle.
    p.setPen(QPen(QColor(60, 86, 150), tratto * 0.6));
    p.drawLine(QPointF(0.01, -0.36), QPointF(0.0, 0.18));

    // Guard, grip and pommel.
    p.setPen(QPen(QColor(110, 60, 0), tratto));
    p.setBrush(QColor(236, 180, 40));
    p.drawRoundedRect(QRectF(-0.20, 0.21, 0.40, 0.06), 0.03, 0.03);
    p.setBrush(QColor(176, 30, 30));
    p.drawRect(QRectF(-0.035, 0.27, 0.07, 0.16));
    p.setBrush(QColor(236, 180, 40));
    p.drawEllipse(QPointF(0, 0.465), 0.045, 0.045);
}

// ---- the other decks' symbols, unit box -----------------------------------

QLinearGradient oroOrizzontale(qreal da, qreal a)
{
    QLinearGradient oro(QPointF(da, 0), QPointF(a, 0));
    oro.setColorAt(0.0, QColor(196, 128, 10));
    oro.setColorAt(0.4, QColor(255, 226, 120));
    oro.setColorAt(1.0, QColor(184, 116, 6));
    return oro;
}

// Coins. 1: a plain disc with a cross of four petals and four dots
// (Piacentine); 2: an eight-pointed star (Sicilian); 3: a rosette of green
// and red petals round a golden boss, the Italian-suited coin.
void monetaVariante(QPainter &p, qreal tratto, int variante)
{
    QRadialGradient oro(QPointF(-0.15, -0.18), 0.62);
    oro.setColorAt(0.0, QColor(255, 236, 140));
    oro.setColorAt(0.6, QColor(232, 172, 30));
    oro.setColorAt(1.0, QColor(170, 108, 10));
    p.setPen(QPen(QColor(104, 58, 0), tratto * 1.2));
    p.setBrush(oro);
    p.drawEllipse(QPointF(0, 0), 0.5, 0.5);
    if (variante == 1) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(128, 72, 0), tratto * 0.8));
        p.drawEllipse(QPointF(0, 0), 0.40, 0.40);
        p.setPen(QPen(QColor(20, 50, 120), tratto * 0.5));
        p.setBrush(QColor(40, 90, 190));
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.rotate(i * 90.0);
            p.drawEllipse(QPointF(0, -0.17), 0.08, 0.16);
            p.restore();
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 30));
        for (int i = 0; i < 4; ++i) {
            const qreal a = M_PI / 4 + i * M_PI / 2;
            p.drawEllipse(QPointF(0.22 * qCos(a), 0.22 * qSin(a)), 0.05, 0.05);
        }
    } else if (variante == 2) {
        QPainterPath stella;
        for (int i = 0; i < 16; ++i) {
            const qreal r = i % 2 ? 0.17 : 0.38;
            const qreal a = i * M_PI / 8 - M_PI / 2;
            if (i == 0)
                stella.moveTo(r * qCos(a), r * qSin(a));
            else
                stella.lineTo(r * qCos(a), r * qSin(a));
        }
        stella.closeSubpath();
        p.setPen(QPen(QColor(110, 10, 10), tratto * 0.6));
        p.setBrush(QColor(206, 40, 40));
        p.drawPath(stella);
        p.setBrush(QColor(255, 220, 90));
        p.drawEllipse(QPointF(0, 0), 0.09, 0.09);
    } else if (variante == 4) {
        // Bergamasche: rings round a blue boss, a circle of red dots.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(128, 72, 0), tratto * 0.8));
        p.drawEllipse(QPointF(0, 0), 0.42, 0.42);
        p.drawEllipse(QPointF(0, 0), 0.22, 0.22);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 30));
        for (int i = 0; i < 10; ++i) {
            const qreal a = i * M_PI / 5;
            p.drawEllipse(QPointF(0.32 * qCos(a), 0.32 * qSin(a)), 0.04, 0.04);
        }
        p.setPen(QPen(QColor(20, 40, 110), tratto * 0.5));
        p.setBrush(QColor(50, 100, 200));
        p.drawEllipse(QPointF(0, 0), 0.13, 0.13);
    } else {
        for (int i = 0; i < 12; ++i) {
            p.save();
            p.rotate(i * 30.0);
            p.setPen(QPen(QColor(20, 70, 20), tratto * 0.5));
            p.setBrush(i % 2 ? QColor(40, 140, 60) : QColor(200, 40, 40));
            p.drawEllipse(QPointF(0, -0.30), 0.07, 0.12);
            p.restore();
        }
        p.setPen(QPen(QColor(110, 60, 0), tratto * 0.6));
        p.setBrush(QColor(250, 210, 90));
        p.drawEllipse(QPointF(0, 0), 0.15, 0.15);
        p.setBrush(QColor(150, 86, 0));
        p.drawEllipse(QPointF(0, 0), 0.05, 0.05);
    }
}

// Cups. 1: a tall narrow goblet with a blue lip (Piacentine); 2: a squat,
// lobed bowl on a short foot (Sicilian); 3: the wide Italian-suited cup,
// its bowl in red and gold lobes under a spreading rim.
void coppaVariante(QPainter &p, qreal tratto, int variante)
{
    const QPen bordo(QColor(110, 60, 0), tratto);
    p.setPen(bordo);
    p.setBrush(oroOrizzontale(-0.36, 0.36));
    if (variante == 1) {
        QPainterPath forma;
        forma.moveTo(-0.24, -0.48);
        forma.cubicTo(-0.24, -0.10, -0.10, -0.02, -0.04, 0.04);
        forma.lineTo(-0.04, 0.34);
        forma.cubicTo(-0.08, 0.42, -0.22, 0.44, -0.24, 0.50);
        forma.lineTo(0.24, 0.50);
        forma.cubicTo(0.22, 0.44, 0.08, 0.42, 0.04, 0.34);
        forma.lineTo(0.04, 0.04);
        forma.cubicTo(0.10, -0.02, 0.24, -0.10, 0.24, -0.48);
        forma.closeSubpath();
        p.drawPath(forma);
        p.setBrush(QColor(40, 90, 190));
        p.drawRect(QRectF(-0.25, -0.50, 0.50, 0.07));
        p.setBrush(QColor(200, 30, 30));
        p.drawEllipse(QPointF(0, 0.18), 0.08, 0.05);
    } else if (variante == 2) {
        QPainterPath forma;
        forma.moveTo(-0.36, -0.30);
        forma.cubicTo(-0.36, 0.06, -0.18, 0.16, -0.06, 0.18);
        forma.lineTo(-0.06, 0.32);
        forma.lineTo(-0.30, 0.48);
        forma.lineTo(0.30, 0.48);
        forma.lineTo(0.06, 0.32);
        forma.lineTo(0.06, 0.18);
        forma.cubicTo(0.18, 0.16, 0.36, 0.06, 0.36, -0.30);
        forma.closeSubpath();
        p.drawPath(forma);
        p.save();
        p.setClipPath(forma, Qt::IntersectClip);
        p.setPen(QPen(QColor(150, 80, 0), tratto * 0.8));
        for (int i = -3; i <= 3; ++i)
            p.drawLine(QPointF(i * 0.11, -0.30), QPointF(i * 0.07, 0.16));
        p.restore();
        p.setPen(bordo);
        p.setBrush(QColor(30, 110, 60));
        p.drawEllipse(QPointF(0, -0.31), 0.36, 0.07);
    } else {
        QPainterPath forma;
        forma.moveTo(-0.46, -0.36);
        forma.quadTo(-0.30, -0.28, -0.30, -0.16);
        forma.cubicTo(-0.30, 0.04, -0.12, 0.12, -0.05, 0.14);
        forma.lineTo(-0.05, 0.34);
        forma.cubicTo(-0.10, 0.42, -0.30, 0.44, -0.32, 0.50);
        forma.lineTo(0.32, 0.50);
        forma.cubicTo(0.30, 0.44, 0.10, 0.42, 0.05, 0.34);
        forma.lineTo(0.05, 0.14);
        forma.cubicTo(0.12, 0.12, 0.30, 0.04, 0.30, -0.16);
        forma.quadTo(0.30, -0.28, 0.46, -0.36);
        forma.closeSubpath();
        p.drawPath(forma);
        p.save();
        p.setClipPath(forma, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        // Trevisane: red lobes; Bergamasche: a green band and a blue knot.
        if (variante == 4) {
            p.setBrush(QColor(30, 120, 60));
            p.drawRect(QRectF(-0.5, -0.16, 1.0, 0.09));
        } else {
            p.setBrush(QColor(196, 30, 30));
            for (int i = -2; i <= 2; i += 2)
                p.drawEllipse(QPointF(i * 0.1, -0.04), 0.06, 0.14);
        }
        p.restore();
        p.setPen(bordo);
        p.setBrush(variante == 4 ? QColor(40, 90, 190) : QColor(196, 30, 30));
        p.drawEllipse(QPointF(0, 0.24), 0.09, 0.05);
    }
}

// Batons. 1: a smooth, tapering club with a few knots (Piacentine); 2: a
// knotty club with a red band at the grip (Sicilian); 3: the long straight
// Italian-suited baton, red with golden ends (Trevisane); 4: the same in
// green banded with gold (Bergamasche).
void bastoneVariante(QPainter &p, qreal tratto, int variante)
{
    if (variante >= 3) {
        const QColor fusto = variante == 3 ? QColor(176, 40, 30) : QColor(30, 120, 60);
        p.setPen(QPen(QColor(60, 24, 8), tratto));
        QLinearGradient g(QPointF(-0.06, 0), QPointF(0.06, 0));
        g.setColorAt(0, fusto.darker(140));
        g.setColorAt(0.4, fusto.lighter(140));
        g.setColorAt(1, fusto.darker(150));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(-0.05, -0.46, 0.10, 0.92), 0.03, 0.03);
        p.setBrush(oroOrizzontale(-0.08, 0.08));
        for (qreal y : {-0.50, 0.40})
            p.drawRoundedRect(QRectF(-0.075, y, 0.15, 0.10), 0.03, 0.03);
        p.drawRect(QRectF(-0.065, -0.04, 0.13, 0.08));
        if (variante == 4)
            for (qreal y : {-0.25, 0.2})
                p.drawRect(QRectF(-0.06, y, 0.12, 0.04));
        return;
    }
    QPainterPath legno;
    legno.moveTo(-0.045, 0.50);
    legno.cubicTo(-0.06, 0.10, -0.13, -0.25, -0.12, -0.42);
    legno.cubicTo(-0.10, -0.53, 0.10, -0.53, 0.12, -0.42);
    legno.cubicTo(0.13, -0.25, 0.06, 0.10, 0.045, 0.50);
    legno.closeSubpath();
    QLinearGradient colore(QPointF(-0.12, 0), QPointF(0.12, 0));
    const QColor base = variante == 1 ? QColor(206, 150, 80) : QColor(150, 90, 40);
    colore.setColorAt(0.0, base.darker(160));
    colore.setColorAt(0.45, base.lighter(120));
    colore.setColorAt(1.0, base.darker(170));
    p.setPen(QPen(QColor(64, 32, 8), tratto));
    p.setBrush(colore);
    p.drawPath(legno);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 48, 14));
    const int nodi = variante == 1 ? 3 : 6;
    for (int i = 0; i < nodi; ++i)
        p.drawEllipse(QPointF(i % 2 ? 0.04 : -0.04, -0.36 + 0.72 * i / nodi), 0.03, 0.02);
    if (variante == 2) {
        p.setPen(QPen(QColor(100, 10, 10), tratto * 0.6));
        p.setBrush(QColor(200, 30, 30));
        p.drawRect(QRectF(-0.06, 0.26, 0.12, 0.06));
        p.setBrush(QColor(40, 140, 50));
        p.setPen(QPen(QColor(16, 70, 20), tratto * 0.6));
        p.drawEllipse(QPointF(0, -0.50), 0.05, 0.04);
    }
}

// Swords. 1: straight, with a broad cross-guard and a ring (Piacentine);
// 2: a broad scimitar (Sicilian); 3: the long curved Italian-suited sword,
// blue (Trevisane); 4: the same with a red hilt and a steel blade
// (Bergamasche).
void spadaVariante(QPainter &p, qreal tratto, int variante)
{
    QPainterPath lama;
    if (variante == 1) {
        lama.moveTo(0, -0.50);
        lama.lineTo(0.045, -0.42);
        lama.lineTo(0.045, 0.20);
        lama.lineTo(-0.045, 0.20);
        lama.lineTo(-0.045, -0.42);
        lama.closeSubpath();
    } else if (variante == 2) {
        lama.moveTo(0.14, -0.50);
        lama.quadTo(0.14, -0.14, 0.05, 0.25);
        lama.lineTo(-0.05, 0.25);
        lama.quadTo(0.01, -0.16, 0.14, -0.50);
        lama.closeSubpath();
    } else {
        lama.moveTo(0.20, -0.50);
        lama.cubicTo(0.10, -0.30, 0.045, -0.02, 0.045, 0.25);
        lama.lineTo(-0.045, 0.25);
        lama.cubicTo(-0.035, -0.06, 0.06, -0.32, 0.20, -0.50);
        lama.closeSubpath();
    }
    QLinearGradient acciaio(QPointF(-0.07, 0), QPointF(0.10, 0));
    // Mid-toned steel: a pale blade would vanish into the paper at 1x.
    const QColor chiaro = variante == 3 ? QColor(130, 170, 240) : QColor(184, 196, 216);
    const QColor scuro = variante == 3 ? QColor(30, 60, 150) : QColor(110, 120, 140);
    acciaio.setColorAt(0.0, scuro);
    acciaio.setColorAt(0.5, chiaro);
    acciaio.setColorAt(1.0, scuro);
    p.setPen(QPen(QColor(24, 36, 84), tratto));
    p.setBrush(acciaio);
    p.drawPath(lama);

    const QColor impugnatura = variante == 4   ? QColor(190, 30, 30)
                               : variante == 2 ? QColor(40, 40, 40)
                                               : QColor(60, 90, 180);
    p.setPen(QPen(QColor(110, 60, 0), tratto));
    p.setBrush(QColor(236, 180, 40));
    if (variante == 1) {
        p.drawRoundedRect(QRectF(-0.19, 0.20, 0.38, 0.05), 0.02, 0.02);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0.30), 0.09, 0.07);
        p.setBrush(QColor(236, 180, 40));
    } else {
        QPainterPath guardia;
        guardia.moveTo(-0.18, 0.16);
        guardia.quadTo(0, 0.28, 0.18, 0.16);
        guardia.lineTo(0.18, 0.21);
        guardia.quadTo(0, 0.33, -0.18, 0.21);
        guardia.closeSubpath();
        p.drawPath(guardia);
    }
    p.setBrush(impugnatura);
    p.drawRect(QRectF(-0.03, 0.26, 0.06, 0.17));
    p.setBrush(QColor(236, 180, 40));
    p.drawEllipse(QPointF(0, 0.465), 0.045, 0.045);
}

// The French suits, filled flat, red or black.
void semeFrancese(QPainter &p, int seme, qreal tratto)
{
    QPainterPath forma;
    switch (seme) {
    case 1: // diamonds
        forma.moveTo(0, -0.5);
        forma.quadTo(0.12, -0.18, 0.36, 0);
        forma.quadTo(0.12, 0.18, 0, 0.5);
        forma.quadTo(-0.12, 0.18, -0.36, 0);
        forma.quadTo(-0.12, -0.18, 0, -0.5);
        break;
    case 2: // hearts
        forma.moveTo(0, 0.46);
        forma.cubicTo(-0.20, 0.20, -0.46, 0.02, -0.44, -0.20);
        forma.cubicTo(-0.42, -0.46, -0.08, -0.50, 0, -0.24);
        forma.cubicTo(0.08, -0.50, 0.42, -0.46, 0.44, -0.20);
        forma.cubicTo(0.46, 0.02, 0.20, 0.20, 0, 0.46);
        break;
    case 3: // clubs
        forma.addEllipse(QPointF(0, -0.24), 0.19, 0.19);
        forma.addEllipse(QPointF(-0.22, 0.06), 0.19, 0.19);
        forma.addEllipse(QPointF(0.22, 0.06), 0.19, 0.19);
        {
            QPainterPath gambo;
            gambo.moveTo(-0.03, -0.05);
            gambo.lineTo(0.03, -0.05);
            gambo.quadTo(0.05, 0.34, 0.18, 0.48);
            gambo.lineTo(-0.18, 0.48);
            gambo.quadTo(-0.05, 0.34, -0.03, -0.05);
            forma = forma.united(gambo);
        }
        break;
    default: // spades
        forma.moveTo(0, -0.48);
        forma.cubicTo(0.18, -0.22, 0.46, -0.08, 0.44, 0.14);
        forma.cubicTo(0.42, 0.34, 0.14, 0.36, 0.04, 0.20);
        forma.quadTo(0.08, 0.38, 0.18, 0.48);
        forma.lineTo(-0.18, 0.48);
        forma.quadTo(-0.08, 0.38, -0.04, 0.20);
        forma.cubicTo(-0.14, 0.36, -0.42, 0.34, -0.44, 0.14);
        forma.cubicTo(-0.46, -0.08, -0.18, -0.22, 0, -0.48);
        break;
    }
    forma.closeSubpath();
    const QColor colore = seme <= 2 ? QColor(200, 16, 32) : QColor(20, 20, 20);
    p.setPen(QPen(colore.darker(130), tratto * 0.5));
    p.setBrush(colore);
    p.drawPath(forma);
}

// Which variant of the suits a deck draws: 0 the Neapolitan's own.
int varianteSimboli(Mazzo mazzo)
{
    switch (mazzo) {
    case Mazzo::Piacentine: return 1;
    case Mazzo::Siciliane: return 2;
    case Mazzo::Trevisane: return 3;
    case Mazzo::Bergamasche: return 4;
    default: return 0;
    }
}
} // namespace

void simbolo(QPainter &p, int seme, QPointF c, qreal misura, qreal angolo, bool ornata)
{
    simbolo(p, Mazzo::Napoletane, seme, c, misura, angolo, ornata);
}

void simbolo(QPainter &p, Mazzo mazzo, int seme, QPointF c, qreal misura, qreal angolo, bool ornata)
{
    p.save();
    p.translate(c);
    p.rotate(angolo);
    // Long symbols get slimmer as they grow, or a full-length baton would be
    // as fat as a tree trunk.
    const qreal snellezza =
        (seme >= Bastoni && !semiFrancesi(mazzo) && misura > 40) ? qSqrt(40 / misura) : 1.0;
    p.scale(misura * snellezza, misura);
    const qreal tratto = 0.8 / misura; // about 0.8 px whatever the size
    const int variante = varianteSimboli(mazzo);
    if (semiFrancesi(mazzo))
        semeFrancese(p, seme, tratto);
    else if (variante == 0) {
        switch (seme) {
        case Denari: moneta(p, tratto, ornata); break;
        case Coppe: coppa(p, tratto); break;
        case Bastoni: bastone(p, tratto); break;
        default: spada(p, tratto); break;
        }
    } else {
        // A curved sword leaning left is drawn mirrored, so a pair of them
        // bows outwards like the Italian suit's interlacing blades.
        if (seme == Spade && variante >= 2 && angolo < 0)
            p.scale(-1, 1);
        switch (seme) {
        case Denari: monetaVariante(p, tratto, variante); break;
        case Coppe: coppaVariante(p, tratto, variante); break;
        case Bastoni: bastoneVariante(p, tratto, variante); break;
        default: spadaVariante(p, tratto, variante); break;
        }
    }
    p.restore();
}

namespace {

struct Posto {
    qreal x, y, misura, angolo;
};

// Round symbols (coins, cups): the usual columns and diagonals.
QList<Posto> postiTondi(int rango, int seme)
{
    const qreal grande = seme == Coppe ? 28 : 24;
    const qreal medio = seme == Coppe ? 25 : 21;
    const qreal piccolo = seme == Coppe ? 22 : 19;
    switch (rango) {
    case 2: return {{34, 31, grande + 2, 0}, {34, 79, grande + 2, 0}};
    case 3: return {{18, 28, grande - 3, 0}, {34, 55, grande - 3, 0}, {50, 82, grande - 3, 0}};
    case 4: return {{20, 32, medio, 0}, {48, 32, medio, 0}, {20, 78, medio, 0}, {48, 78, medio, 0}};
    case 5:
        return {{19, 28, medio, 0},
                {49, 28, medio, 0},
                {34, 55, medio, 0},
                {19, 82, medio, 0},
                {49, 82, medio, 0}};
    case 6:
        return {{20, 27, piccolo + 1, 0}, {48, 27, piccolo + 1, 0}, {20, 55, piccolo + 1, 0},
                {48, 55, piccolo + 1, 0}, {20, 83, piccolo + 1, 0}, {48, 83, piccolo + 1, 0}};
    default:
        return {{18, 25, piccolo - 1, 0}, {50, 25, piccolo - 1, 0}, {34, 40, piccolo - 1, 0},
                {18, 55, piccolo - 1, 0}, {50, 55, piccolo - 1, 0}, {18, 85, piccolo - 1, 0},
                {50, 85, piccolo - 1, 0}};
    }
}

// Long symbols (batons, swords): crossed pairs, leaning columns and one long
// upright piece in the middle for the odd counts.
QList<Posto> postiLunghi(int rango)
{
    QList<Posto> posti;
    // The two and the three stand apart, so each piece is counted at a glance.
    if (rango == 2)
        return {{18, 57, 78, -3}, {50, 57, 78, 3}};
    // The three's outer pieces stand higher and shorter, so their hilts keep
    // clear of the middle one's.
    if (rango == 3)
        return {{14, 42, 46, -3}, {54, 42, 46, 3}, {34, 60, 80, 0}};
    const int righe = rango >= 6 ? 3 : 2;
    const qreal lunghezza = righe == 3 ? 23 : 40;
    // The six's columns stand two pixels further in, so the top-left baton's
    // leaves keep clear of the bar under the corner number.
    const qreal rientro = rango == 6 ? 2 : 0;
    for (int r = 0; r < righe; ++r) {
        const qreal y = righe == 3 ? 28 + 27 * r : 33 + 44 * r;
        posti << Posto{16 + rientro, y, lunghezza, -10} << Posto{52 - rientro, y, lunghezza, 10};
    }
    if (rango % 2 == 1)
        posti << Posto{34, 55, 80, 0};
    return posti;
}

// The French pips: two columns and a middle one, like any French deck.
QList<Posto> postiFrancesi(int rango)
{
    const qreal m = 15;
    switch (rango) {
    case 2: return {{34, 28, m, 0}, {34, 82, m, 180}};
    case 3: return {{34, 28, m, 0}, {34, 55, m, 0}, {34, 82, m, 180}};
    case 4: return {{23, 30, m, 0}, {45, 30, m, 0}, {23, 80, m, 180}, {45, 80, m, 180}};
    case 5: return {{23, 30, m, 0}, {45, 30, m, 0}, {34, 55, m, 0}, {23, 80, m, 180}, {45, 80, m, 180}};
    case 6:
        return {{23, 30, m, 0}, {45, 30, m, 0},   {23, 55, m, 0},
                {45, 55, m, 0}, {23, 80, m, 180}, {45, 80, m, 180}};
    default:
        return {{22, 28, 13, 0}, {46, 28, 13, 0},   {34, 41.5, 13, 0}, {22, 55, 13, 0},
                {46, 55, 13, 0}, {22, 82, 13, 180}, {46, 82, 13, 180}};
    }
}

QPainterPath testoPercorso(const QString &testo, const QFont &carattere, QPointF base)
{
    QPainterPath percorso;
    percorso.addText(base, carattere, testo);
    return percorso;
}

// The rank in the top-left corner and, turned round, in the bottom-right;
// the Piacentine repeat it in the other two corners, the French deck writes
// its letters (A, J, Q, K) over a small pip, the Sicilian boxes it.
void numeriAngolo(QPainter &p, Mazzo mazzo, int rango, int seme)
{
    const bool francese = semiFrancesi(mazzo);
    const bool serif = mazzo == Mazzo::Siciliane || mazzo == Mazzo::Trevisane || mazzo == Mazzo::Bergamasche;
    const QFont carattere =
        carattereFisso(serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"),
                       mazzo == Mazzo::Trevisane || mazzo == Mazzo::Bergamasche ? 9 : 10, true);
    QString testo = QString::number(rango);
    if (francese) {
        static const char *const lettere[] = {"A", "2", "3", "4", "5", "6", "7", "J", "Q", "K"};
        testo = QLatin1String(lettere[rango - 1]);
    }
    const QPainterPath percorso = testoPercorso(testo, carattere, QPointF(0, 0));
    const QRectF r = percorso.boundingRect();
    // Centred in a 9-pixel column so "10" and "7" sit alike.
    const QPointF spostamento(7.5 - r.center().x(), 4.5 - r.top());
    // A 6 and a 9 are the same figure turned round, and one of the two corner
    // numbers is always upside down: both carry a bar under the digit, so the
    // bar's side says which way up the number is read. The bar lies on whole
    // pixels, one clear row below the digit, so it stays crisp at 1x.
    QRectF sottolineatura;
    if (!francese && (rango == 6 || rango == 9)) {
        const QRectF cifra = r.translated(spostamento);
        const qreal sinistra = qRound(cifra.left());
        const qreal destra = qRound(cifra.right());
        const qreal alto = qCeil(cifra.bottom() + 0.5);
        sottolineatura = QRectF(sinistra, alto, destra - sinistra, 1);
    }
    const int volte = mazzo == Mazzo::Piacentine ? 4 : 2;
    for (int volta = 0; volta < volte; ++volta) {
        p.save();
        if (volta == 1) {
            p.translate(kLarghezzaCarta, kAltezzaCarta);
            p.rotate(180);
        } else if (volta == 2) {
            p.translate(kLarghezzaCarta - 15, 0);
        } else if (volta == 3) {
            p.translate(15, kAltezzaCarta);
            p.rotate(180);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(coloreSeme(mazzo, seme));
        if (!sottolineatura.isNull())
            p.drawRect(sottolineatura);
        if (mazzo == Mazzo::Siciliane) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(coloreSeme(mazzo, seme), 0.7));
            p.drawRect(QRectF(2.5, 2.5, 10, r.height() + 4.5 + (sottolineatura.isNull() ? 0 : 2)));
            p.setPen(Qt::NoPen);
            p.setBrush(coloreSeme(mazzo, seme));
        }
        if (francese)
            simbolo(p, mazzo, seme, QPointF(7.5, 20), 8, 0, false);
        p.translate(spostamento);
        p.drawPath(percorso);
        p.restore();
    }
}

void assoNapoletano(QPainter &p, int seme)
{
    const QPointF centro(34, 55);
    switch (seme) {
    case Denari: {
        // A sunburst of red and gold rays behind a large ornate coin.
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 24; ++i) {
            p.save();
            p.translate(centro);
            p.rotate(i * 15.0);
            QPainterPath raggio;
            raggio.moveTo(-2.0, -23);
            raggio.lineTo(0, i % 2 ? -27.5 : -30.5);
            raggio.lineTo(2.0, -23);
            raggio.closeSubpath();
            p.setBrush(i % 2 ? QColor(232, 168, 30) : QColor(200, 34, 34));
            p.drawPath(raggio);
            p.restore();
        }
        simbolo(p, seme, centro, 46, 0, true);
        break;
    }
    case Coppe:
        // Two blue scrolls either side of a tall chalice.
        p.setPen(QPen(QColor(28, 64, 168), 1.6));
        p.setBrush(Qt::NoBrush);
        for (int lato : {-1, 1}) {
            QPainterPath ricciolo;
            ricciolo.moveTo(34 + lato * 6, 90);
            ricciolo.cubicTo(34 + lato * 26, 92, 34 + lato * 28, 70, 34 + lato * 20, 66);
            ricciolo.cubicTo(34 + lato * 14, 63, 34 + lato * 12, 72, 34 + lato * 18, 73);
            p.drawPath(ricciolo);
        }
        simbolo(p, seme, QPointF(34, 52), 72, 0, true);
        break;
    case Bastoni: {
        // A large upright club sprouting leaves on both sides.
        const std::array<std::pair<qreal, qreal>, 6> foglie{
            {{-1, 30}, {1, 40}, {-1, 52}, {1, 63}, {-1, 74}, {1, 84}}};
        p.setPen(QPen(QColor(16, 80, 24), 0.7));
        for (auto [lato, y] : foglie) {
            QPainterPath rametto(QPointF(34 + lato * 3, y + 3));
            rametto.quadTo(34 + lato * 9, y, 34 + lato * 15, y - 5);
            p.setBrush(Qt::NoBrush);
            p.drawPath(rametto);
            p.setBrush(QColor(48, 150, 56));
            for (int f = 0; f < 2; ++f) {
                p.save();
                p.translate(34 + lato * (9 + 6 * f), y - 1 - 4 * f);
                p.rotate(lato * (f ? 60 : -25));
                p.drawEllipse(QPointF(0, -3.2), 2.0, 3.8);
                p.restore();
            }
        }
        simbolo(p, seme, centro, 90, 0, true);
        break;
    }
    default:
        // A large upright sword between two laurel sprays.
        p.setPen(QPen(QColor(20, 90, 30), 1.2));
        for (int lato : {-1, 1}) {
            QPainterPath ramo;
            ramo.moveTo(34, 98);
            ramo.quadTo(34 + lato * 26, 86, 34 + lato * 22, 40);
            p.setBrush(Qt::NoBrush);
            p.drawPath(ramo);
            p.setBrush(QColor(48, 150, 60));
            for (int f = 1; f < 7; ++f) {
                const qreal t = f / 7.0;
                const QPointF punto = ramo.pointAtPercent(t);
                p.save();
                p.translate(punto);
                p.rotate(-lato * (20 + 60 * t) + (lato > 0 ? 180 : 0));
                p.drawEllipse(QPointF(3.2, 0), 3.4, 1.5);
                p.restore();
            }
        }
        simbolo(p, seme, centro, 92, 0, true);
        break;
    }
}

// The other decks' aces: one large symbol, with the deck's own touch round it.
void asso(QPainter &p, Mazzo mazzo, int seme)
{
    const QPointF centro(34, 55);
    if (mazzo == Mazzo::Napoletane) {
        assoNapoletano(p, seme);
        return;
    }
    if (semiFrancesi(mazzo)) {
        simbolo(p, mazzo, seme, centro, 40, 0, true);
        return;
    }
    const bool tondo = seme <= Coppe;
    const QColor ornamento = mazzo == Mazzo::Piacentine  ? QColor(28, 64, 168)
                             : mazzo == Mazzo::Siciliane ? QColor(190, 24, 24)
                             : mazzo == Mazzo::Trevisane ? QColor(24, 112, 40)
                                                         : QColor(150, 30, 110);
    if (tondo) {
        // A ring of small diamonds round the symbol.
        p.setPen(Qt::NoPen);
        p.setBrush(ornamento);
        for (int i = 0; i < 16; ++i) {
            p.save();
            p.translate(centro);
            p.rotate(i * 22.5);
            QPainterPath rombo;
            rombo.moveTo(0, -30);
            rombo.lineTo(1.8, -27);
            rombo.lineTo(0, -24);
            rombo.lineTo(-1.8, -27);
            rombo.closeSubpath();
            p.drawPath(rombo);
            p.restore();
        }
        simbolo(p, mazzo, seme, centro, seme == Denari ? 44 : 46, 0, true);
    } else {
        // A ribbon wound round the long symbol's middle.
        simbolo(p, mazzo, seme, centro, 90, 0, true);
        p.setPen(QPen(ornamento.darker(130), 0.7));
        p.setBrush(ornamento);
        for (int lato : {-1, 1}) {
            QPainterPath nastro;
            nastro.moveTo(34, 50);
            nastro.cubicTo(34 + lato * 14, 44, 34 + lato * 20, 58, 34 + lato * 12, 62);
            nastro.lineTo(34 + lato * 10, 59);
            nastro.cubicTo(34 + lato * 15, 56, 34 + lato * 11, 49, 34, 54);
            nastro.closeSubpath();
            p.drawPath(nastro);
        }
    }
}

} // namespace

QImage faccia(int n, int scala) { return faccia(Mazzo::Napoletane, n, scala); }

QImage faccia(Mazzo mazzo, int n, int scala)
{
    const int seme = (n - 1) / 10 + 1;
    const int rango = (n - 1) % 10 + 1;

    QImage img(kLarghezzaCarta * scala, kAltezzaCarta * scala, QImage::Format_RGB32);
    img.fill(kVerdeTavolo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scala, scala);

    // The card: white with a thin grey edge and curved corners.
    p.setPen(QPen(QColor(70, 70, 70), 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, kLarghezzaCarta - 1, kAltezzaCarta - 1), 5.5, 5.5);

    // The Piacentine keep the Spanish frame line inside the edge, broken
    // where the corner numbers stand.
    if (mazzo == Mazzo::Piacentine) {
        p.setPen(QPen(coloreSeme(mazzo, seme), 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(2.5, 24), QPointF(2.5, kAltezzaCarta - 24));
        p.drawLine(QPointF(kLarghezzaCarta - 2.5, 24), QPointF(kLarghezzaCarta - 2.5, kAltezzaCarta - 24));
        p.drawLine(QPointF(17, 2.5), QPointF(kLarghezzaCarta - 17, 2.5));
        p.drawLine(QPointF(17, kAltezzaCarta - 2.5), QPointF(kLarghezzaCarta - 17, kAltezzaCarta - 2.5));
    }

    if (rango == 1)
        asso(p, mazzo, seme);
    else if (rango <= 7) {
        const QList<Posto> posti = semiFrancesi(mazzo)                 ? postiFrancesi(rango)
                                   : (seme == Denari || seme == Coppe) ? postiTondi(rango, seme)
                                                                       : postiLunghi(rango);
        for (const Posto &posto : posti)
            simbolo(p, mazzo, seme, QPointF(posto.x, posto.y), posto.misura, posto.angolo, false);
    } else
        figura(p, mazzo, rango, seme);

    numeriAngolo(p, mazzo, rango, seme);
    p.end();
    return img.convertToFormat(QImage::Format_RGB888);
}

// The back is drawn in full colour and antialiased, then mapped onto a fixed
// 16-colour palette: the table green, white, dark blue, the blends between
// them that the soft edges need, and the grey of the card's edge.
QImage dorso(int scala) { return dorso(Mazzo::Napoletane, scala); }

namespace {
// The other decks' backs, full colour: a white border round a field with a
// pattern of the deck's own.
QImage dorsoMazzo(Mazzo mazzo, int scala)
{
    QImage img(kLarghezzaCarta * scala, kAltezzaCarta * scala, QImage::Format_RGB32);
    img.fill(kVerdeTavolo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scala, scala);
    p.setPen(QPen(QColor(70, 70, 70), 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, kLarghezzaCarta - 1, kAltezzaCarta - 1), 5.5, 5.5);
    const QRectF campo(5, 5, kLarghezzaCarta - 10, kAltezzaCarta - 10);
    const QPointF centro(kLarghezzaCarta / 2.0, kAltezzaCarta / 2.0);
    QColor fondo, disegno;
    switch (mazzo) {
    case Mazzo::Piacentine:
        fondo = QColor(168, 24, 32);
        disegno = QColor(255, 226, 200);
        break;
    case Mazzo::Siciliane:
        fondo = QColor(20, 96, 60);
        disegno = QColor(236, 200, 90);
        break;
    case Mazzo::Trevisane:
        fondo = QColor(24, 56, 130);
        disegno = QColor(210, 40, 40);
        break;
    case Mazzo::Bergamasche:
        fondo = QColor(96, 20, 60);
        disegno = QColor(236, 190, 60);
        break;
    default:
        fondo = QColor(20, 40, 100);
        disegno = QColor(200, 214, 240);
        break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fondo);
    p.drawRoundedRect(campo, 2.5, 2.5);
    p.save();
    p.setClipRect(campo.adjusted(2, 2, -2, -2));
    switch (mazzo) {
    case Mazzo::Piacentine:
        // A lattice of fine double lines.
        p.setPen(QPen(disegno, 0.6));
        for (int k = -20; k <= 20; ++k) {
            const qreal d = k * 8.0;
            for (qreal o : {0.0, 1.6}) {
                p.drawLine(centro + QPointF(d + o - 80, -80), centro + QPointF(d + o + 80, 80));
                p.drawLine(centro + QPointF(d + o + 80, -80), centro + QPointF(d + o - 80, 80));
            }
        }
        break;
    case Mazzo::Siciliane:
        // Rows of small golden flowers.
        p.setBrush(disegno);
        for (int r = 0; r < 14; ++r)
            for (int c = 0; c < 9; ++c) {
                const QPointF f(7 + c * 7 + (r % 2) * 3.5, 7 + r * 7.5);
                for (int i = 0; i < 4; ++i)
                    p.drawEllipse(
                        f + QPointF(i % 2 ? (i == 1 ? 1.3 : -1.3) : 0, i % 2 ? 0 : (i == 0 ? -1.3 : 1.3)),
                        0.9, 0.9);
            }
        break;
    case Mazzo::Trevisane:
        // A tartan of red and white bands.
        for (int k = 0; k < 12; ++k) {
            p.fillRect(QRectF(5 + k * 10, 0, 3, kAltezzaCarta), QColor(210, 40, 40, 170));
            p.fillRect(QRectF(0, 5 + k * 10, kLarghezzaCarta, 3), QColor(210, 40, 40, 170));
            p.fillRect(QRectF(9 + k * 10, 0, 0.8, kAltezzaCarta), QColor(255, 255, 255, 180));
            p.fillRect(QRectF(0, 9 + k * 10, kLarghezzaCarta, 0.8), QColor(255, 255, 255, 180));
        }
        break;
    case Mazzo::Bergamasche:
        // Golden rosettes on a grid.
        p.setPen(QPen(disegno, 0.6));
        p.setBrush(Qt::NoBrush);
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 5; ++c) {
                const QPointF f(10 + c * 12, 10 + r * 13);
                p.drawEllipse(f, 3.6, 3.6);
                p.drawEllipse(f, 1.2, 1.2);
            }
        break;
    default:
        // Fine diagonal stripes.
        p.setPen(QPen(disegno, 0.8));
        for (int k = -20; k <= 20; ++k)
            p.drawLine(centro + QPointF(k * 4.0 - 80, -80), centro + QPointF(k * 4.0 + 80, 80));
        break;
    }
    p.restore();
    // The middle medallion: an oval of the field's colour edged in the
    // pattern's, with the deck's own mark.
    p.setPen(QPen(disegno, 1.4));
    p.setBrush(fondo);
    p.drawEllipse(centro, 15, 21);
    p.setPen(QPen(disegno, 0.7));
    p.drawEllipse(centro, 12, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(disegno);
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(centro);
        p.rotate(i * 45.0);
        p.drawEllipse(QPointF(0, -6), 1.6, 4.0);
        p.restore();
    }
    p.setBrush(fondo);
    p.drawEllipse(centro, 2, 2);
    p.end();
    return img.convertToFormat(QImage::Format_RGB888);
}
} // namespace

QImage dorso(Mazzo mazzo, int scala)
{
    if (mazzo != Mazzo::Napoletane)
        return dorsoMazzo(mazzo, scala);
    QImage img(kLarghezzaCarta * scala, kAltezzaCarta * scala, QImage::Format_RGB32);
    img.fill(kVerdeTavolo);
    const QColor blu(16, 32, 112);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scala, scala);
        p.setPen(QPen(QColor(70, 70, 70), 1.0));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(0.5, 0.5, kLarghezzaCarta - 1, kAltezzaCarta - 1), 5.5, 5.5);

        const QRectF campo(5, 5, kLarghezzaCarta - 10, kAltezzaCarta - 10);
        p.setPen(Qt::NoPen);
        p.setBrush(blu);
        p.drawRoundedRect(campo, 2.5, 2.5);

        // A faint diamond lattice over the field, centred so it stays symmetric.
        const QPointF centro(kLarghezzaCarta / 2.0, kAltezzaCarta / 2.0);
        p.save();
        p.setClipRect(campo.adjusted(3, 3, -3, -3));
        p.setPen(QPen(QColor(56, 72, 140), 0.8));
        for (int k = -24; k <= 24; ++k) {
            const qreal d = k * 7.0;
            p.drawLine(centro + QPointF(d - 80, -80), centro + QPointF(d + 80, 80));
            p.drawLine(centro + QPointF(d + 80, -80), centro + QPointF(d - 80, 80));
        }
        p.restore();

        // The ornament: one quarter drawn four times, mirrored about the centre.
        for (int sx : {-1, 1}) {
            for (int sy : {-1, 1}) {
                p.save();
                p.translate(centro);
                p.scale(sx, sy);
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(Qt::white, 1.2));
                // Inner frame line.
                p.drawLine(QPointF(0, 47), QPointF(20, 47));
                p.drawLine(QPointF(26, 0), QPointF(26, 41));
                p.drawArc(QRectF(14, 35, 12, 12), 0, -90 * 16);
                // Lozenge round the centre.
                p.drawLine(QPointF(0, -0.0 + 24), QPointF(15, 0));
                p.drawLine(QPointF(0, 18), QPointF(10.5, 0));
                // A curl from the lozenge's tip towards the corner.
                QPainterPath riccio;
                riccio.moveTo(0, 24);
                riccio.cubicTo(2, 32, 12, 30, 14, 36);
                riccio.cubicTo(15.5, 40, 11, 42, 9.5, 39);
                p.drawPath(riccio);
                // Corner fan.
                p.setBrush(Qt::white);
                p.setPen(Qt::NoPen);
                QPainterPath ventaglio;
                ventaglio.moveTo(22, 43);
                ventaglio.lineTo(15, 43);
                ventaglio.quadTo(20, 39, 22, 36);
                ventaglio.closeSubpath();
                p.drawPath(ventaglio);
                // Dots along the side.
                for (int i = 0; i < 3; ++i)
                    p.drawEllipse(QPointF(21, 9 + 9 * i), 1.3, 1.3);
                p.drawEllipse(QPointF(6, 40), 1.3, 1.3);
                p.restore();
            }
        }
        // Centre rosette.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate(centro);
            p.rotate(45 + 90 * i);
            p.drawEllipse(QPointF(0, -4.6), 2.2, 4.0);
            p.restore();
        }
        p.setBrush(blu);
        p.drawEllipse(centro, 1.8, 1.8);
    }

    QList<QRgb> tavolozza;
    const QColor grigio(70, 70, 70);
    auto misto = [](QColor a, QColor b, qreal t) {
        return qRgb(qRound(a.red() * (1 - t) + b.red() * t), qRound(a.green() * (1 - t) + b.green() * t),
                    qRound(a.blue() * (1 - t) + b.blue() * t));
    };
    tavolozza << kVerdeTavolo.rgb() << qRgb(255, 255, 255) << blu.rgb() << grigio.rgb();
    for (int i = 1; i <= 7; ++i)
        tavolozza << misto(blu, Qt::white, i / 8.0);
    for (int i = 1; i <= 2; ++i)
        tavolozza << misto(grigio, Qt::white, i / 3.0);
    for (int i = 1; i <= 3; ++i)
        tavolozza << misto(kVerdeTavolo, grigio, i / 4.0);
    return img.convertToFormat(QImage::Format_Indexed8, tavolozza, Qt::ThresholdDither);
}

} // namespace orvento::disegni
