// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game table: every game is played here, whatever the opponent. It holds
// the 40 face pictures (parked off the table until dealt), the opponent's three
// card backs, the deck, the two won-tricks piles, the scores, the turn markers,
// the "Menu" label and the information panel, and it runs one whole game per
// activation: shuffle and deal, 20 tricks, then the score screen.
//
// The table is a view of the turn runner (`Arbitro`): it shows what the
// runner does (the deal, each card played, the gather, the draw) with the
// game's pauses and animation, and it is the local seat, whose cards come
// from the player's clicks. The game state the runner keeps (`Partita`) is
// the one the pictures follow; the fields below keep the names of the
// game's design (`ordine`, `giocata`, `pesca`, `turno`, `occupato`, ...) as
// the view's own record of what it shows.

#include "game/Arbitro.h"
#include "game/Partita.h"
#include "base/Impostazioni.h"

#include <QCoro/QCoroTask>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>

class QMenu;
class QActionGroup;

namespace orvento {

class Sessione;

// A face picture: a separate window above the card backs, clickable.
class Faccia : public QLabel {
    Q_OBJECT
public:
    Faccia(int numero, QWidget *parent);
    const int numero;
    // Picture and size at the screens' current scale.
    void riscala();
    QString Tag; // the card's points as text
    bool abilitata = true; // the face-up briscola takes no clicks until it is drawn
signals:
    void cliccata(int numero);

protected:
    // A click is a press and a release on the same card: a player who
    // pressed the wrong card can still slide off it.
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    bool m_premuta = false;
};

// A card-back image (`dorso`, `Mazzo`, `Image1`, `Image2`); its Tag holds the
// card number of an opponent's card back, "0" when empty.
class Dorso : public QLabel {
    Q_OBJECT
public:
    explicit Dorso(QWidget *parent);
    void riscala();
    QString Tag = QStringLiteral("0");
    std::function<QString()> toolTipDinamico; // the deck counts its cards
signals:
    void cliccato();

protected:
    bool event(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
};

// What the table needs from the media layer; the shell fills it.
struct MediaTavolo {
    std::function<void()> carica; // table load: stop the title song, start the background song
    std::function<void()> scarica; // table unload
    std::function<void()> suonaCarta; // a card put on the table
    std::function<void(int)> canzoni_Click; // the Music menu
    std::function<int()> voceSpuntata; // the Music entry with the check mark
    std::function<void()> apriRegole; // the Rules entry
};

class briscola : public QWidget, private Scena, private Giocatore {
    Q_OBJECT
public:
    explicit briscola(QWidget *parent, MediaTavolo media = {});
    ~briscola() override;

    // The session whose games this table plays: the names, the role, the
    // opponent's seat, the points. Set before the table is activated.
    void setSessione(std::shared_ptr<Sessione> sessione);
    Sessione *sessione() const { return m_sessione.get(); }

    // The table becomes the active screen: set up and play one whole game,
    // unless a game is already running on it.
    void Form_Activate();
    bool inGioco() const { return m_inGioco; }

    // A pause that keeps the program live, on the pacing clock.
    QCoro::Task<> ritardo(double tempo);

    // How the table tells the player that the opponent is gone (an OK-only
    // box titled "Zorvala"); tests replace it.
    static inline std::function<void(QWidget *, const QString &)> avviso;

    // Opened after the 20th trick; the shell shows the score screen.
    std::function<void()> mostraPunteggio;
    // The Game menu's entries that belong to the shell: back to the opponent
    // choice (after the table has stopped its game), the statistics window,
    // the options dialog. Empty: the entry does nothing.
    std::function<void()> tornaAllaScelta;
    std::function<void()> apriStatistiche;
    std::function<void()> apriOpzioni;
    // The level was chosen in the Computer submenu (the shell remembers it).
    std::function<void()> livelloCambiato;

    // How the table asks before leaving a game under way (Yes/No, titled
    // "Zorvala"); true to go on. Tests replace it.
    static inline std::function<bool(QWidget *, const QString &)> conferma;

