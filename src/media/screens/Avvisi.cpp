// SPDX-License-Identifier: GPL-3.0-or-later
#include "Avvisi.h"

#include "base/Schermi.h"

#include <QMessageBox>
#include <QWidget>

namespace orvento {

void mostraErroreMedia(const QString &testo)
{
    // contenitore may be unset; then the box has no parent window.
    QWidget *finestra = Schermi::contenitore ? Schermi::contenitore() : nullptr;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zorvala"), testo, QMessageBox::Ok,
                    finestra ? finestra->window() : nullptr);
    // Blocks until OK is pressed.
    box.exec();
}

} // namespace orvento
