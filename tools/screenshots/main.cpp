// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the program as a player sees it, for review and for the docs:
// the table in the middle of a game at 800 x 600 and 1920 x 1080 (status line
// and cards-played panel on), the score screen after a win and after a loss
// with match play on, the Options dialog and the Statistics window after ten
// games. The games are played by the program itself (the hint's card every
// turn), at a sped-up pace; nothing is read from or written to the user's
// settings or statistics. Then the network lobbies: the host's with its
// addresses (a router that forwards the port, at a documentation address)
// and the join lobby with a host found on the network; nothing is announced
// and no router is asked.
//
//   briscola-screenshots DIR [--it] [--deck ID] [--back ID] [--cloth ID]
//
// With a deck, a back or a cloth (the ids of the settings file: "french",
// "blue", ...) only the two table pictures are taken, with those looks,
// named after them: table_800x600_en_french_blue.png.

#include "base/Impostazioni.h"
#include "base/Orologio.h"
#include "game/screens/briscola.h"
#include "link/tcp/TrasportoLan.h"
#include "lobby/lan/ListaServer.h"
#include "lobby/lan/Router.h"
#include "lobby/lan/screens/frmclient.h"
#include "lobby/lan/screens/frmserver.h"
#include "opponents/Sessione.h"
#include "opponents/screens/frmscore.h"
#include "shell/screens/Caratteri.h"
#include "shell/screens/Lingua.h"
#include "shell/screens/MDIContainer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

using namespace orvento;

namespace {

bool aspetta(const std::function<bool()> &fatto, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!fatto()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents();
    }
    return true;
}

void salva(QWidget *w, const QString &file)
{
    QCoreApplication::processEvents();
    w->grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

// Plays the local card the player would click: the first visible one.
bool giocaUnaCarta(briscola *t)
{
    for (int slot = 0; slot < 3; ++slot) {
        Carta c = t->stato().mano(Posto::Locale, slot);
        if (t->suggerita())
            c = t->suggerita();
        if (c && !t->occupato) {
            QMetaObject::invokeMethod(t->carta(c), [w = t->carta(c)] {
                QMouseEvent p(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                              Qt::LeftButton, Qt::LeftButton, {});
                QMouseEvent r(QEvent::MouseButtonRelease, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                              Qt::LeftButton, {}, {});
                QCoreApplication::sendEvent(w, &p);
                QCoreApplication::sendEvent(w, &r);
            });
            return true;
        }
    }
    return false;
}

// A router that forwards the port at once, from a documentation address.
class RouterPronto : public Router {
public:
    RispostaRouter apri(quint16, int secondi) override
    {
        return {RispostaRouter::Esito::Aperto, QStringLiteral("203.0.113.7"), secondi};
    }
    void chiudi(quint16) override {}
};

} // namespace

