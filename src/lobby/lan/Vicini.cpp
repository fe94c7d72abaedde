// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vicini.h"

#include "AvahiQt.h"
#include "Invito.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>

#include <QHostAddress>
#include <arpa/inet.h>
#include <optional>

namespace orvento {

// ---- The announcement ----

AnnuncioHost::AnnuncioHost(const QString &nome, quint16 porta, QObject *parent)
    : QObject(parent), m_nome(nome.isEmpty() ? QStringLiteral("Briscola") : nome.left(63)), m_porta(porta)
{
    // Avahi may call statoClient before avahi_client_new returns. That is why the callbacks use
    // the client they are handed, not m_client.
    int errore = 0;
    // Without a daemon the client is not made, and nothing is announced.
    m_client =
        avahi_client_new(avahi::pollQt(), AvahiClientFlags(0),
                         reinterpret_cast<AvahiClientCallback>(&AnnuncioHost::statoClient), this, &errore);
}

AnnuncioHost::~AnnuncioHost()
{
    // Freeing the group withdraws the service at once.
    if (m_gruppo)
        avahi_entry_group_free(m_gruppo);
    if (m_client)
        avahi_client_free(m_client);
}

void AnnuncioHost::statoClient(AvahiClient *client, int stato, void *dati)
{
    auto *io = static_cast<AnnuncioHost *>(dati);
    // RUNNING publishes. COLLISION and REGISTERING empty the group, so the next RUNNING adds the
    // service again.
    if (stato == AVAHI_CLIENT_S_RUNNING)
        io->pubblica(client);
    else if (stato == AVAHI_CLIENT_S_COLLISION || stato == AVAHI_CLIENT_S_REGISTERING) {
        if (io->m_gruppo)
            avahi_entry_group_reset(io->m_gruppo);
    }
}

void AnnuncioHost::statoGruppo(AvahiEntryGroup *gruppo, int stato, void *dati)
{
    auto *io = static_cast<AnnuncioHost *>(dati);
    if (stato == AVAHI_ENTRY_GROUP_ESTABLISHED) {
        emit io->annunciato();
    } else if (stato == AVAHI_ENTRY_GROUP_COLLISION) {
        // Another host has this name: the next free one ("Anna #2").
        char *altro = avahi_alternative_service_name(io->m_nome.toUtf8().constData());
        io->m_nome = QString::fromUtf8(altro);
        avahi_free(altro);
        avahi_entry_group_reset(gruppo);
        io->pubblica(avahi_entry_group_get_client(gruppo));
    }
}

void AnnuncioHost::pubblica(AvahiClient *client)
{
    // The group is made once and reused after each reset.
    if (!m_gruppo) {
        m_gruppo = avahi_entry_group_new(
            client, reinterpret_cast<AvahiEntryGroupCallback>(&AnnuncioHost::statoGruppo), this);
        if (!m_gruppo)
            return;
    }
    // A group that already holds the service is left alone, so a repeated RUNNING does not add it
    // twice.
    if (!avahi_entry_group_is_empty(m_gruppo))
        return;
    // A failed add leaves nothing announced, and nothing is reported.
    if (avahi_entry_group_add_service(m_gruppo, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0),
                                      m_nome.toUtf8().constData(), kTipoServizio, nullptr, nullptr, m_porta,
                                      nullptr)
        < 0)
        return;
    // The outcome arrives later through statoGruppo.
    avahi_entry_group_commit(m_gruppo);
}

// ---- The search ----

// One service seen: its resolver while its address is looked up, then what
// it resolved to.
struct RicercaHost::Servizio {
    // The search the service belongs to, which risolto updates.
    RicercaHost *ricerca;
    // Interface, protocol and name together identify the service when a REMOVE event arrives.
    AvahiIfIndex interfaccia;
    AvahiProtocol protocollo;
    QString nome;
    // Non-null while the address lookup is outstanding.
    AvahiServiceResolver *resolver = nullptr;
    // Empty until the lookup gives a usable address; aggiorna skips the service until then.
    std::optional<HostTrovato> host;
};

