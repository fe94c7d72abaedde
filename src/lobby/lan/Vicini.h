// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hosts on the local network, by DNS-SD through the desktop's Avahi daemon:
// a host lobby announces itself (service `_briscola._tcp`, named after the
// host's player, on the game's port) while it waits, and a join lobby lists
// the hosts it finds. No daemon: nothing is announced, nothing is found, and
// nothing is said. Everything runs in the event loop; nothing blocks.

#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>

#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>

namespace orvento {

inline constexpr auto kTipoServizio = "_briscola._tcp";

// The announcement: made at once, withdrawn when the object goes.
class AnnuncioHost : public QObject {
    Q_OBJECT
public:
    AnnuncioHost(const QString &nome, quint16 porta, QObject *parent = nullptr);
    ~AnnuncioHost() override;
    // The name announced (another host's may have taken the one asked for:
    // then "Anna #2").
    QString nome() const { return m_nome; }

signals:
    // The network knows the host under `nome()`.
    void annunciato();

private:
    static void statoClient(AvahiClient *client, int stato, void *dati);
    static void statoGruppo(AvahiEntryGroup *gruppo, int stato, void *dati);
    void pubblica(AvahiClient *client);

    AvahiClient *m_client = nullptr;
    AvahiEntryGroup *m_gruppo = nullptr;
    QString m_nome;
    quint16 m_porta;
};

// A host found: its player's name and the list entry that reaches it (as
// `invito::voce` writes it: the address alone on the game's port).
struct HostTrovato {
    QString nome;
    QString indirizzo;
    bool operator==(const HostTrovato &) const = default;
};

// The search: goes on until the object goes.
class RicercaHost : public QObject {
    Q_OBJECT
public:
    explicit RicercaHost(quint16 portaDelGioco, QObject *parent = nullptr);
    ~RicercaHost() override;
    const QList<HostTrovato> &trovati() const { return m_trovati; }

signals:
    // The list changed (a host came or went).
    void cambiati(const QList<HostTrovato> &trovati);

private:
    struct Servizio;
    static void statoClient(AvahiClient *client, int stato, void *dati);
    static void risolto(AvahiServiceResolver *r, AvahiIfIndex interfaccia, AvahiProtocol protocollo,
                        AvahiResolverEvent evento, const char *nome, const char *tipo, const char *dominio,
                        const char *host, const AvahiAddress *indirizzo, uint16_t porta,
                        AvahiStringList *testo, AvahiLookupResultFlags flag, void *dati);
    void aggiorna();

    AvahiClient *m_client = nullptr;
    AvahiServiceBrowser *m_browser = nullptr;
    QList<Servizio *> m_servizi;
    QList<HostTrovato> m_trovati;
    quint16 m_porta;
};

} // namespace orvento
