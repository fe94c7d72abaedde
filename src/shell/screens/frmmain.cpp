// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmmain.h"

#include "game/screens/Arte.h"
#include "game/screens/Scala.h"

#include <QEvent>
#include <QKeyEvent>
#include <algorithm>
#include <QMouseEvent>

namespace orvento {

namespace {
// The green behind the screen and behind every label; colori paints it as each label's Window
// colour, so the auto-filled labels blend into the form.
const QColor kVerde(0, 112, 0);
const QColor kGiallo(255, 255, 0);

// The design's rows: entries and their buttons lie on rows 1, 2, 3, 70
// pixels apart; the second level reuses rows 1 and 2.
constexpr int kRigaVoce[7] = {1, 2, 3, 1, 2, 1, 2};
// Buttons sit at 70 times their row and entries 25 pixels lower, at 25 plus 70 times the row:
// before scaling, row 1 puts a button at y 70 and its entry at y 95. Indexes 3 and 4 reuse rows 1
// and 2 for the second level.
constexpr int kRigaBottone[5] = {1, 2, 3, 1, 2};

// Callers always pass the result through Scala::font, so these point sizes are design sizes and
// riscala can rebuild them at a new scale.
QFont timesGrassetto(double punti)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(punti);
    f.setBold(true);
    return f;
}

// Sets both background and text, so the highlight only switches between yellow and white. The
// Window colour shows only because every caller turns on auto-fill.
void colori(QLabel *l, const QColor &testo)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, kVerde);
    p.setColor(QPalette::WindowText, testo);
    l->setPalette(p);
}

// Indexed by entry number: 0 to 2 are the first level, 3 and 4 the LAN level, 5 and 6 the modem
// level. The texts stay untranslated here and go through tr where used, under the class's own
// context.
const char *const kDidascalie[7] = {
    QT_TRANSLATE_NOOP("orvento::frmmain", "Computer"),
    QT_TRANSLATE_NOOP("orvento::frmmain", "A player on your local network"),
    QT_TRANSLATE_NOOP("orvento::frmmain", "A player via modem"),
    QT_TRANSLATE_NOOP("orvento::frmmain", "Start a game on my local network."),
    QT_TRANSLATE_NOOP("orvento::frmmain", "Join to another player on my local network."),
    QT_TRANSLATE_NOOP("orvento::frmmain", "Start a game via modem."),
    QT_TRANSLATE_NOOP("orvento::frmmain", "Join to another player via modem."),
};
} // namespace