RicercaHost::RicercaHost(quint16 portaDelGioco, QObject *parent) : QObject(parent), m_porta(portaDelGioco)
{
    int errore = 0;
    m_client =
        avahi_client_new(avahi::pollQt(), AvahiClientFlags(0),
                         reinterpret_cast<AvahiClientCallback>(&RicercaHost::statoClient), this, &errore);
    // Without a daemon, no browser is made and nothing is ever found.
    if (!m_client)
        return;
    // The lambda captures nothing, so it converts to the C callback Avahi expects.
    auto trovato = [](AvahiServiceBrowser *, AvahiIfIndex interfaccia, AvahiProtocol protocollo,
                      AvahiBrowserEvent evento, const char *nome, const char *tipo, const char *dominio,
                      AvahiLookupResultFlags, void *dati) {
        auto *io = static_cast<RicercaHost *>(dati);
        const QString n = QString::fromUtf8(nome ? nome : "");
        if (evento == AVAHI_BROWSER_NEW) {
            // One Servizio per interface, protocol and name, so a host seen over both IPv4 and
            // IPv6 gives two.
            auto *s = new Servizio{io, interfaccia, protocollo, n, nullptr, std::nullopt};
            // The address in the family the service was seen on.
            s->resolver =
                avahi_service_resolver_new(io->m_client, interfaccia, protocollo, nome, tipo, dominio,
                                           protocollo, AvahiLookupFlags(0), &RicercaHost::risolto, s);
            if (!s->resolver) {
                delete s;
                return;
            }
            io->m_servizi += s;
        } else if (evento == AVAHI_BROWSER_REMOVE) {
            for (qsizetype i = 0; i < io->m_servizi.size(); ++i) {
                Servizio *s = io->m_servizi.at(i);
                // Only the first match is removed.
                if (s->interfaccia == interfaccia && s->protocollo == protocollo && s->nome == n) {
                    if (s->resolver)
                        avahi_service_resolver_free(s->resolver);
                    delete s;
                    io->m_servizi.removeAt(i);
                    // The list is rebuilt, and the removed host drops out of it.
                    io->aggiorna();
                    break;
                }
            }
        }
    };
    m_browser = avahi_service_browser_new(m_client, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, kTipoServizio,
                                          nullptr, AvahiLookupFlags(0), trovato, this);
}

RicercaHost::~RicercaHost()
{
    // Freeing outstanding resolvers before deleting their Servizio keeps risolto from running on a
    // deleted one.
    for (Servizio *s : std::as_const(m_servizi)) {
        if (s->resolver)
            avahi_service_resolver_free(s->resolver);
        delete s;
    }
    if (m_browser)
        avahi_service_browser_free(m_browser);
    if (m_client)
        avahi_client_free(m_client);
}

void RicercaHost::statoClient(AvahiClient *, int, void *) {}

void RicercaHost::risolto(AvahiServiceResolver *r, AvahiIfIndex, AvahiProtocol, AvahiResolverEvent evento,
                          const char *, const char *, const char *, const char *,
                          const AvahiAddress *indirizzo, uint16_t porta, AvahiStringList *,
                          AvahiLookupResultFlags, void *dati)
{
    auto *s = static_cast<Servizio *>(dati);
    // The resolver is freed after its first answer, so each service is resolved once.
    avahi_service_resolver_free(r);
    s->resolver = nullptr;
    if (evento != AVAHI_RESOLVER_FOUND || !indirizzo)
        return;
    QHostAddress a;
    if (indirizzo->proto == AVAHI_PROTO_INET)
        a.setAddress(ntohl(indirizzo->data.ipv4.address));
    else
        a.setAddress(indirizzo->data.ipv6.address);
    // A link-local IPv6 address needs its interface, which a list entry
    // cannot carry: only the addresses a guest can type are listed.
    if (a.isNull() || a.isLinkLocal())
        return;
    const QString host =
        a.protocol() == QAbstractSocket::IPv6Protocol ? u'[' + a.toString() + u']' : a.toString();
    const QString testo = porta == s->ricerca->m_porta ? host : host + u':' + QString::number(porta);
    const std::optional<QString> voce = invito::voce(testo, s->ricerca->m_porta);
    if (!voce)
        return;
    s->host = HostTrovato{s->nome, *voce};
    s->ricerca->aggiorna();
}

void RicercaHost::aggiorna()
{
    QList<HostTrovato> nuovi;
    for (const Servizio *s : std::as_const(m_servizi))
        if (s->host && !nuovi.contains(*s->host))
            nuovi += *s->host;
    // cambiati is emitted only when the list actually changes.
    if (nuovi == m_trovati)
        return;
    m_trovati = nuovi;
    emit cambiati(m_trovati);
}

} // namespace orvento
