// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The remote player, over the session's link (TCP or the modem line, the
// same seat): the host shuffles and sends the deck, the guest receives it,
// and each card played travels as its hand slot. Every text is echoed by
// the other side before the next one goes.

#include "game/Avversario.h"

#include <QPointer>

namespace orvento {

class Rete;

class AvversarioRemoto : public Avversario {
public:
    // `ospite`: this side joined (and receives the deck).
    AvversarioRemoto(Rete *rete, bool ospite, QString nome);

    QString nome() const override { return m_nome; }
    bool mazzoQui() const override { return !m_ospite; }
    QCoro::Task<bool> consegnaMazzo(const Ordine &ordine) override;
    QCoro::Task<std::optional<Ordine>> riceviMazzo() override;
    QCoro::Task<bool> cartaLocale(int slot) override;
    QCoro::Task<std::optional<int>> prossimaCarta(const Situazione &situazione) override;

private:
    QPointer<Rete> m_rete;
    bool m_ospite;
    QString m_nome;
};

} // namespace orvento
