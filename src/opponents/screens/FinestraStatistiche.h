// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's statistics: a choice of opponent kind (or all of them), the
// figures of that choice as labelled rows, and a chart of the point margins
// of its last games (a bar above the zero line for each win, below it for
// each loss, a dot on it for each draw, oldest on the left). Reset clears every kind after asking, and
// saves at once through the caller's save, so the cleared figures are what
// the next start reads.
//
// The window shows the statistics it is given and keeps no copy: the caller
// owns them, records the games and saves them after each.

#include "opponents/Statistiche.h"

#include <QDialog>
#include <QMap>
#include <functional>
#include <optional>

class QBarSet;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QPushButton;
class QValueAxis;

namespace orvento {

class FinestraStatistiche : public QDialog {
    Q_OBJECT
public:
    // `salva` writes the statistics where they are kept and tells whether it
    // could; it is called after a reset.
    FinestraStatistiche(Statistiche &statistiche, std::function<bool()> salva, QWidget *parent = nullptr);

    // The default question: a Yes/No message box, No unless chosen.
    static bool chiedi(QWidget *parent, const QString &domanda);
    // Asks before the statistics are cleared; true goes on. Tests replace it.
    static inline std::function<bool(QWidget *, const QString &)> conferma = &FinestraStatistiche::chiedi;

    // Shows the figures and the chart of the chosen kind again, as the
    // statistics are now.
    void aggiorna();
    // The kind shown (nullopt: all kinds together).
    void scegli(std::optional<TipoAvversario> tipo);
    std::optional<TipoAvversario> scelto() const;

    // The text shown for a figure, by the name of its Riepilogo field
    // ("partite", "vittorie", ..., "suggerimenti") or "quotaVittorie" (the
    // share of games won); empty for an unknown name. The label showing it is
    // named "figura_<name>".
    QString figura(const QString &chiave) const;
    static QStringList chiaviFigure();

    // The chart as drawn: each bar's signed height, oldest first, and the two
    // series it is made of (wins above zero, losses below; 0 where the game
    // belongs to the other series or was drawn).
    QList<qreal> valoriGrafico() const;
    QList<qreal> barreVinte() const;
    QList<qreal> barrePerse() const;
    // The places (0 the oldest) of the drawn games' dots on the zero line.
    QList<int> puntiPari() const;

    QComboBox *tipo = nullptr;
    QPushButton *azzera = nullptr;
    QPushButton *chiudi = nullptr;
    // Shown when a reset could not be saved.
    QLabel *avviso = nullptr;
    QChartView *grafico = nullptr;

private:
    void azzeraTutto();
    void disegna(const QList<int> &margini);

    Statistiche &m_statistiche;
    std::function<bool()> m_salva;
    QMap<QString, QLabel *> m_figure;
    QChart *m_chart = nullptr;
    QBarSet *m_vinte = nullptr;
    QBarSet *m_perse = nullptr;
    QLineSeries *m_zero = nullptr;
    QScatterSeries *m_pari = nullptr;
    QValueAxis *m_asseX = nullptr;
    QValueAxis *m_asseY = nullptr;
};

} // namespace orvento
