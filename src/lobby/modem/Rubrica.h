// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modem phone book "numbers.ini", beside the executable: fixed records
// of 48 bytes, no header, one byte per character (Windows-1252, as on the
// network and in "server.ini"; a character it cannot hold is stored as "?"):
//   bytes  1-2   the record number, right-aligned (" 1".."99")
//   bytes  3-24  the name, left-aligned, cut to 22 characters
//   bytes 25-48  the phone number, left-aligned
// Records are only appended. Record n starts at byte (n - 1) * 48.
//
// When the folder of the executable cannot be written, the book is read from
// and written to the user's own copy (PostoRecord). The book is read once,
// up to its 99 records, and kept in memory: an entry that cannot be written
// stays in the book for the rest of the session and is written with the next
// entry that can.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvento {

class Rubrica {
public:
    static constexpr int kLunghezza = 48;
    static constexpr int kNome = 22;
    static constexpr int kNumero = 24;
    // The two-character number field holds at most 99.
    static constexpr int kMassimo = 99;

    // One record's 48 bytes.
    static QByteArray record(int numero, const QString &nome, const QString &telefono);
    // What the list shows for a stored record: its first 24 characters, each
    // field up to its first NUL (the rest is padding) and blank-filled back
    // to its width, control characters shown as blanks.
    static QString voce(const QByteArray &record);
    // The phone number of a record, up to its first NUL, without control
    // characters, blanks around it removed.
    static QString telefono(const QByteArray &record);

    // "numbers.ini" in the executable's folder (or in the folder tests set).
    static QString percorsoPredefinito();
    static void setCartella(const QString &cartella);

    explicit Rubrica(QString percorso = percorsoPredefinito());

    // Reads the book (creating the file empty when it is missing and its
    // folder can be written); a file that cannot be written is still read.
    // False when an existing file cannot be read or is not a plain file (a
    // FIFO, a device, a folder, or a link to one: left as it is, never waited
    // on); motivo() then tells the player why. Reads once; later calls
    // answer at once.
    bool apri();
    // Why the last apri() failed, for the player; empty when it did not.
    const QString &motivo() const { return m_motivo; }
    // The book has been read; the file itself is never held open.
    void chiudi() {}
    bool aperta() const { return m_letta; }

    // The number the next saved record gets: file length / 48 + 1, rounded.
    int ProssimoRecord() const { return m_prossimo; }
    // The list entries of records 1 .. ProssimoRecord - 1 (99 at most).
    QStringList voci();
    // Record n (1-based) as stored; nothing when the book has no such record.
    std::optional<QByteArray> leggi(int n);
    // Adds a record as number ProssimoRecord. False when the book is full
    // (99 records; nothing changes) or the file cannot be written (the
    // record stays in the book all the same).
    bool aggiungi(const QString &nome, const QString &telefono);
    // Where the book is written (for telling the user).
    QString percorsoScrittura() const;

private:
    bool salva();

    QString m_percorso;
    bool m_letta = false;
    // The records as stored, record n at index n - 1; the last one may be a
    // piece cut short on disk, padded with blanks.
    QList<QByteArray> m_records;
    int m_prossimo = 1;
    QString m_motivo;
    // Index of the first record not yet written to the file; -1 when all are.
    qsizetype m_daSalvare = -1;
};

} // namespace orvento
