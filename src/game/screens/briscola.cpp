// SPDX-License-Identifier: GPL-3.0-or-later
#include "briscola.h"

#include "game/screens/Arte.h"
#include "game/screens/PannelloUscite.h"
#include "game/screens/Scala.h"
#include "base/Casuale.h"
#include "base/Orologio.h"
#include "Versione.h"
#include "base/Schermi.h"
#include "link/Rete.h"
#include "opponents/AvversarioMaestro.h"
#include "opponents/Protocollo.h"
#include "opponents/Sessione.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QActionGroup>
#include <QCoro/QCoroSignal>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QToolTip>

namespace orvento {

namespace {
const QColor kGiallo(255, 255, 0);
constexpr int kLarghezza = 795;
constexpr int kAltezza = 595;
constexpr int kCartaW = 68;
constexpr int kCartaH = 110;
// Where pictures wait outside the visible table until they are used.
constexpr double kParcheggioX = 900, kParcheggioY = 500;
constexpr double kParcheggioMarca = 1500;

// The information panel: each line centred by the label (blanks around a
// line would be trimmed on one side only and pull it off centre).
QString testoInfo()
{
    QString mazzo;
    switch (mazzoInUso()) {
    case Mazzo::Piacentine: mazzo = briscola::tr("carte piacentine"); break;
    case Mazzo::Siciliane: mazzo = briscola::tr("carte siciliane"); break;
    case Mazzo::Trevisane: mazzo = briscola::tr("carte trevisane"); break;
    case Mazzo::Bergamasche: mazzo = briscola::tr("carte bergamasche"); break;
    case Mazzo::Francesi: mazzo = briscola::tr("carte francesi"); break;
    case Mazzo::Napoletane: mazzo = briscola::tr("carte napoletane"); break;
    }
    return QStringLiteral("Zorvala ver " BRISCOLA_VERSIONE "\n") + mazzo + QLatin1Char('\n')
           + QString(20, QLatin1Char('-'));
}

// A card picture as a screen reader sees it: the faces and backs waiting
// outside the table (every card is a picture for the whole game, parked until
// dealt) say they are not on screen, so a reader lists only what the player
// sees.
class CartaAccessibile : public QAccessibleWidget {
public:
    explicit CartaAccessibile(QWidget *w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QWidget *w = widget();
        if (w->parentWidget() && !w->parentWidget()->rect().intersects(w->geometry())) {
            s.invisible = true;
            s.offscreen = true;
        }
        return s;
    }
};

QAccessibleInterface *fabbricaCarte(const QString &classe, QObject *oggetto)
{
    if (classe == QLatin1String("orvento::Faccia") || classe == QLatin1String("orvento::Dorso"))
        return new CartaAccessibile(static_cast<QWidget *>(oggetto));
    return nullptr;
}

// The frame the keyboard draws around the hand card it points at.
class CorniceFuoco : public QWidget {
public:
    explicit CorniceFuoco(QWidget *parent, QColor colore = kGiallo) : QWidget(parent), m_colore(colore)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        riscala();
        hide();
    }
    void riscala() { resize(Scala::px(kCartaW + 8), Scala::px(kCartaH + 8)); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double s = Scala::fattore();
        p.setPen(QPen(m_colore, 3 * s));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1.5 * s, 1.5 * s, -1.5 * s, -1.5 * s), 5 * s, 5 * s);
    }

private:
    QColor m_colore;
};

// The hint's highlight: light blue, so it never reads as the keyboard's frame.
const QColor kAzzurro(120, 220, 255);

QString nomeLivelloMostrato(Livello livello)
{
    switch (livello) {
    case Livello::Forte: return briscola::tr("Strong");
    case Livello::Maestro: return briscola::tr("Master");
    case Livello::Classico: break;
    }
    return briscola::tr("Classic");
}

// A label on the table: the cloth behind, yellow text.
void sfondoVerde(QLabel *l)
{
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Scala::tovaglia());
    p.setColor(QPalette::WindowText, kGiallo);
    l->setPalette(p);
}
} // namespace

struct briscola::Gioco {
    Casuale rnd = Casuale::dallOrologio(); // the shuffle seeds once per game
    std::unique_ptr<Arbitro> arbitro;
};

Faccia::Faccia(int n, QWidget *parent) : QLabel(parent), numero(n)
{
    riscala();
    Tag = tagPunti(n);
    setToolTip(toolTipPunti(n));
    setAccessibleName(nomeCarta(n) + QStringLiteral(", ") + toolTipPunti(n));
}

void Faccia::riscala()
{
    setPixmap(Scala::pixmapCarta(percorsoCarta(numero), QSize(kCartaW, kCartaH)));
    setFixedSize(Scala::px(kCartaW), Scala::px(kCartaH));
}

void Faccia::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        m_premuta = true;
}

void Faccia::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const bool sopra = m_premuta && rect().contains(e->position().toPoint());
    m_premuta = false;
    if (sopra)
        emit cliccata(numero);
}

Dorso::Dorso(QWidget *parent) : QLabel(parent) { riscala(); }

void Dorso::riscala()
{
    setPixmap(Scala::pixmapCarta(percorsoDorso(), QSize(kCartaW, kCartaH)));
    setFixedSize(Scala::px(kCartaW), Scala::px(kCartaH));
}

bool Dorso::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip && toolTipDinamico) {
        auto *he = static_cast<QHelpEvent *>(e);
        QToolTip::showText(he->globalPos(), toolTipDinamico(), this);
        return true;
    }
    return QLabel::event(e);
}

void Dorso::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit cliccato();
    else
        QLabel::mousePressEvent(e);
}

