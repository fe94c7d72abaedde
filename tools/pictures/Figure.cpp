// SPDX-License-Identifier: GPL-3.0-or-later
// The three figures: the page (a slim standing youth, legs showing), the
// knight (a rider on a horse) and the king (a crowned man in a long wide
// robe, standing, or seated on a throne in the northern decks). Their
// outlines differ so they are told apart before the detail is seen; each
// holds the symbol of its suit.
//
// No two figures of a deck are one drawing recoloured: each suit's page,
// knight and king has its own dress (a hat, a cap, a helmet or a turban; a
// plain, striped, parted or bordered cloth; a cape or none), its own pose
// (facing left or right, the symbol raised or at the side) and, for the
// king, its own crown and beard. The double-headed decks show the upper half
// of the figure twice, the second turned round.

#include "Disegni.h"
#include "Pennelli.h"

#include <QPainterPath>
#include <QtMath>

namespace orvento::disegni {

namespace {

const QColor kPelle(246, 208, 172);
const QColor kContorno(48, 32, 24);

// A figure's dress and pose.
struct Veste {
    QColor abito, rifinitura, calze;
    int copricapo = 0; // 0 beret and feather, 1 tall cap, 2 wide hat, 3 plumed helmet, 4 turban, 5 bare head
    int motivo = 0; // 0 plain, 1 stripes, 2 bordered hem, 3 parted in two colours, 4 checks
    bool specchio = false; // facing the other way
    bool mantello = false; // a cape behind
    bool alto = false; // a round symbol held up high
    int barba = 0; // 0 white beard, 1 dark beard, 2 moustache, 3 none
    int corona = 0; // 0 points, 1 three lobes, 2 closed cap, 3 band with pearls
    QColor manto{150, 94, 52}; // the horse
    QColor capelli{150, 90, 40};
};

// The palettes the decks dress their figures from, four each.
QColor tavolozza(Mazzo mazzo, int i)
{
    static const QColor colori[6][6] = {
        {{200, 44, 44}, {44, 88, 190}, {36, 130, 60}, {112, 56, 160}, {236, 184, 40}, {230, 120, 40}},
        {{190, 30, 40}, {30, 70, 160}, {230, 180, 40}, {30, 30, 30}, {40, 130, 70}, {240, 240, 240}},
        {{150, 30, 120}, {40, 120, 190}, {220, 90, 30}, {30, 110, 90}, {236, 190, 60}, {120, 40, 30}},
        {{170, 20, 30}, {20, 60, 140}, {30, 120, 50}, {230, 170, 30}, {90, 40, 120}, {250, 240, 220}},
        {{40, 90, 170}, {200, 40, 40}, {236, 200, 60}, {30, 120, 80}, {110, 60, 30}, {240, 240, 240}},
        {{200, 20, 40}, {30, 60, 160}, {236, 190, 40}, {30, 30, 30}, {40, 130, 60}, {245, 245, 245}},
    };
    return colori[int(mazzo)][i % 6];
}

Veste vesti(Mazzo mazzo, int rango, int seme)
{
    const int m = int(mazzo);
    // The index turns through every choice at its own pace, so the twelve
    // figures of a deck, and the same figure in two decks, come out apart.
    const int k = (seme - 1) + 4 * (rango - 8) + 3 * m;
    Veste v;
    v.abito = tavolozza(mazzo, seme - 1 + (rango == 9 ? 1 : 0));
    v.rifinitura = tavolozza(mazzo, seme + 3 + (rango == 10 ? 1 : 0));
    v.calze = tavolozza(mazzo, seme + 1 + m);
    if (v.calze == v.abito)
        v.calze = tavolozza(mazzo, seme + 2);
    static const int copricapi[12] = {0, 1, 2, 4, 3, 5, 2, 0, 1, 3, 4, 2};
    v.copricapo = copricapi[k % 12];
    v.motivo = (k * 3 + m) % 5;
    // A page or king with a long symbol keeps it on the right: turned, it
    // would reach up into the top-left corner number.
    v.specchio = (seme + rango + m) % 2 == 1 && !(seme >= 3 && rango != 9);
    v.mantello = (k + m) % 3 == 0;
    v.alto = (seme + m) % 2 == 0;
    v.barba = (seme + 2 * m) % 4;
    v.corona = (seme - 1 + m) % 4;
    static const QColor mantelli[4] = {{150, 94, 52}, {236, 232, 224}, {60, 44, 36}, {150, 150, 156}};
    v.manto = mantelli[(seme - 1 + m) % 4];
    static const QColor chiome[4] = {{150, 90, 40}, {60, 40, 24}, {220, 180, 90}, {110, 50, 20}};
    v.capelli = chiome[(k + 1) % 4];
    // The Sicilian knight of swords is a Moor: a turban, a dark horse.
    if (mazzo == Mazzo::Siciliane && rango == 9 && seme == 4) {
        v.copricapo = 4;
        v.manto = QColor(60, 44, 36);
    }
    return v;
}

QPen penna(qreal spessore = 0.8)
{
    QPen pen(kContorno, spessore);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QBrush stoffa(const QColor &colore, qreal alto, qreal basso)
{
    QLinearGradient g(QPointF(0, alto), QPointF(0, basso));
    g.setColorAt(0.0, colore.lighter(130));
    g.setColorAt(1.0, colore.darker(115));
    return g;
}

// Fills a garment's shape in the dress's cloth and pattern, and outlines it.
void veste(QPainter &p, const QPainterPath &forma, const Veste &v, qreal alto, qreal basso)
{
    p.setPen(penna());
    p.setBrush(stoffa(v.abito, alto, basso));
    p.drawPath(forma);
    p.save();
    p.setClipPath(forma, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    const QRectF r = forma.boundingRect();
    switch (v.motivo) {
    case 1:
        p.setBrush(v.rifinitura);
        for (qreal x = r.left() + 2; x < r.right(); x += 5)
            p.drawRect(QRectF(x, r.top(), 1.6, r.height()));
        break;
    case 2:
        p.setBrush(v.rifinitura);
        p.drawRect(QRectF(r.left(), r.bottom() - 4, r.width(), 4));
        p.drawRect(QRectF(r.center().x() - 1.2, r.top(), 2.4, r.height()));
        break;
    case 3:
        p.setBrush(stoffa(v.rifinitura, alto, basso));
        p.drawRect(QRectF(r.center().x(), r.top(), r.width() / 2 + 1, r.height()));
        break;
    case 4:
        p.setBrush(v.rifinitura);
        for (qreal y = r.top(); y < r.bottom(); y += 6)
            for (qreal x = r.left() + (int((y - r.top()) / 6) % 2) * 3; x < r.right(); x += 6)
                p.drawRect(QRectF(x, y, 3, 3));
        break;
    default: break;
    }
    p.restore();
    p.setPen(penna());
    p.setBrush(Qt::NoBrush);
    p.drawPath(forma);
}

// A head's covering, centred on x at the top of the head (y).
void copricapo(QPainter &p, const Veste &v, qreal x, qreal y)
{
    p.setPen(penna());
    switch (v.copricapo) {
    case 0: {
        p.setBrush(v.calze);
        p.drawEllipse(QPointF(x, y + 1.5), 8, 3);
        p.setPen(QPen(QColor(200, 30, 30), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath piuma(QPointF(x + 4, y));
        piuma.cubicTo(x + 8, y - 3, x + 7, y - 9, x + 12, y - 12);
        p.drawPath(piuma);
        break;
    }
    case 1:
        p.setBrush(v.rifinitura);
        p.drawRoundedRect(QRectF(x - 5.5, y - 7, 11, 9), 2, 2);
        p.drawRect(QRectF(x - 6.5, y, 13, 2.5));
        break;
    case 2:
        p.setBrush(v.calze);
        p.drawEllipse(QPointF(x, y + 1.5), 11, 2.4);
        p.drawRoundedRect(QRectF(x - 4.5, y - 5, 9, 6), 2, 2);
        break;
    case 3: {
        QLinearGradient ferro(QPointF(x - 6, 0), QPointF(x + 6, 0));
        ferro.setColorAt(0, QColor(120, 130, 150));
        ferro.setColorAt(0.5, QColor(230, 236, 245));
        ferro.setColorAt(1, QColor(110, 120, 140));
        p.setBrush(ferro);
        QPainterPath elmo;
        elmo.moveTo(x - 6.5, y + 3);
        elmo.cubicTo(x - 7, y - 7, x + 7, y - 7, x + 6.5, y + 3);
        elmo.closeSubpath();
        p.drawPath(elmo);
        p.setPen(QPen(v.rifinitura, 2.0, Qt::SolidLine, Qt::RoundCap));
        QPainterPath pennacchio(QPointF(x, y - 4));
        pennacchio.cubicTo(x - 3, y - 10, x - 8, y - 9, x - 11, y - 4);
        p.drawPath(pennacchio);
        break;
    }
    case 4:
        p.setBrush(QColor(245, 242, 230));
        p.drawEllipse(QPointF(x, y - 1), 7.5, 4.5);
        p.setPen(QPen(v.rifinitura, 1.0));
        p.drawLine(QPointF(x - 6, y - 2), QPointF(x + 6, y));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 30));
        p.drawEllipse(QPointF(x, y - 3), 1.2, 1.2);
        break;
    default:
        p.setBrush(v.capelli);
        p.drawEllipse(QPointF(x, y + 2.5), 6.8, 4);
        break;
    }
}

// An arm as a thick stroke with an outline, ending in a hand.
void braccio(QPainter &p, const QList<QPointF> &punti, const QColor &manica)
{
    QPainterPath linea(punti.first());
    for (int i = 1; i < punti.size(); ++i)
        linea.lineTo(punti[i]);
    QPen fuori(kContorno, 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setBrush(Qt::NoBrush);
    p.setPen(fuori);
    p.drawPath(linea);
    QPen dentro(manica, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(dentro);
    p.drawPath(linea);
    p.setPen(penna(0.6));
    p.setBrush(kPelle);
    p.drawEllipse(punti.last(), 2.1, 2.1);
}

// A face: skin, two eyes and a mouth; the head is r pixels round.
void viso(QPainter &p, QPointF c, qreal r)
{
    p.setPen(penna());
    p.setBrush(kPelle);
    p.drawEllipse(c, r * 0.88, r);
    p.setPen(Qt::NoPen);
    p.setBrush(kContorno);
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.05), 0.6, 0.6);
    p.drawEllipse(c + QPointF(r * 0.35, -r * 0.05), 0.6, 0.6);
    p.setPen(QPen(QColor(170, 60, 50), 0.6));
    p.drawLine(c + QPointF(-r * 0.22, r * 0.5), c + QPointF(r * 0.22, r * 0.5));
}

// Puts the suit symbol in a hand: round symbols sit above the hand, long
// ones are gripped near their lower end and lean by `angolo` degrees.
void simboloInMano(QPainter &p, Mazzo mazzo, int seme, QPointF mano, qreal tondo, qreal lungo, qreal angolo)
{
    // The French figures carry no suit symbol in hand: a pip by their side
    // says the suit.
    if (semiFrancesi(mazzo)) {
        simbolo(p, mazzo, seme, mano + QPointF(0, -5), 9, 0, false);
        return;
    }
    if (seme == 1 || seme == 2) {
        simbolo(p, mazzo, seme, mano + QPointF(0, -tondo * 0.5 - 1), tondo, 0, false);
        return;
    }
    const qreal a = qDegreesToRadians(angolo);
    const QPointF su(qSin(a), -qCos(a));
    simbolo(p, mazzo, seme, mano + su * (lungo * 0.35), lungo, angolo, false);
}

void fante(QPainter &p, Mazzo mazzo, int seme, const Veste &v)
{
    const QColor colore = v.abito;
    const bool lungo = seme >= 3;
    const QPointF mano = lungo ? QPointF(50, 68) : v.alto ? QPointF(50, 44) : QPointF(50, 56);

    if (v.mantello) {
        p.setPen(penna());
        p.setBrush(stoffa(v.rifinitura.darker(120), 44, 84));
        QPainterPath cappa;
        cappa.moveTo(26, 45);
        cappa.lineTo(42, 45);
        cappa.lineTo(47, 84);
        cappa.lineTo(21, 84);
        cappa.closeSubpath();
        p.drawPath(cappa);
    }
    // A long symbol stands behind the figure, gripped at the side.
    if (lungo)
        simboloInMano(p, mazzo, seme, mano, 0, 62, seme == 3 ? 10 : 0);

    // Legs in hose, and shoes.
    p.setPen(penna());
    p.setBrush(v.calze);
    p.drawRoundedRect(QRectF(26.5, 75, 5, 22), 2, 2);
    p.setBrush(v.motivo == 3 ? v.rifinitura : v.calze);
    p.drawRoundedRect(QRectF(36.5, 75, 5, 22), 2, 2);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QPointF(28.2, 97.5), 4.2, 1.9);
    p.drawEllipse(QPointF(40.8, 97.5), 4.2, 1.9);

    // Tunic flaring to the knees, with a belt.
    QPainterPath tunica;
    tunica.moveTo(26, 45);
    tunica.lineTo(42, 45);
    tunica.cubicTo(44, 58, 47, 70, 49, 79);
    tunica.quadTo(34, 83, 19, 79);
    tunica.cubicTo(21, 70, 24, 58, 26, 45);
    tunica.closeSubpath();
    veste(p, tunica, v, 45, 80);
    p.setPen(penna());
    p.setBrush(QColor(90, 50, 20));
    p.drawRect(QRectF(23.5, 60, 21, 3));
    p.setBrush(QColor(236, 184, 40));
    p.drawRect(QRectF(32.5, 59.5, 3, 4));

    // One arm on the hip, the other holds the symbol.
    braccio(p, {{26, 48}, {20, 55}, {25, 61}}, colore.darker(110));
    braccio(p, {{42, 48}, {lungo ? 47.0 : 49.0, lungo ? 58.0 : (v.alto ? 50.0 : 55.0)}, mano},
            colore.darker(110));

    // Neck, head with a bob of hair, the head's covering.
    p.setPen(penna());
    p.setBrush(kPelle);
    p.drawRect(QRectF(32, 40, 4, 6));
    p.setBrush(v.capelli);
    p.drawEllipse(QPointF(34, 35.5), 7, 6.5);
    viso(p, QPointF(34, 37), 5.2);
    copricapo(p, v, 34, 29.5);

    if (!lungo)
        simboloInMano(p, mazzo, seme, mano, seme == 1 ? 15 : 17, 0, 0);
}

void cavallo(QPainter &p, Mazzo mazzo, int seme, const Veste &v)
{
    const QColor colore = v.abito;
    const QColor manto = v.manto;
    const QColor crine = manto.lightness() > 180 ? QColor(200, 190, 170) : QColor(50, 30, 16);

    // Tail and legs behind the body; the near front leg is raised.
    QPen zampa(kContorno, 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen zampaDentro(manto, 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QList<QList<QPointF>> zampe{{{20, 78}, {16, 88}, {17, 96}},
                                      {{26, 80}, {26, 96}},
                                      {{43, 80}, {45, 96}},
                                      {{48, 78}, {55, 85}, {53, 91}}};
    for (const auto &z : zampe) {
        QPainterPath linea(z.first());
        for (int i = 1; i < z.size(); ++i)
            linea.lineTo(z[i]);
        p.setBrush(Qt::NoBrush);
        p.setPen(zampa);
        p.drawPath(linea);
        p.setPen(zampaDentro);
        p.drawPath(linea);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 30, 30));
        p.drawEllipse(z.last(), 2.2, 1.4);
    }
    QPen coda(crine, 3.0, Qt::SolidLine, Qt::RoundCap);
    p.setPen(coda);
    QPainterPath codaPath(QPointF(15, 70));
    codaPath.cubicTo(8, 74, 8, 84, 11, 92);
    p.drawPath(codaPath);

    // Body, neck and head.
    QPainterPath cavalloPath;
    cavalloPath.addEllipse(QPointF(32, 74), 18.5, 9.5);
    QPainterPath collo;
    collo.moveTo(41, 70);
    collo.cubicTo(44, 62, 47, 55, 52, 50);
    collo.lineTo(55, 47.5);
    collo.cubicTo(58, 50, 61, 55, 63, 59);
    collo.quadTo(62, 62.5, 59, 62);
    collo.lineTo(55, 58);
    collo.cubicTo(53, 64, 51, 70, 49, 76);
    collo.closeSubpath();
    cavalloPath = cavalloPath.united(collo);
    p.setPen(penna());
    QRadialGradient lucido(QPointF(30, 70), 22);
    lucido.setColorAt(0, manto.lighter(125));
    lucido.setColorAt(1, manto.darker(110));
    p.setBrush(lucido);
    p.drawPath(cavalloPath);
    // Ear, mane, eye.
    p.setBrush(manto);
    QPainterPath orecchio;
    orecchio.moveTo(52.5, 49);
    orecchio.lineTo(53, 44);
    orecchio.lineTo(55.5, 48);
    p.drawPath(orecchio);
    p.setPen(QPen(crine, 2.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath criniera(QPointF(52, 49));
    criniera.cubicTo(47, 54, 44, 61, 41.5, 68);
    p.drawPath(criniera);
    p.setPen(Qt::NoPen);
    p.setBrush(kContorno);
    p.drawEllipse(QPointF(56.5, 52), 0.8, 0.8);
    // Caparison: a short saddle cloth, or one hanging to the knees.
    p.setPen(penna());
    Veste gualdrappaVeste = v;
    gualdrappaVeste.abito = v.rifinitura;
    gualdrappaVeste.rifinitura = v.calze;
    QPainterPath gualdrappa;
    gualdrappa.moveTo(24, 66);
    gualdrappa.lineTo(40, 66);
    if (v.mantello) {
        gualdrappa.lineTo(47, 84);
        gualdrappa.lineTo(17, 84);
    } else {
        gualdrappa.lineTo(38, 81);
        gualdrappa.quadTo(31, 83, 25, 81);
    }
    gualdrappa.closeSubpath();
    veste(p, gualdrappa, gualdrappaVeste, 64, 84);
    p.setPen(QPen(QColor(60, 30, 10), 0.7));
    p.drawLine(QPointF(59, 58), QPointF(38, 60));

    // The rider: leg, body, raised arm, head with its covering.
    p.setPen(penna());
    p.setBrush(v.calze.darker(130));
    QPainterPath gamba;
    gamba.moveTo(30, 63);
    gamba.lineTo(37, 65);
    gamba.lineTo(38, 80);
    gamba.lineTo(40, 83);
    gamba.lineTo(34, 83);
    gamba.lineTo(33, 70);
    gamba.closeSubpath();
    p.drawPath(gamba);
    QPainterPath busto;
    busto.moveTo(27, 47);
    busto.lineTo(37, 47);
    busto.lineTo(39, 66);
    busto.lineTo(26, 66);
    busto.closeSubpath();
    veste(p, busto, v, 47, 66);
    // A long symbol is held up clear of the hat and the corner number.
    const QPointF mano = seme >= 3 ? QPointF(19, 42) : v.alto ? QPointF(22, 36) : QPointF(18, 50);
    braccio(p, {{36, 50}, {40, 58}, {37, 61}}, colore.darker(110));
    if (seme >= 3)
        simboloInMano(p, mazzo, seme, mano, 0, seme == 3 ? 30 : 33, seme == 3 ? -6 : -12);
    braccio(p, {{28, 50}, {23, 47}, mano}, colore.darker(110));
    viso(p, QPointF(32, 41), 5);
    copricapo(p, v, 32, 34.5);
    if (seme <= 2)
        simboloInMano(p, mazzo, seme, mano, seme == 1 ? 14 : 16, 0, 0);
}

void corona(QPainter &p, int forma, qreal x, qreal y)
{
    QLinearGradient oro(QPointF(x - 7, 0), QPointF(x + 7, 0));
    oro.setColorAt(0, QColor(200, 130, 10));
    oro.setColorAt(0.4, QColor(255, 230, 120));
    oro.setColorAt(1, QColor(190, 120, 10));
    p.setPen(QPen(QColor(110, 60, 0), 0.7));
    p.setBrush(oro);
    QPainterPath c;
    switch (forma) {
    case 1: // three lobes
        c.moveTo(x - 6.5, y);
        c.lineTo(x - 6.5, y - 5);
        c.quadTo(x - 5, y - 10, x - 3, y - 5);
        c.quadTo(x, y - 12, x + 3, y - 5);
        c.quadTo(x + 5, y - 10, x + 6.5, y - 5);
        c.lineTo(x + 6.5, y);
        break;
    case 2: // a closed cap with a band and a cross on top
        c.moveTo(x - 6.5, y);
        c.cubicTo(x - 7, y - 12, x + 7, y - 12, x + 6.5, y);
        p.drawLine(QPointF(x, y - 9), QPointF(x, y - 13));
        p.drawLine(QPointF(x - 2, y - 11.5), QPointF(x + 2, y - 11.5));
        break;
    case 3: // a band with pearls on short spikes
        c.addRect(QRectF(x - 6.5, y - 4, 13, 4));
        for (int i = -2; i <= 2; ++i)
            c.addEllipse(QPointF(x + i * 3, y - 6), 1.1, 1.1);
        break;
    default: // points
        c.moveTo(x - 6.5, y);
        c.lineTo(x - 7, y - 8.5);
        c.lineTo(x - 3.3, y - 4.5);
        c.lineTo(x, y - 11);
        c.lineTo(x + 3.3, y - 4.5);
        c.lineTo(x + 7, y - 8.5);
        c.lineTo(x + 6.5, y);
        break;
    }
    c.closeSubpath();
    p.drawPath(c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 20, 30));
    p.drawEllipse(QPointF(x, y - 2.5), 1.2, 1.2);
    p.setBrush(QColor(40, 90, 210));
    p.drawEllipse(QPointF(x - 3.7, y - 2), 0.9, 0.9);
    p.drawEllipse(QPointF(x + 3.7, y - 2), 0.9, 0.9);
}

void re(QPainter &p, Mazzo mazzo, int seme, const Veste &v, bool seduto)
{
    const QColor colore = v.abito;
    const bool lungo = seme >= 3;
    const QPointF mano = lungo ? QPointF(48, 66) : v.alto ? QPointF(48, 50) : QPointF(48, 58);

    if (seduto) {
        // The throne: a high back behind the king, and its seat's front.
        p.setPen(penna());
        p.setBrush(stoffa(QColor(140, 90, 40), 22, 90));
        p.drawRoundedRect(QRectF(20, 24, 28, 62), 4, 4);
        p.setBrush(QColor(236, 184, 40));
        p.drawEllipse(QPointF(20, 24), 2.5, 2.5);
        p.drawEllipse(QPointF(48, 24), 2.5, 2.5);
    }
    if (v.mantello) {
        p.setPen(penna());
        p.setBrush(stoffa(v.rifinitura.darker(115), 44, 96));
        QPainterPath cappa;
        cappa.moveTo(25, 45);
        cappa.lineTo(43, 45);
        cappa.lineTo(54, seduto ? 86 : 95);
        cappa.lineTo(14, seduto ? 86 : 95);
        cappa.closeSubpath();
        p.drawPath(cappa);
    }
    if (lungo)
        simboloInMano(p, mazzo, seme, mano, 0, 58, seme == 3 ? 8 : 0);

    // A robe down to the floor, wide at the hem, with an ermine front and hem;
    // seated, the robe ends over the knees and the feet show on a stool.
    // The hem ends short of the bottom-right corner number (the upside-down
    // "10", which reaches up to y 98 and in to x 55), with a clear gap.
    const qreal orlo = seduto ? 86 : 96;
    QPainterPath manto;
    manto.moveTo(26, 45);
    manto.lineTo(42, 45);
    manto.cubicTo(47, 62, 51, 82, 52, orlo);
    manto.lineTo(16, orlo);
    manto.cubicTo(17, 82, 21, 62, 26, 45);
    manto.closeSubpath();
    veste(p, manto, v, 45, orlo + 3);
    p.save();
    p.setClipPath(manto, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(31.5, 46, 5, 51));
    p.drawRect(QRectF(0, orlo - 5, 68, 6));
    p.setBrush(QColor(30, 30, 30));
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(i % 2 ? 33 : 35, 51 + 7 * i), 0.7, 1.1);
    for (int x = 19; x <= 49; x += 6)
        p.drawEllipse(QPointF(x, orlo - 2.2), 0.7, 1.1);
    p.restore();
    p.setPen(penna());
    p.setBrush(Qt::NoBrush);
    p.drawPath(manto);
    if (seduto) {
        p.setBrush(QColor(40, 30, 30));
        p.drawEllipse(QPointF(28, orlo + 2), 4, 1.8);
        p.drawEllipse(QPointF(40, orlo + 2), 4, 1.8);
        p.setBrush(QColor(140, 90, 40));
        p.drawRect(QRectF(22, orlo + 4, 24, 4));
    }
    // Golden collar.
    p.setBrush(QColor(236, 184, 40));
    p.drawRoundedRect(QRectF(25, 43.5, 18, 4), 2, 2);

    braccio(p, {{27, 49}, {22, 58}, {25, 66}}, colore.darker(110));
    braccio(p, {{41, 49}, {47, v.alto && !lungo ? 52.0 : 56.0}, mano}, colore.darker(110));

    // Head: hair, the beard the suit's king wears, the crown.
    const QColor pelo = v.barba == 0 ? QColor(210, 210, 215) : v.capelli.darker(110);
    p.setPen(penna());
    p.setBrush(pelo);
    p.drawEllipse(QPointF(34, 36), 7, 6.5);
    viso(p, QPointF(34, 36.5), 5.4);
    if (v.barba <= 1) {
        QPainterPath barba;
        barba.moveTo(28.8, 37.5);
        barba.quadTo(29.5, 47, 34, 48.5);
        barba.quadTo(38.5, 47, 39.2, 37.5);
        barba.quadTo(36.5, 41.5, 34, 40.5);
        barba.quadTo(31.5, 41.5, 28.8, 37.5);
        p.setBrush(pelo);
        p.drawPath(barba);
    } else if (v.barba == 2) {
        p.setPen(QPen(pelo.darker(120), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(31, 39.6), QPointF(33.6, 38.8));
        p.drawLine(QPointF(34.4, 38.8), QPointF(37, 39.6));
    }
    corona(p, v.corona, 34, 32);

    if (!lungo)
        simboloInMano(p, mazzo, seme, mano, seme == 1 ? 16 : 18, 0, 0);
}

// The French queen: long hair, a gown with a square neckline, a small crown
// and a flower in her hand.
void donna(QPainter &p, Mazzo mazzo, int seme, const Veste &v)
{
    QPainterPath gonna;
    gonna.moveTo(27, 45);
    gonna.lineTo(41, 45);
    gonna.cubicTo(46, 64, 51, 82, 52, 96);
    gonna.lineTo(16, 96);
    gonna.cubicTo(17, 82, 22, 64, 27, 45);
    gonna.closeSubpath();
    veste(p, gonna, v, 45, 99);
    braccio(p, {{27, 49}, {24, 58}, {31, 62}}, v.abito.darker(110));
    braccio(p, {{41, 49}, {46, 56}, {45, 50}}, v.abito.darker(110));
    // The flower.
    p.setPen(QPen(QColor(30, 110, 40), 0.9));
    p.drawLine(QPointF(45, 50), QPointF(46, 40));
    p.setPen(penna(0.5));
    p.setBrush(QColor(220, 40, 60));
    for (int i = 0; i < 5; ++i) {
        const qreal a = i * 2 * M_PI / 5;
        p.drawEllipse(QPointF(46 + 1.8 * qCos(a), 39 + 1.8 * qSin(a)), 1.3, 1.3);
    }
    // Hair falling to the shoulders, the face, the crown.
    p.setPen(penna());
    p.setBrush(v.capelli);
    QPainterPath chioma;
    chioma.addEllipse(QPointF(34, 35), 7.5, 7);
    chioma.addRect(QRectF(26.5, 35, 15, 10));
    p.drawPath(chioma.simplified());
    viso(p, QPointF(34, 37), 5.1);
    p.setBrush(QColor(236, 184, 40));
    p.drawRoundedRect(QRectF(27.5, 44, 13, 3), 1.5, 1.5);
    corona(p, (v.corona + 1) % 4 == 2 ? 3 : (v.corona + 1) % 4, 34, 31);
    // The suit's pip on the gown.
    simbolo(p, mazzo, seme, QPointF(34, 72), 10, 0, false);
}

} // namespace

void figura(QPainter &p, int rango, int seme) { figura(p, Mazzo::Napoletane, rango, seme); }

void figura(QPainter &p, Mazzo mazzo, int rango, int seme)
{
    const Veste v = vesti(mazzo, rango, seme);
    const bool francese = semiFrancesi(mazzo);
    const bool doppia =
        mazzo == Mazzo::Piacentine || mazzo == Mazzo::Trevisane || mazzo == Mazzo::Bergamasche || francese;
    // The kings of the northern Italian-suited decks sit on their thrones.
    const bool seduto = mazzo == Mazzo::Trevisane || mazzo == Mazzo::Bergamasche;
    auto disegna = [&] {
        p.save();
        if (v.specchio) {
            p.translate(kLarghezzaCarta, 0);
            p.scale(-1, 1);
        }
        if (rango == 8)
            fante(p, mazzo, seme, v);
        else if (rango == 9 && francese)
            donna(p, mazzo, seme, v);
        else if (rango == 9)
            cavallo(p, mazzo, seme, v);
        else
            re(p, mazzo, seme, v, seduto);
        p.restore();
    };
    if (!doppia) {
        disegna();
        return;
    }
    // Double-headed: the upper half of the figure, larger, in a framed
    // field between the corner indices, and the same turned round in the
    // bottom half. Every clip inside a figure intersects with the half it is
    // drawn in, so neither half spills over the other.
    const qreal mezzo = kAltezzaCarta / 2.0;
    const QRectF campo(14, 4.5, kLarghezzaCarta - 28, kAltezzaCarta - 9);
    const bool aCavallo = rango == 9 && !francese;
    const qreal ingrandimento = aCavallo ? 1.1 : 1.25;
    const qreal cima = aCavallo ? 22 : 18;
    for (int volta = 0; volta < 2; ++volta) {
        p.save();
        if (volta == 1) {
            p.translate(kLarghezzaCarta, kAltezzaCarta);
            p.rotate(180);
        }
        p.setClipRect(QRectF(campo.left(), campo.top(), campo.width(), mezzo - campo.top()));
        p.translate(34, campo.top() + 1);
        p.scale(ingrandimento, ingrandimento);
        p.translate(-34, -cima);
        disegna();
        p.restore();
    }
    p.setPen(QPen(QColor(90, 90, 90), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawRect(campo);
    p.drawLine(QPointF(campo.left(), mezzo), QPointF(campo.right(), mezzo));
}

} // namespace orvento::disegni
