// SPDX-License-Identifier: GPL-3.0-or-later
#include "AspettoLobby.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>

namespace orvento::lobby {

void preparaSchermo(QWidget *schermo, int larghezza, int altezza)
{
    // Qt::Widget keeps the screen a child drawn inside its parent instead of a top-level window.
    schermo->setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
    // Without auto-fill the Window colour set below would not be painted; the label's black
    // background needs the same.
    schermo->setAutoFillBackground(true);
    QPalette p = schermo->palette();
    p.setColor(QPalette::Window, QColor(0, 112, 0));
    schermo->setPalette(p);
    schermo->setFixedSize(larghezza, altezza);
    // A lobby closes itself when it hands over to the game table.
    schermo->setAttribute(Qt::WA_DeleteOnClose);
}

void preparaUscita(QLabel *label, int verde)
{
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, QColor(0, verde, 0));
    label->setPalette(p);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
}

void centra(QWidget *schermo)
{
    QWidget *genitore = schermo->parentWidget();
    // A screen with no parent is left where it is.
    if (!genitore)
        return;
    // The main window's design area (the screens' parent), at its scale.
    const QSize principale = genitore->size();
    // For example, a 448×202 screen in a 640×480 parent goes to (96, 139); a screen larger than
    // its parent gets negative coordinates.
    schermo->move((principale.width() - schermo->width()) / 2, (principale.height() - schermo->height()) / 2);
}

QMessageBox *avvisa(QWidget *schermo, const QString &testo)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), testo,
                                QMessageBox::Ok, schermo);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() shows the box window-modal and returns at once, so the caller can connect to its
    // finished signal, as the host lobby does.
    box->open();
    return box;
}

} // namespace orvento::lobby
