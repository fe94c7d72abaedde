// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmserver.h"

#include "AspettoLobby.h"
#include "link/Rete.h"
#include "lobby/Stretta.h"
#include "lobby/lan/InoltroPorta.h"
#include "lobby/lan/Invito.h"
#include "lobby/lan/Vicini.h"
#include "opponents/Sessione.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace orvento {

frmserver::frmserver(QWidget *parent, std::shared_ptr<Sessione> sessione)
    : QWidget(parent), m_sessione(sessione), m_stretta(new Stretta(std::move(sessione), this))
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

    // Where the guest can reach this host: a panel of its own just below
    // the lobby, so the lobby keeps its own size and look.
    m_pannello = new QWidget(parent ? parent : this);
    m_pannello->setObjectName(QStringLiteral("frmserverIndirizzi"));
    lobby::preparaSchermo(m_pannello, 407, 101);
    m_pannello->setAttribute(Qt::WA_DeleteOnClose, false);
    lblIndirizzi = new QLabel(m_pannello);
    lblIndirizzi->setObjectName(QStringLiteral("lblIndirizzi"));
    lblIndirizzi->setGeometry(8, 6, 393, 57);
    lobby::preparaUscita(lblIndirizzi, 192);
    lblIndirizzi->setTextInteractionFlags(Qt::TextSelectableByMouse);

    cmdInvito = new QPushButton(tr("Copy invitation"), m_pannello);
    cmdInvito->setObjectName(QStringLiteral("cmdInvito"));
    cmdInvito->setGeometry(8, 68, 393, 27);
    connect(cmdInvito, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(invito()); });
    mostraIndirizzi();
    connect(m_stretta, &Stretta::collegato, this, [this] { txtOutPut->setText(tr("Connecting ...")); });
    connect(m_stretta, &Stretta::nomeRicevuto, this,
            [this](const QString &nome) { aggiungiRiga(tr("with %1").arg(nome)); });
    // A guest that leaves while Play waits for the click is reported, and the
    // next one is waited for.
    if (Rete *rete = m_sessione->rete())
        connect(rete, &Rete::caduta, this, [this] {
            if (cmdPlay->isVisible() && !m_playInCorso)
                ospitePerso();
        });
}

frmserver::~frmserver()
{
    // Closed without a game: the router forwards nothing any more.
    if (!m_giocato && m_inoltro)
        delete m_inoltro.data();
    if (m_pannello && m_pannello != this)
        delete m_pannello.data();
}

void frmserver::mettiPannello()
{
    if (!m_pannello || m_pannello->parentWidget() == this)
        return;
    m_pannello->move(x(), y() + height() + 6);
    m_pannello->show();
    m_pannello->raise();
}

void frmserver::hideEvent(QHideEvent *evento)
{
    QWidget::hideEvent(evento);
    if (m_pannello && m_pannello->parentWidget() != this)
        m_pannello->hide();
}

void frmserver::moveEvent(QMoveEvent *evento)
{
    QWidget::moveEvent(evento);
    if (isVisible())
        mettiPannello();
}

void frmserver::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    lobby::centra(this);
    mettiPannello();
    if (!m_avviato) {
        m_avviato = true;
        avviaVicini();
        Form_Activate();
    }
}

void frmserver::setChiediAlRouter(bool si)
{
    m_chiediRouter = si;
    mostraRouter();
}

QString frmserver::nomeAnnunciato() const { return m_nomeAnnunciato; }

// The lobby is waiting: it says so on the local network, and asks the router.
void frmserver::avviaVicini()
{
    if (!m_annuncio) {
        m_annuncio = new AnnuncioHost(m_sessione->NomeServer, invito::portaDelGioco(), this);
        connect(m_annuncio, &AnnuncioHost::annunciato, this,
                [this] { m_nomeAnnunciato = m_annuncio->nome(); });
    }
    if (!m_chiediRouter || m_inoltro)
        return;
    std::shared_ptr<Router> router = nuovoRouter ? nuovoRouter() : std::shared_ptr<Router>(routerDiCasa());
    // The request belongs to the session: the game keeps the port open.
    m_inoltro = new InoltroPorta(std::move(router), invito::portaDelGioco(), m_sessione.get());
    InoltroPorta *inoltro = m_inoltro;
    connect(m_sessione.get(), &Sessione::finita, inoltro, &InoltroPorta::ferma);
    connect(inoltro, &InoltroPorta::cambiato, this, &frmserver::mostraRouter);
    inoltro->avvia();
}

