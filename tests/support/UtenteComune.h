// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a check as an ordinary user. Root writes into read-only folders, which
// would hide exactly what the record-file tests look at, so under root the
// check runs in a child process that has become "nobody"; otherwise it runs
// in place. Inside, report with qWarning and answer false: the test macros
// cannot cross a process boundary.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvento::prova {

inline constexpr uid_t kNessuno = 65534;

inline bool comeRoot() { return ::geteuid() == 0; }

// Gives a folder to the user the check runs as, with the given mode.
inline bool consegna(const QString &cartella, mode_t modo)
{
    const QByteArray nome = QFile::encodeName(cartella);
    if (comeRoot() && ::chown(nome.constData(), kNessuno, kNessuno) != 0)
        return false;
    return ::chmod(nome.constData(), modo) == 0;
}

inline bool comeUtenteComune(const std::function<bool()> &controllo)
{
    if (!comeRoot())
        return controllo();
    const pid_t figlio = ::fork();
    if (figlio < 0)
        return false;
    if (figlio == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNessuno) != 0 || ::setuid(kNessuno) != 0)
            ::_exit(2);
        ::_exit(controllo() ? 0 : 1);
    }
    int stato = 0;
    if (::waitpid(figlio, &stato, 0) != figlio)
        return false;
    return WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
}

} // namespace orvento::prova

// For use inside a check: report the failed condition and answer false.
#define CONTROLLA(condizione) \
    do { \
        if (!(condizione)) { \
            qWarning("%s:%d: failed: %s", __FILE__, __LINE__, #condizione); \
            return false; \
        } \
    } while (false)
