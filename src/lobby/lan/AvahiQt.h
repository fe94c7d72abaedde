// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Avahi's client library driven by the Qt event loop: its sockets watched by
// QSocketNotifier, its timeouts by single-shot QTimers, so announcing and
// browsing never block and never poll. One per thread that uses Avahi.

struct AvahiPoll;

namespace orvento::avahi {

// The poll of the GUI thread's event loop (made on first use).
const AvahiPoll *pollQt();

} // namespace orvento::avahi