briscola::briscola(QWidget *parent, MediaTavolo media) : QWidget(parent), m_media(std::move(media))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Game table"));
    static const bool fabbricaInstallata = [] {
        QAccessible::installFactory(fabbricaCarte);
        return true;
    }();
    Q_UNUSED(fabbricaInstallata);

    // On the table itself, below every face picture: card backs, piles, labels.
    for (int i = 0; i < 3; ++i) {
        m_dorso[i] = new Dorso(this);
        m_dorso[i]->hide();
    }
    m_mazzo = new Dorso(this);
    m_mazzo->toolTipDinamico = [this] { return toolTipMazzo(pesca()); };
    m_mazzo->setToolTip(toolTipMazzo(pesca()));
    connect(m_mazzo, &Dorso::cliccato, this, [this] {
        m_text4->hide();
        m_mazzo->setToolTip(toolTipMazzo(pesca()));
    });
    for (Dorso *d : m_dorso)
        d->setAccessibleName(tr("Opponent's card, face down"));
    m_image1 = new Dorso(this);
    m_image2 = new Dorso(this);
    m_image1->setAccessibleName(tr("Your tricks"));
    m_image2->setAccessibleName(tr("Opponent's tricks"));
    m_image1->hide();
    m_image2->hide();
    for (int i = 0; i < 2; ++i) {
        m_score[i] = new QLabel(this);
        sfondoVerde(m_score[i]);
        m_score[i]->setTextFormat(Qt::PlainText);
        dimensiona(m_score[i], 33, 25); // 492 x 372 twips
    }
    m_lblmenu = new QLabel(tr("Menu"), this);
    sfondoVerde(m_lblmenu);
    m_lblmenu->setAlignment(Qt::AlignCenter);
    m_lblmenu->setCursor(Qt::PointingHandCursor);
    m_lblmenu->installEventFilter(this);
    m_lblmenu->hide();

    // Separate windows above the table: the faces and the turn markers.
    for (int n = 1; n <= kCarte; ++n) {
        m_carta[n] = new Faccia(n, this);
        m_carta[n]->hide();
        connect(m_carta[n], &Faccia::cliccata, this, &briscola::Carta_Click);
    }
    for (int i = 0; i < 2; ++i) {
        m_markOn[i] = new QLabel(this);
        m_markOff[i] = new QLabel(this);
        for (QLabel *m : {m_markOn[i], m_markOff[i]}) {
            sfondoVerde(m);
            m->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            dimensiona(m, 32, 32);
            m->hide();
        }
    }
    m_markOn[1]->setAccessibleName(tr("Your turn"));
    m_markOff[1]->setAccessibleName(tr("Not your turn"));
    m_markOn[0]->setAccessibleName(tr("Opponent's turn"));
    m_markOff[0]->setAccessibleName(tr("Not the opponent's turn"));
    m_cornice = new CorniceFuoco(this);

    // The information panel, in front of everything when shown.
    m_text4 = new QLabel(testoInfo(), this);
    m_text4->setTextFormat(Qt::PlainText);
    m_text4->setAlignment(Qt::AlignCenter);
    m_text4->setAutoFillBackground(true);
    {
        QPalette p = m_text4->palette();
        p.setColor(QPalette::Window, QColor(255, 255, 192));
        p.setColor(QPalette::WindowText, Qt::black);
        m_text4->setPalette(p);
    }
    dimensiona(m_text4, 217, 112); // 3252 x 1680 twips
    m_text4->installEventFilter(this);
    m_text4->hide();

    // The status line: both players and their points, the deck, the level,
    // the match, on the green below the hands where nothing else lies.
    m_rigaStato = new QLabel(this);
    sfondoVerde(m_rigaStato);
    {
        QPalette p = m_rigaStato->palette();
        p.setColor(QPalette::WindowText, QColor(255, 255, 210));
        m_rigaStato->setPalette(p);
    }
    m_rigaStato->setTextFormat(Qt::PlainText);
    m_rigaStato->setAlignment(Qt::AlignCenter);
    m_rigaStato->setAccessibleName(tr("Status"));
    dimensiona(m_rigaStato, 775, 22);
    muovi(m_rigaStato, 10, 567);
    m_rigaStato->hide();

    // The cards played, on the green right of the player's hand, below the
    // turn marker; shown when the player asks for it.
    m_uscitePannello = new PannelloUscite(this);
    muovi(m_uscitePannello, 585, 452);
    m_uscitePannello->hide();

    m_corniceSuggerimento = new CorniceFuoco(this, kAzzurro);
    m_corniceSuggerimento->setAccessibleName(tr("Hint"));

    // The Game menu, opened as a pop-up by the "Menu" label. The design's
    // entries keep their order; what the program adds goes around them. The
    // menu shows each entry's key; the table takes the keys itself (see
    // keyPressEvent), so they work whether or not the window manager has made
    // the window the active one.
    m_menu = new QMenu(tr("&Game"), this);
    auto aggiungi = [this](const QString &nome, QAction *a, const QKeySequence &tasto = {}) {
        m_voci[nome] = a;
        if (!tasto.isEmpty())
            a->setShortcut(tasto);
        return a;
    };
    aggiungi(QStringLiteral("nuova"), m_menu->addAction(tr("&New game"), this, &briscola::nuovaPartita_Click),
             QKeySequence(Qt::Key_F2));
    // Escape first closes the information panel when it is open.
    aggiungi(QStringLiteral("indietro"),
             m_menu->addAction(tr("&Back to the choice of opponent"), this, &briscola::indietro_Click),
             QKeySequence(Qt::Key_Escape));
    m_menu->addSeparator();
    m_menu->addAction(tr("&Rules"), this, &briscola::istruzioni_Click);
    m_menu->addSeparator();
    // The computer's level, against the computer only: the choice belongs to
    // the session and takes effect at the next deal.
    m_computer = m_menu->addMenu(tr("&Computer"));
    m_livelli = new QActionGroup(this);
    m_livelli->setExclusive(false); // check marks, as in the Music menu
    for (const auto &[testo, livello] :
         {std::pair{tr("&Classic"), Livello::Classico}, std::pair{tr("&Strong"), Livello::Forte},
          std::pair{tr("&Master"), Livello::Maestro}}) {
        QAction *a = m_computer->addAction(testo);
        a->setCheckable(true);
        m_livelli->addAction(a);
        connect(a, &QAction::triggered, this, [this, livello] {
            if (m_sessione)
                m_sessione->setLivello(livello);
            mostraLivello();
            aggiornaStato();
            if (livelloCambiato)
                livelloCambiato();
        });
    }
    QMenu *suoni = m_menu->addMenu(tr("&Music"));
    m_canzoni = new QActionGroup(this);
    // One song at a time, shown with a check mark: an exclusive group would
    // draw round radio bullets, so the exclusivity is kept by hand.
    m_canzoni->setExclusive(false);
    const QStringList titoli = {tr("None"),
                                QStringLiteral("Briscola"),
                                QStringLiteral("Chill1"),
                                QStringLiteral("Cool1"),
                                QStringLiteral("Amb_iant"),
                                QStringLiteral("Gd_vibes"),
                                QStringLiteral("Zorvala")};
    for (int i = 0; i < titoli.size(); ++i) {
        QAction *a = suoni->addAction(titoli[i]);
        a->setCheckable(true);
        a->setData(i);
        m_canzoni->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] {
            if (m_media.canzoni_Click)
                m_media.canzoni_Click(i);
            const int v = m_media.voceSpuntata ? m_media.voceSpuntata() : i;
            const QList<QAction *> voci = m_canzoni->actions();
            for (int k = 0; k < voci.size(); ++k)
                voci[k]->setChecked(k == v);
        });
    }
    m_menu->addSeparator();
    aggiungi(QStringLiteral("suggerimento"),
             m_menu->addAction(tr("&Hint"), this, &briscola::suggerimento_Click), QKeySequence(Qt::Key_H));
    QAction *uscite =
        aggiungi(QStringLiteral("uscite"),
                 m_menu->addAction(tr("Cards &played"), this, [this] { setPannelloUscite(!m_mostraUscite); }),
                 QKeySequence(Qt::Key_P));
    uscite->setCheckable(true);
    aggiungi(QStringLiteral("statistiche"),
             m_menu->addAction(tr("&Statistics..."), this,
                               [this] {
                                   if (apriStatistiche)
                                       apriStatistiche();
                               }),
             QKeySequence(Qt::Key_S));
    aggiungi(QStringLiteral("opzioni"),
             m_menu->addAction(tr("&Options..."), this,
                               [this] {
                                   if (apriOpzioni)
                                       apriOpzioni();
                               }),
             QKeySequence(Qt::Key_O));
    m_menu->addSeparator();
    m_menu->addAction(tr("&Info"), this, &briscola::menu_about_Click);
    aggiungi(QStringLiteral("esci"), m_menu->addAction(tr("&Quit"), this, &briscola::esci_Click),
             QKeySequence(Qt::CTRL | Qt::Key_Q));

    Form_Load();
    mostraLivello();
    riscala();
    connect(&Scala::istanza(), &Scala::cambiata, this, &briscola::riscala);
}

