#include "frmserver.h"

#include "AspettoLobby.h"
#include "link/Rete.h"
#include "opponents/Protocollo.h"
#include "opponents/Sessione.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace orvento {

frmserver::frmserver(QWidget *parent, std::shared_ptr<Sessione> sessione)
    : QWidget(parent), m_sessione(std::move(sessione))
{
    setObjectName(QStringLiteral("frmserver"));
    setWindowTitle(QStringLiteral("server TCP"));
    lobby::preparaSchermo(this, 407, 159);

    txtOutPut = new QLabel(tr("No player is still connected on the network."), this);
    txtOutPut->setObjectName(QStringLiteral("txtOutPut"));
    txtOutPut->setGeometry(8, 8, 393, 97);
    lobby::preparaUscita(txtOutPut, 255);

    cmdPlay = new QPushButton(tr("Play"), this);
    cmdPlay->setObjectName(QStringLiteral("cmdPlay"));
    cmdPlay->setGeometry(8, 112, 393, 41);
    cmdPlay->setFont(QFont(QStringLiteral("MS Sans Serif"), 24));
    cmdPlay->hide();
    connect(cmdPlay, &QPushButton::clicked, this, [this] { cmdplay_Click(); });
    // A guest that leaves while Play waits for the click is reported, and the
    // next one is waited for.
    if (Rete *rete = m_sessione->rete())
        connect(rete, &Rete::caduta, this, [this] {
            if (cmdPlay->isVisible() && !m_playInCorso)
                ospitePerso();
        });
}

void frmserver::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    lobby::centra(this);
    if (!m_avviato) {
        m_avviato = true;
        Form_Activate();
    }
}

void frmserver::aggiungiRiga(const QString &riga)
{
    txtOutPut->setText(txtOutPut->text() + u'\n' + riga);
}

// One wait for a guest: listen, take the guest's name, send the host's. A
// guest lost on the way is said once, and the next wait starts.
QCoro::Task<> frmserver::Form_Activate()
{
    // The screen may be closed (the program quitting) while a wait is on.
    QPointer<frmserver> io(this);
    const std::shared_ptr<Sessione> sessione = m_sessione;
    Rete *rete = sessione->rete();
    if (!rete)
        co_return;

    const Esito r = co_await rete->Ascolta(-1);
    if (!io || sessione->terminata())
        co_return;
    if (r != Esito::Fatto) {
        // The transport says which port and why ("port 1001: ...").
        const QString errore = rete->perche();
        if (!errore.isEmpty()) {
            txtOutPut->setText(tr("Cannot wait for players on %1.")
                                   .arg(errore.section(QLatin1Char(':'), 0, 0)));
            QMessageBox *box = lobby::avvisa(this, tr(
                "Cannot wait for players on %1\n\n"
                "Another program, or another copy of this game, may be using the port: "
                "close it and try again. On Linux, a port below 1024 needs the permission "
                "to open it: see the notes on playing over the network.").arg(errore));
            // Once the user has read it, the lobby goes: choosing the entry
            // again opens a new one, which tries the port again. The port is
            // not held meanwhile.
            rete->Interrompi();
            connect(box, &QDialog::finished, this, &QWidget::close);
        }
        // Otherwise the wait was interrupted (Disconnect or quitting); showing
        // the screen again starts a new wait.
        m_avviato = false;
        co_return;
    }

    txtOutPut->setText(tr("Connecting ..."));
    const Risposta ospite = co_await rete->Ricevi(-1);
    if (!io || sessione->terminata())
        co_return;
    if (!ospite.ok()) {
        // The guest went before saying who it was.
        ospitePerso();
        co_return;
    }
    sessione->setNomeAvversario(ospite.testo);
    aggiungiRiga(tr("with %1").arg(ospite.testo));

    // A copy of the game echoes at once; a guest that keeps the echo back
    // would keep the port closed to every other guest.
    const Risposta eco = co_await rete->Invia(sessione->NomeServer, kAttesaEco);
    if (!io || sessione->terminata())
        co_return;
    if (!eco.ok()) {
        ospitePerso();
        co_return;
    }
    // The echo is the name as it travelled, with any character the wire
    // cannot carry already replaced. A different echo (a broken or hostile
    // guest, or one whose name came in pieces) counts as that guest leaving:
    // said once, and the next guest waited for (the new listen drops this
    // connection).
    if (eco.testo != rete->comeSulFilo(sessione->NomeServer)) {
        ospitePerso();
        co_return;
    }
    aggiungiRiga(tr("Click 'Play' button to continue."));
    cmdPlay->show();
}

void frmserver::ospitePerso()
{
    cmdPlay->hide();
    txtOutPut->setText(tr("The connection was lost.\n"
                                      "No player is still connected on the network."));
    Form_Activate();
}

QCoro::Task<> frmserver::cmdplay_Click()
{
    if (m_playInCorso)
        co_return;
    m_playInCorso = true;
    QPointer<frmserver> io(this);
    const std::shared_ptr<Sessione> sessione = m_sessione;
    // Whether it arrived or not, the table starts; a guest lost now shows up
    // at the first deck send.
    if (Rete *rete = sessione->rete())
        co_await rete->Invia(QString::fromLatin1(kPlay), -1);
    if (!io || sessione->terminata())
        co_return;
    if (gioca)
        gioca();
    close();
}

} // namespace orvento
