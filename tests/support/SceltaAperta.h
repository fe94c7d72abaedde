#pragma once
// The choice screen of a main window, once its start-up pause is over.

#include "shell/screens/MDIContainer.h"

#include <QSignalSpy>

namespace orvento::prova {

inline frmmain *scelta(MDIContainer *finestra)
{
    if (!finestra->sceltaSeAperta()) {
        QSignalSpy spy(finestra, &MDIContainer::sceltaMostrata);
        spy.wait(5000);
    }
    return finestra->sceltaSeAperta();
}

} // namespace orvento::prova
