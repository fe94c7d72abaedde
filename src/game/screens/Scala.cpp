#include "Scala.h"

#include "Arte.h"

#include <QGuiApplication>
#include <QScreen>

namespace orvento {

Scala &Scala::istanza()
{
    static Scala unica;
    return unica;
}

QSize Scala::finestraMassima()
{
    QSize massima(int(800 * kFattoreMassimo), int(600 * kFattoreMassimo));
    if (qApp)
        for (const QScreen *schermo : QGuiApplication::screens())
            massima = massima.expandedTo(schermo->virtualSize());
    return massima;
}

double Scala::fattore() { return istanza().m_fattore; }

void Scala::imposta(double fattore)
{
    if (!(fattore > 0))
        return;
    fattore = std::min(fattore, kFattoreMassimo);
    if (std::abs(fattore - istanza().m_fattore) < 1e-9)
        return;
    istanza().m_fattore = fattore;
    // The pictures of the old scale go before the screens draw the new ones.
    istanza().m_disegnate.clear();
    istanza().m_byte = 0;
    emit istanza().cambiata();
}

int Scala::immaginiInCache() { return int(istanza().m_disegnate.size()); }

qint64 Scala::byteInCache() { return istanza().m_byte; }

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
    const QString chiave = percorso + u'|' + QString::number(logica.width()) + u'x'
                           + QString::number(logica.height()) + u'@' + QString::number(dpr);
    QHash<QString, QPixmap> &disegnate = istanza().m_disegnate;
    if (const auto trovata = disegnate.constFind(chiave); trovata != disegnate.cend())
        return *trovata;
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
    const qint64 byte = qint64(risultato.width()) * risultato.height() * std::max(1, risultato.depth() / 8);
    if (istanza().m_byte + byte <= kMassimoCache) {
        disegnate.insert(chiave, risultato);
        istanza().m_byte += byte;
    }
    return risultato;
}

} // namespace orvento