frmmain::frmmain(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kVerde);
    setPalette(p);
    // Tracking lets mouseMoveEvent fire with no button held, so moving onto the background clears
    // a hover highlight.
    setMouseTracking(true);

    LBLtit = new QLabel(this);
    LBLtit->setFont(Scala::font(timesGrassetto(12)));
    LBLtit->setWordWrap(true);
    LBLtit->setAutoFillBackground(true);
    colori(LBLtit, Qt::white);
    LBLtit->setTextFormat(Qt::PlainText);
    LBLtit->setMouseTracking(true);
    // Filtered so that the mouse over the title counts as the background, and clicks on it reach
    // no entry.
    LBLtit->installEventFilter(this);

    for (int i = 0; i < 3; ++i)
        creaVoce(i);

    // Buttons 3 and 4 serve both the LAN level and the modem level, so their tips are worded to
    // fit either.
    const char *suggerimenti[5] = {QT_TRANSLATE_NOOP("orvento::frmmain", "Computer"),
                                   QT_TRANSLATE_NOOP("orvento::frmmain", "A player on your local network"),
                                   QT_TRANSLATE_NOOP("orvento::frmmain", "A player via modem"),
                                   QT_TRANSLATE_NOOP("orvento::frmmain", "Start a game and wait"),
                                   QT_TRANSLATE_NOOP("orvento::frmmain", "Join another player")};
    for (int i = 0; i < 5; ++i) {
        auto *b = new QToolButton(this);
        b->setIcon(QIcon(QStringLiteral(":/art/cmdcomp%1.png").arg(i)));
        b->setIconSize(QSize(Scala::px(32), Scala::px(32)));
        b->setFixedSize(Scala::px(49), Scala::px(41)); // 732 x 612 twips
        b->setAutoRaise(false);
        b->setToolTip(tr(suggerimenti[i]));
        b->setCursor(cursoreMano());
        // The keyboard moves among the entries; each button only repeats its entry.
        b->setFocusPolicy(Qt::NoFocus);
        // i is captured by value, so each button passes its own index. cmdcomp_Click then maps 3
        // and 4 to 5 and 6 on the modem level.
        connect(b, &QToolButton::clicked, this, [this, i] { cmdcomp_Click(i); });
        // Only the first level's buttons start visible; menuSecondo shows 3 and 4.
        b->setVisible(i < 3);
        b->installEventFilter(this);
        m_cmd[i] = b;
    }

    lblquit = new QLabel(tr("Quit"), this);
    lblquit->setFont(Scala::font(timesGrassetto(12)));
    lblquit->setAutoFillBackground(true);
    colori(lblquit, kGiallo);
    // Sized now because piazzaUscita places it from its own width and height.
    lblquit->adjustSize();
    lblquit->setMouseTracking(true);
    lblquit->setCursor(cursoreMano());
    lblquit->setFocusPolicy(Qt::StrongFocus);
    lblquit->installEventFilter(this);

    Form_Load();
    connect(&Scala::istanza(), &Scala::cambiata, this, &frmmain::riscala);
}

// Returns the existing label when there is one. Because m_scelta holds QPointers, entries that
// primoLivello deleted read as null, and the next call here builds fresh ones. New entries above
// index 2 start hidden until menuSecondo shows them.
QLabel *frmmain::creaVoce(int index)
{
    if (m_scelta[index])
        return m_scelta[index];
    auto *l = new QLabel(tr(kDidascalie[index]), this);
    l->setFont(Scala::font(timesGrassetto(13.8)));
    l->setAutoFillBackground(true);
    colori(l, kGiallo);
    l->adjustSize();
    l->setMouseTracking(true);
    l->setCursor(cursoreMano());
    l->setFocusPolicy(Qt::StrongFocus);
    l->installEventFilter(this);
    l->setVisible(index < 3);
    m_scelta[index] = l;
    return l;
}

// Also the way back to the first level after a cancelled name prompt: it resets the level and
// re-places and re-shows entries 0 to 2 and their buttons. It neither hides entries 3 to 6 nor
// resets the Quit text; primoLivello does that.
void frmmain::Form_Load()
{
    dimensiona();

    m_livello = 0;
    for (int i = 0; i < 3; ++i) {
        QLabel *l = creaVoce(i);
        l->move(Scala::px(80), Scala::px(25 + 70 * kRigaVoce[i]));
        l->show();
        m_cmd[i]->move(Scala::px(10), Scala::px(70 * kRigaBottone[i]));
        m_cmd[i]->show();
    }
    LBLtit->setText(tr("Choose your opponent."));
    // Placed after setText, because its height comes from heightForWidth on the new text.
    piazzaTitolo();
    piazzaUscita();
    // A level that opens gives the keyboard its first entry.
    m_scelta[0]->setFocus(Qt::OtherFocusReason);
}

// The main window's outer size less 48 twips (3.2 pixels) each way: the
// design area at the current scale.
void frmmain::dimensiona()
{
    const QWidget *area = parentWidget();
    // With no parent the design's 800 by 600 is used. At scale 1.5, 800 less 4.8 rounds to 795.
    const double w = area ? area->width() : 800;
    const double h = area ? area->height() : 600;
    const double s = Scala::fattore();
    setGeometry(0, 0, qRound(w - 3.2 * s), qRound(h - 3.2 * s));
}

