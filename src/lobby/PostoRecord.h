// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a record file ("server.ini", "numbers.ini") is read and written.
//
// A copy run from its build folder or from a folder of its own keeps its
// files beside the executable, as it always did. An installed copy cannot
// write there (the executable sits in a system folder), so its files go to
// the user's own data folder instead, created on the first write. A file
// already beside the executable is read as long as the user has no copy of
// their own, and that copy starts from it, so no entry is lost in the move.
//
// The places are worked out again at every call: a folder that becomes
// writable (or stops being so) while the program runs is taken as it is.
//
// Files go only to folders of the user's own: the program folder when the
// user owns it, else the user's data folder. When the environment names no
// data folder (HOME unset or "/", a relative XDG_DATA_HOME) there is no place
// to write, and a caller keeps its list in memory for the session; nothing is
// written to the filesystem's root or to whatever the current folder is.
//
// A record file is read only when it is a plain file (or a link to one): a
// FIFO would hold the reading thread until someone writes into it, and a
// device such as /dev/zero reads as endless empty records. Such a file is
// neither read nor written, and the list starts empty.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace orvento {

class PostoRecord {
    Q_DECLARE_TR_FUNCTIONS(PostoRecord)
public:
    // What reading a record file found.
    struct Letti {
        enum Esito { Letto, Mancante, NonFile, Illeggibile };
        Esito esito = Mancante;
        // The first bytes of the file, as many as were asked for.
        QByteArray dati;
        // The file's whole length.
        qint64 lunghezza = 0;
        bool ok() const { return esito == Letto || esito == Mancante; }
    };

    // The file at `accanto` (normally beside the executable), with a file of
    // the same name in the user's data folder as the fallback.
    explicit PostoRecord(QString accanto);

    // The file beside the executable, whichever place is in use.
    const QString &accanto() const { return m_accanto; }
    // The same name in the user's data folder; empty when the system gives
    // the user no data folder.
    QString utente() const;

    // True when the file beside the executable can be written (its folder is
    // the user's own and writable, and the file can be written too if it
    // exists): then it is the only place used.
    bool accantoScrivibile() const;
    // The file to read: beside the executable when that place is writable;
    // otherwise the user's own copy when there is one, else the file beside
    // the executable. The file may not exist (an empty list).
    QString lettura() const;
    // The file writes go to; empty when there is no folder of the user's to
    // write in. Nothing is created by asking.
    QString scrittura() const;
    // Readies scrittura() for writing: creates the user's data folder and,
    // when the user has no copy yet, starts one from the first `massimo`
    // bytes of the file beside the executable (the records the user sees).
    // False when the place cannot be made ready, when there is no place, or
    // when something other than a plain file holds its name (left as it is).
    bool prepara(qint64 massimo) const;

    // Reads the first `massimo` bytes of lettura(), never waiting: see
    // leggiFile(). The file beside the executable is created empty when it is
    // missing and is the place in use (a list shown is a list on disk).
    Letti leggi(qint64 massimo) const;
    // The first `massimo` bytes of the file at `percorso`, opened only when
    // it is a plain file, without waiting and checked again once open (for
    // what may have taken the name in between). `crea` creates a missing
    // file, empty.
    static Letti leggiFile(const QString &percorso, qint64 massimo, bool crea = false);
    // What to tell the player when a read found no usable file at `percorso`;
    // empty when there is nothing to tell.
    static QString messaggio(const Letti &letti, const QString &percorso);
    // What to tell the player when writes have no place to go at all.
    static QString messaggioSoloInMemoria();

    // The user's data folder (see CartellaUtente.h); empty when there is none.
    static QString cartellaUtente();

private:
    QString m_accanto;
};

} // namespace orvento
