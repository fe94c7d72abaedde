// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmclient.h"

#include "AspettoLobby.h"
#include "ComboSemplice.h"
#include "lobby/PostoRecord.h"
#include "lobby/lan/Invito.h"
#include "lobby/lan/ListaServer.h"
#include "lobby/lan/Vicini.h"
#include "link/Rete.h"
#include "lobby/Stretta.h"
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
    const QString testo =
        QInputDialog::getText(genitore, frmclient::tr("Add computer"),
                              frmclient::tr("Name or address of the computer that starts the game:"),
                              QLineEdit::Normal, QString(), &ok);
    return ok ? testo : QString();
}
} // namespace

frmclient::frmclient(QWidget *parent, std::shared_ptr<Sessione> sessione)
    : QWidget(parent), percorsoLista(listaserver::percorsoPredefinito()), chiediComputer(chiediConDialogo),
      m_sessione(sessione), m_stretta(new Stretta(std::move(sessione), this))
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
    connect(m_stretta, &Stretta::collegato, this, [this] {
        if (m_inCorso)
            txtoutput->setText(tr("Connecting ..."));
    });
    connect(m_stretta, &Stretta::nomeRicevuto, this, [this](const QString &nome) {
        if (m_inCorso)
            aggiungiRiga(tr("with %1").arg(nome));
    });
    connect(m_stretta, &Stretta::attesaPlay, this, [this] {
        if (m_inCorso)
            aggiungiRiga(tr("Wait please ..."));
    });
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
        // The hosts announcing themselves on the network join the list while
        // the lobby is open.
        auto *ricerca = new RicercaHost(invito::portaDelGioco(), this);
        connect(ricerca, &RicercaHost::cambiati, this, [this](const QList<HostTrovato> &trovati) {
            QList<Trovato> voci;
            for (const HostTrovato &h : trovati)
                voci += Trovato{h.nome, h.indirizzo};
            setTrovati(voci);
        });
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
    caricaElenco();
}

void frmclient::caricaElenco()
{
    txtserver->clear();
    for (const QByteArray &r : m_lista)
        txtserver->addItem(listaserver::nome(r));
    for (const Aggiunta &a : aggiunte())
        txtserver->addItem(a.etichetta);
}

void frmclient::aggiungiInvito(const QString &voce)
{
    // The list is read first, when it has not been yet.
    if (!m_caricato) {
        m_caricato = true;
        Form_Load();
    }
    // A host already in the file is picked there.
    for (int i = 0; i < m_lista.size(); ++i)
        if (listaserver::nome(m_lista.at(i)).compare(voce, Qt::CaseInsensitive) == 0) {
            txtserver->setListIndex(i);
            return;
        }
    int posto = -1;
    for (int i = 0; i < m_inviti.size(); ++i)
        if (m_inviti.at(i).indirizzo.compare(voce, Qt::CaseInsensitive) == 0)
            posto = i;
    if (posto < 0) {
        m_inviti += Aggiunta{tr("%1 (invitation)").arg(voce), voce};
        posto = int(m_inviti.size()) - 1;
        caricaElenco();
    }
    txtserver->setListIndex(int(m_lista.size()) + posto);
}

void frmclient::setTrovati(const QList<Trovato> &trovati)
{
    // The entry picked stays picked, wherever it moves.
    const int scelto = txtserver->listIndex();
    const QString indirizzo = scelto >= 0 ? indirizzoScelto() : QString();
    const QString testo = txtserver->text();
    m_trovati.clear();
    for (const Trovato &t : trovati)
        m_trovati += Aggiunta{tr("%1 at %2 (found)").arg(t.nome, t.indirizzo), t.indirizzo};
    caricaElenco();
    if (scelto < 0) {
        txtserver->setText(testo);
        return;
    }
    if (scelto < m_lista.size()) {
        txtserver->setListIndex(scelto);
        return;
    }
    const QList<Aggiunta> tutte = aggiunte();
    for (int i = 0; i < tutte.size(); ++i)
        if (tutte.at(i).indirizzo == indirizzo) {
            txtserver->setListIndex(int(m_lista.size()) + i);
            return;
        }
    // The host picked went away: nothing is picked, and Connect waits.
    cmdconnect->setEnabled(false);
}

QString frmclient::indirizzoScelto() const
{
    const int scelto = txtserver->listIndex();
    const QList<Aggiunta> tutte = aggiunte();
    const int i = scelto - int(m_lista.size());
    if (scelto >= 0 && i >= 0 && i < tutte.size() && txtserver->text() == tutte.at(i).etichetta)
        return tutte.at(i).indirizzo;
    return txtserver->text();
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
    caricaElenco();
    txtserver->setListIndex(int(m_lista.size()) - 1);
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
        caricaElenco();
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

void frmclient::aggiungiRiga(const QString &riga) { txtoutput->setText(txtoutput->text() + u'\n' + riga); }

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
    if (!m_sessione->rete())
        co_return;
    m_inCorso = true;
    const int tentativo = ++m_tentativo;
    QPointer<frmclient> io(this);
    // Set up again for each attempt: an earlier one may have left text.
    txtoutput->setText(tr("No data available"));
    const FineStretta fine = co_await m_stretta->raggiungi(indirizzoScelto());
    // Stale: the screen or this attempt is over (a lost host ended it).
    if (!io || tentativo != m_tentativo)
        co_return;
    switch (fine) {
    case FineStretta::Pronti:
        if (gioca)
            gioca();
        close();
        co_return;
    case FineStretta::Perso: hostPerso(); co_return;
    case FineStretta::Fermato:
        // Interrupted (Disconnect): Connect can be tried again, unless the
        // session is over.
        if (m_sessione->terminata())
            co_return;
        break;
    default: break;
    }
    m_inCorso = false;
}

} // namespace orvento
