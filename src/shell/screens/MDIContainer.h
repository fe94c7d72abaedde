// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's frame, 800 x 600, black with the title picture behind the
// child screens. It starts the title song, pauses about two seconds, shows
// the opponent choice screen, and on closing unloads every screen in a fixed
// order and ends the program. It also creates every other screen on first use.

#include "game/screens/briscola.h"
#include "opponents/screens/frmscore.h"
#include "shell/screens/frmmain.h"
#include "base/Impostazioni.h"
#include "lobby/VoceLobby.h"
#include "opponents/Statistiche.h"

#include <QCoro/QCoroTask>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace orvento {

class Sessione;
class Trasporto;

class MDIContainer : public QWidget {
    Q_OBJECT
public:
    explicit MDIContainer(QWidget *parent = nullptr);
    ~MDIContainer() override;

    // Silences every multimedia device the program has open (the title song).
    void chiudi();

    // The screens, created on first use by these calls; the plain accessors
    // never create one.
    briscola *tavolo();
    frmmain *sceltaSeAperta() const { return m_frmmain; }
    briscola *tavoloSeAperto() const { return m_briscola; }
    frmscore *punteggioSeAperto() const { return m_frmscore; }
    QWidget *lobbySeAperta(VoceLobby voce) const;

    // The design area at the current scale, the parent of every screen.
    QWidget *palco() const;

    // Shows the table for this session; its activation starts a game.
    void apriTavolo(std::shared_ptr<Sessione> sessione);
    // The session of the last final choice (null before any).
    Sessione *sessione() const { return m_sessione.get(); }

    // How the process ends after the unload (tests replace it).
    static inline std::function<void()> fineProcesso;
    // How the name prompt asks (tests replace it): the typed text, empty
    // when cancelled or left empty.
    static inline std::function<QString(QWidget *, const QString &)> chiediNome;
    // The name prompt itself, with the name to offer (tests replace it): the
    // typed text, nothing when cancelled. An empty text is told and asked again.
    static inline std::function<std::optional<QString>(QWidget *, const QString &titolo,
                                                       const QString &proposto)>
        promptNome;
    // How the main window tells the player something (an OK-only box titled
    // "Zorvala"); tests replace it.
    static inline std::function<void(QWidget *, const QString &)> avviso;

    // What the player chose last time, and how to keep what changes (main
    // reads and writes the user's file; without it nothing is kept). Call
    // before the window is shown: the window takes its size and place.
    void setImpostazioni(const Impostazioni &impostazioni,
                         std::function<void(const Impostazioni &)> salva = {});
    const Impostazioni &impostazioni() const { return m_impostazioni; }
    // The options changed (the Options dialog): applied at once and kept.
    void applicaImpostazioni(const Impostazioni &impostazioni);
    // Where the player's statistics are kept (main gives the user's file;
    // without it they live as long as the window). Read at once.
    void setFileStatistiche(const QString &percorso);
    const Statistiche &statistiche() const { return m_statistiche; }
    QWidget *statisticheSeAperte() const;
    void apriStatistiche();

    // The Options dialog, open or not.
    QWidget *opzioniSeAperte() const;
    void apriOpzioni();

    // Back to the opponent choice: the session ends (a link with it), the
    // lobbies and the score screen close, the choice shows its first level.
    void tornaAllaScelta();
    // An invitation link clicked (on the command line, or handed over by a
    // copy started for it): the join lobby opens, after the player's name
    // as from the choice screen, with the invited host picked. A link that
    // names no computer is said. Before the choice screen has shown, it waits
    // for it.
    void apriInvito(const QString &link);
    // Makes the transport of a new session: TCP, or the modem line (tests
    // replace it to use the loopback or an emulated modem).
    static inline std::function<Trasporto *(bool viaModem)> nuovoTrasporto;

    // Seconds of the start-up pause when started at `secondiDelGiorno` on the
    // clock of the day: until the whole second nearest to two seconds later.
    static double pausaIniziale(double secondiDelGiorno);

signals:
    void sceltaMostrata();

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void MDIForm_Load();
    QCoro::Task<> MDIForm_Activate();
    void MDIForm_Unload();
    QCoro::Task<> giocaComputer(QString nome);
    void apriLobby(VoceLobby voce, const QString &nome);
    // Ends the current session and everything its lobby opened, then starts
    // a new one: for this lobby, or against the computer.
    std::shared_ptr<Sessione> nuovaSessione(std::optional<VoceLobby> voce, const QString &nome);
    // Ends the current session and closes whatever its lobby opened.
    void chiudiSessione();
    void mostraPunteggio();
    void salvaImpostazioni();
    bool salvaStatistiche();
    // A game has ended: it counts in the statistics, and so does a match it ends.
    void registraPartita();
    QString nomeChiesto(const QString &titolo);
    void mostraErrore(const QString &testo);

    QWidget *m_palco = nullptr; // the design area; every screen is its child
    bool m_attivato = false;
    bool m_chiuso = false;
    QPointer<briscola> m_briscola;
    QPointer<frmmain> m_frmmain;
    QPointer<frmscore> m_frmscore;
    QPointer<QWidget> m_frmserver, m_frmclient, m_frmmodser, m_frmmodcli;
    QString m_invitoInAttesa; // a link that came before the choice screen
    std::shared_ptr<Sessione> m_sessione;
    Impostazioni m_impostazioni;
    std::function<void(const Impostazioni &)> m_salva;
    QPointer<QWidget> m_opzioni;
    QPointer<QWidget> m_finestraStatistiche;
    Statistiche m_statistiche;
    QString m_fileStatistiche;
};

} // namespace orvento
