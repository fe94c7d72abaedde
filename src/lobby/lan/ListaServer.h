// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "server.ini", the join screen's list of computers, beside the executable: a
// plain run of 260-byte records, no header, no separators. Each record is one
// computer name, one byte per character (the network's code page), padded
// with NUL bytes. A record reads back as its bytes up to the first NUL with
// blanks trimmed, so a file written by any copy of the program reads the same.
//
// The functions below take the path beside the executable; when that folder
// cannot be written, they read and write the user's own copy (PostoRecord).

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace orvento::listaserver {

inline constexpr int kLunghezzaRecord = 260;
// The join screen keeps at most this many computers.
inline constexpr int kMassimo = 40;

// The file beside the executable.
QString percorsoPredefinito();
// Where a write for the file at `percorso` goes (for telling the user).
QString percorsoScrittura(const QString &percorso);

// One record for a name: its bytes (cut at 260), then NULs up to 260.
QByteArray record(QStringView nome);
// The name a record holds: up to the first NUL (all 260 bytes when there is
// none; the rest is the record's padding), without control characters (a
// hand-edited file may hold any byte, and the list would draw them as
// boxes), leading and trailing blanks removed.
QString nome(QByteArrayView record);
// The whole records of a file's contents; a short piece at the end (a record
// cut off by an interrupted write) is not a record.
QList<QByteArray> records(QByteArrayView contenuto);

// Reads the first 40 records of the file (the rest is ignored and not even
// read), creating it empty when it is missing and its folder can be written.
// A file that cannot be written is still read. Nothing when an existing file
// cannot be read or is not a plain file (a FIFO, a device, a folder, or a
// link to one: left as it is, never waited on); `motivo` then gets what to
// tell the player.
std::optional<QList<QByteArray>> leggi(const QString &percorso, QString *motivo = nullptr);
// Adds a record after the last whole one (a short piece at the end is
// overwritten) and answers its number, counted from 1; nothing when the list
// already holds 40 or the file cannot be written.
std::optional<int> aggiungi(const QString &percorso, const QByteArray &record);
// Replaces the whole file with these records, at once: a failure leaves the
// old file as it was.
bool riscrivi(const QString &percorso, const QList<QByteArray> &records);

} // namespace orvento::listaserver