briscola::~briscola()
{
    // A game still running stops at its next step and never reaches this
    // table again.
    if (m_gioco)
        m_gioco->arbitro->ferma();
    if (m_media.scarica)
        m_media.scarica();
}

void briscola::Form_Load()
{
    // The table's centre in design pixels; every place on it is reckoned
    // from here and mapped to the screen's scale when a picture moves.
    cx = float(kLarghezza) / 2;
    cy = double(kAltezza) / 2;
    if (m_media.carica)
        m_media.carica();
    const int v = m_media.voceSpuntata ? m_media.voceSpuntata() : 1;
    const QList<QAction *> voci = m_canzoni->actions();
    for (int k = 0; k < voci.size(); ++k)
        voci[k]->setChecked(k == v);
}

void briscola::muovi(QWidget *w, double x, double y)
{
    // Table places may be fractional; the nearest pixel serves. The design
    // place is kept, so a change of scale puts every picture back on it.
    m_posti[w] = QPointF(x, y);
    w->move(Scala::px(x), Scala::px(y));
}

QPointF briscola::posto(const QWidget *w) const
{
    const auto i = m_posti.find(w);
    return i != m_posti.end() ? i->second : QPointF(w->pos()) / Scala::fattore();
}

int briscola::xDesign(const QWidget *w) const { return int(std::floor(posto(w).x() + 0.5)); }
int briscola::yDesign(const QWidget *w) const { return int(std::floor(posto(w).y() + 0.5)); }

void briscola::dimensiona(QWidget *w, double larghezza, double altezza)
{
    m_dimensioni[w] = QSizeF(larghezza, altezza);
    w->resize(Scala::px(larghezza), Scala::px(altezza));
}

// Everything at the current scale: the table's size, each picture and label
// at its design place and size, the fonts, the art drawn for the new size.
void briscola::riscala()
{
    setGeometry(0, 0, Scala::px(kLarghezza), Scala::px(kAltezza));
    for (int n = 1; n <= kCarte; ++n)
        m_carta[n]->riscala();
    for (Dorso *d : {m_dorso[0], m_dorso[1], m_dorso[2], m_mazzo, m_image1, m_image2})
        d->riscala();
    static_cast<CorniceFuoco *>(m_cornice)->riscala();
    const QPixmap on = Scala::pixmap(QStringLiteral(":/art/markon.png"), QSize(32, 32));
    const QPixmap off = Scala::pixmap(QStringLiteral(":/art/markoff.png"), QSize(32, 32));
    for (int i = 0; i < 2; ++i) {
        m_markOn[i]->setPixmap(on);
        m_markOff[i]->setPixmap(off);
    }
    QFont fm(QStringLiteral("Arial Black"));
    fm.setPointSizeF(10.2);
    fm.setItalic(true);
    fm.setWeight(QFont::Black);
    m_lblmenu->setFont(Scala::font(fm));
    m_lblmenu->adjustSize();
    const QFont base = Scala::font(QApplication::font());
    for (QLabel *l : {m_score[0], m_score[1], m_text4})
        l->setFont(base);
    QFont stato = QApplication::font();
    stato.setPointSizeF(9);
    stato.setBold(true);
    m_rigaStato->setFont(Scala::font(stato));
    for (const auto &[w, d] : m_dimensioni)
        const_cast<QWidget *>(w)->resize(Scala::px(d.width()), Scala::px(d.height()));
    for (const auto &[w, p] : m_posti)
        const_cast<QWidget *>(w)->move(Scala::px(p.x()), Scala::px(p.y()));
    aggiornaCornice();
    if (m_corniceSuggerimento->isVisible())
        mostraSuggerimento();
    update();
}

