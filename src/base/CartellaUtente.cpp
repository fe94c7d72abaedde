// SPDX-License-Identifier: GPL-3.0-or-later
#include "CartellaUtente.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace orvento {

QString cartellaDatiUtente()
{
    // The same reading of the environment as Qt's, checked before Qt is asked.
    const QString xdg = QFile::decodeName(qgetenv("XDG_DATA_HOME"));
    if (!xdg.isEmpty()) {
        if (QDir::isRelativePath(xdg))
            return {};
    } else {
        const QString casa = QFile::decodeName(qgetenv("HOME"));
        if (casa.isEmpty() || QDir::isRelativePath(casa) || QDir(casa).isRoot())
            return {};
    }
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (cartella.isEmpty() || QDir::isRelativePath(cartella))
        return {};
    return QDir::cleanPath(cartella);
}

} // namespace orvento
