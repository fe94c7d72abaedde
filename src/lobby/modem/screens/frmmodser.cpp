// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmmodser.h"

#include "DialoghiQt.h"
#include "link/Rete.h"
#include "link/modem/Dialoghi.h"
#include "lobby/Stretta.h"
#include "opponents/Sessione.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace orvento {

frmmodser::frmmodser(QWidget *parent, std::shared_ptr<Sessione> sessione)
    : QWidget(parent), m_sessione(sessione), m_stretta(new Stretta(std::move(sessione), this))
{
    DialoghiQt::installaSeMancano();
    // The handshake follows the modem line's order of the names.
    m_sessione->viaModem = true;
    setWindowTitle(QStringLiteral("modem server"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, QColor(0, 112, 0));
    setPalette(sfondo);
    resize(378, 85);

    lblinfo = new QLabel(tr("No data available"), this);
    lblinfo->setObjectName(QStringLiteral("lblinfo"));
    lblinfo->setGeometry(8, 8, 361, 17);
    lblinfo->setAlignment(Qt::AlignCenter);
    lblinfo->setAutoFillBackground(true);
    QPalette info = lblinfo->palette();
    info.setColor(QPalette::Window, Qt::black);
    info.setColor(QPalette::WindowText, QColor(0, 192, 0));
    lblinfo->setPalette(info);

    cmdplay = new QPushButton(tr("Play"), this);
    cmdplay->setObjectName(QStringLiteral("cmdplay"));
    cmdplay->setGeometry(8, 32, 361, 41);
    cmdplay->setFont(QFont(QStringLiteral("MS Sans Serif"), 24));
    cmdplay->hide();
    connect(cmdplay, &QPushButton::clicked, this, [this] { cmdplay_Click(); });
    // The line rings: the player says whether to answer.
    m_stretta->rispondere = [] {
        return Dialoghi::attuali().domanda(tr("Detected a ring. Can I answer now ?"));
    };
    connect(m_stretta, &Stretta::collegato, this, [this] { lblinfo->setText(risultato::CONNESSO); });
    connect(m_stretta, &Stretta::nomeRicevuto, this,
            [this](const QString &nome) { lblinfo->setText(tr("with %1").arg(nome)); });
    // A caller that hangs up while Play waits for the click is reported, and
    // the next call is waited for; a modem that goes away is said at once.
    if (Rete *rete = m_sessione->rete())
        connect(rete, &Rete::caduta, this, [this, rete] {
            if (rete->perduta())
                lineaPersa();
            else if (cmdplay->isVisible() && cmdplay->isEnabled())
                ospitePerso();
        });
}

void frmmodser::centra()
{
    if (!parentWidget())
        return;
    // The main window's design area (the screens' parent), at its scale.
    const QSize esterno = parentWidget()->size();
    move((esterno.width() - width()) / 2, (esterno.height() - height()) / 2);
}

void frmmodser::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    centra();
    // One answer wait per opening of the screen: a later activation (the
    // user clicking back into it) must not start a second probe.
    if (!m_avviato) {
        m_avviato = true;
        Form_Activate();
    }
}

// One call: the handshake runs in the core; this screen says how it goes. A
// caller lost on the way is said once, and the next call waited for.
QCoro::Task<> frmmodser::Form_Activate()
{
    QPointer<frmmodser> self(this);
    const FineStretta fine = co_await m_stretta->accogli();
    if (!self)
        co_return;
    switch (fine) {
    case FineStretta::Pronti:
        cmdplay->setEnabled(true);
        cmdplay->show();
        break;
    case FineStretta::Perso: ospitePerso(); break;
    case FineStretta::NessunModem:
        // The choice screen goes back to its first choices and this screen
        // goes; the line is dropped at once.
        if (Rete *rete = m_sessione->rete())
            rete->Interrompi();
        if (nessunModem)
            nessunModem();
        // Not from inside the show or the click that started the probe.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        break;
    case FineStretta::LineaPersa: lineaPersa(); break;
    default:
        // The link was stopped: there is no call to go on with.
        break;
    }
}

void frmmodser::ospitePerso()
{
    // Without its modem the host waits for no further call.
    if (m_sessione->rete() && m_sessione->rete()->perduta()) {
        lineaPersa();
        return;
    }
    cmdplay->hide();
    lblinfo->setText(tr("The call was lost: waiting for the next one."));
    Form_Activate();
}

QCoro::Task<> frmmodser::cmdplay_Click()
{
    QPointer<frmmodser> self(this);
    // A second click while "Play" travels would send it twice and put the
    // two copies out of step.
    cmdplay->setEnabled(false);
    const bool avanti = co_await m_stretta->daiIlVia();
    if (!self || !avanti)
        co_return;
    if (gioca)
        gioca();
    close();
}

void frmmodser::lineaPersa()
{
    // Said once: the line's own signal and the wait that failed with it
    // both lead here.
    if (m_persa)
        return;
    m_persa = true;
    QPointer<frmmodser> self(this);
    cmdplay->hide();
    const QString perche = m_sessione->rete() ? m_sessione->rete()->perche() : QString();
    lblinfo->setText(perche);
    Dialoghi::attuali().avviso(perche);
    if (self)
        close();
}

} // namespace orvento
