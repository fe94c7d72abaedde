// SPDX-License-Identifier: GPL-3.0-or-later
#include "MDIContainer.h"

#include "game/screens/Arte.h"
#include "base/Numeri.h"
#include "base/Orologio.h"
#include "base/Schermi.h"
#include "media/screens/Media.h"
#include "game/screens/Scala.h"
#include "game/screens/briscola.h"
#include "link/modem/TrasportoModem.h"
#include "link/screens/FinestraRete.h"
#include "link/tcp/TrasportoLan.h"
#include "lobby/lan/Invito.h"
#include "lobby/lan/screens/frmclient.h"
#include "lobby/lan/screens/frmserver.h"
#include "lobby/modem/screens/frmmodcli.h"
#include "lobby/modem/screens/frmmodser.h"
#include "opponents/Sessione.h"
#include "opponents/screens/frmscore.h"
#include "shell/screens/Lingua.h"
#include "shell/screens/frmmain.h"
#include "shell/screens/Opzioni.h"
#include "opponents/screens/FinestraStatistiche.h"
#include <QDateTime>
#include "media/Audio.h"
#include "opponents/Livelli.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTime>
#include <QAction>
#include <QTimer>

namespace orvento {

namespace {
const QColor kVerde(0, 112, 0);
} // namespace

// The design's 800 x 600 window at the current scale, centred in the frame:
// every screen is its child. Black with the title picture until a screen
// covers it; the table's green behind the screens, so no strip of black shows
// beside the 795 x 595 ones.
class Palco : public QWidget {
public:
    explicit Palco(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    bool verde = false;
    // The table's cloth while the table is the screen shown, else the green.
    std::function<QColor()> tovaglia = [] { return kVerde; };

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (verde) {
            p.fillRect(rect(), tovaglia());
            return;
        }
        p.fillRect(rect(), Qt::black);
        const QSize logica(802, 600);
        const QPixmap titolo = Scala::pixmap(percorsoTitolo(italianoInUso()), logica);
        if (titolo.isNull())
            return;
        const QSize s = titolo.deviceIndependentSize().toSize();
        p.drawPixmap((width() - s.width()) / 2, (height() - s.height()) / 2, titolo);
    }
};

MDIContainer::MDIContainer(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Orvento - Zorvala"));
    setWindowIcon(iconaProgramma());
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_palco = new Palco(this);
    static_cast<Palco *>(m_palco)->tovaglia = [this] {
        return m_briscola && m_briscola->isVisible() ? Scala::tovaglia() : kVerde;
    };
    // F11: full screen and back.
    auto *pieno = new QAction(this);
    pieno->setShortcut(QKeySequence(Qt::Key_F11));
    pieno->setShortcutContext(Qt::WindowShortcut);
    connect(pieno, &QAction::triggered, this, [this] { isFullScreen() ? showNormal() : showFullScreen(); });
    addAction(pieno);

    Schermi::contenitore = [this]() -> QWidget * { return m_palco; };
    // Quitting is queued: it is asked from inside click handlers of screens
    // that the unload deletes.
    Schermi::esci = [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); };
    Schermi::terminaSubito = [this] {
        m_chiuso = true;
        hide();
        if (fineProcesso)
            fineProcesso();
    };
    if (!fineProcesso)
        fineProcesso = [] { QCoreApplication::exit(0); };

    MDIForm_Load();
}

MDIContainer::~MDIContainer()
{
    Schermi::contenitore = nullptr;
    Schermi::esci = nullptr;
    Schermi::terminaSubito = nullptr;
}

void MDIContainer::MDIForm_Load()
{
    // The design size, and room to grow: the screens scale with the window.
    resize(800, 600);
    setMinimumSize(400, 300);
    // Centred on the screen when first shown.
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - rect().center());
    }
    // The title song plays on its own; the call returns at once.
    sigla([this](const QString &testo) { mostraErrore(testo); });
}

double MDIContainer::pausaIniziale(double t) { return arrotondaPari(t + 2.0) - t; }

void MDIContainer::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The pause and the choice screen run once, at start.
    if (!m_attivato) {
        m_attivato = true;
        MDIForm_Activate();
    }
}

