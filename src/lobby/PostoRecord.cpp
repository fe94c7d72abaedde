#include "PostoRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace orvento {

PostoRecord::PostoRecord(QString accanto) : m_accanto(std::move(accanto)) {}

QString PostoRecord::cartellaUtente()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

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
    // it, which needs the folder, and appended to, which needs the file.
    if (!QFileInfo(file.absolutePath()).isWritable())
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
    const QString proprio = utente();
    // With no data folder at all, writing beside the executable is the only
    // try left; it fails and the user is told.
    return proprio.isEmpty() ? m_accanto : proprio;
}

bool PostoRecord::prepara(qint64 massimo) const
{
    const QString dove = scrittura();
    if (dove == m_accanto)
        return true;
    if (!QDir().mkpath(QFileInfo(dove).absolutePath()))
        return false;
    if (QFileInfo::exists(dove) || !QFileInfo::exists(m_accanto) || massimo <= 0)
        return true;
    // Only what the program would read of it: a huge file is not copied whole.
    QFile origine(m_accanto);
    if (!origine.open(QIODevice::ReadOnly))
        return true; // nothing readable to carry over: the user starts afresh
    const QByteArray dati = origine.read(massimo);
    QSaveFile copia(dove);
    if (!copia.open(QIODevice::WriteOnly) || copia.write(dati) != dati.size())
        return false;
    return copia.commit();
}

} // namespace orvento
