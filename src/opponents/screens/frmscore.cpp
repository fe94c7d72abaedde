// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmscore.h"

#include "base/Schermi.h"
#include "game/screens/Scala.h"
#include "opponents/Incontro.h"
#include "opponents/Sessione.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace orvento {

namespace {
// Builds each label on this screen: its own background and text colours, centred, and plain text,
// so a player's name is never read as markup.
QLabel *etichetta(QWidget *parent, const QColor &sfondo, const QColor &testo, const QFont &f)
{
    auto *l = new QLabel(parent);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, sfondo);
    p.setColor(QPalette::WindowText, testo);
    l->setPalette(p);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    return l;
}
// The screen's design size and the title's height (492 twips, 32.8 pixels).
constexpr double kLarghezza = 795;
constexpr double kAltezza = 595;
constexpr double kAltezzaTitolo = 33;

// The screens name this family; registraCaratteri maps it to an installed substitute, so the same
// point sizes fit the design places.
QFont sansSerif(int punti, bool grassetto = false)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(punti);
    f.setBold(grassetto);
    return f;
}
} // namespace

// Form_Load sets the unscaled design size, then riscala places everything at the current scale.
// Every later scale change calls riscala again, so the places and positions set above are always
// redone.
frmscore::frmscore(QWidget *parent, std::shared_ptr<Sessione> sessione)
    : QWidget(parent), m_sessione(std::move(sessione))
{
    setWindowTitle(QStringLiteral("Orvento - Briscola"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 112, 0));
    setPalette(p);

    LBLtit = etichetta(this, QColor(255, 255, 192), QColor(192, 0, 0), sansSerif(18, true));
    LBLtit->setText(tr("SCORES"));
    LBLtit->setGeometry(8, 16, 441, 33);
    m_dat0 = etichetta(this, QColor(255, 192, 128), Qt::black, sansSerif(12));
    m_dat0->setGeometry(8, 48, 441, 16);
    // Never shown: it holds the colours and font that copia and riscala give to the two point
    // labels.
    m_dat0->hide();

    Command1 = new QPushButton(tr("NEW GAME"), this);
    Command1->setGeometry(120, 400, 120, 17);
    Command2 = new QPushButton(tr("QUIT"), this);
    Command2->setGeometry(400, 400, 120, 17);
    // What the program adds lies below the design's buttons and between its
    // columns, never over them.
    Command3 = new QPushButton(tr("OTHER OPPONENT"), this);
    Command3->setAccessibleDescription(tr("Shortcut: B"));
    lblEsito = etichetta(this, QColor(0, 112, 0), QColor(255, 255, 0), sansSerif(14, true));
    lblIncontro = etichetta(this, QColor(0, 112, 0), Qt::white, sansSerif(11));
    lblEsito->hide();
    lblIncontro->hide();
    // N and Q from anywhere on the screen, Enter on the focused button.
    Command1->setAccessibleDescription(tr("Shortcut: N"));
    Command2->setAccessibleDescription(tr("Shortcut: Q"));
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    connect(Command3, &QPushButton::clicked, this, [this] {
        if (tornaAllaScelta)
            tornaAllaScelta();
    });
    // The callback is copied into a local before close() and deleteLater(), so it runs from that
    // copy and not from a member of a widget already set for deletion.
    connect(Command1, &QPushButton::clicked, this, [this] {
        auto nuova = nuovaPartita;
        close();
        deleteLater();
        if (nuova)
            nuova();
    });
    // Schermi::esci is set only while a container exists; without one QUIT does nothing.
    connect(Command2, &QPushButton::clicked, this, [] {
        if (Schermi::esci)
            Schermi::esci();
    });

    Form_Load();
    riscala();
    connect(&Scala::istanza(), &Scala::cambiata, this, &frmscore::riscala);
}

void frmscore::Form_Load()
{
    // At 795 wide the title is 755 across (795 - 40); riscala then redoes this at scale.
    setGeometry(0, 0, 795, 595);
    LBLtit->setGeometry(20, 10, width() - 40, LBLtit->height());
}

// The screen's design places and fonts at the current scale (the design:
// the title at 20, 10 across the screen less 40, the two result columns,
// the buttons at 120 and 400 on the line 400).
void frmscore::riscala()
{
    setGeometry(Scala::rettangolo(0, 0, kLarghezza, kAltezza));
    LBLtit->setFont(Scala::font(sansSerif(18, true)));
    LBLtit->setGeometry(Scala::rettangolo(20, 10, kLarghezza - 40, kAltezzaTitolo));
    m_dat0->setFont(Scala::font(sansSerif(12)));
    m_dat0->setGeometry(Scala::rettangolo(8, 48, 441, 16));
    Command1->setFont(Scala::font(QApplication::font()));
    Command2->setFont(Scala::font(QApplication::font()));
    Command1->setGeometry(Scala::rettangolo(120, 400, 120, 17));
    Command2->setGeometry(Scala::rettangolo(400, 400, 120, 17));
    // Copies Command1's font, which is already scaled, so all three buttons match.
    Command3->setFont(Command1->font());
    Command3->setGeometry(Scala::rettangolo((kLarghezza - 120) / 2, 440, 120, 17));
    lblEsito->setFont(Scala::font(sansSerif(14, true)));
    lblIncontro->setFont(Scala::font(sansSerif(11)));
    // The result line sits at 33 + 130 = 163. The match label starts at 203 and is 50 high, room
    // for the tally and the line that closes a match.
    lblEsito->setGeometry(Scala::rettangolo(20, kAltezzaTitolo + 130, kLarghezza - 40, 30));
    lblIncontro->setGeometry(Scala::rettangolo(20, kAltezzaTitolo + 170, kLarghezza - 40, 50));
    // The point labels exist only after risultato. The first call, from the constructor, skips
    // them. Both are made together, so testing one is enough.
    if (m_dat3) {
        for (QLabel *l : {m_dat3, m_dat4})
            l->setFont(m_dat0->font());
        // Two half-width columns 357.5 across (795 / 2 - 40): the left one at x 20, the right one
        // at 417.5. Both are at y 113 (33 + 80).
        m_dat3->setGeometry(Scala::rettangolo(20, kAltezzaTitolo + 80, kLarghezza / 2.0 - 40, 30));
        m_dat4->setGeometry(
            Scala::rettangolo(kLarghezza / 2.0 + 20, kAltezzaTitolo + 80, kLarghezza / 2.0 - 40, 30));
    }
    // The names are painted, not labels, so they need a repaint to follow the new scale.
    update();
}

