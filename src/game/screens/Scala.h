#pragma once
// The uniform scale of the screens. The design lays every screen out on an
// 800 x 600 window; when the window is bigger or smaller the table, the
// choice screen and the score screen keep that layout and grow or shrink
// around it by one factor. The design's coordinates stay the only source of
// places: a screen maps them through here, and draws its pictures and text at
// the scaled size, so both stay sharp (the @2x art above a factor of 1). At
// the factor 1 nothing changes, pixel for pixel.

#include <QFont>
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

    static double fattore();
    // The main window sets it when its size changes.
    static void imposta(double fattore);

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

signals:
    void cambiata();

private:
    double m_fattore = 1.0;
};

} // namespace orvento
