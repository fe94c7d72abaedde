// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The home router, asked to forward the game's TCP port to this computer so
// that a friend across the internet can reach a host lobby. The calls block
// (they wait for the router's answer) and are made off the GUI thread, one
// at a time; `InoltroPorta` is the lobby's side of it. Tests hand a fake.

#include <QString>
#include <memory>

namespace orvento {

struct RispostaRouter {
    enum class Esito {
        Aperto, // the port is forwarded
        Rifiutato, // a router answered no
        Assente, // no router answered (neither UPnP nor NAT-PMP)
    };
    Esito esito = Esito::Assente;
    QString indirizzoPubblico; // the router's address on the internet, when open
    int secondi = 0; // the lease the router granted
};

class Router {
public:
    virtual ~Router() = default;
    // Asks for TCP `porta` outside to reach the same port on this computer,
    // for `secondi` seconds; asking again renews it.
    virtual RispostaRouter apri(quint16 porta, int secondi) = 0;
    // Removes what `apri` made (nothing when it made nothing).
    virtual void chiudi(quint16 porta) = 0;
};

// The router on the way out: UPnP IGD (libminiupnpc), and where no UPnP
// device answers, NAT-PMP (libnatpmp) to the default gateway. A request
// takes at most about two seconds.
std::unique_ptr<Router> routerDiCasa();

} // namespace orvento