void frmmain::piazzaTitolo()
{
    // A 10-pixel margin on each side; the height grows with the word-wrapped text.
    const int w = width() - Scala::px(20);
    LBLtit->setGeometry(Scala::px(10), Scala::px(1), w, LBLtit->heightForWidth(w));
}

void frmmain::piazzaUscita()
{
    lblquit->adjustSize();
    // Kept off the bottom-right corner by its own size: a 40 by 20 label on a 795 by 595 screen
    // lands at (715, 535).
    lblquit->move(width() - 2 * lblquit->width(), height() - 3 * lblquit->height());
}

// The same layout at a new scale: fonts, buttons, and every control back on
// its design place.
void frmmain::riscala()
{
    dimensiona();
    LBLtit->setFont(Scala::font(timesGrassetto(12)));
    lblquit->setFont(Scala::font(timesGrassetto(12)));
    for (int i = 0; i < 7; ++i) {
        // Entries 3 to 6 exist only once a second level has been opened, or may have been deleted
        // by primoLivello. The buttons always exist.
        if (!m_scelta[i])
            continue;
        m_scelta[i]->setFont(Scala::font(timesGrassetto(13.8)));
        m_scelta[i]->adjustSize();
        m_scelta[i]->move(Scala::px(80), Scala::px(25 + 70 * kRigaVoce[i]));
    }
    for (int i = 0; i < 5; ++i) {
        m_cmd[i]->setIconSize(QSize(Scala::px(32), Scala::px(32)));
        m_cmd[i]->setFixedSize(Scala::px(49), Scala::px(41));
        m_cmd[i]->move(Scala::px(10), Scala::px(70 * kRigaBottone[i]));
    }
    piazzaTitolo();
    piazzaUscita();
}

void frmmain::cmdcomp_Click(int index)
{
    // On the modem level the hourglass and the magnet stand for entries 5 and 6.
    if (m_livello == 2 && (index == 3 || index == 4))
        index += 2;
    lblscelta_Click(index);
}

void frmmain::lblscelta_Click(int index)
{
    // Stored first, even for choices that only open a menu. mousePressEvent later hands it to
    // voceLobby.
    UltimaScelta = index;
    // Everything is hidden first. Each case then shows what its next step needs; a cancelled
    // prompt returns to a menu that shows its entries again.
    for (auto &l : m_scelta)
        if (l)
            l->hide();
    for (auto *b : m_cmd)
        b->hide();

    auto nome = [this](const QString &titolo) {
        // With no prompt set, the name is empty, which each case treats as a cancel.
        return azioni.chiediNome ? azioni.chiediNome(titolo) : QString();
    };
    // The entries stay hidden, and the title carries the wait or instruction text. The lobby opens
    // only when voceLobby gives one for that entry.
    auto consegna = [this](int voce, const QString &giocatore, const QString &titolo) {
        LBLtit->setText(titolo);
        piazzaTitolo();
        if (azioni.apriLobby)
            if (const auto lobby = voceLobby(voce))
                azioni.apriLobby(*lobby, giocatore);
    };
    QString scelto;

    switch (index) {
    case 0: GiocaComputer(); break;
    case 1:
        // Created here ahead of MenuLAN; menuSecondo's own creaVoce calls then get these same
        // labels back.
        creaVoce(3);
        creaVoce(4);
        MenuLAN();
        break;
    case 2:
        // Entries 3 and 4 are built too but stay hidden, since creaVoce hides any index above 2
        // and menuSecondo shows only 5 and 6.
        for (int i = 3; i <= 6; ++i)
            creaVoce(i);
        MenuModem();
        break;
    case 3:
        scelto = nome(tr("Log in.."));
        if (scelto.isEmpty())
            return MenuLAN();
        consegna(3, scelto, tr("Wait please ....."));
        break;
    case 4:
        scelto = nome(tr("Log in.."));
        if (scelto.isEmpty())
            return MenuLAN();
        consegna(4, scelto,
                 tr("Select a computer from the list below or click the 'add computer' "
                    "button if the desired computer doesn't appear in the list."));
        break;
    case 5:
        scelto = nome(tr("Log in.."));
        if (scelto.isEmpty())
            return MenuModem();
        consegna(5, scelto, tr("Wait please ....."));
        break;
    case 6:
        scelto = nome(tr("Log in.."));
        if (scelto.isEmpty())
            return MenuModem();
        consegna(6, scelto, tr("Type phone number of your opponent."));
        break;
    default: break;
    }
}