void briscola::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Scala::tovaglia());
    // The title line, drawn at the screen's scale so it stays sharp.
    if (m_titolo.isEmpty())
        return;
    QFont f = font();
    f.setPointSize(10);
    p.setFont(Scala::font(f));
    p.setPen(kGiallo);
    const double s = Scala::fattore();
    p.drawText(QRectF((cx - 80) * s, 5 * s, kLarghezza * s, 40 * s), Qt::AlignLeft | Qt::AlignTop, m_titolo);
}

void briscola::mousePressEvent(QMouseEvent *)
{
    m_text4->hide(); // a click on the table background closes the panel
}

bool briscola::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        if (o == m_lblmenu) {
            lblmenu_Click();
            return true;
        }
        if (o == m_text4) {
            m_text4->hide();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void briscola::lblmenu_Click() { apriMenu(QCursor::pos()); }

void briscola::apriMenu(const QPoint &dove) { m_menu->popup(dove); }

void briscola::keyPressEvent(QKeyEvent *e)
{
    const int tasto = e->key();
    if (tasto == Qt::Key_F10 || (tasto == Qt::Key_M && (e->modifiers() & Qt::AltModifier))) {
        apriMenu(m_lblmenu->mapToGlobal(QPoint(0, m_lblmenu->height())));
        return;
    }
    if (tasto == Qt::Key_F1) {
        istruzioni_Click();
        return;
    }
    // The open information panel takes Escape and Enter: it closes.
    if (m_text4->isVisible()
        && (tasto == Qt::Key_Escape || tasto == Qt::Key_Return || tasto == Qt::Key_Enter)) {
        m_text4->hide();
        return;
    }
    // The Game menu's own entries, by the keys the menu shows.
    const QKeySequence premuto(e->keyCombination());
    for (const auto &[nome, azione] : m_voci) {
        if (azione->shortcut() == premuto) {
            if (azione->isVisible() && azione->isEnabled())
                azione->trigger();
            return;
        }
    }
    if (tasto >= Qt::Key_1 && tasto <= Qt::Key_3) {
        // 1, 2, 3 name the cards the player sees, from the left: with a slot
        // emptied, "2" is still the second card on show.
        const QList<Carta> visibili = manoVisibile();
        const int k = tasto - Qt::Key_1;
        m_tastiera = true;
        if (k < visibili.size()) {
            for (int slot = 0; slot < 3; ++slot)
                if (stato().mano(Posto::Locale, slot) == visibili[k])
                    m_fuocoMano = slot;
            giocaSlot(m_fuocoMano);
        }
        aggiornaCornice();
        return;
    }
    if (tasto == Qt::Key_Left || tasto == Qt::Key_Right) {
        // To the next slot that holds a card, wrapping round.
        const int salto = tasto == Qt::Key_Left ? 2 : 1;
        int slot = m_tastiera ? m_fuocoMano : (tasto == Qt::Key_Left ? 0 : 2);
        for (int k = 0; k < 3; ++k) {
            slot = (slot + salto) % 3;
            if (stato().mano(Posto::Locale, slot))
                break;
        }
        m_tastiera = true;
        m_fuocoMano = slot;
        aggiornaCornice();
        return;
    }
    if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter || tasto == Qt::Key_Space) {
        m_tastiera = true;
        giocaSlot(m_fuocoMano);
        aggiornaCornice();
        return;
    }
    QWidget::keyPressEvent(e);
}

// A key plays the card in this hand slot under the same guards as a click.
void briscola::giocaSlot(int slot)
{
    if (slot < 0 || slot > 2)
        return;
    if (const Carta c = stato().mano(Posto::Locale, slot))
        Carta_Click(c);
}

void briscola::aggiornaCornice()
{
    const Carta c = m_tastiera ? stato().mano(Posto::Locale, m_fuocoMano) : Carta(0);
    // The card may have just left for the trick: the frame moves on to the
    // next card in the hand.
    const int inMano = int(std::floor(cy + 80 + 0.5));
    if (m_tastiera && (!c || yDesign(m_carta[c]) != inMano)) {
        for (int k = 1; k <= 3; ++k) {
            const int s = (m_fuocoMano + k) % 3;
            const Carta altra = stato().mano(Posto::Locale, s);
            if (altra && yDesign(m_carta[altra]) == inMano) {
                m_fuocoMano = s;
                break;
            }
        }
    }
    const Carta scelta = m_tastiera ? stato().mano(Posto::Locale, m_fuocoMano) : Carta(0);
    if (!scelta || yDesign(m_carta[scelta]) != inMano) {
        m_cornice->hide();
        return;
    }
    m_cornice->move(m_carta[scelta]->pos() - QPoint(Scala::px(4), Scala::px(4)));
    m_cornice->show();
    m_cornice->raise();
}

void briscola::preparaAspetto(orvento::Mazzo mazzo, std::optional<orvento::Mazzo> dorso, Tovaglia tovaglia)
{
    // A deck whose file cannot be read leaves the Neapolitan faces. The
    // pictures read from the deck let go of keep no memory: Qt's cache of
    // read pictures is emptied with it.
    const orvento::Mazzo prima = mazzoInUso();
    impostaMazzo(mazzo);
    if (mazzoInUso() != prima)
        QPixmapCache::clear();
    impostaDorso(dorso);
    impostaMazzoDeiNomi(mazzoInUso());
    Scala::svuota();
    Scala::impostaTovaglia(QColor::fromRgb(QRgb(coloreTovaglia(tovaglia))));
}

