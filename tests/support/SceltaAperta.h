// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choice screen of a main window, once its start-up pause is over, and
// its table once a game has been dealt on it.

#include "game/screens/briscola.h"
#include "shell/screens/MDIContainer.h"

#include <QSignalSpy>
#include <QTest>

namespace orvento::prova {

inline frmmain *scelta(MDIContainer *finestra)
{
    if (!finestra->sceltaSeAperta()) {
        QSignalSpy spy(finestra, &MDIContainer::sceltaMostrata);
        spy.wait(5000);
    }
    return finestra->sceltaSeAperta();
}

// The table with a game just dealt (both hands full), or null after 5 s.
inline briscola *tavoloDistribuito(MDIContainer *finestra)
{
    const auto pronto = [&] {
        briscola *t = finestra->tavoloSeAperto();
        return t && t->inGioco() && t->stato().pesca() == 4;
    };
    return QTest::qWaitFor(pronto, 5000) ? finestra->tavoloSeAperto() : nullptr;
}

} // namespace orvento::prova
