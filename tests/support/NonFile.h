// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Things that are not plain files, put where a record file is expected: a
// FIFO (reading it would wait for a writer for good), a link to /dev/zero
// (endless empty records), a link to a FIFO and a folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace orvento::prova {

// The rows of a table of such things: one column, "tipo".
inline void righeNonFile()
{
    QTest::addColumn<QString>("tipo");
    for (const char *t : {"fifo", "link to /dev/zero", "link to a fifo", "folder"})
        QTest::newRow(t) << QString::fromLatin1(t);
}

// Puts the thing `tipo` names at `percorso`; false when it cannot.
inline bool creaNonFile(const QString &tipo, const QString &percorso)
{
    const QByteArray p = QFile::encodeName(percorso);
    if (tipo == QLatin1String("fifo"))
        return ::mkfifo(p.constData(), 0644) == 0;
    if (tipo == QLatin1String("link to /dev/zero"))
        return ::symlink("/dev/zero", p.constData()) == 0;
    if (tipo == QLatin1String("link to a fifo")) {
        const QByteArray fifo = p + ".fifo";
        return ::mkfifo(fifo.constData(), 0644) == 0 && ::symlink(fifo.constData(), p.constData()) == 0;
    }
    if (tipo == QLatin1String("folder"))
        return QDir().mkdir(percorso);
    return false;
}

// What is at `percorso`, not following a link: its type and, for a link,
// where it points. The same before and after means it was left alone.
inline QByteArray impronta(const QString &percorso)
{
    const QByteArray p = QFile::encodeName(percorso);
    struct stat st {};
    if (::lstat(p.constData(), &st) != 0)
        return "<none>";
    QByteArray r =
        QByteArray::number(uint(st.st_mode & S_IFMT), 8) + ' ' + QByteArray::number(qint64(st.st_ino));
    if (S_ISLNK(st.st_mode)) {
        char dove[4096];
        const ssize_t n = ::readlink(p.constData(), dove, sizeof dove);
        r += " -> " + QByteArray(dove, n < 0 ? 0 : int(n));
    }
    return r;
}

} // namespace orvento::prova
