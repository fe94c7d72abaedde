// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The guest's LAN lobby: the list of known computers ("server.ini"), adding
// and removing entries, connecting to the chosen one, exchanging the names,
// and waiting for the host's Play to open the game table as the guest.

#include <QByteArray>
#include <QList>
#include <QWidget>
#include <QCoro/QCoroTask>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace orvento {

class ComboSemplice;
class Sessione;
class Stretta;

class frmclient : public QWidget {
    Q_OBJECT
public:
    frmclient(QWidget *parent, std::shared_ptr<Sessione> sessione);

    ComboSemplice *txtserver;
    QPushButton *cmdBrowse;
    QPushButton *cmdDel;
    QLabel *txtoutput;
    QPushButton *cmdconnect;

    // The list file; "server.ini" beside the executable unless changed
    // before the screen is first shown.
    QString percorsoLista;
    // Asks for a computer name or address; the empty text when cancelled.
    std::function<QString(QWidget *)> chiediComputer;

    // Opens the game table with this lobby's session; the shell wires it.
    std::function<void()> gioca;

    // The records as read from or written to the file (the join screen's
    // ListaServer), one per entry of the list, in order.
    const QList<QByteArray> &ListaServer() const { return m_lista; }

    // A host from an invitation (an entry as `invito::voce` gives it): listed
    // after the file's entries, marked, and picked, so Connect is ready. It
    // is not written into the file; "Add computer" keeps it.
    void aggiungiInvito(const QString &voce);
    // The hosts found announcing themselves on the network, by player name
    // and address; listed after the file's entries, marked as found, never
    // written into the file. A new list replaces the last one.
    struct Trovato {
        QString nome;
        QString indirizzo;
        bool operator==(const Trovato &) const = default;
    };
    void setTrovati(const QList<Trovato> &trovati);
    // The address Connect goes to: the entry picked, or the edit line.
    QString indirizzoScelto() const;

protected:
    // The list is loaded the first time the screen is shown.
    void showEvent(QShowEvent *evento) override;

private:
    void Form_Load();
    void caricaLista();
    void cmdBrowse_Click();
    void cmdDel_Click();
    QCoro::Task<> cmdconnect_Click();
    void txtserver_Change();
    void txtserver_Click();
    void txtserver_KeyPress();
    void aggiungiRiga(const QString &riga);
    void hostPerso();

    std::shared_ptr<Sessione> m_sessione;
    Stretta *m_stretta;
    QList<QByteArray> m_lista;
    // Entries not from the file, shown after its own: what the list shows
    // and where it leads.
    struct Aggiunta {
        QString etichetta;
        QString indirizzo;
    };
    QList<Aggiunta> m_inviti;
    QList<Aggiunta> m_trovati;
    QList<Aggiunta> aggiunte() const { return m_inviti + m_trovati; }
    // The list again: the file's entries, then the others.
    void caricaElenco();
    bool m_caricato = false;
    // The player has been told the list lives only in memory this session.
    bool m_soloInMemoriaDetto = false;
    void scritturaFallita(const QString &testo);
    bool m_inCorso = false;
    int m_tentativo = 0; // counts connect attempts; a lost host ends the current one
};

} // namespace orvento
