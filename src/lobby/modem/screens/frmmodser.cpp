#include "frmmodser.h"

#include "DialoghiQt.h"
#include "link/Rete.h"
#include "link/modem/Dialoghi.h"
#include "link/modem/TrasportoModem.h"
#include "opponents/Protocollo.h"
#include "opponents/Sessione.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace orvento {

namespace {
// The modem's port failed or the line broke: no call can come any more.
bool portaPersa(Rete *rete)
{
    const auto *modem = rete ? qobject_cast<const TrasportoModem *>(rete->trasporto()) : nullptr;
    return modem && modem->portaPersa();
}
} // namespace

frmmodser::frmmodser(QWidget *parent, std::shared_ptr<Sessione> sessione)
    : QWidget(parent), m_sessione(std::move(sessione))
{
    DialoghiQt::installaSeMancano();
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
    // A caller that hangs up while Play waits for the click is reported, and
    // the next call is waited for; a modem that goes away is said at once.
    if (Rete *rete = m_sessione->rete())
        connect(rete, &Rete::caduta, this, [this, rete] {
            if (portaPersa(rete))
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

// One call: wait for the ring and answer, send the host's name, take the
// guest's. A caller lost on the way is said once, and the next call waited for.
QCoro::Task<> frmmodser::Form_Activate()
{
    QPointer<frmmodser> self(this);
    const std::shared_ptr<Sessione> sessione = m_sessione;
    Rete *rete = sessione->rete();
    if (!rete)
        co_return;
    const Esito r = co_await rete->Ascolta(-1);
    if (!self || sessione->terminata())
        co_return;
    if (r != Esito::Fatto) {
        // No modem: the choice screen goes back to its first choices and
        // this screen goes; the line is dropped at once.
        if (r == Esito::Nessuno) {
            rete->Interrompi();
            if (nessunModem)
                nessunModem();
            // Not from inside the show or the click that started the probe.
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        } else if (portaPersa(rete)) {
            lineaPersa();
        }
        // Otherwise the link was stopped: there is no call to go on with.
        co_return;
    }
    lblinfo->setText(risultato::CONNESSO);
    // A caller whose echo of the host's name is not that name, or that
    // keeps it back, is dropped like one that hung up: the port is opened
    // again for the next call, and its modem hangs this one up.
    QPointer<TrasportoModem> modem = qobject_cast<TrasportoModem *>(rete->trasporto());
    const Risposta inviato = modem
        ? co_await modem->inviaConEcoEsatto(sessione->NomeServer, Scadenza(kAttesaEco))
        : co_await rete->Invia(sessione->NomeServer, kAttesaEco);
    if (!self || sessione->terminata())
        co_return;
    if (!inviato.ok()) {
        ospitePerso();
        co_return;
    }
    const Risposta g = co_await rete->Ricevi(-1);
    if (!self || sessione->terminata())
        co_return;
    // A lost line gives no guest to play with.
    if (!g.ok()) {
        ospitePerso();
        co_return;
    }
    lblinfo->setText(tr("with %1").arg(g.testo));
    sessione->setNomeAvversario(g.testo);
    cmdplay->setEnabled(true);
    cmdplay->show();
}

void frmmodser::ospitePerso()
{
    // Without its modem the host waits for no further call.
    if (portaPersa(m_sessione->rete())) {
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
    const std::shared_ptr<Sessione> sessione = m_sessione;
    // A second click while "Play" travels would send it twice and put the
    // two copies out of step.
    cmdplay->setEnabled(false);
    if (Rete *rete = sessione->rete())
        co_await rete->Invia(QString::fromLatin1(kPlay), -1);
    if (!self || sessione->terminata())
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
