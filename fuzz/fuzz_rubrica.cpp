// SPDX-License-Identifier: GPL-3.0-or-later
// "numbers.ini" as any bytes, read through the phone book the lobby uses: the
// file is written to a scratch folder and opened like the real one.

#include "Verifica.h"

#include "lobby/modem/Rubrica.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace orvento;
using fuzz::verifica;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t n)
{
    static QTemporaryDir cartella;
    verifica(cartella.isValid(), "a scratch folder");
    const QString percorso = QDir(cartella.path()).filePath(QStringLiteral("numbers.ini"));
    {
        QFile file(percorso);
        // A new file each time: rewriting one in place makes ext4 flush it to disk.
        QFile::remove(percorso);
        verifica(file.open(QIODevice::WriteOnly), "the scratch file is written");
        file.write(reinterpret_cast<const char *>(dati), qint64(n));
    }

    Rubrica rubrica(percorso);
    const QStringList voci = rubrica.voci();
    verifica(rubrica.ProssimoRecord() >= 1, "the next record number is at least 1");
    verifica(voci.size() <= Rubrica::kMassimo, "at most 99 entries");
    for (const QString &v : voci)
        verifica(v.size() <= 2 + Rubrica::kNome, "an entry shows at most 24 characters");
    for (int k = 0; k <= Rubrica::kMassimo + 1; ++k) {
        const auto rec = rubrica.leggi(k);
        if (!rec)
            continue;
        verifica(k >= 1 && k <= Rubrica::kMassimo, "records count from 1 to 99");
        verifica(rec->size() == Rubrica::kLunghezza, "a record reads as 48 bytes");
        verifica(Rubrica::telefono(*rec).size() <= Rubrica::kNumero, "a phone number fits its field");
        verifica(Rubrica::voce(*rec).size() == 2 + Rubrica::kNome, "an entry is the first 24 characters");
    }
    rubrica.chiudi();
    return 0;
}
