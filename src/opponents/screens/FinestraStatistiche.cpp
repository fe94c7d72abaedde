// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinestraStatistiche.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace orvento {

namespace {
// The colours of the win bars and the loss bars.
const QColor kVerde(0, 128, 0);
const QColor kRosso(192, 0, 0);
} // namespace

bool FinestraStatistiche::chiedi(QWidget *parent, const QString &domanda)
{
    // No is the default button, so pressing Enter answers no. The result is true only for Yes.
    return QMessageBox::question(parent, tr("Statistics"), domanda, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
           == QMessageBox::Yes;
}

QStringList FinestraStatistiche::chiaviFigure()
{
    // Each key names a value label (object name "figura_" plus the key) and indexes m_figure. The
    // titles in the constructor must follow this order.
    return {
        QStringLiteral("partite"),        QStringLiteral("vittorie"),      QStringLiteral("pareggi"),
        QStringLiteral("sconfitte"),      QStringLiteral("quotaVittorie"), QStringLiteral("mediaPunti"),
        QStringLiteral("migliorPartita"), QStringLiteral("serieAttuale"),  QStringLiteral("serieMigliore"),
        QStringLiteral("incontri"),       QStringLiteral("incontriVinti"), QStringLiteral("suggerimenti")};
}

FinestraStatistiche::FinestraStatistiche(Statistiche &statistiche, std::function<bool()> salva,
                                         QWidget *parent)
    : QDialog(parent), m_statistiche(statistiche), m_salva(std::move(salva))
{
    setWindowTitle(tr("Statistics"));

    tipo = new QComboBox(this);
    // "All" carries -1, which scelto() turns into nullopt.
    tipo->addItem(tr("All"), -1);
    // Indexed by the kind's integer value, so this order must follow TipoAvversario.
    const QString nomi[] = {tr("Classic computer"), tr("Strong computer"), tr("Master computer"),
                            tr("Local network"), tr("Modem")};
    for (TipoAvversario t : kTipiAvversario)
        tipo->addItem(nomi[static_cast<int>(t)], static_cast<int>(t));
    auto *etichettaTipo = new QLabel(tr("&Opponent:"), this);
    // Makes the Alt shortcut of "&Opponent:" move focus to the list.
    etichettaTipo->setBuddy(tipo);
    auto *riga = new QHBoxLayout;
    riga->addWidget(etichettaTipo);
    riga->addWidget(tipo);
    riga->addStretch();

    // The rows in the order of chiaviFigure().
    const QString titoli[] = {tr("Games played"),
                              tr("Won"),
                              tr("Drawn"),
                              tr("Lost"),
                              tr("Share of games won"),
                              tr("Average points per game"),
                              tr("Best game (points)"),
                              tr("Current winning streak"),
                              tr("Best winning streak"),
                              tr("Matches played"),
                              tr("Matches won"),
                              tr("Hints asked for")};
    auto *figure = new QFormLayout;
    figure->setLabelAlignment(Qt::AlignLeft);
    const QStringList chiavi = chiaviFigure();
    for (int i = 0; i < chiavi.size(); ++i) {
        auto *valore = new QLabel(this);
        valore->setObjectName(QStringLiteral("figura_") + chiavi[i]);
        valore->setTextFormat(Qt::PlainText);
        valore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A width of seven digits keeps the column steady as the numbers change.
        valore->setMinimumWidth(valore->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
        valore->setAccessibleName(titoli[i]);
        figure->addRow(titoli[i], valore);
        // aggiorna() and figura() find each value label through this map.
        m_figure.insert(chiavi[i], valore);
    }

    // Wins and losses are two stacked series, each game a bar in one of
    // them (0 in the other), so each has its colour and its legend entry.
    m_vinte = new QBarSet(tr("Won"));
    m_vinte->setColor(kVerde);
    m_vinte->setBorderColor(kVerde);
    m_perse = new QBarSet(tr("Lost"));
    m_perse->setColor(kRosso);
    m_perse->setBorderColor(kRosso);
    auto *barre = new QStackedBarSeries;
    barre->append(m_vinte);
    barre->append(m_perse);
    // The bars fill 80% of each game's slot.
    barre->setBarWidth(0.8);
    // A draw has no bar: a dot on the zero line says a game is there.
    m_pari = new QScatterSeries;
    m_pari->setName(tr("Drawn"));
    m_pari->setColor(Qt::darkGray);
    m_pari->setBorderColor(Qt::darkGray);
    m_pari->setMarkerSize(9);
    // The zero line gets its points in disegna(), across the whole width.
    m_zero = new QLineSeries;
    m_zero->setPen(QPen(Qt::black, 1.5));

    m_chart = new QChart;
    m_chart->addSeries(barre);
    m_chart->addSeries(m_zero);
    m_chart->addSeries(m_pari);
    m_asseX = new QValueAxis;
    m_asseX->setLabelsVisible(false);
    m_asseX->setGridLineVisible(false);
    // With the labels hidden, the x axis only fixes the range.
    m_asseX->setTickCount(2);
    m_asseY = new QValueAxis;
    m_asseY->setLabelFormat(QStringLiteral("%d"));
    // The ticks are anchored at 0, so they fall on multiples of the step disegna() sets.
    m_asseY->setTickType(QValueAxis::TicksDynamic);
    m_asseY->setTickAnchor(0);
    m_asseY->setTitleText(tr("Point margin"));
    m_chart->addAxis(m_asseX, Qt::AlignBottom);
    m_chart->addAxis(m_asseY, Qt::AlignLeft);
    // Every series shares both axes, so bars, dots and the zero line line up.
    for (QAbstractSeries *s : m_chart->series()) {
        s->attachAxis(m_asseX);
        s->attachAxis(m_asseY);
    }
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    // The zero line has no entry in the legend.
    for (QLegendMarker *m : m_chart->legend()->markers(m_zero))
        m->setVisible(false);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_chart->setBackgroundRoundness(0);

    grafico = new QChartView(m_chart, this);
    grafico->setRenderHint(QPainter::Antialiasing);
    grafico->setMinimumSize(520, 340);

    // Shown only after a save after reset has failed.
    avviso = new QLabel(tr("The statistics could not be saved."), this);
    avviso->setStyleSheet(QStringLiteral("color: #c00000"));
    avviso->setWordWrap(true);
    avviso->hide();

    auto *bottoni = new QDialogButtonBox(this);
    azzera = bottoni->addButton(tr("&Reset"), QDialogButtonBox::ResetRole);
    chiudi = bottoni->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    // Enter closes; clearing takes a deliberate click (and a question).
    azzera->setAutoDefault(false);
    chiudi->setDefault(true);
    connect(azzera, &QPushButton::clicked, this, &FinestraStatistiche::azzeraTutto);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);

    auto *colonna = new QVBoxLayout(this);
    colonna->addLayout(riga);
    auto *centro = new QHBoxLayout;
    centro->addLayout(figure);
    centro->addSpacing(12);
    centro->addWidget(grafico, 1);
    colonna->addLayout(centro, 1);
    colonna->addWidget(avviso);
    colonna->addWidget(bottoni);

    // Runs on every change of kind. The call below fills the window before any change.
    connect(tipo, &QComboBox::currentIndexChanged, this, &FinestraStatistiche::aggiorna);
    aggiorna();
}

void FinestraStatistiche::scegli(std::optional<TipoAvversario> t)
{
    // A kind not in the list leaves the current choice as it is.
    const int i = tipo->findData(t ? static_cast<int>(*t) : -1);
    if (i >= 0)
        tipo->setCurrentIndex(i);
}

std::optional<TipoAvversario> FinestraStatistiche::scelto() const
{
    const int t = tipo->currentData().toInt();
    // -1 ("All") and any out-of-range value mean every kind.
    if (t < 0 || t >= int(kTipiAvversario.size()))
        return std::nullopt;
    return static_cast<TipoAvversario>(t);
}

void FinestraStatistiche::aggiorna()
{
    const std::optional<TipoAvversario> t = scelto();
    const Riepilogo r = m_statistiche.riepilogo(t);
    const QLocale lingua;
    auto metti = [this](const QString &chiave, const QString &testo) {
        // The keys used below all come from chiaviFigure(), so every lookup finds its label.
        m_figure.value(chiave)->setText(testo);
    };
    metti(QStringLiteral("partite"), lingua.toString(r.partite));
    metti(QStringLiteral("vittorie"), lingua.toString(r.vittorie));
    metti(QStringLiteral("pareggi"), lingua.toString(r.pareggi));
    metti(QStringLiteral("sconfitte"), lingua.toString(r.sconfitte));
    // No games, no share and no average: a dash rather than a made-up 0.
    const QString nessuno = QStringLiteral("–");
    // For example, 7 wins in 9 games is 77.8, shown as "78%".
    metti(QStringLiteral("quotaVittorie"),
          r.partite ? lingua.toString(100.0 * r.vittorie / r.partite, 'f', 0) + QLatin1Char('%') : nessuno);
    metti(QStringLiteral("mediaPunti"), r.partite ? lingua.toString(r.mediaPunti, 'f', 1) : nessuno);
    metti(QStringLiteral("migliorPartita"), r.partite ? lingua.toString(r.migliorPartita) : nessuno);
    metti(QStringLiteral("serieAttuale"), lingua.toString(r.serieAttuale));
    metti(QStringLiteral("serieMigliore"), lingua.toString(r.serieMigliore));
    metti(QStringLiteral("incontri"), lingua.toString(r.incontri));
    metti(QStringLiteral("incontriVinti"), lingua.toString(r.incontriVinti));
    metti(QStringLiteral("suggerimenti"), lingua.toString(r.suggerimenti));
    // At most kRecenti margins are drawn, with or without a kind chosen.
    disegna(m_statistiche.ultimiMargini(t, Statistiche::kRecenti));
}

void FinestraStatistiche::disegna(const QList<int> &margini)
{
    QList<qreal> vinte, perse;
    QList<QPointF> pari;
    int piuLontano = 0;
    for (int m : margini) {
        // A draw's x is the number of games placed before it, which is its bar slot.
        if (m == 0)
            pari.append(QPointF(qreal(vinte.size()), 0));
        // Each game adds to both sets, one side being 0, so both sets keep the same length and
        // game index.
        vinte.append(m > 0 ? m : 0);
        perse.append(m < 0 ? m : 0);
        piuLontano = std::max(piuLontano, std::abs(m));
    }
    // Both sets are emptied first, so a change of kind does not pile onto the earlier bars.
    m_vinte->remove(0, m_vinte->count());
    m_perse->remove(0, m_perse->count());
    m_vinte->append(vinte);
    m_perse->append(perse);
    m_pari->replace(pari);

    // The games fill the width; the zero line runs across all of it.
    const int n = int(margini.size());
    // Bars sit at whole indices, so half a slot of room goes on each side. With no games the range
    // is -0.5..0.5, which keeps the axis non-empty.
    const qreal destra = std::max(n, 1) - 0.5;
    m_asseX->setRange(-0.5, destra);
    m_zero->replace(QList<QPointF>{{-0.5, 0}, {destra, 0}});
    // Symmetric about zero, so wins and losses read on the same scale, with
    // a step of room above the tallest bar up to the 120 a game can give,
    // and never more than nine ticks, so every tick keeps its number.
    const int passo = piuLontano <= 30 ? 10 : piuLontano <= 70 ? 20 : 40;
    const int limite = std::clamp((piuLontano / passo + 1) * passo, 2 * passo, 120);
    m_asseY->setRange(-limite, limite);
    m_asseY->setTickInterval(passo);

    // Which end is which, said once above the bars rather than under each.
    m_chart->setTitle(n > 1 ? tr("Your last %1 games, oldest first").arg(n)
                      : n   ? tr("Your last game")
                            : tr("No games yet"));
}

QList<qreal> FinestraStatistiche::barreVinte() const
{
    // Reads back the win heights as drawn, one per game, 0 for a loss or a draw.
    QList<qreal> r;
    for (int i = 0; i < m_vinte->count(); ++i)
        r.append(m_vinte->at(i));
    return r;
}

QList<qreal> FinestraStatistiche::barrePerse() const
{
    // Reads back the loss heights as drawn, negative for a loss, 0 otherwise.
    QList<qreal> r;
    for (int i = 0; i < m_perse->count(); ++i)
        r.append(m_perse->at(i));
    return r;
}

QList<int> FinestraStatistiche::puntiPari() const
{
    QList<int> r;
    // The slot of each draw dot.
    for (const QPointF &p : m_pari->points())
        r.append(int(p.x()));
    return r;
}

QList<qreal> FinestraStatistiche::valoriGrafico() const
{
    QList<qreal> r = barreVinte();
    const QList<qreal> perse = barrePerse();
    // One of each pair is 0, so the sum is the game's signed margin, such as +20 or -15, and 0 for
    // a draw.
    for (int i = 0; i < r.size() && i < perse.size(); ++i)
        r[i] += perse[i];
    return r;
}

QString FinestraStatistiche::figura(const QString &chiave) const
{
    const QLabel *l = m_figure.value(chiave);
    // An unknown key gives an empty text.
    return l ? l->text() : QString();
}

void FinestraStatistiche::azzeraTutto()
{
    // With no question function set, or any answer but yes, nothing is cleared.
    if (!conferma || !conferma(this, tr("Clear the statistics of every opponent? This cannot be undone.")))
        return;
    m_statistiche.azzera();
    // Saved at once: cleared figures that the next start reads back from the
    // old file would be a reset that did not happen.
    avviso->setVisible(m_salva && !m_salva());
    // The window then shows the cleared figures: zeros, dashes and "No games yet".
    aggiorna();
}

} // namespace orvento
