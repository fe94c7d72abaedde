// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scala.h"

#include "Arte.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <algorithm>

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

namespace {
const QColor kVerdeDesign(0, 112, 0);

// The card pictures are drawn on the design's green: outside the rounded
// corners, and blended into the grey edge's soft pixels. Those pixels are
// laid on another cloth: a pixel that is the green mixed with the edge's grey
// (70, 70, 70) becomes the cloth mixed with the grey in the same share. Only
// a band along the picture's border is looked at, so nothing on the card
// itself ever changes.
} // namespace

QImage Scala::sullaTovaglia(const QImage &carta, QColor tovaglia)
{
    if (tovaglia == kVerdeDesign)
        return carta;
    QImage img = carta.convertToFormat(QImage::Format_RGB32);
    const int banda = std::max(3, int(std::ceil(img.width() * 8.0 / 68.0)));
    const int w = img.width(), h = img.height();
    const QColor grigio(70, 70, 70);
    for (int y = 0; y < h; ++y) {
        const bool rigaBordo = y < banda || y >= h - banda;
        QRgb *riga = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            if (!rigaBordo && x >= banda && x < w - banda)
                continue;
            const QRgb c = riga[x];
            const int r = qRed(c), g = qGreen(c), b = qBlue(c);
            // The share of green: 1 on the green, 0 on the grey.
            if (r > 72 || std::abs(r - b) > 8)
                continue;
            const double t = std::clamp(1.0 - r / 70.0, 0.0, 1.0);
            if (std::abs(g - (70 + 42 * t)) > 10)
                continue;
            riga[x] = qRgb(int(tovaglia.red() * t + grigio.red() * (1 - t) + 0.5),
                           int(tovaglia.green() * t + grigio.green() * (1 - t) + 0.5),
                           int(tovaglia.blue() * t + grigio.blue() * (1 - t) + 0.5));
        }
    }
    return img;
}

void Scala::impostaTovaglia(QColor colore)
{
    if (colore == istanza().m_tovaglia)
        return;
    istanza().m_tovaglia = colore;
    svuota();
}

QColor Scala::tovaglia() { return istanza().m_tovaglia; }

bool Scala::tovagliaDesign() { return istanza().m_tovaglia == kVerdeDesign; }

void Scala::svuota()
{
    istanza().m_disegnate.clear();
    istanza().m_byte = 0;
}

QPixmap Scala::pixmap(const QString &percorso, QSize logica) { return disegna(percorso, logica, false); }

QPixmap Scala::pixmapCarta(const QString &percorso, QSize logica)
{
    return disegna(percorso, logica, !tovagliaDesign());
}

QPixmap Scala::disegna(const QString &percorso, QSize logica, bool tovaglia)
{
    const double s = fattore();
    if (std::abs(s - 1.0) < 1e-9 && !tovaglia)
        return pixmapArte(percorso);
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    const QString chiave = percorso + u'|' + QString::number(logica.width()) + u'x'
                           + QString::number(logica.height()) + u'@' + QString::number(dpr)
                           + (tovaglia ? u'|' + istanza().m_tovaglia.name() : QString());
    QHash<QString, QPixmap> &disegnate = istanza().m_disegnate;
    if (const auto trovata = disegnate.constFind(chiave); trovata != disegnate.cend())
        return *trovata;
    // The @2x file as soon as the picture is drawn bigger than its 1x size.
    QString file = percorso;
    if (s * dpr > 1.0) {
        const qsizetype punto = percorso.lastIndexOf(QLatin1Char('.'));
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
    if (tovaglia)
        risultato = QPixmap::fromImage(Scala::sullaTovaglia(risultato.toImage(), istanza().m_tovaglia));
    risultato.setDevicePixelRatio(dpr);
    const qint64 byte = qint64(risultato.width()) * risultato.height() * std::max(1, risultato.depth() / 8);
    if (istanza().m_byte + byte <= kMassimoCache) {
        disegnate.insert(chiave, risultato);
        istanza().m_byte += byte;
    }
    return risultato;
}

} // namespace orvento
