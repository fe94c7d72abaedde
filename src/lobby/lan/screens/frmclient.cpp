#include "frmclient.h"

#include "AspettoLobby.h"
#include "ComboSemplice.h"
#include "lobby/PostoRecord.h"
#include "lobby/lan/ListaServer.h"
#include "link/Rete.h"
#include "opponents/Protocollo.h"
#include "opponents/Sessione.h"

#include <QInputDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace orvento {

namespace {
QString chiediConDialogo(QWidget *genitore)
{
    bool ok = false;
    const QString testo = QInputDialog::getText(
        genitore, frmclient::tr("Add computer"),
        frmclient::tr("Name or address of the computer that starts the game:"),
        QLineEdit::Normal, QString(), &ok);
    return ok ? testo : QString();
}
} // namespace

frmclient::frmclient(QWidget *parent, std::shared_ptr<Sessione> sessione)
    : QWidget(parent), percorsoLista(listaserver::percorsoPredefinito()),
      chiediComputer(chiediConDialogo), m_sessione(std::move(sessione))
{
    setObjectName(QStringLiteral("frmclient"));
    setWindowTitle(QStringLiteral("client TCP"));
    lobby::preparaSchermo(this, 448, 202);

    txtserver = new ComboSemplice(this);
    txtserver->setObjectName(QStringLiteral("txtserver"));
    txtserver->setGeometry(8, 16, 225, 176);

    cmdBrowse = new QPushButton(tr("Add computer"), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setGeometry(240, 16, 99, 33);

    cmdDel = new QPushButton(tr("Remove computer"), this);
    cmdDel->setObjectName(QStringLiteral("cmdDel"));
    cmdDel->setGeometry(344, 16, 99, 33);

    txtoutput = new QLabel(tr("No data available"), this);
    txtoutput->setObjectName(QStringLiteral("txtoutput"));
    txtoutput->setGeometry(240, 56, 201, 97);
    lobby::preparaUscita(txtoutput, 192);

    cmdconnect = new QPushButton(tr("Connect"), this);
    cmdconnect->setObjectName(QStringLiteral("cmdconnect"));
    cmdconnect->setGeometry(240, 160, 201, 33);
    cmdconnect->setEnabled(false);

    connect(cmdBrowse, &QPushButton::clicked, this, &frmclient::cmdBrowse_Click);
    connect(cmdDel, &QPushButton::clicked, this, &frmclient::cmdDel_Click);
    connect(cmdconnect, &QPushButton::clicked, this, [this] { cmdconnect_Click(); });
    connect(txtserver, &ComboSemplice::Change, this, &frmclient::txtserver_Change);
    connect(txtserver, &ComboSemplice::Click, this, &frmclient::txtserver_Click);
    connect(txtserver, &ComboSemplice::KeyPress, this, &frmclient::txtserver_KeyPress);
    // Tab goes from the list to Connect, then to the list's two buttons.
    setTabOrder(txtserver, cmdconnect);
    setTabOrder(cmdconnect, cmdBrowse);
    setTabOrder(cmdBrowse, cmdDel);
    // The host leaving before Play (or Disconnect) is said at once.
    if (Rete *rete = m_sessione->rete())
        connect(rete, &Rete::caduta, this, [this] {
            if (m_inCorso)
                hostPerso();
        });
}

void frmclient::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    if (!m_caricato) {
        m_caricato = true;
        Form_Load();
    }
}

void frmclient::Form_Load()
{
    lobby::centra(this);
    caricaLista();
}

void frmclient::caricaLista()
{
    txtserver->clear();
    QString motivo;
    const auto letta = listaserver::leggi(percorsoLista, &motivo);
    m_lista = letta.value_or(QList<QByteArray>());
    // A file that cannot be read, or is no plain file, is said once, here:
    // the list starts empty and the file is left as it is.
    if (!letta && !motivo.isEmpty())
        lobby::avvisa(this, motivo);
    for (const QByteArray &r : m_lista)
        txtserver->addItem(listaserver::nome(r));
}

// Only a computer picked from the list can be connected to: typing in the
// edit line disables Connect until an entry is picked again.
void frmclient::txtserver_Click() { cmdconnect->setEnabled(true); }
void frmclient::txtserver_KeyPress() { cmdconnect->setEnabled(false); }
void frmclient::txtserver_Change()
{
    if (txtserver->text().isEmpty())
        cmdconnect->setEnabled(false);
}

