// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The uniform scale of the screens. The design lays every screen out on an
// 800 x 600 window; when the window is bigger or smaller the table, the
// choice screen and the score screen keep that layout and grow or shrink
// around it by one factor. The design's coordinates stay the only source of
// places: a screen maps them through here, and draws its pictures and text at
// the scaled size, so both stay sharp (the @2x art above a factor of 1). At
// the factor 1 nothing changes, pixel for pixel.
//
// The factor stops at kFattoreMassimo: a bigger window keeps the design area
// at that size, centred. Every picture is drawn at the scale, so without a
// stop a window forced to tens of thousands of pixels would hold gigabytes
// of pictures. The pictures drawn at the current scale are kept, each made
// once, and all dropped when the scale changes.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <cmath>

namespace orvento {

class Scala : public QObject {
    Q_OBJECT
public:
    static Scala &istanza();

    // The largest factor: 3200 x 2400, more than the biggest common screens
    // (a 4K screen takes 3.6) need.
    static constexpr double kFattoreMassimo = 4.0;

    // The largest main window worth having: the whole desktop (all screens
    // side by side), and at least the design area at the largest scale. A
    // window's whole surface is held in memory, so one forced past the
    // desktop (by a tool; window managers keep to a maximum size) would cost
    // gigabytes for pixels no screen shows.
    static QSize finestraMassima();

    static double fattore();
    // The main window sets it when its size changes; above kFattoreMassimo
    // the factor is kFattoreMassimo.
    static void imposta(double fattore);
    // The pictures kept for the current scale: how many, and their bytes
    // (never more than 96 MB: the cards, their back and the title at the
    // largest scale fit).
    static int immaginiInCache();
    static qint64 byteInCache();

    // A design length or coordinate in pixels at the current scale, to the
    // nearest pixel.
    static int px(double v) { return int(std::floor(v * fattore() + 0.5)); }
    static QRect rettangolo(double x, double y, double w, double h)
    {
        return QRect(px(x), px(y), px(w), px(h));
    }
    // The font at the scaled size.
    static QFont font(QFont f);
    // A picture of the program at its logical size times the scale, drawn
    // from its @2x file when that is sharper; unchanged at the factor 1.
    static QPixmap pixmap(const QString &percorso, QSize logica);
    // A card face or back the same way, its corners (drawn on the design's
    // green) laid on the table's cloth.
    static QPixmap pixmapCarta(const QString &percorso, QSize logica);

    // The cloth the cards lie on; the design's green by default. A new cloth
    // drops the pictures kept.
    static void impostaTovaglia(QColor colore);
    static QColor tovaglia();
    static bool tovagliaDesign();
    // A card picture drawn on the design's green, laid on another cloth.
    static QImage sullaTovaglia(const QImage &carta, QColor tovaglia);
    // Drops the pictures kept (the deck or the back changed).
    static void svuota();

signals:
    void cambiata();

private:
    static QPixmap disegna(const QString &percorso, QSize logica, bool tovaglia);

    double m_fattore = 1.0;
    QColor m_tovaglia{0, 112, 0};
    // The pictures drawn at m_fattore, by file and logical size, and their
    // bytes, kept below kMassimoCache (what does not fit is drawn each time).
    QHash<QString, QPixmap> m_disegnate;
    qint64 m_byte = 0;
    static constexpr qint64 kMassimoCache = 96LL * 1024 * 1024;
};

} // namespace orvento