void briscola::setAspetto(orvento::Mazzo mazzo, std::optional<orvento::Mazzo> dorso, Tovaglia tovaglia)
{
    preparaAspetto(mazzo, dorso, tovaglia);
    for (QLabel *l : {m_score[0], m_score[1], m_lblmenu, m_markOn[0], m_markOn[1], m_markOff[0], m_markOff[1],
                      m_rigaStato}) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Scala::tovaglia());
        l->setPalette(p);
    }
    // Every picture again where it lies, and the names after the new deck.
    for (int n = 1; n <= kCarte; ++n)
        m_carta[n]->setAccessibleName(nomeCarta(n) + QStringLiteral(", ") + toolTipPunti(n));
    m_text4->setText(testoInfo());
    riscala();
    aggiornaNomi();
    aggiornaUscite();
    static_cast<PannelloUscite *>(m_uscitePannello)->mazzoCambiato();
    aggiornaStato();
}

// The names a screen reader gives the deck and the face-up briscola.
void briscola::aggiornaNomi()
{
    const int p = pesca();
    m_mazzo->setAccessibleName(p >= 21 ? QString() : tr("Deck: %1").arg(toolTipMazzo(p).trimmed()));
    m_mazzo->setToolTip(toolTipMazzo(p));
    if (!m_gioco)
        return;
    const Carta b = stato().briscola();
    if (b && p < 21)
        m_carta[b]->setAccessibleName(tr("Briscola: %1").arg(nomeCarta(b)));
    else if (b)
        m_carta[b]->setAccessibleName(nomeCarta(b) + QStringLiteral(", ") + toolTipPunti(b));
}

void briscola::annuncia(const QString &testo)
{
    // The opponent's card goes with what follows it at once (the trick, or
    // the local player's turn), so a reader hears both.
    const QString tutto = m_mossaDetta.isEmpty() ? testo : m_mossaDetta + QLatin1Char(' ') + testo;
    setAccessibleDescription(tutto);
    QAccessibleEvent evento(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&evento);
}

void briscola::istruzioni_Click()
{
    if (m_media.apriRegole)
        m_media.apriRegole();
}

void briscola::menu_about_Click()
{
    if (m_text4->isVisible()) {
        m_text4->hide();
        return;
    }
    m_text4->show();
    m_text4->raise();
}

void briscola::esci_Click()
{
    if (!confermaUscita(tr("A game is under way. Quit the program?")))
        return;
    fermaPartita(); // asked once: the closing window need not ask again
    if (Schermi::esci)
        Schermi::esci();
}

bool briscola::confermaUscita(const QString &domanda)
{
    if (!m_inGioco)
        return true;
    if (conferma)
        return conferma(this, domanda);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Zorvala"), domanda,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(tr("&Yes"));
    box.button(QMessageBox::No)->setText(tr("&No"));
    return box.exec() == QMessageBox::Yes;
}

QAction *briscola::voce(const QString &nome) const
{
    const auto i = m_voci.find(nome);
    return i != m_voci.end() ? i->second : nullptr;
}

void briscola::fermaPartita()
{
    ++m_generazione;
    if (m_gioco)
        m_gioco->arbitro->ferma();
    m_inGioco = false;
    occupato = true;
    m_suggerita = 0;
    m_corniceSuggerimento->hide();
}

void briscola::nuovaPartita_Click()
{
    // Against the computer only: over a link both sides must agree on a deal.
    if (!m_sessione || m_sessione->ruolo != Ruolo::Computer)
        return;
    if (!confermaUscita(tr("A game is under way. Leave it and deal a new one?")))
        return;
    fermaPartita();
    // The score screen of the last game, if it is open, gives way to the table.
    raise();
    Form_Activate();
}

void briscola::indietro_Click()
{
    if (!m_sessione)
        return;
    const bool remoto = m_sessione->ruolo != Ruolo::Computer;
    QString domanda = tr("A game is under way. Leave it and go back to the choice of opponent?");
    if (remoto)
        domanda += QLatin1Char('\n')
                   + tr("%1 will be told that you are no more on line.").arg(m_sessione->nomeAvversario());
    if (!confermaUscita(domanda))
        return;
    fermaPartita();
    if (tornaAllaScelta)
        tornaAllaScelta();
}

QList<Carta> briscola::manoVisibile() const
{
    const int inMano = int(std::floor(cy + 80 + 0.5));
    QList<Carta> carte;
    for (int slot = 0; slot < 3; ++slot) {
        const Carta c = stato().mano(Posto::Locale, slot);
        if (c && m_carta[c]->isVisible() && yDesign(m_carta[c]) == inMano)
            carte << c;
    }
    std::sort(carte.begin(), carte.end(),
              [this](Carta a, Carta b) { return xDesign(m_carta[a]) < xDesign(m_carta[b]); });
    return carte;
}

void briscola::suggerimento_Click()
{
    if (!m_sessione || m_sessione->ruolo != Ruolo::Computer || !m_gioco || occupato
        || !m_gioco->arbitro->attendeLocale() || m_suggerimentoInCorso)
        return;
    if (m_suggerita && m_generazioneSuggerimento == m_generazione) {
        mostraSuggerimento(); // the same turn: the same card
        emit suggerimentoPronto();
        return;
    }
    m_suggerimentoInCorso = true;
    ++m_sessione->suggerimenti;
    QPointer<briscola> io(this);
    const int generazione = m_generazione;
    const Situazione vista = m_situazione;
    // Searched away from the screen, so the table stays live meanwhile.
    sceltaMaestroInDisparte(vista).then(this, [this, io, generazione, vista](int slot) {
        if (!io)
            return;
        m_suggerimentoInCorso = false;
        // A card played meanwhile, or a new game: the hint is stale.
        if (generazione != m_generazione || occupato || slot < 0 || slot > 2
            || stato().mano(Posto::Locale, slot) != vista.mano[slot] || !vista.mano[slot])
            return;
        m_suggerita = vista.mano[slot];
        m_generazioneSuggerimento = generazione;
        mostraSuggerimento();
        emit suggerimentoPronto();
    });
}

