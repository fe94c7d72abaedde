#include "Opzioni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace orvento {

namespace {
QSlider *cursore(QWidget *parent, int valore)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setRange(0, 100);
    s->setPageStep(10);
    s->setValue(valore);
    s->setMinimumWidth(160);
    return s;
}
} // namespace

Opzioni::Opzioni(const Impostazioni &impostazioni, bool inGioco, QWidget *parent)
    : QDialog(parent), m_imp(impostazioni), m_inGioco(inGioco)
{
    setWindowTitle(tr("Options"));
    auto *modulo = new QFormLayout;

    ritmo = new QComboBox(this);
    ritmo->addItem(tr("Classic (the original pauses)"), int(Ritmo::Design));
    ritmo->addItem(tr("Fast (twice as quick)"), int(Ritmo::Veloce));
    ritmo->addItem(tr("No pauses (the cards still move)"), int(Ritmo::SenzaPause));
    ritmo->setCurrentIndex(ritmo->findData(int(m_imp.ritmo)));
    modulo->addRow(tr("&Pace:"), ritmo);

    livello = new QComboBox(this);
    livello->addItem(tr("Classic"), QStringLiteral("classic"));
    livello->addItem(tr("Strong"), QStringLiteral("strong"));
    livello->addItem(tr("Master"), QStringLiteral("master"));
    livello->setCurrentIndex(std::max(0, livello->findData(m_imp.livello)));
    modulo->addRow(tr("&Computer:"), livello);

    incontro = new QCheckBox(tr("&Match play: the first to win two games wins the match"), this);
    incontro->setChecked(m_imp.incontro);
    modulo->addRow(incontro);
    rigaStato = new QCheckBox(tr("&Status line under the cards"), this);
    rigaStato->setChecked(m_imp.rigaStato);
    modulo->addRow(rigaStato);
    pannelloUscite = new QCheckBox(tr("Cards played &panel"), this);
    pannelloUscite->setChecked(m_imp.pannelloUscite);
    modulo->addRow(pannelloUscite);

    auto riga = [this](QSlider *s, QCheckBox *muto) {
        auto *w = new QWidget(this);
        auto *l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(s, 1);
        l->addWidget(muto);
        return w;
    };
    volumeMusica = cursore(this, m_imp.volumeMusica);
    volumeMusica->setAccessibleName(tr("Music volume"));
    mutoMusica = new QCheckBox(tr("M&ute"), this);
    mutoMusica->setChecked(m_imp.mutoMusica);
    modulo->addRow(tr("Music &volume:"), riga(volumeMusica, mutoMusica));
    volumeCarta = cursore(this, m_imp.volumeCarta);
    volumeCarta->setAccessibleName(tr("Card sound volume"));
    mutoCarta = new QCheckBox(tr("Mu&te"), this);
    mutoCarta->setChecked(m_imp.mutoCarta);
    modulo->addRow(tr("Card sound vo&lume:"), riga(volumeCarta, mutoCarta));

    nota = new QLabel(this);
    nota->setWordWrap(true);
    nota->setTextFormat(Qt::PlainText);
    nota->setMinimumHeight(nota->fontMetrics().lineSpacing() * 2);

    auto *bottoni = new QDialogButtonBox(QDialogButtonBox::Close, this);
    bottoni->button(QDialogButtonBox::Close)->setText(tr("Close"));
    connect(bottoni, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(modulo);
    tutto->addWidget(nota);
    tutto->addWidget(bottoni);

    const auto cambiato = [this](const QString &testo) {
        leggi();
        nota->setText(testo);
        emit cambiate(m_imp);
    };
    connect(ritmo, &QComboBox::currentIndexChanged, this,
            [cambiato] { cambiato(tr("The new pace holds from the next move.")); });
    connect(livello, &QComboBox::currentIndexChanged, this, [this, cambiato] {
        cambiato(m_inGioco ? tr("The computer plays at the new level from the next deal.")
                           : tr("The computer plays at the new level from the first deal."));
    });
    connect(incontro, &QCheckBox::toggled, this, [cambiato](bool si) {
        cambiato(si ? tr("Match play counts from the next game.") : tr("Match play is off."));
    });
    for (QCheckBox *c : {rigaStato, pannelloUscite, mutoMusica, mutoCarta})
        connect(c, &QCheckBox::toggled, this, [cambiato] { cambiato(QString()); });
    for (QSlider *s : {volumeMusica, volumeCarta})
        connect(s, &QSlider::valueChanged, this, [cambiato] { cambiato(QString()); });
}

void Opzioni::leggi()
{
    m_imp.ritmo = Ritmo(ritmo->currentData().toInt());
    m_imp.livello = livello->currentData().toString();
    m_imp.incontro = incontro->isChecked();
    m_imp.rigaStato = rigaStato->isChecked();
    m_imp.pannelloUscite = pannelloUscite->isChecked();
    m_imp.volumeMusica = volumeMusica->value();
    m_imp.mutoMusica = mutoMusica->isChecked();
    m_imp.volumeCarta = volumeCarta->value();
    m_imp.mutoCarta = mutoCarta->isChecked();
}

} // namespace orvento