QCoro::Task<> MDIContainer::MDIForm_Activate()
{
    QPointer<MDIContainer> io(this);
    // Measured on the monotonic clock, so a start just before midnight still
    // waits about two seconds.
    const double giorno = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    co_await attendi(pausaIniziale(giorno));
    if (!io || m_chiuso)
        co_return;

    m_frmmain = new frmmain(m_palco);
    frmmain::Azioni &a = m_frmmain->azioni;
    a.chiediNome = [this](const QString &titolo) { return nomeChiesto(titolo); };
    a.indietro = [this] { tornaAllaScelta(); };
    a.giocaComputer = [this](const QString &nome) { giocaComputer(nome); };
    a.apriLobby = [this](VoceLobby voce, const QString &nome) { apriLobby(voce, nome); };
    a.portaDavanti = [this](VoceLobby voce) {
        if (QWidget *w = lobbySeAperta(voce))
            w->raise();
    };
    a.esci = [] { Schermi::esci(); };
    m_frmmain->show();
    static_cast<Palco *>(m_palco)->verde = true;
    m_palco->update();
    update();
    emit sceltaMostrata();
    if (!m_invitoInAttesa.isEmpty())
        QTimer::singleShot(0, this, [this] { apriInvito(std::exchange(m_invitoInAttesa, QString())); });
}