void briscola::mostraSuggerimento()
{
    if (!m_suggerita) {
        m_corniceSuggerimento->hide();
        return;
    }
    Faccia *f = m_carta[m_suggerita];
    static_cast<CorniceFuoco *>(m_corniceSuggerimento)->riscala();
    m_corniceSuggerimento->move(f->pos() - QPoint(Scala::px(4), Scala::px(4)));
    m_corniceSuggerimento->show();
    m_corniceSuggerimento->raise();
    annuncia(tr("Hint: the %1.").arg(nomeCarta(m_suggerita)));
}

void briscola::setRigaStato(bool mostra)
{
    m_mostraStato = mostra;
    aggiornaStato();
}

void briscola::setPannelloUscite(bool mostra)
{
    m_mostraUscite = mostra;
    if (QAction *a = voce(QStringLiteral("uscite")))
        a->setChecked(mostra);
    aggiornaUscite();
}

void briscola::aggiornaUscite()
{
    auto *pannello = static_cast<PannelloUscite *>(m_uscitePannello);
    QList<int> carte;
    if (m_gioco) {
        for (Carta c : m_gioco->arbitro->uscite())
            carte << c;
        // The cards of the trick on the table are played too.
        for (Carta c : {giocata[1], giocata[2]})
            if (c)
                carte << c;
    }
    pannello->setUscite(carte);
    pannello->setSemeBriscola(m_gioco ? semeBriscola() : 0);
    pannello->setVisible(m_mostraUscite && m_lblmenu->isVisible());
}

QString briscola::testoStato() const
{
    if (!m_sessione)
        return {};
    // Names may be of any length: a long one is cut so the line still fits.
    const auto corto = [](const QString &nome) {
        return nome.size() > 20 ? nome.left(19) + QChar(0x2026) : nome;
    };
    const QString punti = QStringLiteral("%1 %2  \u00b7  %3 %4")
                              .arg(corto(m_sessione->nomeLocale()))
                              .arg(m_sessione->puntiGiocatore)
                              .arg(corto(m_sessione->nomeAvversario()))
                              .arg(m_sessione->puntiAvversario);
    QStringList parti{punti};
    const int p = pesca();
    if (m_gioco && p < 21)
        parti << tr("Deck: %1").arg(toolTipMazzo(p).trimmed());
    else if (m_gioco)
        parti << tr("Deck: empty");
    if (m_sessione->ruolo == Ruolo::Computer) {
        const Livello seduto = m_sessione->livelloSeduto().value_or(m_sessione->livello());
        QString livello = tr("Computer: %1").arg(nomeLivelloMostrato(seduto));
        if (seduto != m_sessione->livello())
            livello += QLatin1Char(' ')
                       + tr("(%1 from the next deal)").arg(nomeLivelloMostrato(m_sessione->livello()));
        parti << livello;
    }
    if (m_sessione->giocoAIncontro) {
        const Incontro &m = m_sessione->incontro;
        if (m.finito())
            parti << tr("Match: %1-%2, new match next").arg(m.vinte()).arg(m.perse());
        else
            parti << tr("Match: %1-%2 (first to two)").arg(m.vinte()).arg(m.perse());
    }
    return parti.join(QStringLiteral("  \u00b7  "));
}

void briscola::aggiornaStato()
{
    mostraLivello();
    const bool mostra = m_mostraStato && m_sessione && m_lblmenu->isVisible();
    m_rigaStato->setVisible(mostra);
    if (mostra) {
        m_rigaStato->setText(testoStato());
        m_rigaStato->setAccessibleDescription(m_rigaStato->text());
    }
    const bool computer = m_sessione && m_sessione->ruolo == Ruolo::Computer;
    for (const char *nome : {"nuova", "suggerimento"})
        if (QAction *a = voce(QLatin1String(nome)))
            a->setVisible(computer);
}

QCoro::Task<> briscola::ritardo(double tempo) { co_await attendi(tempo); }

void briscola::setSessione(std::shared_ptr<Sessione> sessione)
{
    m_sessione = std::move(sessione);
    aggiornaStato(); // the level's menu too
}

void briscola::mostraLivello()
{
    // Network and modem games have no computer to choose.
    m_computer->menuAction()->setVisible(m_sessione && m_sessione->ruolo == Ruolo::Computer);
    const Livello scelto = m_sessione ? m_sessione->livello() : Livello::Classico;
    const QList<QAction *> voci = m_livelli->actions();
    voci[0]->setChecked(scelto == Livello::Classico);
    voci[1]->setChecked(scelto == Livello::Forte);
    voci[2]->setChecked(scelto == Livello::Maestro);
}

const Partita &briscola::stato() const
{
    static const Partita vuota;
    return m_gioco ? m_gioco->arbitro->partita() : vuota;
}

void briscola::Form_Activate()
{
    // A game runs to its end; showing the table again in the middle of one
    // (switching screens) must not deal a new game over it.
    if (m_inGioco || !m_sessione)
        return;
    m_inGioco = true;
    attiva();
}

