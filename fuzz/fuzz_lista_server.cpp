// SPDX-License-Identifier: GPL-3.0-or-later
// "server.ini" as any bytes: its records and the names they hold.

#include "Verifica.h"

#include "lobby/lan/ListaServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace orvento;
using fuzz::verifica;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t n)
{
    const QByteArray contenuto = fuzz::byteDi(dati, n);
    const QList<QByteArray> lista = listaserver::records(contenuto);
    verifica(lista.size() <= contenuto.size() / listaserver::kLunghezzaRecord, "only whole records");
    for (const QByteArray &r : lista) {
        verifica(r.size() == listaserver::kLunghezzaRecord, "a record is 260 bytes");
        const QString nome = listaserver::nome(r);
        verifica(!nome.contains(QChar(0)), "a name stops at the first NUL");
        verifica(!nome.startsWith(u' ') && !nome.endsWith(u' '), "a name has no blanks around it");
        const QByteArray riscritto = listaserver::record(nome);
        verifica(riscritto.size() == listaserver::kLunghezzaRecord, "a name writes one record");
        verifica(listaserver::nome(riscritto) == nome, "a name written back reads the same");
    }
    // The same bytes as the file the join screen reads.
    static QTemporaryDir cartella;
    verifica(cartella.isValid(), "a scratch folder");
    const QString percorso = QDir(cartella.path()).filePath(QStringLiteral("server.ini"));
    {
        QFile file(percorso);
        // A new file each time: rewriting one in place makes ext4 flush it to disk.
        QFile::remove(percorso);
        verifica(file.open(QIODevice::WriteOnly), "the scratch file is written");
        file.write(contenuto);
    }
    const auto letti = listaserver::leggi(percorso);
    verifica(letti.has_value(), "a readable file is read");
    verifica(letti->size() <= listaserver::kMassimo, "at most 40 computers");
    verifica(*letti == lista.mid(0, listaserver::kMassimo), "the file reads as its first records");

    // Any piece of the file read as one record, short or long.
    const QString qualsiasi = listaserver::nome(contenuto);
    verifica(qualsiasi.size() <= contenuto.size(), "a name is no longer than its record");
    return 0;
}