    // The pace of the table's pauses and gather animation (the design's by
    // default); a change holds from the next pause on.
    void setRitmo(Ritmo ritmo) { m_ritmo = ritmo; }
    Ritmo ritmo() const { return m_ritmo; }
    // The status line under the hands, and the "cards played" panel.
    void setRigaStato(bool mostra);
    void setPannelloUscite(bool mostra);
    bool pannelloUsciteVisibile() const { return m_mostraUscite; }
    QLabel *rigaStato() const { return m_rigaStato; }
    QWidget *pannelloUscite() const { return m_uscitePannello; }
    // The status line's text, as it reads now.
    QString testoStato() const;
    // The deck, the back (none: the deck's own) and the cloth, at once, also
    // in the middle of a game: every card is drawn again where it lies.
    void setAspetto(orvento::Mazzo mazzo, std::optional<orvento::Mazzo> dorso, Tovaglia tovaglia);
    // The same before a table is made, so it draws its cards in those looks
    // from the start and no other deck's faces are ever loaded.
    static void preparaAspetto(orvento::Mazzo mazzo, std::optional<orvento::Mazzo> dorso, Tovaglia tovaglia);

    // Updates what the status line and the menu say (a level or match play
    // changed in the options).
    void aggiornaStato();

    // Leaving a game under way needs the player's yes; true when no game runs.
    bool confermaUscita(const QString &domanda);
    // The Game menu's own entries, by name, for tests: "nuova", "indietro",
    // "suggerimento", "uscite", "statistiche", "opzioni", "esci".
    QAction *voce(const QString &nome) const;
    // New game: asks while a game is under way, then deals a new one.
    void nuovaPartita_Click();
    // Back to the opponent choice: asks while a game is under way; a network
    // or modem game then ends its link, as a lost link does for the other side.
    void indietro_Click();
    // Hint: the card the master computer would play from this seat, seeing
    // only what the player sees; the card gets a highlight until played.
    void suggerimento_Click();
    // The hand card the last hint chose (0 when none is shown).
    Carta suggerita() const { return m_suggerita; }
    // What the local seat was shown when last asked for a card: all a hint sees.
    const Situazione &situazioneLocale() const { return m_situazione; }
    QWidget *corniceSuggerimento() const { return m_corniceSuggerimento; }

    // Controls, by their names, for the screens' tests.
    Faccia *carta(int n) const { return m_carta[n]; }
    Dorso *dorso(int i) const { return m_dorso[i]; }
    Dorso *Mazzo() const { return m_mazzo; }
    Dorso *Image1() const { return m_image1; }
    Dorso *Image2() const { return m_image2; }
    QLabel *score(int i) const { return m_score[i]; }
    QLabel *MarkOn(int i) const { return m_markOn[i]; }
    QLabel *MarkOff(int i) const { return m_markOff[i]; }
    QLabel *lblmenu() const { return m_lblmenu; }
    QLabel *Text4() const { return m_text4; }
    QMenu *partita() const { return m_menu; }
    // The Game menu's Computer submenu: Classic and Strong, the session's
    // level checked; shown against the computer only.
    QMenu *computer() const { return m_computer; }

    // The game's deck, draw counter and briscola suit, read from the runner.
    const Ordine &ordine() const { return stato().ordine(); }
    int pesca() const { return stato().pesca(); }
    int semeBriscola() const { return stato().semeBriscola(); }

    // The view's own state: the trick cards shown, who led, the click lock,
    // where the opponent played from and the slot the local card left.
    std::array<Carta, 3> giocata{};
    bool turno = false;
    bool verso = false;
    bool occupato = true;
    int postoAvversario = 0;
    int passo = 0;
    float vuotoX = 0, vuotoY = 0;
    float cx = 0;
    double cy = 0;
    // The runner's state of the game being played (an empty game before the
    // first deal).
    const Partita &stato() const;

    // The gather animation's step period (paced seconds): 295 steps of it make
    // the slide to the winner's pile.
    static constexpr double kPeriodoPasso = 0.0125;

    // The hand slot the keyboard points at (Left/Right), shown by a frame
    // around the card once a key has been used; -1 when there is none.
    int fuocoMano() const { return m_tastiera ? m_fuocoMano : -1; }
    QWidget *corniceFuoco() const { return m_cornice; }
    // What the table last said to a screen reader (the opponent's card, who
    // took the trick, whose turn it is).
    QString annuncio() const { return accessibleDescription(); }

