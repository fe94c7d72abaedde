// SPDX-License-Identifier: GPL-3.0-or-later
// The small pictures: turn markers, the choice screen's buttons, the
// pointing hand and the program icon. All are drawn on a transparent
// 32 x 32 square (the icon on any size) in logical pixels.

#include "game/screens/Arte.h"
#include "Disegni.h"
#include "Pennelli.h"

#include <QPainterPath>
#include <QtMath>

namespace orvento::disegni {

namespace {

// Every picture starts from this square. The fill is needed because a new QImage's pixels are not
// initialised, and ARGB32 premultiplied keeps whatever is left unpainted see-through.
QImage quadrato(int lato)
{
    QImage img(lato, lato, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The pen for outlines, with round caps and joins so that thin strokes meet without spikes. It
// defaults to a 1.0-wide, nearly black line.
QPen contorno(qreal spessore = 1.0, QColor colore = QColor(30, 30, 34))
{
    return QPen(colore, spessore, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws one lamp as a 3.5-radius lens with a near-black rim. A lit lamp first gets a 7.5-radius
// halo, solid at alpha 150 up to 45% of the radius and fading to alpha 0 at the edge. Both
// branches only choose the brush, and the final ellipse uses it. The pen and brush are left set on
// the painter when it returns.
void lampada(QPainter &p, QPointF c, QColor colore, bool accesa)
{
    if (accesa) {
        // A soft glow round the lit lamp, spilling onto the housing.
        QRadialGradient alone(c, 7.5);
        QColor forte = colore;
        forte.setAlpha(150);
        QColor nullo = colore;
        nullo.setAlpha(0);
        alone.setColorAt(0.45, forte);
        alone.setColorAt(1.0, nullo);
        p.setPen(Qt::NoPen);
        p.setBrush(alone);
        p.drawEllipse(c, 7.5, 7.5);
        // The focus is moved one unit up and left, so the white hot spot sits off centre like a
        // reflection.
        QRadialGradient luce(c + QPointF(-1.0, -1.0), 4.2);
        luce.setColorAt(0.0, Qt::white);
        luce.setColorAt(0.35, colore.lighter(140));
        luce.setColorAt(1.0, colore);
        p.setBrush(luce);
    } else {
        QRadialGradient spenta(c + QPointF(-1.0, -1.0), 4.2);
        // darker(220) and darker(420) divide the colour's brightness by about 2.2 and 4.2, so an
        // unlit lamp still shows its hue.
        spenta.setColorAt(0.0, colore.darker(220));
        spenta.setColorAt(1.0, colore.darker(420));
        p.setBrush(spenta);
    }
    p.setPen(contorno(0.7, QColor(10, 10, 10)));
    p.drawEllipse(c, 3.5, 3.5);
}

// A monitor with a blue screen, x/y its top-left, w/h its outer size.
void monitor(QPainter &p, QRectF r)
{
    p.setPen(contorno(0.9));
    QLinearGradient plastica(r.topLeft(), r.bottomLeft());
    plastica.setColorAt(0, QColor(238, 234, 222));
    plastica.setColorAt(1, QColor(196, 190, 172));
    p.setBrush(plastica);
    p.drawRoundedRect(r, 1.8, 1.8);
    // The bezel is thicker on wide monitors, with extra at the bottom. For the computer's 24 x 19
    // monitor at (4, 2.5), the screen runs from (6.8, 5.3) to (25.2, 17.7). The 14-wide monitors
    // get 2.0 and 0.6 instead.
    const qreal bordo = r.width() > 18 ? 2.8 : 2.0;
    const QRectF schermo = r.adjusted(bordo, bordo, -bordo, -bordo - (r.width() > 18 ? 1.0 : 0.6));
    QLinearGradient blu(schermo.topLeft(), schermo.bottomRight());
    blu.setColorAt(0, QColor(90, 160, 250));
    blu.setColorAt(1, QColor(16, 40, 130));
    p.setPen(contorno(0.6, QColor(40, 40, 50)));
    p.setBrush(blu);
    p.drawRect(schermo);
    // A highlight across the glass.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    // The highlight is a triangle from the screen's top-left corner, to 55% along the top edge,
    // and down to 75% of the left edge.
    QPainterPath riflesso;
    riflesso.moveTo(schermo.topLeft());
    riflesso.lineTo(schermo.left() + schermo.width() * 0.55, schermo.top());
    riflesso.lineTo(schermo.left(), schermo.top() + schermo.height() * 0.75);
    riflesso.closeSubpath();
    p.drawPath(riflesso);
}

void computer(QPainter &p)
{
    // The stand is drawn after the monitor and starts at its bottom edge, y 21.5. The keyboard, a
    // trapezoid wider at the bottom, follows at y 24.5.
    monitor(p, QRectF(4, 2.5, 24, 19));
    p.setPen(contorno(0.9));
    p.setBrush(QColor(180, 174, 156));
    p.drawRect(QRectF(13, 21.5, 6, 2.5));
    // Keyboard.
    p.setBrush(QColor(226, 222, 208));
    QPainterPath tastiera;
    tastiera.moveTo(6, 24.5);
    tastiera.lineTo(26, 24.5);
    tastiera.lineTo(29.5, 30);
    tastiera.lineTo(2.5, 30);
    tastiera.closeSubpath();
    p.drawPath(tastiera);
    p.setPen(contorno(0.9, QColor(120, 116, 104)));
    // Two rows of seven key dots, at x 7, 10, … 25. Each row shifts left by 0.6 per unit below y
    // 26 (−0.18 and −1.38) to follow the keyboard's slanted sides.
    for (qreal y : {26.3, 28.3})
        for (qreal x = 7; x <= 25; x += 3)
            p.drawPoint(QPointF(x + (y - 26) * -0.6, y));
    // Power lamp.
    p.setPen(Qt::NoPen);
    // This lies in the bezel strip below the screen, which ends at y 17.7.
    p.setBrush(QColor(40, 200, 60));
    p.drawEllipse(QPointF(25.3, 19.8), 0.8, 0.8);
}

void dueComputer(QPainter &p)
{
    // The cable first, so the computers sit on its ends.
    p.setBrush(Qt::NoBrush);
    // The same path is stroked twice: 2.6 wide and dark, then 1.4 wide and orange. This leaves a
    // 0.6 dark edge on each side of the cable.
    p.setPen(QPen(QColor(30, 30, 34), 2.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath cavo(QPointF(8, 15));
    cavo.cubicTo(8, 28, 14, 18, 23, 27);
    p.drawPath(cavo);
    p.setPen(QPen(QColor(250, 160, 30), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cavo);

    // Each computer is a 14 x 11 monitor with a small stand and a rounded keyboard below it, both
    // placed relative to the monitor's top-left corner.
    for (const QPointF &o : {QPointF(1, 1.5), QPointF(17, 15.5)}) {
        monitor(p, QRectF(o.x(), o.y(), 14, 11));
        p.setPen(contorno(0.8));
        p.setBrush(QColor(200, 194, 176));
        p.drawRect(QRectF(o.x() + 5, o.y() + 11, 4, 1.6));
        p.drawRoundedRect(QRectF(o.x() + 1.5, o.y() + 12.6, 11, 2.2), 0.8, 0.8);
    }
}

void telefono(QPainter &p)
{
    // Body.
    QPainterPath corpo;
    corpo.moveTo(8, 15);
    corpo.lineTo(24, 15);
    corpo.quadTo(27, 15, 28, 19);
    corpo.lineTo(30.5, 27);
    corpo.quadTo(31, 29.5, 28.5, 29.5);
    corpo.lineTo(3.5, 29.5);
    corpo.quadTo(1, 29.5, 1.5, 27);
    corpo.lineTo(4, 19);
    corpo.quadTo(5, 15, 8, 15);
    QLinearGradient rosso(QPointF(0, 15), QPointF(0, 30));
    rosso.setColorAt(0, QColor(236, 70, 60));
    rosso.setColorAt(1, QColor(150, 20, 20));
    p.setPen(contorno());
    p.setBrush(rosso);
    p.drawPath(corpo);
    // Dial with finger holes.
    p.setBrush(QColor(250, 244, 228));
    p.drawEllipse(QPointF(16, 22.5), 5.6, 5.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 40));
    // Ten holes 30° apart, from −60° to 210°. Because y grows downward, the two missing positions,
    // 240° and 270°, leave a gap at the top of the dial.
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(-60.0 + i * 30.0);
        p.drawEllipse(QPointF(16 + 3.8 * qCos(a), 22.5 + 3.8 * qSin(a)), 0.85, 0.85);
    }
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QPointF(16, 22.5), 1.4, 1.4);
    // Cradle and handset.
    p.setPen(contorno());
    p.setBrush(QColor(150, 20, 20));
    // The cradle posts reach from y 12 to 15.5 and overlap the body's top edge at 15, so they must
    // come after the body.
    p.drawRect(QRectF(7.5, 12, 3, 3.5));
    p.drawRect(QRectF(21.5, 12, 3, 3.5));
    // The handset is one closed outline: an arch across the top, two ends resting on the posts at
    // y 13, and a raised curve underneath between x 11 and 21.
    QPainterPath cornetta;
    cornetta.moveTo(1.5, 11);
    cornetta.quadTo(1, 5, 6, 4.5);
    cornetta.quadTo(16, 2.5, 26, 4.5);
    cornetta.quadTo(31, 5, 30.5, 11);
    cornetta.quadTo(30.5, 13, 28, 13);
    cornetta.lineTo(22.5, 13);
    cornetta.quadTo(20.5, 13, 21, 10.5);
    cornetta.quadTo(16, 9, 11, 10.5);
    cornetta.quadTo(11.5, 13, 9.5, 13);
    cornetta.lineTo(4, 13);
    cornetta.quadTo(1.5, 13, 1.5, 11);
    QLinearGradient nero(QPointF(0, 3), QPointF(0, 13));
    nero.setColorAt(0, QColor(236, 80, 70));
    nero.setColorAt(1, QColor(140, 18, 18));
    p.setBrush(nero);
    p.drawPath(cornetta);
}

void clessidra(QPainter &p)
{
    const QColor legno(150, 95, 45);
    p.setPen(contorno(0.9, QColor(70, 40, 15)));
    p.setBrush(legno);
    p.drawRect(QRectF(8, 5, 2, 22));
    p.drawRect(QRectF(22, 5, 2, 22));
    // Glass bulbs.
    QPainterPath vetro;
    vetro.moveTo(10.5, 5);
    vetro.lineTo(21.5, 5);
    vetro.cubicTo(21.5, 11, 17.5, 13.5, 16.9, 16);
    vetro.cubicTo(17.5, 18.5, 21.5, 21, 21.5, 27);
    vetro.lineTo(10.5, 27);
    vetro.cubicTo(10.5, 21, 14.5, 18.5, 15.1, 16);
    vetro.cubicTo(14.5, 13.5, 10.5, 11, 10.5, 5);
    vetro.closeSubpath();
    p.setPen(contorno(0.8, QColor(60, 90, 120)));
    p.setBrush(QColor(210, 235, 255, 200));
    p.drawPath(vetro);
    // Sand: what is left above, the falling thread and the heap below.
    p.save();
    // The clip keeps the sand inside the bulbs. The lower heap starts at x 9 and 23, outside the
    // glass (10.5 to 21.5), and the top sand's tip at y 16.5 passes the 16 waist. restore()
    // removes the clip before the outline is stroked again.
    p.setClipPath(vetro);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 180, 70));
    QPainterPath sopra;
    sopra.moveTo(11, 10);
    sopra.lineTo(21, 10);
    sopra.lineTo(16, 16.5);
    sopra.closeSubpath();
    p.drawPath(sopra);
    QPainterPath sotto;
    sotto.moveTo(9, 27);
    // The heap's peak, midway along the quadratic, is at y 22.25. The thread ending at 23
    // therefore runs into it.
    sotto.quadTo(16, 17.5, 23, 27);
    sotto.closeSubpath();
    p.drawPath(sotto);
    p.setPen(QPen(QColor(232, 180, 70), 0.9));
    p.drawLine(QPointF(16, 16), QPointF(16, 23));
    p.restore();
    p.setPen(contorno(0.8, QColor(60, 90, 120)));
    p.setBrush(Qt::NoBrush);
    // The outline is stroked again after the sand, so that the sand does not hide the glass edge.
    p.drawPath(vetro);
    // Top and bottom plates.
    p.setPen(contorno(0.9, QColor(70, 40, 15)));
    p.setBrush(legno.lighter(115));
    // The plates are drawn last so they cover the ends of the posts and the glass, at y 5 and 27.
    p.drawRoundedRect(QRectF(5.5, 1.5, 21, 4), 1.2, 1.2);
    p.drawRoundedRect(QRectF(5.5, 26.5, 21, 4), 1.2, 1.2);
}

void calamita(QPainter &p)
{
    // A horseshoe opening upwards, red, with bare steel poles.
    QPainterPath ferro;
    ferro.moveTo(8.5, 8);
    ferro.lineTo(8.5, 17);
    // The arc's rectangle is centred on (16, 17) with radius 7.5. It goes from 180° through 270°
    // (the bottom, in Qt's angles) to 360°, joining the two legs at x 8.5 and 23.5.
    ferro.arcTo(QRectF(8.5, 9.5, 15, 15), 180, 180);
    ferro.lineTo(23.5, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 10, 10), 9.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(ferro);
    // The 7.2-wide red line over the 9-wide dark one leaves a 0.9 dark rim. The flat caps end the
    // legs squarely at y 8, under the steel poles.
    p.setPen(QPen(QColor(214, 36, 36), 7.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(ferro);
    p.setPen(QPen(QColor(255, 140, 130), 1.4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    QPainterPath luce;
    luce.moveTo(6.6, 9);
    luce.lineTo(6.6, 17);
    // The shine runs 1.9 outside the left leg's centre line, inside the red half-width of 3.6. It
    // follows the bend for 60° on a radius of 9.4 about the same centre.
    luce.arcTo(QRectF(6.6, 7.6, 18.8, 18.8), 180, 60);
    p.drawPath(luce);
    // Each 9-wide pole is centred on a leg (x 8.5 and 23.5) and covers y 2.5 to 8.5, hiding the
    // legs' flat ends.
    for (qreal x : {4.0, 19.0}) {
        QLinearGradient acciaio(QPointF(x, 0), QPointF(x + 9, 0));
        acciaio.setColorAt(0, QColor(150, 156, 170));
        acciaio.setColorAt(0.4, QColor(245, 248, 252));
        acciaio.setColorAt(1, QColor(120, 126, 140));
        p.setPen(contorno(0.9));
        p.setBrush(acciaio);
        p.drawRect(QRectF(x, 2.5, 9, 6));
    }
}

} // namespace

QImage segnaTurno(bool acceso, int scala)
{
    QImage img = quadrato(kLatoIcona * scala);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // After this scale, all drawing uses the unscaled logical coordinates, whatever scala is.
    p.scale(scala, scala);

    // Hoods over the lamps, then the housing.
    QLinearGradient scuro(QPointF(9, 0), QPointF(23, 0));
    scuro.setColorAt(0, QColor(70, 72, 78));
    scuro.setColorAt(0.5, QColor(44, 46, 50));
    scuro.setColorAt(1, QColor(18, 18, 20));
    p.setPen(contorno(0.8, QColor(8, 8, 8)));
    p.setBrush(scuro);
    // Each hood is two open wedges beside a lamp, spanning y to y + 5.5, with the lamp centre 3.5
    // below y. The fill closes each wedge, and the housing drawn after them covers their inner
    // edges at x 9.5 and 22.5.
    for (qreal y : {4.0, 12.5, 21.0}) {
        QPainterPath visiera;
        visiera.moveTo(9.5, y);
        visiera.lineTo(5.5, y + 1.5);
        visiera.lineTo(9.5, y + 5.5);
        visiera.moveTo(22.5, y);
        visiera.lineTo(26.5, y + 1.5);
        visiera.lineTo(22.5, y + 5.5);
        p.drawPath(visiera);
    }
    p.drawRoundedRect(QRectF(9.5, 1.0, 13, 30), 3, 3);

    // Red is lit when acceso is false and green when it is true. The amber lamp is never lit.
    lampada(p, QPointF(16, 7.5), QColor(230, 30, 20), !acceso);
    lampada(p, QPointF(16, 16), QColor(240, 170, 20), false);
    lampada(p, QPointF(16, 24.5), QColor(30, 220, 60), acceso);
    return img;
}

QImage pulsante(int indice, int scala)
{
    QImage img = quadrato(kLatoIcona * scala);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scala, scala);
    // Indices 0 to 3 choose a picture. Any other value, negative ones included, gives the magnet.
    switch (indice) {
    case 0: computer(p); break;
    case 1: dueComputer(p); break;
    case 2: telefono(p); break;
    case 3: clessidra(p); break;
    default: calamita(p); break;
    }
    return img;
}

QImage mano(int scala)
{
    QImage img = quadrato(kLatoIcona * scala);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scala, scala);

    // The index finger points straight up; its tip is the hotspot.
    const qreal dito = kManoHotspotX;
    QPainterPath sagoma;
    // The finger's radius equals half its width, so its top is a semicircle with its tip at
    // kManoHotspotY + 0.5. The 1.0 pen spreads 0.5 outward, so the outline reaches exactly the
    // hotspot row.
    sagoma.addRoundedRect(QRectF(dito - 2.5, kManoHotspotY + 0.5, 5, 15), 2.5, 2.5);
    QPainterPath parti[4];
    parti[0].addRoundedRect(QRectF(dito + 2.5, 9, 4.6, 8), 2.2, 2.2);
    parti[1].addRoundedRect(QRectF(dito + 7.1, 10, 4.6, 7.5), 2.2, 2.2);
    parti[2].addRoundedRect(QRectF(dito + 11.7, 11.5, 4, 6.5), 2.0, 2.0);
    parti[3].addRoundedRect(QRectF(dito - 2.5, 13, 18.2, 12), 3.5, 3.5);
    QPainterPath pollice;
    pollice.moveTo(dito - 2, 14.5);
    pollice.quadTo(dito - 6.5, 14, dito - 7, 17);
    pollice.quadTo(dito - 6.8, 19.5, dito - 2, 21.5);
    pollice.closeSubpath();
    for (const QPainterPath &parte : parti)
        sagoma = sagoma.united(parte);
    sagoma = sagoma.united(pollice);

    p.setPen(contorno(1.0, Qt::black));
    p.setBrush(Qt::white);
    p.drawPath(sagoma);
    // Creases between the curled fingers.
    p.setPen(contorno(0.8, Qt::black));
    // The creases fall on the left edges of the three curled fingers, which the union erased.
    p.drawLine(QPointF(dito + 2.5, 13.5), QPointF(dito + 2.5, 16.5));
    p.drawLine(QPointF(dito + 7.1, 13.5), QPointF(dito + 7.1, 16.5));
    p.drawLine(QPointF(dito + 11.7, 14), QPointF(dito + 11.7, 17));
    // Cuff.
    p.setPen(contorno(1.0, Qt::black));
    p.setBrush(QColor(60, 100, 210));
    // The cuff starts at y 25, the palm's bottom edge, and covers it.
    p.drawRect(QRectF(dito - 1, 25, 15, 5.5));
    return img;
}

QImage icona(int lato)
{
    QImage img = quadrato(lato);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Coordinates stay in a 32-unit square at any size. At 16 pixels, one unit is half a pixel.
    p.scale(lato / 32.0, lato / 32.0);
    // Lines are thicker at small sizes so they survive the downscale. At 16 pixels, 1.2 units is
    // 0.6 pixel, against 0.8 at 32.
    const qreal tratto = lato <= 16 ? 1.2 : 0.8;

    // A card back leaning left, and the ace of coins in front leaning right.
    p.save();
    p.translate(12, 16.5);
    p.rotate(-14);
    p.setPen(QPen(QColor(40, 40, 40), tratto));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-7.5, -12, 15, 24), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 32, 112));
    p.drawRoundedRect(QRectF(-5.7, -10.2, 11.4, 20.4), 1, 1);
    p.setPen(QPen(Qt::white, lato <= 16 ? 1.4 : 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, -7), QPointF(4, 0));
    p.drawLine(QPointF(4, 0), QPointF(0, 7));
    p.drawLine(QPointF(0, 7), QPointF(-4, 0));
    p.drawLine(QPointF(-4, 0), QPointF(0, -7));
    p.restore();

    p.save();
    p.translate(19.5, 16);
    p.rotate(10);
    p.setPen(QPen(QColor(40, 40, 40), tratto));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-8, -12.5, 16, 25), 2, 2);
    // Suit 1's symbol is 13 units high and centred on the front card. It gets the finer detail
    // only at 48 pixels and above.
    simbolo(p, 1, QPointF(0, 0), 13, 0, lato >= 48);
    p.restore();
    return img;
}

} // namespace orvento::disegni
