// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmmodcli.h"

#include "DialoghiQt.h"
#include "lobby/PostoRecord.h"
#include "base/Numeri.h"
#include "link/Rete.h"
#include "lobby/Stretta.h"
#include "opponents/Sessione.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvento {

namespace {
const QString kPrompt = QStringLiteral("Digitare il nome da associare a questo numero di telefono");
const QString kTitolo = QStringLiteral("Salvataggio numero telefonico");

void colori(QWidget *w, const QColor &sfondo, const QColor &testo)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, sfondo);
    p.setColor(QPalette::Base, sfondo);
    p.setColor(QPalette::Button, sfondo);
    p.setColor(QPalette::WindowText, testo);
    p.setColor(QPalette::Text, testo);
    p.setColor(QPalette::ButtonText, testo);
    w->setPalette(p);
}

} // namespace

ComboNumeri::ComboNumeri(QWidget *parent) : QWidget(parent)
{
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    riga = new QLineEdit(this);
    lista = new QListWidget(this);
    colonna->addWidget(riga);
    colonna->addWidget(lista, 1);
}

frmmodcli::frmmodcli(QWidget *parent, std::shared_ptr<Sessione> sessione)
    : QWidget(parent), m_sessione(sessione), m_stretta(new Stretta(std::move(sessione), this))
{
    DialoghiQt::installaSeMancano();
    // The handshake follows the modem line's order of the names.
    m_sessione->viaModem = true;
    setWindowTitle(QStringLiteral("modem client"));
    setAttribute(Qt::WA_DeleteOnClose);
    colori(this, QColor(0, 112, 0), Qt::white);
    resize(352, 169);

    txtnumber = new ComboNumeri(this);
    txtnumber->setObjectName(QStringLiteral("txtnumber"));
    txtnumber->setGeometry(8, 8, 201, 150);
    colori(txtnumber->riga, Qt::black, QColor(0, 255, 0));
    colori(txtnumber->lista, Qt::black, QColor(0, 255, 0));

    cmdCall = new QPushButton(tr("Call"), this);
    cmdCall->setObjectName(QStringLiteral("cmdCall"));
    cmdCall->setGeometry(224, 8, 121, 26);
    QFont times(QStringLiteral("Times New Roman"), 12);
    times.setBold(true);
    cmdCall->setFont(times);
    colori(cmdCall, QColor(0, 192, 0), Qt::black);

    lblinfo = new QLabel(tr("No data available"), this);
    lblinfo->setObjectName(QStringLiteral("lblinfo"));
    lblinfo->setGeometry(224, 40, 121, 113);
    lblinfo->setAlignment(Qt::AlignCenter);
    lblinfo->setWordWrap(true);
    colori(lblinfo, Qt::black, QColor(0, 192, 0));

    connect(txtnumber->riga, &QLineEdit::textChanged, this, &frmmodcli::txtNumber_Change);
    connect(txtnumber->riga, &QLineEdit::returnPressed, this, &frmmodcli::txtnumber_KeyPress_Invio);
    connect(txtnumber->lista, &QListWidget::itemClicked, this, &frmmodcli::txtnumber_Click);
    connect(cmdCall, &QPushButton::clicked, this, [this] { cmdCall_Click(); });
    connect(m_stretta, &Stretta::collegato, this, [this] { lblinfo->setText(risultato::CONNESSO); });
    connect(m_stretta, &Stretta::nomeRicevuto, this,
            [this](const QString &nome) { lblinfo->setText(tr("with %1").arg(nome)); });
    // A modem that goes away is said at once, whatever the screen is doing.
    if (Rete *rete = m_sessione->rete())
        connect(rete, &Rete::caduta, this, [this, rete] {
            if (rete->perduta())
                lineaPersa();
        });

    // Tab: the number box, its list, then Call.
    setTabOrder(txtnumber->riga, txtnumber->lista);
    setTabOrder(txtnumber->lista, cmdCall);
    Form_Load();
}

void frmmodcli::Form_Load()
{
    if (parentWidget()) {
        // The main window's design area (the screens' parent), at its scale.
        const QSize esterno = parentWidget()->size();
        move((esterno.width() - width()) / 2, (esterno.height() - height()) / 2);
    }
    // A book that cannot be read, or is no plain file, is said once, here:
    // the list starts empty and the file is left as it is.
    if (!m_rubrica.apri() && !m_rubrica.motivo().isEmpty())
        Dialoghi::attuali().avviso(m_rubrica.motivo());
    txtnumber->lista->addItems(m_rubrica.voci());
}

