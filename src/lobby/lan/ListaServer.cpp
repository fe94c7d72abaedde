// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListaServer.h"

#include "link/tcp/CodificaLan.h"
#include "lobby/PostoRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace orvento::listaserver {

namespace {
QString senzaBlanchi(const QString &s)
{
    // Only U+0020 is trimmed. Tabs and other control characters are already removed before nome
    // calls this.
    qsizetype inizio = 0;
    qsizetype fine = s.size();
    while (inizio < fine && s.at(inizio) == u' ')
        ++inizio;
    while (fine > inizio && s.at(fine - 1) == u' ')
        --fine;
    return s.mid(inizio, fine - inizio);
}
} // namespace

QString percorsoPredefinito()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("server.ini"));
}

QString percorsoScrittura(const QString &percorso) { return PostoRecord(percorso).scrittura(); }

QByteArray record(QStringView nome)
{
    // Example: "Anna" encodes to 4 bytes, followed by 256 NULs. A name that encodes to 260 bytes
    // or more fills the record and has no NUL at all.
    QByteArray r = codificaLan(nome).left(kLunghezzaRecord);
    r.append(kLunghezzaRecord - r.size(), '\0');
    return r;
}

QString nome(QByteArrayView r)
{
    // With no NUL the whole 260 bytes are the name.
    const qsizetype nul = r.indexOf('\0');
    QString testo = decodificaLan(nul < 0 ? r : r.first(nul));
    testo.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return senzaBlanchi(testo);
}

QList<QByteArray> records(QByteArrayView contenuto)
{
    QList<QByteArray> lista;
    // The loop stops once fewer than 260 bytes remain. A 530-byte content gives 2 records, and its
    // last 10 bytes are dropped.
    for (qsizetype da = 0; da + kLunghezzaRecord <= contenuto.size(); da += kLunghezzaRecord)
        lista.append(contenuto.sliced(da, kLunghezzaRecord).toByteArray());
    return lista;
}

std::optional<QList<QByteArray>> leggi(const QString &percorso, QString *motivo)
{
    const PostoRecord posto(percorso);
    // Only the records the list can hold are read: a huge file costs nothing.
    // The file beside the executable is created, empty, when missing; the
    // user's copy is created by the first write.
    const PostoRecord::Letti letti = posto.leggi(qint64(kMassimo) * kLunghezzaRecord);
    if (!letti.ok()) {
        // The reason is written only when the caller passed somewhere to put it.
        if (motivo)
            *motivo = PostoRecord::messaggio(letti, posto.lettura());
        return std::nullopt;
    }
    return records(letti.dati);
}

std::optional<int> aggiungi(const QString &percorso, const QByteArray &r)
{
    if (r.size() != kLunghezzaRecord)
        return std::nullopt;
    const PostoRecord posto(percorso);
    // prepara is given the same 40 × 260-byte limit that leggi reads; riscrivi passes 0.
    if (!posto.prepara(qint64(kMassimo) * kLunghezzaRecord))
        return std::nullopt;
    QFile file(posto.scrittura());
    if (!file.open(QIODevice::ReadWrite))
        return std::nullopt;
    // Integer division ignores a short tail. Example: a 530-byte file gives interi 2 and da 520,
    // so the record goes at 520, the file is cut to 780 bytes, the 10-byte piece is gone, and the
    // answer is 3.
    const qint64 interi = file.size() / kLunghezzaRecord;
    if (interi >= kMassimo)
        return std::nullopt;
    const qint64 da = interi * kLunghezzaRecord;
    if (!file.seek(da) || file.write(r) != r.size() || !file.resize(da + r.size()))
        return std::nullopt;
    if (!file.flush())
        return std::nullopt;
    return int(interi + 1);
}

bool riscrivi(const QString &percorso, const QList<QByteArray> &lista)
{
    // The whole list is written, so nothing needs carrying over.
    const PostoRecord posto(percorso);
    if (!posto.prepara(0))
        return false;
    // QSaveFile writes to a temporary file and replaces the real one only on commit, so the old
    // file stays until then.
    QSaveFile file(posto.scrittura());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QByteArray &r : lista) {
        // One record of the wrong length abandons the whole write.
        if (r.size() != kLunghezzaRecord || file.write(r) != r.size()) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

} // namespace orvento::listaserver
