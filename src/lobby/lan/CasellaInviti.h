// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clicking an invitation starts the program with the link on its command
// line. When a copy is already running, the new one hands the link to it and
// ends, so the player's open game or lobby is the one that joins; otherwise
// the new copy opens its own mailbox and takes later invitations itself.
// The mailbox is a local socket named after the user: only this user's
// copies meet there.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

class QLocalServer;

namespace orvento {

class CasellaInviti : public QObject {
    Q_OBJECT
public:
    // `nome`: the mailbox; the default is this user's.
    explicit CasellaInviti(QString nome = nomePredefinito(), QObject *parent = nullptr);
    ~CasellaInviti() override;

    // The first invitation link among the program's arguments (empty: none).
    static QString linkTra(const QStringList &argomenti);

    // Hands the link to a running copy; true when one took it (within a
    // second). Called before this copy opens any window.
    QCoro::Task<bool> consegna(QString link) const;
    // Opens the mailbox: later invitations arrive as `invito`. False when it
    // cannot be opened (the copy runs on without it).
    bool apri();

    static QString nomePredefinito();

signals:
    void invito(const QString &link);

private:
    QString m_nome;
    QLocalServer *m_server = nullptr;
};

} // namespace orvento
