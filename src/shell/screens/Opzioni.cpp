// SPDX-License-Identifier: GPL-3.0-or-later
#include "Opzioni.h"

#include "game/Carte.h"
#include "game/screens/Arte.h"
#include "game/screens/Scala.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace orvento {

namespace {
// Both volume rows use this slider: 0 to 100, moved ten at a time by Page Up and Page Down,
// starting at the stored value (QSlider clamps a stored value outside the range).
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

// The dialog works on its own copy of the options, m_imp. Every change rereads all the controls
// into it and emits cambiate with the whole set, so the listener always gets complete options
// rather than a single field. m_inGioco only chooses the wording of the computer-level note.
Opzioni::Opzioni(const Impostazioni &impostazioni, bool inGioco, QWidget *parent)
    : QDialog(parent), m_imp(impostazioni), m_inGioco(inGioco)
{
    setWindowTitle(tr("Options"));
    auto *modulo = new QFormLayout;

    ritmo = new QComboBox(this);
    // Each item carries the Ritmo value as its data; leggi turns the selection back with toInt.
    ritmo->addItem(tr("Classic (the original pauses)"), int(Ritmo::Design));
    ritmo->addItem(tr("Fast (twice as quick)"), int(Ritmo::Veloce));
    ritmo->addItem(tr("No pauses (the cards still move)"), int(Ritmo::SenzaPause));
    ritmo->setCurrentIndex(ritmo->findData(int(m_imp.ritmo)));
    modulo->addRow(tr("&Pace:"), ritmo);

    livello = new QComboBox(this);
    livello->addItem(tr("Classic"), QStringLiteral("classic"));
    livello->addItem(tr("Strong"), QStringLiteral("strong"));
    livello->addItem(tr("Master"), QStringLiteral("master"));
    // A stored level that matches none of the three ids makes findData return -1; std::max turns
    // that into 0, so Classic shows instead of an empty box.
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
    router = new QCheckBox(tr("When hosting, ask the home &router to open the game's port"), this);
    router->setChecked(m_imp.router);
    router->setToolTip(tr("UPnP or NAT-PMP: a friend across the internet can then join."));
    modulo->addRow(router);

    // One slider with its mute box. The slider has stretch factor 1, so it takes the spare width
    // and the box keeps its natural size.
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

    // The looks: the deck with four of its cards, the back, the cloth.
    mazzo = new QComboBox(this);
    // Each deck's id is the item data, and leggi maps it back with mazzoDaId.
    for (Mazzo m : tuttiIMazzi())
        mazzo->addItem(nomeMazzo(m), idMazzo(m));
    mazzo->setCurrentIndex(std::max(0, mazzo->findData(idMazzo(m_imp.mazzo))));
    modulo->addRow(tr("&Deck:"), mazzo);
    // The cards lie on the chosen cloth, the back last.
    tavolo = new QWidget(this);
    tavolo->setAutoFillBackground(true);
    auto *fila = new QHBoxLayout(tavolo);
    fila->setContentsMargins(6, 6, 6, 6);
    // Labels 0 to 3 go into anteprima for card faces, and label 4 becomes anteprimaDorso.
    // mostraAnteprima indexes anteprima from 0 to 3, so at least four face labels must exist.
    for (int i = 0; i < 5; ++i) {
        auto *l = new QLabel(tavolo);
        l->setFixedSize(68, 110);
        (i < 4 ? anteprima.append(l) : void(anteprimaDorso = l));
        fila->addWidget(l);
    }
    modulo->addRow(QString(), tavolo);
    dorso = new QComboBox(this);
    dorso->addItem(tr("The deck's own"), QString());
    for (Mazzo m : tuttiIMazzi())
        dorso->addItem(tr("%1 back").arg(nomeMazzo(m)), idMazzo(m));
    // With no stored back, or one missing from the list, the first entry ("The deck's own") is
    // selected.
    dorso->setCurrentIndex(m_imp.dorso ? std::max(0, dorso->findData(idMazzo(*m_imp.dorso))) : 0);
    modulo->addRow(tr("&Back:"), dorso);
    tovaglia = new QComboBox(this);
    for (Tovaglia t : tutteLeTovaglie()) {
        QPixmap campione(16, 16);
        // The swatch is a 16 by 16 square filled with the cloth's colour, shown as the icon beside
        // its name.
        campione.fill(QColor::fromRgb(QRgb(coloreTovaglia(t))));
        tovaglia->addItem(QIcon(campione), nomeTovaglia(t), idTovaglia(t));
    }
    tovaglia->setCurrentIndex(std::max(0, tovaglia->findData(idTovaglia(m_imp.tovaglia))));
    modulo->addRow(tr("Table cl&oth:"), tovaglia);

    nota = new QLabel(this);
    nota->setWordWrap(true);
    nota->setTextFormat(Qt::PlainText);
    // Two lines of height are reserved so a short note can appear or clear without the dialog
    // changing size.
    nota->setMinimumHeight(nota->fontMetrics().lineSpacing() * 2);
    // This runs before any signal is connected, so the first preview emits nothing. It still
    // applies the stored deck, back and cloth.
    mostraAnteprima();

    auto *bottoni = new QDialogButtonBox(QDialogButtonBox::Close, this);
    bottoni->button(QDialogButtonBox::Close)->setText(tr("Close"));
    // Close only rejects the dialog. Every change has already been emitted as it was made, so
    // nothing is applied on closing.
    connect(bottoni, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(modulo);
    tutto->addWidget(nota);
    tutto->addWidget(bottoni);

    // All the controls share this order: read the controls, set the note (an empty text clears
    // it), then emit. Because leggi runs first, the emitted copy already holds the change.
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
    // Deck, back and cloth first clear the note and only then redraw. mostraAnteprima may write
    // its unreadable-deck warning, and that warning must not be wiped by the clear.
    for (QComboBox *c : {mazzo, dorso, tovaglia})
        connect(c, &QComboBox::currentIndexChanged, this, [this, cambiato] {
            cambiato(QString());
            mostraAnteprima();
        });
    connect(router, &QCheckBox::toggled, this, [cambiato](bool si) {
        cambiato(si ? tr("The next host lobby asks the router.")
                    : tr("Host lobbies no longer ask the router."));
    });
    for (QCheckBox *c : {rigaStato, pannelloUscite, mutoMusica, mutoCarta})
        connect(c, &QCheckBox::toggled, this, [cambiato] { cambiato(QString()); });
    for (QSlider *s : {volumeMusica, volumeCarta})
        connect(s, &QSlider::valueChanged, this, [cambiato] { cambiato(QString()); });
}

// Every control is read, not only the one that changed. An unknown deck id becomes Napoletane and
// an unknown cloth id becomes Verde. The back keeps mazzoDaId's optional result, so "no back"
// stays possible.
void Opzioni::leggi()
{
    m_imp.ritmo = Ritmo(ritmo->currentData().toInt());
    m_imp.livello = livello->currentData().toString();
    m_imp.incontro = incontro->isChecked();
    m_imp.rigaStato = rigaStato->isChecked();
    m_imp.pannelloUscite = pannelloUscite->isChecked();
    m_imp.router = router->isChecked();
    m_imp.volumeMusica = volumeMusica->value();
    m_imp.mutoMusica = mutoMusica->isChecked();
    m_imp.volumeCarta = volumeCarta->value();
    m_imp.mutoCarta = mutoCarta->isChecked();
    m_imp.mazzo = mazzoDaId(mazzo->currentData().toString()).value_or(Mazzo::Napoletane);
    m_imp.dorso = mazzoDaId(dorso->currentData().toString());
    m_imp.tovaglia = tovagliaDaId(tovaglia->currentData().toString()).value_or(Tovaglia::Verde);
}

// The shared table state is changed here, not just the preview. The chosen deck, back and cloth
// are applied before drawing, so the preview shows what the table will show.
void Opzioni::mostraAnteprima()
{
    // The deck chosen is the one the table uses from now on, so its file is
    // the one mapped: the preview reads its faces from there.
    impostaMazzo(m_imp.mazzo);
    impostaDorso(m_imp.dorso);
    Scala::impostaTovaglia(QColor::fromRgb(QRgb(coloreTovaglia(m_imp.tovaglia))));
    QPalette p = tavolo->palette();
    p.setColor(QPalette::Window, Scala::tovaglia());
    tavolo->setPalette(p);
    // mazzoInUso gives the deck actually loaded, which can differ from m_imp.mazzo when loading
    // fell back.
    const Mazzo inUso = mazzoInUso();
    // A deck whose file is missing or damaged: the table keeps the
    // Neapolitan, and the player is told.
    if (inUso != m_imp.mazzo)
        nota->setText(tr("The pictures of the %1 deck cannot be read; the Neapolitan deck is used.")
                          .arg(nomeMazzo(m_imp.mazzo)));
    // The four sample cards, given as the numbers that percorsoCarta and nomeCarta take.
    const int carte[4] = {1, 13, 29, 40};
    // The dialog is not scaled with the table: the pictures at their size.
    const auto suTovaglia = [](const QString &percorso) {
        const QPixmap originale = pixmapArte(percorso);
        // Each picture is composed onto the cloth colour. Keeping the original's device pixel
        // ratio makes it show at the same logical size on high-density screens.
        QPixmap risultato = QPixmap::fromImage(Scala::sullaTovaglia(originale.toImage(), Scala::tovaglia()));
        risultato.setDevicePixelRatio(originale.devicePixelRatio());
        return risultato;
    };
    for (int i = 0; i < 4; ++i) {
        anteprima[i]->setPixmap(suTovaglia(percorsoCarta(carte[i])));
        // The names come from inUso, so after a fallback they match the pictures actually shown.
        anteprima[i]->setToolTip(nomeCarta(carte[i], inUso));
        anteprima[i]->setAccessibleName(nomeCarta(carte[i], inUso));
    }
    // The back picture follows whatever impostaDorso set above.
    anteprimaDorso->setPixmap(suTovaglia(percorsoDorso()));
    anteprimaDorso->setAccessibleName(tr("Card back"));
}

} // namespace orvento