void frmclient::cmdBrowse_Click()
{
    if (m_lista.size() >= listaserver::kMassimo) {
        lobby::avvisa(this, tr("The list already holds %1 computers: "
                                           "remove one before adding another.")
                                .arg(listaserver::kMassimo));
        return;
    }
    // The dialog runs its own event loop: the screen may be gone after it.
    QPointer<frmclient> io(this);
    const QString scelto = chiediComputer ? chiediComputer(this) : QString();
    if (!io)
        return;
    const QByteArray r = listaserver::record(scelto);
    const QString nome = listaserver::nome(r);
    if (nome.isEmpty())
        return;
    // A computer already in the list is picked rather than listed twice (names
    // of computers do not tell upper from lower case). Either way the entry
    // is picked, so Connect is ready at once.
    for (int i = 0; i < m_lista.size(); ++i)
        if (listaserver::nome(m_lista.at(i)).compare(nome, Qt::CaseInsensitive) == 0) {
            txtserver->setListIndex(i);
            return;
        }
    m_lista.append(r);
    txtserver->addItem(nome);
    txtserver->setListIndex(txtserver->count() - 1);
    // The whole list is written, so after a failed write the file catches up
    // with every entry kept since. A failure keeps the entry for this run.
    if (!listaserver::riscrivi(percorsoLista, m_lista))
        scritturaFallita(tr("Cannot write the list of computers (%1). "
                            "The computer stays in the list until the game is closed.")
                             .arg(listaserver::percorsoScrittura(percorsoLista)));
}

void frmclient::cmdDel_Click()
{
    const int scelto = txtserver->listIndex();
    if (scelto < 0 || scelto >= m_lista.size())
        return;
    QList<QByteArray> restanti = m_lista;
    restanti.removeAt(scelto);
    if (!listaserver::riscrivi(percorsoLista, restanti)) {
        scritturaFallita(tr("Cannot write the list of computers (%1). "
                            "The computer is gone from the list until the game is closed.")
                             .arg(listaserver::percorsoScrittura(percorsoLista)));
        m_lista = restanti;
        txtserver->clear();
        for (const QByteArray &r : m_lista)
            txtserver->addItem(listaserver::nome(r));
        return;
    }
    caricaLista();
}

void frmclient::scritturaFallita(const QString &testo)
{
    // With no folder of the user's to write in, every write fails the same
    // way: the player hears it once, not at each change.
    if (listaserver::percorsoScrittura(percorsoLista).isEmpty()) {
        if (!m_soloInMemoriaDetto)
            lobby::avvisa(this, PostoRecord::messaggioSoloInMemoria());
        m_soloInMemoriaDetto = true;
        return;
    }
    lobby::avvisa(this, testo);
}

void frmclient::aggiungiRiga(const QString &riga)
{
    txtoutput->setText(txtoutput->text() + u'\n' + riga);
}

void frmclient::hostPerso()
{
    aggiungiRiga(tr("The connection was lost."));
    m_inCorso = false;
    ++m_tentativo; // the handshake that was waiting ends without a word
    if (Rete *rete = m_sessione->rete())
        rete->Interrompi(); // the wait for the host's messages ends here
    lobby::avvisa(this, tr("The connection to the other player was lost. "
                                       "You can connect again."));
}

QCoro::Task<> frmclient::cmdconnect_Click()
{
    // One handshake at a time; a second click while one runs does nothing.
    if (m_inCorso)
        co_return;
    m_inCorso = true;
    const int tentativo = ++m_tentativo;
    QPointer<frmclient> io(this);
    const std::shared_ptr<Sessione> sessione = m_sessione;
    // Stale: the screen, the session or this attempt is over.
    auto finito = [&] { return !io || sessione->terminata() || tentativo != m_tentativo; };
    Rete *rete = sessione->rete();
    if (!rete)
        co_return;
    // Set up again for each attempt: an earlier one may have left text.
    txtoutput->setText(tr("No data available"));

    const Esito r = co_await rete->Connetti(txtserver->text());
    if (finito())
        co_return;
    if (r != Esito::Fatto) {
        // Interrupted (Disconnect): Connect can be tried again.
        m_inCorso = false;
        co_return;
    }
    txtoutput->setText(tr("Connecting ..."));
    const Risposta eco = co_await rete->Invia(sessione->NomeClient, -1);
    if (finito())
        co_return;
    if (eco.ok() && eco.testo == rete->comeSulFilo(sessione->NomeClient)) {
        const Risposta host = co_await rete->Ricevi(-1);
        if (finito())
            co_return;
        if (!host.ok()) {
            // The host went before saying who it was.
            hostPerso();
            co_return;
        }
        sessione->setNomeAvversario(host.testo);
        aggiungiRiga(tr("with %1").arg(host.testo));
    }
    aggiungiRiga(tr("Wait please ..."));

    const Risposta m = co_await rete->Ricevi(-1);
    if (finito())
        co_return;
    if (m.ok() && m.testo == QLatin1String(kPlay)) {
        if (gioca)
            gioca();
        close();
        co_return;
    }
    if (!m.ok()) {
        hostPerso();
        co_return;
    }
    m_inCorso = false;
}

} // namespace orvento