void MDIContainer::apriInvito(const QString &link)
{
    if (!m_frmmain) {
        m_invitoInAttesa = link;
        return;
    }
    const auto voce = invito::voce(link, invito::portaDelGioco());
    if (!voce) {
        QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                        tr("This invitation names no computer to join:\n%1").arg(link), QMessageBox::Ok,
                        this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    raise();
    activateWindow();
    // The way the player would go: the network entries, then "join".
    QPointer<MDIContainer> io(this);
    m_frmmain->lblscelta_Click(1);
    if (!io || !m_frmmain)
        return;
    m_frmmain->lblscelta_Click(int(VoceLobby::OspiteRete));
    if (!io)
        return;
    if (auto *c = qobject_cast<frmclient *>(m_frmclient.data()))
        c->aggiungiInvito(*voce);
}

QString MDIContainer::nomeChiesto(const QString &titolo)
{
    QString nome;
    if (chiediNome) {
        nome = chiediNome(this, titolo);
    } else {
        // The last name typed is offered, selected, so Enter takes it and a
        // key replaces it. An empty name is told, not silently refused.
        for (;;) {
            std::optional<QString> risposta;
            if (promptNome) {
                risposta = promptNome(this, titolo, m_impostazioni.nome);
            } else {
                QInputDialog d(this);
                d.setWindowTitle(titolo);
                d.setLabelText(tr("Type your name"));
                d.setTextValue(m_impostazioni.nome);
                d.setOkButtonText(tr("OK"));
                d.setCancelButtonText(tr("Cancel"));
                if (d.exec() == QDialog::Accepted)
                    risposta = d.textValue();
            }
            if (!risposta)
                return {};
            if (!risposta->isEmpty()) {
                nome = *risposta;
                break;
            }
            const QString testo = tr("Please type a name: the other player and the scores show it.");
            if (avviso)
                avviso(this, testo);
            else
                mostraErrore(testo);
        }
    }
    if (!nome.isEmpty() && nome != m_impostazioni.nome) {
        m_impostazioni.nome = nome;
        salvaImpostazioni();
    }
    return nome;
}

void MDIContainer::setImpostazioni(const Impostazioni &impostazioni,
                                   std::function<void(const Impostazioni &)> salva)
{
    m_impostazioni = impostazioni;
    m_salva = std::move(salva);
    if (!m_impostazioni.geometria.isEmpty())
        restoreGeometry(m_impostazioni.geometria);
    applicaImpostazioni(m_impostazioni);
}

void MDIContainer::salvaImpostazioni()
{
    if (m_salva)
        m_salva(m_impostazioni);
}

void MDIContainer::applicaImpostazioni(const Impostazioni &impostazioni)
{
    const Impostazioni prima = m_impostazioni;
    // The window's own state and the name are not the dialog's to change.
    m_impostazioni = impostazioni;
    m_impostazioni.nome = prima.nome;
    m_impostazioni.geometria = prima.geometria;
    m_impostazioni.schermoIntero = prima.schermoIntero;
    const Impostazioni &i = m_impostazioni;
    MotoreAudio::istanza().setVolumi(i.mutoMusica ? 0.0 : i.volumeMusica / 100.0,
                                     i.mutoCarta ? 0.0 : i.volumeCarta / 100.0);
    const Livello livello = livelloDaNome(i.livello).value_or(Livello::Classico);
    if (m_sessione && m_sessione->ruolo == Ruolo::Computer)
        m_sessione->setLivello(livello);
    if (m_sessione)
        m_sessione->giocoAIncontro = i.incontro;
    if (m_briscola) {
        m_briscola->setRitmo(i.ritmo);
        m_briscola->setRigaStato(i.rigaStato);
        m_briscola->setPannelloUscite(i.pannelloUscite);
        m_briscola->aggiornaStato();
        if (i.mazzo != prima.mazzo || i.dorso != prima.dorso || i.tovaglia != prima.tovaglia) {
            m_briscola->setAspetto(i.mazzo, i.dorso, i.tovaglia);
            m_palco->update();
            update();
        }
    }
    if (!(m_impostazioni == prima))
        salvaImpostazioni();
}

QWidget *MDIContainer::opzioniSeAperte() const { return m_opzioni; }

void MDIContainer::setFileStatistiche(const QString &percorso)
{
    m_fileStatistiche = percorso;
    m_statistiche = percorso.isEmpty() ? Statistiche{} : Statistiche::carica(percorso);
}

bool MDIContainer::salvaStatistiche()
{
    return m_fileStatistiche.isEmpty() || m_statistiche.salva(m_fileStatistiche);
}

QWidget *MDIContainer::statisticheSeAperte() const { return m_finestraStatistiche; }

void MDIContainer::apriStatistiche()
{
    if (m_finestraStatistiche) {
        static_cast<FinestraStatistiche *>(m_finestraStatistiche.data())->aggiorna();
        m_finestraStatistiche->raise();
        m_finestraStatistiche->activateWindow();
        return;
    }
    auto *w = new FinestraStatistiche(
        m_statistiche, [this] { return salvaStatistiche(); }, this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    m_finestraStatistiche = w;
    w->show();
}

void MDIContainer::registraPartita()
{
    if (!m_sessione)
        return;
    Sessione &s = *m_sessione;
    TipoAvversario tipo = TipoAvversario::Classico;
    if (s.ruolo != Ruolo::Computer)
        tipo = s.viaModem ? TipoAvversario::Modem : TipoAvversario::Lan;
    else if (const Livello l = s.livelloSeduto().value_or(s.livello()); l == Livello::Forte)
        tipo = TipoAvversario::Forte;
    else if (l == Livello::Maestro)
        tipo = TipoAvversario::Maestro;
    EsitoPartita e;
    e.tipo = tipo;
    e.puntiPropri = s.puntiGiocatore;
    e.puntiAltrui = s.puntiAvversario;
    e.suggerimenti = s.suggerimenti;
    e.quando = QDateTime::currentDateTime();
    m_statistiche.registraPartita(e);
    if (s.giocoAIncontro) {
        const int finitiPrima = s.incontro.incontriFiniti();
        s.incontro.registra(esitoGioco(s.puntiGiocatore, s.puntiAvversario));
        if (s.incontro.incontriFiniti() > finitiPrima)
            m_statistiche.registraIncontro(tipo, s.incontro.vinto());
    }
    salvaStatistiche();
    if (m_finestraStatistiche)
        static_cast<FinestraStatistiche *>(m_finestraStatistiche.data())->aggiorna();
}

void MDIContainer::apriOpzioni()
{
    if (m_opzioni) {
        m_opzioni->raise();
        m_opzioni->activateWindow();
        return;
    }
    const bool inGioco =
        m_briscola && m_briscola->inGioco() && m_sessione && m_sessione->ruolo == Ruolo::Computer;
    auto *d = new Opzioni(m_impostazioni, inGioco, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &Opzioni::cambiate, this, [this](const Impostazioni &i) { applicaImpostazioni(i); });
    m_opzioni = d;
    d->show();
}

void MDIContainer::tornaAllaScelta()
{
    // Everything the last choice opened goes: its lobby, its link, the score
    // screen; the table stays loaded (its music plays on) but out of sight.
    chiudiSessione();
    if (m_frmscore)
        m_frmscore->deleteLater();
    if (m_briscola)
        m_briscola->hide();
    if (m_frmmain) {
        m_frmmain->primoLivello();
        m_frmmain->show();
        m_frmmain->raise();
    }
}

briscola *MDIContainer::tavolo()
{
    if (!m_briscola) {
        // The table's music belongs to the table: its unload still uses it.
        auto *musica = new MusicaTavolo;
        // The chosen looks before the table draws its cards: only the chosen
        // deck's faces are ever loaded.
        briscola::preparaAspetto(m_impostazioni.mazzo, m_impostazioni.dorso, m_impostazioni.tovaglia);
        MediaTavolo media;
        media.carica = [this, musica] {
            musica->carica([this] { chiudi(); });
            // The song the player chose last time, in place of the table's own.
            if (m_impostazioni.musica != musica->voceSpuntata())
                musica->canzoni_Click(m_impostazioni.musica);
        };
        media.scarica = [musica] { musica->scarica(); };
        media.suonaCarta = [musica] { musica->suonaCarta(); };
        media.canzoni_Click = [musica](int i) { musica->canzoni_Click(i); };
        media.voceSpuntata = [musica] { return musica->voceSpuntata(); };
        media.apriRegole = [this] { apriRegole(this); };
        m_briscola = new briscola(m_palco, media);
        musica->setParent(m_briscola);
        m_briscola->hide();
        m_briscola->mostraPunteggio = [this] { mostraPunteggio(); };
        m_briscola->tornaAllaScelta = [this] { QTimer::singleShot(0, this, [this] { tornaAllaScelta(); }); };
        m_briscola->apriOpzioni = [this] { apriOpzioni(); };
        m_briscola->apriStatistiche = [this] { apriStatistiche(); };
        m_briscola->livelloCambiato = [this] {
            if (m_sessione)
                m_impostazioni.livello = nomeLivello(m_sessione->livello());
            salvaImpostazioni();
        };
        m_briscola->setRitmo(m_impostazioni.ritmo);
        m_briscola->setRigaStato(m_impostazioni.rigaStato);
        m_briscola->setPannelloUscite(m_impostazioni.pannelloUscite);
        connect(musica, &MusicaTavolo::voceCambiata, this, [this](int voce) {
            if (voce >= 0 && voce != m_impostazioni.musica) {
                m_impostazioni.musica = voce;
                salvaImpostazioni();
            }
        });
    }
    return m_briscola;
}

void MDIContainer::chiudiSessione()
{
    // Its lobby screens close and its link (a listening socket, a serial
    // port, a connection) stops now.
    for (QPointer<QWidget> *lobby : {&m_frmserver, &m_frmclient, &m_frmmodser, &m_frmmodcli})
        if (*lobby)
            delete lobby->data();
    // The link window belongs to the old link: it closes with it, and a
    // joining lobby shows it again for its own.
    FinestraRete::scarica();
    if (m_sessione)
        m_sessione->termina();
    FinestraRete::setRete(nullptr);
}

std::shared_ptr<Sessione> MDIContainer::nuovaSessione(std::optional<VoceLobby> voce, const QString &nome)
{
    // Nothing of an earlier choice survives.
    chiudiSessione();

    const Ruolo ruolo = voce ? ruoloDi(*voce) : Ruolo::Computer;
    const bool modem = voce && viaModem(*voce);
    Trasporto *trasporto = nullptr;
    if (voce) {
        if (nuovoTrasporto)
            trasporto = nuovoTrasporto(modem);
        else if (modem)
            trasporto = new TrasportoModem;
        else
            trasporto = new TrasportoLan;
    }
    m_sessione = std::make_shared<Sessione>(ruolo, nome, trasporto);
    m_sessione->viaModem = modem;
    m_sessione->giocoAIncontro = m_impostazioni.incontro;
    if (ruolo == Ruolo::Computer)
        m_sessione->setLivello(livelloDaNome(m_impostazioni.livello).value_or(Livello::Classico));
    FinestraRete::setRete(m_sessione->rete());
    return m_sessione;
}

QCoro::Task<> MDIContainer::giocaComputer(QString nome)
{
    QPointer<MDIContainer> io(this);
    const std::shared_ptr<Sessione> sessione = nuovaSessione(std::nullopt, nome);
    co_await tavolo()->ritardo(2.0);
    if (!io || m_chiuso || sessione != m_sessione)
        co_return;
    apriTavolo(sessione);
}

void MDIContainer::apriTavolo(std::shared_ptr<Sessione> sessione)
{
    briscola *t = tavolo();
    t->setSessione(std::move(sessione));
    t->show();
    t->raise();
    // The choice screen (two pixels wider and taller than the table) goes
    // out of sight until the player comes back to it, so the strip beside
    // the table is the table's cloth, whatever its colour.
    if (m_frmmain)
        m_frmmain->hide();
    m_palco->update();
    update();
    // The activation runs after the handler that showed the table has returned.
    QTimer::singleShot(0, t, [t] { t->Form_Activate(); });
}

void MDIContainer::mostraPunteggio()
{
    registraPartita();
    if (m_frmscore)
        m_frmscore->deleteLater();
    m_frmscore = new frmscore(m_palco, m_sessione);
    m_frmscore->setAttribute(Qt::WA_DeleteOnClose);
    m_frmscore->nuovaPartita = [this] {
        if (m_sessione)
            apriTavolo(m_sessione);
    };
    m_frmscore->tornaAllaScelta = [this] { QTimer::singleShot(0, this, [this] { tornaAllaScelta(); }); };
    m_frmscore->show();
    m_frmscore->raise();
}

QWidget *MDIContainer::lobbySeAperta(VoceLobby voce) const
{
    switch (voce) {
    case VoceLobby::OspitanteRete: return m_frmserver;
    case VoceLobby::OspiteRete: return m_frmclient;
    case VoceLobby::OspitanteModem: return m_frmmodser;
    case VoceLobby::OspiteModem: return m_frmmodcli;
    }
    return nullptr;
}

void MDIContainer::apriLobby(VoceLobby voce, const QString &nome)
{
    const std::shared_ptr<Sessione> sessione = nuovaSessione(voce, nome);
    // The joining side watches its link in the small window, minimised.
    if (ruoloDi(voce) == Ruolo::Ospite)
        FinestraRete::istanza().mostraMinimizzata();
    auto gioca = [this, sessione] {
        if (sessione == m_sessione)
            apriTavolo(sessione);
    };
    // No modem: the choice screen goes back to its first choices. Queued: the
    // probe may fail inside the very click that chose the entry, whose label
    // Back deletes.
    auto nessunModem = [this] {
        QTimer::singleShot(0, this, [this] {
            if (m_frmmain)
                m_frmmain->lblquit_Click();
        });
    };
    QWidget *w = nullptr;
    switch (voce) {
    case VoceLobby::OspitanteRete: {
        auto *l = new frmserver(m_palco, sessione);
        l->gioca = gioca;
        l->setChiediAlRouter(m_impostazioni.router);
        m_frmserver = w = l;
        break;
    }
    case VoceLobby::OspiteRete: {
        auto *l = new frmclient(m_palco, sessione);
        l->gioca = gioca;
        m_frmclient = w = l;
        break;
    }
    case VoceLobby::OspitanteModem: {
        auto *l = new frmmodser(m_palco, sessione);
        l->gioca = gioca;
        l->nessunModem = nessunModem;
        m_frmmodser = w = l;
        break;
    }
    case VoceLobby::OspiteModem: {
        auto *l = new frmmodcli(m_palco, sessione);
        l->gioca = gioca;
        l->nessunModem = nessunModem;
        m_frmmodcli = w = l;
        break;
    }
    }
    w->show();
    w->raise();
}

void MDIContainer::chiudi()
{
    orvento::chiudi([this](const QString &testo) { mostraErrore(testo); });
}

void MDIContainer::mostraErrore(const QString &testo)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zorvala"), testo, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void MDIContainer::paintEvent(QPaintEvent *)
{
    // Around the design area, when the window's shape differs from it.
    QPainter p(this);
    const Palco *palco = static_cast<Palco *>(m_palco);
    p.fillRect(rect(), palco->verde ? palco->tovaglia() : QColor(Qt::black));
}

void MDIContainer::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // No bigger than the desktop: the window manager keeps to the maximum,
    // and a size forced past it is taken back before anything is painted.
    const QSize massima = Scala::finestraMassima();
    setMaximumSize(massima);
    if (width() > massima.width() || height() > massima.height()) {
        resize(size().boundedTo(massima));
        return;
    }
    // The design area first, then the screens inside it follow the new scale.
    // Above the largest scale the design area stays at its size, centred.
    const double s = std::min({width() / 800.0, height() / 600.0, Scala::kFattoreMassimo});
    const int w = int(std::floor(800 * s + 0.5)), h = int(std::floor(600 * s + 0.5));
    m_palco->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
    Scala::imposta(s);
}

QWidget *MDIContainer::palco() const { return m_palco; }

void MDIContainer::closeEvent(QCloseEvent *e)
{
    if (m_chiuso) {
        e->accept();
        return;
    }
    // The window's own close button asks too while a game is under way.
    if (m_briscola && m_briscola->isVisible()
        && !m_briscola->confermaUscita(briscola::tr("A game is under way. Quit the program?"))) {
        e->ignore();
        return;
    }
    e->accept();
    m_impostazioni.schermoIntero = isFullScreen();
    m_impostazioni.geometria = saveGeometry();
    salvaImpostazioni();
    MDIForm_Unload();
}

void MDIContainer::MDIForm_Unload()
{
    m_chiuso = true;
    // The fixed order of the unload; screens never opened are not created.
    auto scarica = [](auto &p) {
        if (p)
            delete p.data();
    };
    scarica(m_briscola);
    scarica(m_frmclient);
    scarica(m_frmmain);
    scarica(m_frmmodcli);
    scarica(m_frmmodser);
    scarica(m_frmscore);
    scarica(m_frmserver);
    FinestraRete::scarica();
    if (m_sessione)
        m_sessione->termina();
    hide();
    if (fineProcesso)
        fineProcesso();
}

} // namespace orvento