void frmmain::GiocaComputer()
{
    const QString nome = azioni.chiediNome ? azioni.chiediNome(tr("Log in")) : QString();
    if (nome.isEmpty()) {
        // A cancelled name shows the first level again, undoing the hiding done by
        // lblscelta_Click.
        Form_Load();
        return;
    }
    if (azioni.giocaComputer)
        azioni.giocaComputer(nome);
}

// primaVoce is 3 or 5. kRigaVoce puts that pair on rows 1 and 2, for example entry 5 at y 95 and
// entry 6 at y 165 before scaling. Quit turns into Back, the text that lblquit_Click tells apart.
void frmmain::menuSecondo(int primaVoce, const QString &a, const QString &b)
{
    lblquit->setText(tr("Back"));
    lblquit->adjustSize();
    LBLtit->setText(tr("Start a game or join to another player. Make your choice."));
    piazzaTitolo();
    QLabel *x = creaVoce(primaVoce);
    x->setText(a);
    x->adjustSize();
    x->move(Scala::px(80), Scala::px(25 + 70 * kRigaVoce[primaVoce]));
    x->show();
    QLabel *y = creaVoce(primaVoce + 1);
    y->setText(b);
    y->adjustSize();
    y->move(Scala::px(80), Scala::px(25 + 70 * kRigaVoce[primaVoce + 1]));
    y->show();
    m_cmd[3]->move(Scala::px(10), Scala::px(70 * kRigaBottone[3]));
    m_cmd[3]->show();
    m_cmd[4]->move(Scala::px(10), Scala::px(70 * kRigaBottone[4]));
    m_cmd[4]->show();
    x->setFocus(Qt::OtherFocusReason);
}

void frmmain::MenuLAN()
{
    m_livello = 1;
    menuSecondo(3, tr(kDidascalie[3]), tr(kDidascalie[4]));
}

void frmmain::MenuModem()
{
    m_livello = 2;
    menuSecondo(5, tr(kDidascalie[5]), tr(kDidascalie[6]));
}

void frmmain::lblquit_Click()
{
    // Both texts come from tr with the same source, so the comparison holds in any language.
    if (lblquit->text() == tr("Quit")) {
        if (azioni.esci)
            azioni.esci();
        return;
    }
    // The screen is back on the first level before the shell undoes what the last choice opened.
    primoLivello();
    if (azioni.indietro)
        azioni.indietro();
}

void frmmain::primoLivello()
{
    lblquit->setText(tr("Quit"));
    lblquit->adjustSize();
    for (int i = 3; i <= 6; ++i)
        if (m_scelta[i])
            delete m_scelta[i].data();
    m_cmd[3]->hide();
    m_cmd[4]->hide();
    Form_Load();
}

// The entries in the order the keyboard visits them: the visible ones, then
// Quit or Back.
QList<QLabel *> frmmain::vociVisibili() const
{
    QList<QLabel *> voci;
    for (const auto &l : m_scelta)
        if (l && l->isVisible())
            voci << l;
    // Sorted by y, so the keyboard follows the screen's order from top to bottom rather than the
    // array's.
    std::sort(voci.begin(), voci.end(), [](QLabel *a, QLabel *b) { return a->y() < b->y(); });
    // Always appended last, which makes Up from the top entry land on it.
    voci << lblquit;
    return voci;
}