void frmserver::mostraRouter()
{
    const QString porta = QString::number(invito::portaDelGioco());
    QString nota;
    QString pubblico;
    if (!m_chiediRouter) {
        nota = tr("The router is not asked to open port %1 (see Options).").arg(porta);
    } else if (m_inoltro) {
        switch (m_inoltro->stato()) {
        case InoltroPorta::Stato::Fermo: break;
        case InoltroPorta::Stato::Chiesto:
            nota = tr("Asking the home router to open port %1 ...").arg(porta);
            break;
        case InoltroPorta::Stato::Aperto:
            pubblico = m_inoltro->indirizzoPubblico();
            nota = tr("The router forwards port %1 to this computer.").arg(porta);
            break;
        case InoltroPorta::Stato::Rifiutato:
            nota = tr("The router refused to open port %1.").arg(porta);
            break;
        case InoltroPorta::Stato::NessunaRisposta:
            nota = tr("No router answered about port %1.").arg(porta);
            break;
        }
    }
    m_pubblico = pubblico;
    m_notaRouter = nota;
    mostraIndirizzi();
}

void frmserver::setIndirizzoPubblico(const QString &indirizzo)
{
    m_pubblico = indirizzo;
    mostraIndirizzi();
}

void frmserver::setNotaRouter(const QString &testo)
{
    m_notaRouter = testo;
    mostraIndirizzi();
}

void frmserver::mostraIndirizzi()
{
    QStringList righe;
    QStringList locali;
    for (const QHostAddress &a : invito::indirizziLocali())
        locali += a.toString();
    righe += locali.isEmpty() ? tr("This computer has no network address.")
                              : tr("Friends can join at: %1").arg(locali.join(QStringLiteral(", ")));
    if (!m_pubblico.isEmpty())
        righe += tr("From the internet: %1").arg(m_pubblico);
    if (!m_notaRouter.isEmpty())
        righe += m_notaRouter;
    lblIndirizzi->setText(righe.join(u'\n'));
}

QString frmserver::invito() const
{
    const QString host = invito::indirizzoDaInvitare(m_pubblico, invito::indirizziLocali());
    return invito::testo(m_sessione->NomeServer, invito::link(host, invito::portaDelGioco()));
}

void frmserver::aggiungiRiga(const QString &riga) { txtOutPut->setText(txtOutPut->text() + u'\n' + riga); }

// One wait for a guest: the handshake runs in the core; this screen says
// how it goes. A guest lost on the way is said once, and the next wait starts.
QCoro::Task<> frmserver::Form_Activate()
{
    // The screen may be closed (the program quitting) while a wait is on.
    QPointer<frmserver> io(this);
    const FineStretta fine = co_await m_stretta->accogli();
    if (!io)
        co_return;
    switch (fine) {
    case FineStretta::Pronti:
        aggiungiRiga(tr("Click 'Play' button to continue."));
        cmdPlay->show();
        break;
    case FineStretta::Perso: ospitePerso(); break;
    case FineStretta::NonRiuscito: {
        Rete *rete = m_sessione->rete();
        // The transport says which port and why ("port 1001: ...").
        const QString errore = rete ? rete->perche() : QString();
        txtOutPut->setText(tr("Cannot wait for players on %1.").arg(errore.section(QLatin1Char(':'), 0, 0)));
        QMessageBox *box =
            lobby::avvisa(this, tr("Cannot wait for players on %1\n\n"
                                   "Another program, or another copy of this game, may be using the port: "
                                   "close it and try again. On Linux, a port below 1024 needs the permission "
                                   "to open it: see the notes on playing over the network.")
                                    .arg(errore));
        // Once the user has read it, the lobby goes: choosing the entry
        // again opens a new one, which tries the port again. The port is
        // not held meanwhile.
        if (rete)
            rete->Interrompi();
        connect(box, &QDialog::finished, this, &QWidget::close);
        m_avviato = false;
        break;
    }
    default:
        // The wait was interrupted (Disconnect or quitting); showing the
        // screen again starts a new wait.
        if (!m_sessione->terminata())
            m_avviato = false;
        break;
    }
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
    const bool avanti = co_await m_stretta->daiIlVia();
    if (!io || !avanti)
        co_return;
    // The game goes on with the port open; a link lost in it ends the request.
    m_giocato = true;
    if (m_inoltro)
        if (Rete *rete = m_sessione->rete())
            connect(rete, &Rete::caduta, m_inoltro.data(), &InoltroPorta::ferma);
    if (gioca)
        gioca();
    close();
}

} // namespace orvento