    // The Game menu's entries.
    void istruzioni_Click();
    void menu_about_Click();
    void esci_Click();

signals:
    void suggerimentoPronto(); // a hint has been worked out and is shown
    // One of the game's pauses is over: the design's length of it and the
    // paced seconds it took at the table's pace.
    void pausaFinita(double secondiDesign, double secondiPassati);
    void partitaFinita(); // the 20th trick is over, the score screen opened
    // A hand card the runner may take has been clicked (its slot).
    void cartaScelta(int slot);

protected:
    void paintEvent(QPaintEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    // The keyboard: 1, 2, 3 play the hand cards; Left/Right move the focus
    // frame and Enter or Space play the framed card; F10 or Alt+M open the
    // Game menu; F1 the rules.
    void keyPressEvent(QKeyEvent *e) override;

private:
    QCoro::Task<> attiva();
    QCoro::Task<> muovicarte();
    void Carta_Click(int Index);
    void lblmenu_Click();

    // What the runner shows (Scena) and asks of the local seat (Giocatore).
    void distribuite(const Partita &partita) override;
    void aChiTocca(Posto chi) override;
    void cartaGiocata(Posto chi, int slot, Carta carta) override;
    void presaDecisa(Posto primo, const EsitoPresa &esito, const Partita &partita) override;
    QCoro::Task<> raccolta(bool localeHaPreso) override;
    void pescate(const Pescata &pescata, const Partita &partita) override;
    QCoro::Task<> pausa(double secondi) override;
    QCoro::Task<std::optional<int>> prossimaCarta(const Situazione &situazione) override;

    void Form_Load();
    // The Computer submenu follows the session: shown or not, level checked.
    void mostraLivello();
    void linkPerso();
    // Watches the session's link for this game: a line that drops while the
    // local player thinks ends the game at once, not at the next card.
    void guardaLink();
    void giocaSlot(int slot);
    void aggiornaCornice();
    void aggiornaNomi();
    void annuncia(const QString &testo);
    void apriMenu(const QPoint &dove);
    void muovi(QWidget *w, double x, double y);
    void dimensiona(QWidget *w, double larghezza, double altezza);
    void riscala();
    // A picture's place in design pixels (where it was last moved to), and
    // that place to the nearest whole pixel.
    QPointF posto(const QWidget *w) const;
    int xDesign(const QWidget *w) const;
    int yDesign(const QWidget *w) const;
    QWidget *cartaInMano(int slot) const;
    // Stops the game on the table (no score, nothing recorded).
    void fermaPartita();
    // The hand cards the player can see, from the left.
    QList<Carta> manoVisibile() const;
    void aggiornaUscite();
    void mostraSuggerimento();

    // One game in progress: the runner and the generator of its shuffle,
    // kept alive by the running game even if the table goes first.
    struct Gioco;

    MediaTavolo m_media;
    std::shared_ptr<Sessione> m_sessione;
    std::shared_ptr<Gioco> m_gioco;
    bool m_inGioco = false;
    bool m_linkCaduto = false; // the link of the game under way went down
    QMetaObject::Connection m_guardiaLink;
    QString m_titolo; // the title line, "Name vs Name", kept across games
    std::map<const QWidget *, QPointF> m_posti; // design places
    std::map<const QWidget *, QSizeF> m_dimensioni; // design sizes

    std::array<Faccia *, kCarte + 1> m_carta{};
    std::array<Dorso *, 3> m_dorso{};
    Dorso *m_mazzo = nullptr;
    Dorso *m_image1 = nullptr;
    Dorso *m_image2 = nullptr;
    std::array<QLabel *, 2> m_score{};
    std::array<QLabel *, 2> m_markOn{};
    std::array<QLabel *, 2> m_markOff{};
    QLabel *m_lblmenu = nullptr;
    QLabel *m_text4 = nullptr;
    QMenu *m_menu = nullptr;
    QWidget *m_cornice = nullptr;
    int m_fuocoMano = 0;
    bool m_tastiera = false;
    QString m_mossaDetta; // the opponent's card, said again with what follows
    QActionGroup *m_canzoni = nullptr;
    QMenu *m_computer = nullptr;
    QActionGroup *m_livelli = nullptr;
    std::map<QString, QAction *> m_voci;
    Ritmo m_ritmo = Ritmo::Design;
    QLabel *m_rigaStato = nullptr;
    bool m_mostraStato = true;
    QWidget *m_uscitePannello = nullptr;
    bool m_mostraUscite = false;
    // Each game dealt on the table has its number: an animation of a game
    // that was stopped ends instead of moving the next game's cards.
    int m_generazione = 0;
    Situazione m_situazione; // what the local seat sees while it is to play
    Carta m_suggerita = 0;
    int m_generazioneSuggerimento = -1;
    bool m_suggerimentoInCorso = false;
    QWidget *m_corniceSuggerimento = nullptr;
};

} // namespace orvento
