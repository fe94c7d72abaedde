// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A TCP port on the loopback that nobody uses at this moment.

#include <QTcpServer>

namespace orvento::prova {

inline quint16 portaLibera()
{
    QTcpServer sonda;
    sonda.listen(QHostAddress::LocalHost, 0);
    return sonda.serverPort();
}

} // namespace orvento::prova
