// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A series of games and matches written as a line of steps, for the
// statistics tests: "c70" a game against the classic computer with 70 points
// (the opponent the other 50), "s55:2" one against the strong computer with
// two hints asked, "l…" and "m…" by LAN and modem; an upper-case letter with
// "+" or "-" a match won or lost ("C+", "M-"). Games end a minute apart,
// from a fixed day, in the order written.

#include "opponents/Statistiche.h"

#include <QStringList>

namespace orvento::prova {

inline TipoAvversario tipoDaLettera(QChar lettera)
{
    switch (lettera.toLower().unicode()) {
    case 's': return TipoAvversario::Forte;
    case 'l': return TipoAvversario::Lan;
    case 'm': return TipoAvversario::Modem;
    default: return TipoAvversario::Classico;
    }
}

inline void gioca(Statistiche &s, const QString &copione)
{
    static const QDateTime kInizio(QDate(2024, 3, 9), QTime(20, 30), Qt::UTC);
    int minuto = 0;
    for (const QString &passo : copione.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const TipoAvversario tipo = tipoDaLettera(passo.front());
        if (passo.front().isUpper()) {
            s.registraIncontro(tipo, passo.endsWith(QLatin1Char('+')));
            continue;
        }
        const QStringList parti = passo.mid(1).split(QLatin1Char(':'));
        EsitoPartita e;
        e.tipo = tipo;
        e.puntiPropri = parti[0].toInt();
        e.puntiAltrui = 120 - e.puntiPropri;
        e.suggerimenti = parti.value(1).toInt();
        e.quando = kInizio.addSecs(60 * ++minuto);
        s.registraPartita(e);
    }
}

inline Statistiche giocate(const QString &copione)
{
    Statistiche s;
    gioca(s, copione);
    return s;
}

} // namespace orvento::prova
