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

#include <QString>

namespace orvento {

class PostoRecord {
public:
    // The file at `accanto` (normally beside the executable), with a file of
    // the same name in the user's data folder as the fallback.
    explicit PostoRecord(QString accanto);

    // The file beside the executable, whichever place is in use.
    const QString &accanto() const { return m_accanto; }
    // The same name in the user's data folder; empty when the system gives
    // the user no data folder.
    QString utente() const;

    // True when the file beside the executable can be written (its folder
    // can, and the file too if it exists): then it is the only place used.
    bool accantoScrivibile() const;
    // The file to read: beside the executable when that place is writable;
    // otherwise the user's own copy when there is one, else the file beside
    // the executable. The file may not exist (an empty list).
    QString lettura() const;
    // The file writes go to. Nothing is created by asking.
    QString scrittura() const;
    // Readies scrittura() for writing: creates the user's data folder and,
    // when the user has no copy yet, starts one from the first `massimo`
    // bytes of the file beside the executable (the records the user sees).
    // False when the place cannot be made ready.
    bool prepara(qint64 massimo) const;

    // The user's data folder (QStandardPaths::AppDataLocation).
    static QString cartellaUtente();

private:
    QString m_accanto;
};

} // namespace orvento