int main(int argc, char **argv)
{
    // No Avahi daemon is reached: the pictures never announce anything.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/briscola-screenshots");
    QApplication app(argc, argv);
    const auto uso = [] {
        std::fprintf(stderr, "usage: briscola-screenshots DIR [--it] [--deck ID] [--back ID] [--cloth ID]\n");
        return 2;
    };
    if (argc < 2)
        return uso();
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    bool italiano = false;
    Impostazioni imp;
    QString aspetto; // the looks asked for, for the file names
    for (int i = 2; i < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "--it") {
            italiano = true;
            continue;
        }
        if (i + 1 >= argc)
            return uso();
        const QString valore = QString::fromLocal8Bit(argv[++i]);
        if (a == "--deck" && mazzoDaId(valore))
            imp.mazzo = *mazzoDaId(valore);
        else if (a == "--back" && mazzoDaId(valore))
            imp.dorso = mazzoDaId(valore);
        else if (a == "--cloth" && tovagliaDaId(valore))
            imp.tovaglia = *tovagliaDaId(valore);
        else
            return uso();
        aspetto += u'_' + valore;
    }
    const bool soloTavolo = !aspetto.isEmpty();
    if (italiano)
        qputenv("LANGUAGE", "it");
    installaTraduzioni();
    registraCaratteri();
    QFont base(QStringLiteral("MS Sans Serif"));
    base.setPointSize(8);
    QApplication::setFont(base);
    QDir().mkpath(cartella);
    const QString suffisso = (italiano ? QStringLiteral("_it") : QStringLiteral("_en")) + aspetto;

    Orologio::setVelocita(50.0);
    MDIContainer::chiediNome = [](QWidget *, const QString &) { return QStringLiteral("Ada"); };
    briscola::conferma = [](QWidget *, const QString &) { return true; };
    MDIContainer::fineProcesso = [] {};
    auto *f = new MDIContainer;
    imp.incontro = true;
    imp.pannelloUscite = true;
    f->setImpostazioni(imp);
    f->resize(800, 600);
    f->show();
    if (!aspetta([&] { return f->sceltaSeAperta() != nullptr; }))
        return 1;
    if (!soloTavolo)
        salva(f, cartella + QStringLiteral("/choice") + suffisso + QStringLiteral(".png"));
    f->sceltaSeAperta()->lblscelta_Click(0);
    if (!aspetta([&] {
            return f->tavoloSeAperto() && f->tavoloSeAperto()->inGioco() && f->tavoloSeAperto()->pesca() == 4;
        }))
        return 1;
    briscola *t = f->tavoloSeAperto();

    bool vinta = false, persa = false, tavolo = false;
    for (int partita = 0; partita < 20 && !(vinta && persa && tavolo && partita >= 10); ++partita) {
        while (t->inGioco()) {
            aspetta([&] { return !t->occupato || !t->inGioco(); }, 60000);
            if (!t->inGioco())
                break;
            if (!tavolo && t->pesca() >= 9) {
                Orologio::setVelocita(1.0);
                aspetta([&] { return !t->occupato; });
                salva(f, cartella + QStringLiteral("/table_800x600") + suffisso + QStringLiteral(".png"));
                f->resize(1920, 1080);
                QCoreApplication::processEvents();
                aspetta([] { return false; }, 300);
                salva(f, cartella + QStringLiteral("/table_1920x1080") + suffisso + QStringLiteral(".png"));
                f->resize(800, 600);
                aspetta([] { return false; }, 300);
                Orologio::setVelocita(50.0);
                tavolo = true;
                if (soloTavolo)
                    return 0;
            }
            // The hint's card: the strong computer's choice, so some games are won.
            t->suggerimento_Click();
            aspetta([&] { return t->suggerita() != 0 || !t->inGioco(); }, 5000);
            if (const Carta c = t->suggerita(); c && !vinta && !tavolo && !soloTavolo) {
                Orologio::setVelocita(1.0);
                salva(f, cartella + QStringLiteral("/hint") + suffisso + QStringLiteral(".png"));
                Orologio::setVelocita(50.0);
            }
            giocaUnaCarta(t);
            aspetta([&] { return t->occupato || !t->inGioco(); }, 2000);
        }
        if (!aspetta([&] { return f->punteggioSeAperto() && f->punteggioSeAperto()->lblEsito->isVisible(); }))
            return 1;
        frmscore *s = f->punteggioSeAperto();
        const Sessione *sess = f->sessione();
        const bool vince = sess->puntiGiocatore > sess->puntiAvversario;
        aspetta([] { return false; }, 200);
        if (vince && !vinta) {
            salva(f, cartella + QStringLiteral("/score_win") + suffisso + QStringLiteral(".png"));
            vinta = true;
        } else if (!vince && !persa) {
            salva(f, cartella + QStringLiteral("/score_loss") + suffisso + QStringLiteral(".png"));
            persa = true;
        }
        s->Command1->click();
        aspetta([&] { return t->inGioco() && t->pesca() == 4; });
    }
    f->apriOpzioni();
    aspetta([&] { return f->opzioniSeAperte() != nullptr; });
    aspetta([] { return false; }, 200);
    salva(f->opzioniSeAperte(), cartella + QStringLiteral("/options") + suffisso + QStringLiteral(".png"));
    f->opzioniSeAperte()->close();
    if (QAction *a = t->voce(QStringLiteral("statistiche")))
        a->trigger();
    aspetta([] { return false; }, 300);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != f && w->inherits("QDialog"))
            salva(w, cartella + QStringLiteral("/statistics") + suffisso + QStringLiteral(".png"));

    // The network lobbies, over the choice screen as the player opens them.
    f->tornaAllaScelta();
    frmserver::nuovoRouter = [] { return std::make_shared<RouterPronto>(); };
    auto *lan = new TrasportoLan;
    lan->setPorta(0); // any free port; the texts name the game's
    auto host = std::make_shared<Sessione>(Ruolo::Ospitante, QStringLiteral("Ada"), lan);
    auto *server = new frmserver(f->palco(), host);
    server->setChiediAlRouter(true);
    server->show();
    aspetta([&] { return server->lblIndirizzi->text().contains(QStringLiteral("203.0.113.7")); }, 5000);
    aspetta([] { return false; }, 200);
    salva(f, cartella + QStringLiteral("/lobby_host") + suffisso + QStringLiteral(".png"));
    server->close();
    host->termina();
    aspetta([] { return false; }, 100);

    QTemporaryDir lista;
    auto ospite = std::make_shared<Sessione>(Ruolo::Ospite, QStringLiteral("Ada"), new TrasportoLan);
    auto *client = new frmclient(f->palco(), ospite);
    client->percorsoLista = lista.filePath(QStringLiteral("server.ini"));
    QFile ini(client->percorsoLista);
    if (ini.open(QIODevice::WriteOnly))
        ini.write(listaserver::record(u"tavolo.local"));
    ini.close();
    client->show();
    client->setTrovati({{QStringLiteral("Bruno"), QStringLiteral("192.168.1.34")}});
    aspetta([] { return false; }, 200);
    salva(f, cartella + QStringLiteral("/lobby_join") + suffisso + QStringLiteral(".png"));
    return 0;
}
