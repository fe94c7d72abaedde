// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Invitations to a game on the network: a `briscola://host:port` link with
// a line of plain text saying how to join, and the reading of such a link
// (or of a bare address typed in the list) back into the entry the join
// lobby connects to. The host and the port are all a link carries; the port
// is the game's own unless the host was reached some other way.

#include <QHostAddress>
#include <QList>
#include <QString>
#include <optional>

namespace orvento::invito {

inline constexpr auto kSchema = "briscola";

// The link for a host at this address (a name, IPv4, or IPv6, which goes in
// brackets) and port: "briscola://192.168.1.20:1001",
// "briscola://[2001:db8::7]:1001".
QString link(const QString &host, quint16 porta);

// What goes on the clipboard: the link, then how to join in a sentence for
// a friend who has never done it.
QString testo(const QString &nomeHost, const QString &link);

// The list entry a link or an address names, as the join lobby shows it and
// the link connects to: the host alone when the port is the game's, else
// "host:port" ("[v6]:port" for IPv6). Nothing for junk: an empty text, a
// scheme other than briscola, blanks or control characters inside, a
// bracket that does not hold an IPv6 address, a port outside 1..65535.
std::optional<QString> voce(const QString &testo, quint16 portaDelGioco);

// Whether a command-line argument is an invitation link (what the desktop
// hands the program when one is clicked).
bool eLink(const QString &argomento);

// The port a host listens on (the game's, 1001, unless a test moves it).
quint16 portaDelGioco();

// The address an invitation names: the router's public one when it forwards
// the port, else this computer's first address, else its name.
QString indirizzoDaInvitare(const QString &pubblico, const QList<QHostAddress> &locali);

// This computer's addresses a guest may reach it at: IPv4 first, then IPv6,
// no loopback and no link-local address (a friend cannot type its scope).
QList<QHostAddress> indirizziLocali();

} // namespace orvento::invito