void frmmodcli::txtNumber_Change(const QString &testo)
{
    if (testo.size() >= Rubrica::kNumero + 1)
        txtnumber->riga->setText(testo.left(Rubrica::kNumero));
}

void frmmodcli::txtnumber_KeyPress_Invio()
{
    QString nome = Dialoghi::attuali().chiediTesto(kPrompt, kTitolo);
    // A name is one line of the list: line breaks and NUL have no place in it.
    nome.remove(QChar(0)).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    const int numero = m_rubrica.ProssimoRecord();
    if (!m_rubrica.aggiungi(nome, txtnumber->riga->text().left(Rubrica::kNumero))) {
        // The record number has two characters: a 100th entry would be
        // found as the 10th.
        if (numero > Rubrica::kMassimo) {
            Dialoghi::attuali().avviso(tr("The phone book is full."));
            return;
        }
        // The book keeps the number for this run and writes it with the next.
        // With no folder of the user's to write in, that is said once.
        if (m_rubrica.percorsoScrittura().isEmpty()) {
            if (!m_soloInMemoriaDetto)
                Dialoghi::attuali().avviso(PostoRecord::messaggioSoloInMemoria());
            m_soloInMemoriaDetto = true;
        } else {
            Dialoghi::attuali().avviso(tr("The phone book cannot be written (%1). "
                                          "The number stays in it until the game is closed.")
                                           .arg(m_rubrica.percorsoScrittura()));
        }
    }
    txtnumber->lista->addItem(QString::number(numero).rightJustified(2, QLatin1Char(' ')) + nome);
}

void frmmodcli::txtnumber_Click(QListWidgetItem *voce)
{
    if (!voce)
        return;
    txtnumber->riga->setText(voce->text());
    const int n = arrotondaPari(leggiNumero(txtnumber->riga->text().left(2)));
    if (n == 0)
        return;
    const auto record = m_rubrica.leggi(n);
    if (!record)
        return;
    Numero = Rubrica::telefono(*record);
    lblinfo->setText(Numero);
}

QCoro::Task<> frmmodcli::cmdCall_Click()
{
    // One call at a time: a second probe would close the port of the first.
    if (m_inChiamata)
        co_return;
    Rete *rete = m_sessione->rete();
    if (!rete)
        co_return;
    m_inChiamata = true;
    QPointer<frmmodcli> self(this);
    const FineStretta fine = co_await m_stretta->raggiungi(Numero);
    if (!self)
        co_return;
    if (m_sessione->terminata())
        co_return;
    m_inChiamata = false;
    switch (fine) {
    case FineStretta::Pronti:
        m_rubrica.chiudi();
        if (gioca)
            gioca();
        close();
        break;
    case FineStretta::AltroTesto: m_rubrica.chiudi(); break;
    case FineStretta::Perso:
        // The host's name never came.
        lblinfo->setText(tr("with %1").arg(risultato::BREAK));
        break;
    case FineStretta::NessunModem:
        // The choice screen goes back, and this screen goes.
        rete->Interrompi();
        if (nessunModem)
            nessunModem();
        // Not from inside the show or the click that started the probe.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        break;
    case FineStretta::LineaPersa: lineaPersa(); break;
    case FineStretta::NonRiuscito: {
        // The modem gave up on the call (busy, no answer...): the player is
        // told why, and may call again.
        const QString perche = rete->perche();
        lblinfo->setText(perche);
        Dialoghi::attuali().avviso(perche);
        break;
    }
    case FineStretta::Fermato:
        // Disconnect stopped the dial: Call dials again.
        break;
    }
}

void frmmodcli::lineaPersa()
{
    // Said once: the line's own signal and the call that failed with it
    // both lead here.
    if (m_persa)
        return;
    m_persa = true;
    QPointer<frmmodcli> self(this);
    const QString perche = m_sessione->rete() ? m_sessione->rete()->perche() : QString();
    lblinfo->setText(perche);
    Dialoghi::attuali().avviso(perche);
    if (self)
        close();
}

} // namespace orvento
