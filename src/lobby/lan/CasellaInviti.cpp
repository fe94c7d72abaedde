// SPDX-License-Identifier: GPL-3.0-or-later
#include "CasellaInviti.h"

#include "Invito.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QCoro/QCoroLocalSocket>

#include <unistd.h>

namespace orvento {

namespace {
// A link is short; anything longer is not one.
constexpr qint64 kMassimo = 2048;
} // namespace

CasellaInviti::CasellaInviti(QString nome, QObject *parent) : QObject(parent), m_nome(std::move(nome)) {}

CasellaInviti::~CasellaInviti() = default;

QString CasellaInviti::nomePredefinito()
{
    return QStringLiteral("org.orvento.briscola-inviti-%1").arg(::getuid());
}

QString CasellaInviti::linkTra(const QStringList &argomenti)
{
    for (const QString &a : argomenti.mid(1))
        if (invito::eLink(a))
            return a.trimmed();
    return QString();
}

QCoro::Task<bool> CasellaInviti::consegna(QString link) const
{
    // A second at most for each step: the other copy answers at once, or it
    // is not there.
    QLocalSocket s;
    s.connectToServer(m_nome);
    if (!co_await qCoro(s).waitForConnected(std::chrono::seconds(1)))
        co_return false;
    s.write(link.toUtf8() + '\n');
    if (!co_await qCoro(s).waitForBytesWritten(std::chrono::seconds(1)))
        co_return false;
    // The other copy says it took the link by closing the line.
    co_await qCoro(s).waitForDisconnected(std::chrono::seconds(1));
    co_return true;
}

bool CasellaInviti::apri()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_nome)) {
        // A mailbox left behind by a copy that crashed: nobody answers on
        // it (`consegna` failed just before), so it is taken over.
        QLocalServer::removeServer(m_nome);
        if (!m_server->listen(m_nome))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *s = m_server->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (!s->canReadLine()) {
                    if (s->bytesAvailable() > kMassimo)
                        s->abort();
                    return;
                }
                const QString link = QString::fromUtf8(s->readLine(kMassimo)).trimmed();
                s->disconnectFromServer();
                if (invito::eLink(link))
                    emit invito(link);
            });
        }
    });
    return true;
}

} // namespace orvento