void frmscore::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Filled once per showing; the screen is made anew for every game.
    if (!m_mostrato) {
        m_mostrato = true;
        risultato();
    }
}

void frmscore::risultato()
{
    auto copia = [this] {
        QLabel *l = etichetta(this, m_dat0->palette().color(QPalette::Window),
                              m_dat0->palette().color(QPalette::WindowText), m_dat0->font());
        return l;
    };
    // Left column the local player, right column the opponent, 40 pixels
    // from the middle and the edges, 80 below the title.
    m_dat3 = copia();
    m_dat4 = copia();
    // Gives the new labels their scaled places and font; until then they have no geometry.
    riscala();

    m_nomi[0] = m_sessione->nomeLocale();
    m_nomi[1] = m_sessione->nomeAvversario();
    // paintEvent draws the names just stored above the columns.
    update();

    m_dat3->setText(QString::number(m_sessione->puntiGiocatore));
    m_dat4->setText(QString::number(m_sessione->puntiAvversario));
    m_dat3->show();
    m_dat4->show();
    m_dat3->setAccessibleName(tr("%1's points").arg(m_nomi[0]));
    m_dat4->setAccessibleName(tr("%1's points").arg(m_nomi[1]));

    const int mio = m_sessione->puntiGiocatore, suo = m_sessione->puntiAvversario;
    // The lines below the columns keep to one line whatever the names.
    const auto corto = [](const QString &nome) {
        // A name longer than 24 characters becomes its first 23 plus an ellipsis, so it is 24
        // long. Only the two lines below use this; the names painted above the columns stay whole.
        return nome.size() > 24 ? nome.left(23) + QChar(0x2026) : nome;
    };
    const QString io = corto(m_nomi[0]), lui = corto(m_nomi[1]);
    switch (esitoGioco(mio, suo)) {
    case EsitoGioco::Vinta: lblEsito->setText(tr("You win, %1 to %2").arg(mio).arg(suo)); break;
    // On a loss the opponent's points come first. With mio 45 and suo 75 this reads "<name> wins,
    // 75 to 45".
    case EsitoGioco::Persa: lblEsito->setText(tr("%1 wins, %2 to %3").arg(lui).arg(suo).arg(mio)); break;
    case EsitoGioco::Pareggiata: lblEsito->setText(tr("Draw, %1 to %2").arg(mio).arg(suo)); break;
    }
    lblEsito->show();
    if (m_sessione->giocoAIncontro) {
        const Incontro &m = m_sessione->incontro;
        QString testo = tr("Match: %1 %2, %3 %4").arg(io).arg(m.vinte()).arg(lui).arg(m.perse());
        // The count of drawn games is added only when there is one; %n picks the singular or
        // plural form.
        if (m.pareggiate() > 0)
            testo += QLatin1Char(' ') + tr("(%n drawn, played again)", nullptr, m.pareggiate());
        // Once the match is over, a second line names its winner and the running count of matches
        // won out of matches finished.
        if (m.finito())
            testo += QLatin1Char('\n')
                     + (m.vinto() ? tr("You win the match!") : tr("%1 wins the match.").arg(lui))
                     + QLatin1Char(' ')
                     + tr("Matches won: %1 of %2").arg(m.incontriVinti()).arg(m.incontriFiniti());
        lblIncontro->setText(testo);
        lblIncontro->show();
    }
    // Enter then starts a new game without moving the focus first.
    Command1->setFocus(Qt::OtherFocusReason);
}

void frmscore::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    // Each key clicks its button, so it runs the same handler as the mouse.
    case Qt::Key_N: Command1->click(); return;
    case Qt::Key_Q: Command2->click(); return;
    case Qt::Key_B:
    case Qt::Key_Escape: Command3->click(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter clicks only a focused push button; on any other widget the key goes on to the base
        // class.
        if (auto *b = qobject_cast<QPushButton *>(focusWidget())) {
            b->click();
            return;
        }
        break;
    default: break;
    }
    QWidget::keyPressEvent(e);
}

void frmscore::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Before risultato has run there are no columns and no names to draw.
    if (!m_dat3)
        return;
    QFont f = font();
    f.setPointSize(12);
    p.setFont(Scala::font(f));
    p.setPen(Qt::white);
    // The names are drawn at 33 + 15 = 48, above the columns. Each box starts at its column's left
    // edge, is 20 wider than the column and 40 high.
    const int top = Scala::px(kAltezzaTitolo + 15);
    // Drawn text is never interpreted as markup, whatever the names contain.
    p.drawText(QRectF(m_dat3->x(), top, m_dat3->width() + Scala::px(20), Scala::px(40)),
               Qt::AlignLeft | Qt::AlignTop, m_nomi[0]);
    p.drawText(QRectF(m_dat4->x(), top, m_dat4->width() + Scala::px(20), Scala::px(40)),
               Qt::AlignLeft | Qt::AlignTop, m_nomi[1]);
}

} // namespace orvento