QCoro::Task<> briscola::attiva()
{
    QPointer<briscola> io(this);
    muovi(m_text4, 0, 0);
    for (int i = 0; i < 2; ++i) {
        muovi(m_markOn[i], kParcheggioMarca, kParcheggioMarca);
        muovi(m_markOff[i], kParcheggioMarca, kParcheggioMarca);
    }
    muovi(m_lblmenu, 10, 10);
    m_lblmenu->hide();
    m_sessione->puntiGiocatore = 0;
    m_score[0]->clear();
    m_sessione->puntiAvversario = 0;
    m_score[1]->clear();
    m_score[0]->setAccessibleName(tr("Your points: %1").arg(0));
    m_score[1]->setAccessibleName(tr("%1's points: %2").arg(m_sessione->nomeAvversario()).arg(0));
    m_cornice->hide();
    setFocus(Qt::OtherFocusReason);
    for (int n = 1; n <= kCarte; ++n) {
        muovi(m_carta[n], kParcheggioX, kParcheggioY);
        m_carta[n]->show();
        m_carta[n]->abilitata = true;
    }
    m_image1->hide();
    m_image2->hide();
    muovi(m_image1, cx - 295, cy + 80);
    muovi(m_image2, cx - 295, cy - 190);
    muovi(m_score[0], xDesign(m_image1) - 33, yDesign(m_image1) + 20);
    muovi(m_score[1], xDesign(m_image2) - 33, yDesign(m_image2) + 20);
    muovi(m_mazzo, cx + 240, cy - kCartaH / 2.0);
    for (int i = 0; i < 3; ++i) {
        muovi(m_dorso[i], kParcheggioX, kParcheggioY);
        m_dorso[i]->show();
    }
    m_mazzo->show();
    m_lblmenu->show();
    ++m_generazione;
    m_suggerita = 0;
    m_corniceSuggerimento->hide();
    m_sessione->suggerimenti = 0;
    aggiornaUscite();

    // The game keeps its session and its runner alive for as long as it runs.
    const std::shared_ptr<Sessione> sessione = m_sessione;
    auto gioco = std::make_shared<Gioco>();
    Giocatore &locale = *this;
    Scena *scena = this;
    sessione->nuovaPartita(); // a level chosen during the last game takes its seat now
    gioco->arbitro = std::make_unique<Arbitro>(locale, sessione->avversario(), gioco->rnd, scena);
    m_gioco = gioco;
    giocata = {0, 0, 0};
    occupato = true;
    aggiornaStato();
    guardaLink();

    const Arbitro::Fine fine = co_await gioco->arbitro->gioca();
    if (!io || gioco->arbitro->fermato())
        co_return;
    m_inGioco = false;
    aggiornaStato();
    // The local seat stops choosing when the link drops during its turn.
    if (fine == Arbitro::Fine::LinkPerso || (fine == Arbitro::Fine::Interrotta && m_linkCaduto)) {
        linkPerso();
        co_return;
    }
    if (fine == Arbitro::Fine::Finita) {
        emit partitaFinita();
        if (mostraPunteggio)
            mostraPunteggio();
    }
}

QWidget *briscola::cartaInMano(int slot) const
{
    const Carta c = stato().mano(Posto::Locale, slot);
    return c ? m_carta[c] : nullptr;
}

// The deal: briscola face up, three cards to each hand, no animation; then the
// turn markers beside the briscola and the title line.
void briscola::distribuite(const Partita &partita)
{
    const Carta cartaBriscola = partita.briscola();
    muovi(m_carta[cartaBriscola], cx + 170, cy - kCartaH / 2.0);
    for (int i = 1; i <= 3; ++i) {
        const double sinistra = (cx - 220) + 85.0 * i;
        muovi(m_carta[partita.mano(Posto::Locale, i - 1)], sinistra, cy + 80);
        muovi(m_dorso[i - 1], sinistra, cy - 190);
        m_dorso[i - 1]->Tag = QString::number(partita.mano(Posto::Avversario, i - 1));
    }

    const int L = xDesign(m_carta[cartaBriscola]);
    for (int i = 0; i < 2; ++i) {
        m_markOff[i]->show();
        m_markOn[i]->show();
    }
    // Each pair lies exactly on top of each other, as wide as a card; which
    // one shows is decided by bringing it to the front.
    for (QLabel *m : {m_markOff[0], m_markOn[0]}) {
        muovi(m, L, cy - 145);
        dimensiona(m, kCartaW, 32);
    }
    for (QLabel *m : {m_markOff[1], m_markOn[1]}) {
        muovi(m, L, cy + 110);
        dimensiona(m, kCartaW, 32);
    }

    // The title line stays on the table until the next game writes it again.
    m_titolo = tr("%1 vs %2").arg(m_sessione->NomeClient, m_sessione->NomeServer);
    update();

    m_carta[cartaBriscola]->abilitata = false;
    // No tool-tip while it takes no clicks: it tells of a card to play.
    m_carta[cartaBriscola]->setToolTip(QString());
    // The side that received the deck leads: on this table, the guest.
    turno = !m_sessione->avversario().mazzoQui();
    aggiornaNomi();
    aggiornaCornice();
    aggiornaStato();
    aggiornaUscite();
}

void briscola::aChiTocca(Posto chi)
{
    if (chi == Posto::Locale) {
        m_markOn[1]->raise();
        m_markOff[0]->raise();
        annuncia(tr("Your turn"));
        m_mossaDetta.clear();
    } else {
        m_markOn[0]->raise();
        m_markOff[1]->raise();
    }
    aggiornaCornice();
}

QCoro::Task<std::optional<int>> briscola::prossimaCarta(const Situazione &situazione)
{
    QPointer<briscola> io(this);
    m_situazione = situazione; // what a hint may look at, and nothing more
    occupato = false;
    giocata[1] = 0;
    if (m_linkCaduto)
        co_return std::nullopt; // dropped while the last trick was shown
    // The click resumes the game, and so does a link that drops (slot -1);
    // a table that goes leaves it waiting for good.
    const int slot = co_await qCoro(this, &briscola::cartaScelta);
    if (!io || m_linkCaduto)
        co_return std::nullopt;
    co_return slot;
}

void briscola::guardaLink()
{
    disconnect(m_guardiaLink);
    m_linkCaduto = false;
    Rete *rete = m_sessione->rete();
    if (!rete)
        return;
    const std::weak_ptr<Gioco> questo = m_gioco;
    m_guardiaLink = connect(rete, &Rete::caduta, this, [this, questo] {
        const std::shared_ptr<Gioco> gioco = questo.lock();
        if (!gioco || gioco != m_gioco)
            return; // a game that is over
        m_linkCaduto = true;
        if (gioco->arbitro->attendeLocale())
            emit cartaScelta(-1);
    });
}

