// SPDX-License-Identifier: GPL-3.0-or-later
#include "AvahiQt.h"

#include <avahi-common/timeval.h>
#include <avahi-common/watch.h>

#include <QSocketNotifier>
#include <QTimer>

// Each watch pairs two notifiers on one descriptor, one per direction; `ultimo` holds the last
// event delivered, which is what `watchGetEvents` returns, and starts as no event.
struct AvahiWatch {
    QSocketNotifier *lettura = nullptr;
    QSocketNotifier *scrittura = nullptr;
    AvahiWatchCallback callback;
    void *userdata;
    int fd;
    AvahiWatchEvent ultimo = AvahiWatchEvent(0);
};

struct AvahiTimeout {
    QTimer timer;
    AvahiTimeoutCallback callback;
    void *userdata;
};

namespace orvento::avahi {
namespace {

void attiva(AvahiWatch *w, AvahiWatchEvent eventi)
{
    // HUP and ERR have no notifier of their own, so asking for either enables the read notifier,
    // whose callback reports them as AVAHI_WATCH_IN.
    w->lettura->setEnabled(eventi & (AVAHI_WATCH_IN | AVAHI_WATCH_HUP | AVAHI_WATCH_ERR));
    w->scrittura->setEnabled(eventi & AVAHI_WATCH_OUT);
}

AvahiWatch *watchNew(const AvahiPoll *, int fd, AvahiWatchEvent eventi, AvahiWatchCallback cb, void *dati)
{
    // Aggregate order: both notifiers null, then callback, userdata and fd; `ultimo` keeps its
    // default.
    auto *w = new AvahiWatch{nullptr, nullptr, cb, dati, fd};
    w->lettura = new QSocketNotifier(fd, QSocketNotifier::Read);
    w->scrittura = new QSocketNotifier(fd, QSocketNotifier::Write);
    // The notifier is the connection's context, so the lambda goes when the notifier is deleted.
    QObject::connect(w->lettura, &QSocketNotifier::activated, w->lettura, [w] {
        w->ultimo = AVAHI_WATCH_IN;
        w->callback(w, w->fd, AVAHI_WATCH_IN, w->userdata);
    });
    QObject::connect(w->scrittura, &QSocketNotifier::activated, w->scrittura, [w] {
        w->ultimo = AVAHI_WATCH_OUT;
        w->callback(w, w->fd, AVAHI_WATCH_OUT, w->userdata);
    });
    attiva(w, eventi);
    return w;
}

void watchUpdate(AvahiWatch *w, AvahiWatchEvent eventi) { attiva(w, eventi); }

AvahiWatchEvent watchGetEvents(AvahiWatch *w) { return w->ultimo; }

void watchFree(AvahiWatch *w)
{
    // It may be freed from inside its own callback: the notifiers go later.
    w->lettura->setEnabled(false);
    w->scrittura->setEnabled(false);
    w->lettura->deleteLater();
    w->scrittura->deleteLater();
    delete w;
}

void timeoutUpdate(AvahiTimeout *t, const struct timeval *quando)
{
    t->timer.stop();
    if (!quando)
        return;
    // Example: a deadline 2500 µs ahead gives -2500, so the timer starts at 2 + 1 = 3 ms; the +1
    // keeps it from firing early. A deadline already past fires on the next loop turn.
    const AvahiUsec usec = avahi_age(quando); // negative: still to come
    t->timer.start(usec >= 0 ? 0 : int(-usec / 1000) + 1);
}

AvahiTimeout *timeoutNew(const AvahiPoll *, const struct timeval *quando, AvahiTimeoutCallback cb, void *dati)
{
    auto *t = new AvahiTimeout;
    t->callback = cb;
    t->userdata = dati;
    t->timer.setSingleShot(true);
    QObject::connect(&t->timer, &QTimer::timeout, &t->timer, [t] { t->callback(t, t->userdata); });
    timeoutUpdate(t, quando);
    return t;
}

void timeoutFree(AvahiTimeout *t)
{
    t->timer.stop();
    // The QTimer may be inside its own timeout: deleted once it has returned.
    QTimer *timer = &t->timer;
    QObject::disconnect(timer, nullptr, nullptr, nullptr);
    // After the disconnect, a pending timeout no longer calls Avahi; the struct is deleted on a
    // later loop turn.
    QTimer::singleShot(0, [t] { delete t; });
}

} // namespace

const AvahiPoll *pollQt()
{
    // Fields in AvahiPoll's order: null userdata, the four watch functions, then the three timeout
    // ones. Static, so the pointer stays valid for the whole run.
    static const AvahiPoll poll = {nullptr,   watchNew,   watchUpdate,   watchGetEvents,
                                   watchFree, timeoutNew, timeoutUpdate, timeoutFree};
    return &poll;
}

} // namespace orvento::avahi
