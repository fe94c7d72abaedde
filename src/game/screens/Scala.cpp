#include "Scala.h"

#include "Arte.h"

#include <QGuiApplication>

namespace orvento {

Scala &Scala::istanza()
{
    static Scala unica;
    return unica;
}

double Scala::fattore() { return istanza().m_fattore; }

void Scala::imposta(double fattore)
{
    if (!(fattore > 0) || std::abs(fattore - istanza().m_fattore) < 1e-9)
        return;
    istanza().m_fattore = fattore;
    emit istanza().cambiata();
}

QFont Scala::font(QFont f)
{
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * fattore());
    else if (f.pixelSize() > 0)
        f.setPixelSize(px(f.pixelSize()));
    return f;
}

QPixmap Scala::pixmap(const QString &percorso, QSize logica)
{
    const double s = fattore();
    if (std::abs(s - 1.0) < 1e-9)
        return pixmapArte(percorso);
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    // The @2x file as soon as the picture is drawn bigger than its 1x size.
    QString file = percorso;
    if (s * dpr > 1.0) {
        const int punto = percorso.lastIndexOf(QLatin1Char('.'));
        const QString doppio = percorso.left(punto) + QStringLiteral("@2x") + percorso.mid(punto);
        if (QPixmap(doppio).isNull() == false)
            file = doppio;
    }
    QPixmap sorgente(file);
    if (sorgente.isNull())
        return sorgente;
    const QSize fisica(int(std::floor(logica.width() * s * dpr + 0.5)),
                       int(std::floor(logica.height() * s * dpr + 0.5)));
    QPixmap risultato = sorgente.size() == fisica
                            ? sorgente
                            : sorgente.scaled(fisica, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    risultato.setDevicePixelRatio(dpr);
    return risultato;
}

} // namespace orvento