void briscola::Carta_Click(int Index)
{
    if (giocata[2] == 0 && !turno)
        return; // the opponent is to lead and has not played yet
    if (occupato || !m_gioco || !m_gioco->arbitro->attendeLocale())
        return;
    int slot = -1;
    for (int s = 0; s < 3; ++s)
        if (stato().mano(Posto::Locale, s) == Index)
            slot = s;
    Faccia *f = m_carta[Index];
    if (slot < 0 || !f->abilitata)
        return;
    occupato = true; // no second card in the same turn
    m_suggerita = 0;
    m_corniceSuggerimento->hide();
    if (!m_tastiera)
        m_fuocoMano = slot;

    giocata[1] = Carta(Index);
    vuotoX = float(xDesign(f));
    vuotoY = float(yDesign(f));
    // The card goes on the table at the click; the runner then sends the move.
    muovi(f, cx - 10, cy - 55);
    if (m_media.suonaCarta)
        m_media.suonaCarta();
    aggiornaCornice();
    aggiornaUscite();
    emit cartaScelta(slotDaSinistra(vuotoX, cx));
}

void briscola::cartaGiocata(Posto chi, int slot, Carta carta)
{
    if (chi == Posto::Locale)
        return; // already on the table since the click
    giocata[2] = carta;
    postoAvversario = slot;
    m_dorso[slot]->hide();
    muovi(m_carta[carta], cx - 95, cy - 55);
    m_carta[carta]->raise();
    if (m_media.suonaCarta)
        m_media.suonaCarta();
    m_mossaDetta.clear();
    annuncia(tr("%1 plays the %2.").arg(m_sessione->nomeAvversario(), nomeCarta(carta)));
    m_mossaDetta = accessibleDescription();
    aggiornaUscite();
}

void briscola::presaDecisa(Posto, const EsitoPresa &esito, const Partita &partita)
{
    turno = esito.turno;
    if (turno) {
        m_sessione->puntiGiocatore = std::int16_t(partita.punti(Posto::Locale));
        m_score[0]->setText(QString::number(m_sessione->puntiGiocatore));
        annuncia(tr("You take the trick: %1 points").arg(esito.punti));
    } else {
        m_sessione->puntiAvversario = std::int16_t(partita.punti(Posto::Avversario));
        m_score[1]->setText(QString::number(m_sessione->puntiAvversario));
        annuncia(tr("%1 takes the trick: %2 points").arg(m_sessione->nomeAvversario()).arg(esito.punti));
    }
    m_mossaDetta.clear();
    aggiornaStato();
    m_score[0]->setAccessibleName(tr("Your points: %1").arg(m_sessione->puntiGiocatore));
    m_score[1]->setAccessibleName(
        tr("%1's points: %2").arg(m_sessione->nomeAvversario()).arg(m_sessione->puntiAvversario));
}

QCoro::Task<> briscola::pausa(double secondi)
{
    // The pace scales the game's pauses; with none the table still lets the
    // event loop turn once, so what was just shown gets painted.
    QPointer<briscola> io(this);
    const int generazione = m_generazione;
    const double inizio = Orologio::secondi();
    co_await ritardo(secondi * fattorePause(m_ritmo));
    if (io && generazione == m_generazione)
        emit pausaFinita(secondi, Orologio::secondi() - inizio);
}

QCoro::Task<> briscola::raccolta(bool) { co_await muovicarte(); }

// The draw after a trick, by the new `pesca`: the local card into the slot
// just played from, the opponent's behind its card back; after trick 17 the
// briscola goes into a hand and the deck is gone.
void briscola::pescate(const Pescata &p, const Partita &partita)
{
    occupato = true;
    const Ordine &ordine = partita.ordine();
    const Carta cartaBriscola = partita.briscola();
    if (partita.pesca() == 21) {
        m_carta[cartaBriscola]->abilitata = true;
        m_carta[cartaBriscola]->setToolTip(toolTipPunti(cartaBriscola));
        m_mazzo->hide();
        if (p.locale == kPosBriscola)
            muovi(m_carta[cartaBriscola], vuotoX, vuotoY);
        else
            muovi(m_carta[cartaBriscola], kParcheggioX, kParcheggioY);
    }
    if (p.locale && p.locale != kPosBriscola)
        muovi(m_carta[ordine[p.locale]], vuotoX, vuotoY);
    if (p.avversario) {
        m_dorso[postoAvversario]->Tag = QString::number(ordine[p.avversario]);
        m_dorso[postoAvversario]->show();
    } else {
        m_dorso[postoAvversario]->Tag = QStringLiteral("0");
    }
    if (!turno)
        giocata[1] = 0;
    aggiornaNomi();
    aggiornaCornice();
    aggiornaStato();
    aggiornaUscite();
}

QCoro::Task<> briscola::muovicarte()
{
    QPointer<briscola> io(this);
    const int generazione = m_generazione;
    Faccia *mia = m_carta[giocata[1]];
    Faccia *sua = m_carta[giocata[2]];
    mia->raise();
    sua->raise();
    // The same 295 steps at every pace, each step shorter at a quicker one.
    for (passo = 0; passo <= 159; ++passo) {
        muovi(mia, (cx - 10) - passo * 285.0 / 160.0, cy - 55);
        muovi(sua, (cx - 95) - passo * 200.0 / 160.0, cy - 55);
        co_await ritardo(kPeriodoPasso * fattorePasso(m_ritmo));
        if (!io || generazione != m_generazione)
            co_return;
    }
    verso = turno;
    const double s = verso ? -1.0 : 1.0;
    for (passo = 1; passo <= 135; ++passo) {
        muovi(mia, cx - 295, (cy - 55) - passo * s);
        muovi(sua, cx - 295, (cy - 55) - passo * s);
        co_await ritardo(kPeriodoPasso * fattorePasso(m_ritmo));
        if (!io || generazione != m_generazione)
            co_return;
    }
    mia->hide();
    sua->hide();
    (turno ? m_image1 : m_image2)->show();
}

void briscola::linkPerso()
{
    const QString testo = tr("%1 no more on line.").arg(m_sessione->nomeAvversario());
    if (avviso) {
        avviso(this, testo);
    } else {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zorvala"), testo, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    if (Schermi::terminaSubito)
        Schermi::terminaSubito();
}

} // namespace orvento
