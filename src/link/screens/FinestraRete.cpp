// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinestraRete.h"

#include "link/Rete.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace orvento {

namespace {
const QString kTitolo = QStringLiteral("Connessione ...");
QPointer<FinestraRete> g_finestra;
// The link the window watches: the current session's, if it has one.
QPointer<Rete> g_rete;
} // namespace

void FinestraRete::setRete(Rete *rete)
{
    g_rete = rete;
    if (!g_finestra)
        return;
    g_finestra->guarda();
}

void FinestraRete::guarda()
{
    disconnect(m_statoCollegato);
    lblbar->setText(g_rete ? g_rete->stato() : QString());
    aggiornaTitolo();
    if (g_rete)
        m_statoCollegato = connect(g_rete, &Rete::statoCambiato, this, [this](const QString &testo) {
            lblbar->setText(testo);
            aggiornaTitolo();
        });
}

FinestraRete &FinestraRete::istanza()
{
    if (!g_finestra)
        g_finestra = new FinestraRete();
    return *g_finestra;
}

void FinestraRete::scarica()
{
    if (g_finestra)
        g_finestra->close();
    if (g_rete)
        g_rete->Interrompi();
}

FinestraRete::FinestraRete()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTitolo);
    setFixedSize(500, 150);

    lblbar = new QLabel(this);
    lblbar->setObjectName(QStringLiteral("lblbar"));
    lblbar->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Status texts can carry names a user typed: never read as markup.
    lblbar->setTextFormat(Qt::PlainText);
    lblbar->setWordWrap(true);

    Command1 = new QPushButton(tr("Disconnect"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    connect(Command1, &QPushButton::clicked, this, &FinestraRete::Command1_Click);

    guarda();
}

void FinestraRete::mostraMinimizzata()
{
    showMinimized();
    aggiornaTitolo();
}

void FinestraRete::aggiornaTitolo() { setWindowTitle(isMinimized() ? lblbar->text() : kTitolo); }

void FinestraRete::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    const int w = width();
    const int h = height();
    lblbar->setGeometry(1, 1, w - 150, h - 1);
    Command1->setGeometry(w - 149, 1, 148, h - 1);
    aggiornaTitolo();
}

void FinestraRete::changeEvent(QEvent *evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::WindowStateChange)
        aggiornaTitolo();
}

// Closing the window, by Disconnect or its title bar, drops the link, as
// unloading it always has; the next use loads a fresh one.
void FinestraRete::closeEvent(QCloseEvent *evento)
{
    if (g_rete)
        g_rete->Interrompi();
    evento->accept();
}

void FinestraRete::Command1_Click() { close(); }

} // namespace orvento
