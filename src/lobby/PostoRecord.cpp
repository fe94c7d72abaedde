// SPDX-License-Identifier: GPL-3.0-or-later
#include "PostoRecord.h"

#include "base/CartellaUtente.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvento {

PostoRecord::PostoRecord(QString accanto) : m_accanto(std::move(accanto)) {}

QString PostoRecord::cartellaUtente() { return cartellaDatiUtente(); }

QString PostoRecord::utente() const
{
    const QString cartella = cartellaUtente();
    if (cartella.isEmpty())
        return {};
    return QDir(cartella).filePath(QFileInfo(m_accanto).fileName());
}

bool PostoRecord::accantoScrivibile() const
{
    const QFileInfo file(m_accanto);
    // An installed copy (its songs in <prefix>/share/briscola, none beside
    // the executable) keeps the user's files in the user's folder even when
    // it could write into the program folder, as root can: a system folder
    // is no place for one user's list, and uninstalling would leave it.
    const QDir cartella = file.absoluteDir();
    if (!cartella.exists(QStringLiteral("music"))
        && QFileInfo(cartella.filePath(QStringLiteral("../share/briscola"))).isDir())
        return false;
    // Both the folder and the file: a record file is rewritten by replacing
    // it, which needs the folder, and appended to, which needs the file. The
    // folder must be the user's own: a shared folder anyone may write to is
    // not where one user's list belongs.
    const QFileInfo dir(file.absolutePath());
    if (!dir.isWritable() || dir.ownerId() != uint(::geteuid()))
        return false;
    return !file.exists() || file.isWritable();
}

QString PostoRecord::lettura() const
{
    if (accantoScrivibile())
        return m_accanto;
    const QString proprio = utente();
    if (!proprio.isEmpty() && QFileInfo::exists(proprio))
        return proprio;
    return m_accanto;
}

QString PostoRecord::scrittura() const
{
    if (accantoScrivibile())
        return m_accanto;
    // With no data folder there is nowhere of the user's to write: no file
    // is made in the filesystem's root or the current folder instead.
    return utente();
}

PostoRecord::Letti PostoRecord::leggiFile(const QString &percorso, qint64 massimo, bool crea)
{
    Letti r;
    if (percorso.isEmpty())
        return r;
    // Looked at before it is opened: opening a FIFO for reading waits for a
    // writer, and opening a device may do something to it. QFileInfo follows
    // links, so a link to a plain file is read and a link to a FIFO is not.
    const QFileInfo info(percorso);
    if (info.exists() && !info.isFile()) {
        r.esito = Letti::NonFile;
        return r;
    }
    if (!info.exists() && !crea)
        return r; // Mancante
    int flag = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (crea)
        flag |= O_CREAT;
    const int fd = ::open(QFile::encodeName(percorso).constData(), flag, 0666);
    if (fd < 0) {
        // A missing file that could not be created is an empty list, whose
        // first write will fail and say so.
        r.esito = info.exists() ? Letti::Illeggibile : Letti::Mancante;
        return r;
    }
    // Looked at again through the open file, for what may have taken the
    // name in between.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.esito = Letti::NonFile;
        return r;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        r.esito = Letti::Illeggibile;
        return r;
    }
    r.esito = Letti::Letto;
    r.lunghezza = st.st_size;
    if (massimo > 0)
        r.dati = file.read(massimo);
    return r;
}

PostoRecord::Letti PostoRecord::leggi(qint64 massimo) const
{
    return leggiFile(lettura(), massimo, accantoScrivibile());
}

QString PostoRecord::messaggio(const Letti &letti, const QString &percorso)
{
    switch (letti.esito) {
    case Letti::NonFile:
        return tr("%1 is not a plain file, so it was neither read nor changed. "
                  "The list starts empty.")
            .arg(QDir::toNativeSeparators(percorso));
    case Letti::Illeggibile:
        return tr("%1 cannot be read. The list starts empty.").arg(QDir::toNativeSeparators(percorso));
    case Letti::Letto:
    case Letti::Mancante: break;
    }
    return {};
}

QString PostoRecord::messaggioSoloInMemoria()
{
    return tr("There is no folder of yours to keep the list in (HOME is not set to one): "
              "its changes are kept only until the game is closed.");
}

bool PostoRecord::prepara(qint64 massimo) const
{
    const QString dove = scrittura();
    if (dove.isEmpty())
        return false;
    // A FIFO, a device or a folder in the file's place is left as it is: the
    // program writes only plain files.
    const QFileInfo info(dove);
    if (info.exists() && !info.isFile())
        return false;
    if (dove == m_accanto)
        return true;
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    if (info.exists() || !QFileInfo::exists(m_accanto) || massimo <= 0)
        return true;
    // Only what the program would read of it: a huge file is not copied whole.
    const Letti origine = leggiFile(m_accanto, massimo);
    if (origine.esito != Letti::Letto)
        return true; // nothing readable to carry over: the user starts afresh
    QSaveFile copia(dove);
    if (!copia.open(QIODevice::WriteOnly) || copia.write(origine.dati) != origine.dati.size())
        return false;
    return copia.commit();
}

} // namespace orvento