// The keyboard: Up/Down (and Tab) move among the entries, Enter or Space
// chooses, Escape is Back on the second level. The focused entry shows white
// once the keyboard is in use, as hovering does.
bool frmmain::tasto(QLabel *voce, QKeyEvent *e)
{
    if (!m_tastiera) {
        // The first key switches on keyboard mode; from then on the focused entry shows white.
        m_tastiera = true;
        evidenziaFuoco();
    }
    const QList<QLabel *> voci = vociVisibili();
    const qsizetype i = voci.indexOf(voce);
    switch (e->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
        if (i < 0)
            return false;
        const qsizetype n = voci.size();
        // For Up, n - 1 is added instead of subtracting 1, which keeps the modulo non-negative.
        // With n = 4 and i = 0, Up gives 3 % 4 = 3 (Quit or Back), and Down from 3 gives 4 % 4 =
        // 0.
        voci[(i + (e->key() == Qt::Key_Down ? 1 : n - 1)) % n]->setFocus(Qt::TabFocusReason);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (voce == lblquit) {
            lblquit_Click();
            return true;
        }
        for (int k = 0; k < 7; ++k)
            if (m_scelta[k] == voce) {
                lblscelta_Click(k);
                return true;
            }
        return false;
    case Qt::Key_Escape:
        // Only on a second level, where the label reads Back; on the first level it would be Quit
        // and close the program.
        if (m_livello != 0) {
            lblquit_Click();
            return true;
        }
        return false;
    default: return false;
    }
    return false;
}

void frmmain::evidenziaFuoco()
{
    // Does nothing until a key has been used, so mouse-only use sees only the hover highlight.
    if (!m_tastiera)
        return;
    for (QLabel *l : vociVisibili())
        colori(l, l->hasFocus() ? QColor(Qt::white) : kGiallo);
}

bool frmmain::eventFilter(QObject *o, QEvent *e)
{
    // The title is excluded. Buttons are not QLabels, so the cast leaves them out of key handling
    // too.
    if (auto *l = qobject_cast<QLabel *>(o); l && l != LBLtit) {
        if (e->type() == QEvent::KeyPress && tasto(l, static_cast<QKeyEvent *>(e)))
            return true;
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
            evidenziaFuoco();
    }
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
        if (o == lblquit) {
            colori(lblquit, Qt::white);
            Evidenziato = true;
            return true; // handled here, not passed on to the background
        }
        // Hovering an entry turns all the others yellow and that one white, whatever keyboard
        // focus holds.
        for (int i = 0; i < 7; ++i) {
            if (m_scelta[i] && o == m_scelta[i]) {
                Evidenziato = true;
                for (auto &l : m_scelta)
                    if (l)
                        colori(l, kGiallo);
                colori(m_scelta[i], Qt::white);
                return true;
            }
        }
        if (o == LBLtit)
            Form_MouseMove();
    }
    // The choice happens on the left button's press, not on its release.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        if (o == lblquit) {
            lblquit_Click();
            return true;
        }
        for (int i = 0; i < 7; ++i)
            if (m_scelta[i] && o == m_scelta[i]) {
                lblscelta_Click(i);
                return true;
            }
    }
    return QWidget::eventFilter(o, e);
}

void frmmain::Form_MouseMove()
{
    // Acts only after a hover set the flag, so repeated moves over the background don't repaint.
    // It then restores the focus highlight if the keyboard is in use.
    if (!Evidenziato)
        return;
    for (auto &l : m_scelta)
        if (l)
            colori(l, kGiallo);
    colori(lblquit, kGiallo);
    Evidenziato = false;
    evidenziaFuoco();
}

void frmmain::mouseMoveEvent(QMouseEvent *) { Form_MouseMove(); }

void frmmain::mousePressEvent(QMouseEvent *)
{
    // A click on the background brings the last choice's lobby forward, but only when voceLobby
    // gives one and it is not a modem one.
    const auto lobby = voceLobby(UltimaScelta);
    if (azioni.portaDavanti && lobby && !viaModem(*lobby))
        azioni.portaDavanti(*lobby);
}

} // namespace orvento
