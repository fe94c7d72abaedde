// SPDX-License-Identifier: GPL-3.0-or-later
#include "Trasporto.h"

#include <QPointer>

namespace orvento {

QCoro::Task<Risposta> Trasporto::inviaEsatto(QString testo, Scadenza scadenza)
{
    // The expected echo is worked out before testo is moved into invia.
    const QString atteso = comeSulFilo(testo);
    QPointer<Trasporto> io(this);
    Risposta r = co_await invia(std::move(testo), scadenza);
    // The transport may have been destroyed during the await; in that case the answer is Rotto and
    // no member is touched.
    if (!io)
        co_return Risposta{Esito::Rotto, {}};
    // Only a successful send is compared, so a Scaduto or Rotto result passes through unchanged.
    if (r.ok() && r.testo != atteso) {
        setPerche(QStringLiteral("The other side did not send back the text it was sent."));
        co_return Risposta{Esito::Rotto, r.testo};
    }
    co_return r;
}

} // namespace orvento
