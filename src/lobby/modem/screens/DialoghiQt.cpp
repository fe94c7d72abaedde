// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialoghiQt.h"

#include "base/Schermi.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace orvento {

namespace {
// With no container function set, the boxes open without a parent.
QWidget *genitore() { return Schermi::contenitore ? Schermi::contenitore() : nullptr; }
QString titolo() { return QGuiApplication::applicationDisplayName(); }
} // namespace

void DialoghiQt::avviso(const QString &testo) { QMessageBox::information(genitore(), titolo(), testo); }

bool DialoghiQt::domanda(const QString &testo)
{
    // Any answer but Yes, closing the box included, reads as false.
    return QMessageBox::question(genitore(), titolo(), testo, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

QString DialoghiQt::chiediTesto(const QString &prompt, const QString &titoloBox)
{
    // A cancelled box returns an empty string, the same as an empty entry.
    return QInputDialog::getText(genitore(), titoloBox, prompt);
}

void DialoghiQt::installaSeMancano()
{
    // Static, so the pointer handed to imposta stays valid until the program ends.
    static DialoghiQt reali;
    if (!Dialoghi::impostati())
        Dialoghi::imposta(&reali);
}

} // namespace orvento
