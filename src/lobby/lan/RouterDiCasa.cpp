// SPDX-License-Identifier: GPL-3.0-or-later
#include "Router.h"

#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>
#include <natpmp.h>

#include <QElapsedTimer>
#include <QHostAddress>
#include <sys/select.h>
#include <arpa/inet.h>
#include <optional>

namespace orvento {
namespace {

// The label the router shows beside the mapping.
constexpr auto kDescrizione = "Briscola";
// SSDP answers come within a fraction of a second on a home network; what is
// left of the two seconds goes to NAT-PMP.
constexpr int kAttesaUpnp = 700;
// 700 + 1100 = 1800 ms, which keeps a request within the two seconds promised.
constexpr int kAttesaNatPmp = 1100;

// m_upnp and m_natpmp record which protocol was chosen on the first apri. m_aperto says whether a
// mapping was granted, which is what chiudi checks.
class RouterReale : public Router {
public:
    ~RouterReale() override
    {
        if (m_upnp)
            FreeUPNPUrls(&m_urls);
    }

    RispostaRouter apri(quint16 porta, int secondi) override
    {
        // Discovery happens only on the first call; renewals reuse the protocol chosen then.
        if (!m_upnp && !m_natpmp)
            trovaUpnp();
        if (m_upnp)
            return apriUpnp(porta, secondi);
        // Once NAT-PMP is chosen, UPnP is not tried again, even if a device appears later.
        m_natpmp = true;
        return apriNatPmp(porta, secondi);
    }

    void chiudi(quint16 porta) override
    {
        if (!m_aperto)
            return;
        // The flag is cleared before the request, so a second chiudi does nothing. The removal's
        // answer is not checked.
        m_aperto = false;
        const QByteArray p = QByteArray::number(porta);
        if (m_upnp)
            UPNP_DeletePortMapping(m_urls.controlURL, m_dati.first.servicetype, p.constData(), "TCP",
                                   nullptr);
        else if (m_natpmp)
            richiestaNatPmp(porta, 0); // a lifetime of 0 removes the mapping
    }

private:
    void trovaUpnp()
    {
        int errore = 0;
        // Waits 700 ms for SSDP answers, over IPv4, with a multicast TTL of 2.
        UPNPDev *dispositivi =
            upnpDiscover(kAttesaUpnp, nullptr, nullptr, UPNP_LOCAL_PORT_ANY, 0, 2, &errore);
        if (!dispositivi)
            return;
        char locale[64] = {};
        // Only 1, a connected IGD, is kept. Other nonzero results filled m_urls and are freed.
        // locale receives this computer's address toward the IGD, which becomes the mapping's
        // inside client.
        const int r = UPNP_GetValidIGD(dispositivi, &m_urls, &m_dati, locale, sizeof locale);
        freeUPNPDevlist(dispositivi);
        if (r == 1) {
            m_upnp = true;
            m_locale = QByteArray(locale);
        } else if (r != 0) {
            FreeUPNPUrls(&m_urls);
        }
    }

    RispostaRouter apriUpnp(quint16 porta, int secondi)
    {
        RispostaRouter risposta;
        char esterno[40] = {};
        // A failure to read the public address leaves it empty, but the mapping is still asked
        // for.
        if (UPNP_GetExternalIPAddress(m_urls.controlURL, m_dati.first.servicetype, esterno)
            != UPNPCOMMAND_SUCCESS)
            esterno[0] = 0;
        const QByteArray p = QByteArray::number(porta);
        const QByteArray durata = QByteArray::number(secondi);
        // The outside and inside ports are the same, and the lease is passed as text.
        const int r =
            UPNP_AddPortMapping(m_urls.controlURL, m_dati.first.servicetype, p.constData(), p.constData(),
                                m_locale.constData(), kDescrizione, "TCP", nullptr, durata.constData());
        if (r != UPNPCOMMAND_SUCCESS) {
            // An answer with an error is a refusal; a lost HTTP exchange is none.
            risposta.esito = r == UPNPCOMMAND_HTTP_ERROR ? RispostaRouter::Esito::Assente
                                                         : RispostaRouter::Esito::Rifiutato;
            return risposta;
        }
        m_aperto = true;
        risposta.esito = RispostaRouter::Esito::Aperto;
        risposta.indirizzoPubblico = QString::fromLatin1(esterno);
        // The lease reported is the one asked for; this exchange returns none.
        risposta.secondi = secondi;
        return risposta;
    }

    // One NAT-PMP exchange with its retries, within its share of the time.
    std::optional<natpmpresp_t> attendiNatPmp(natpmp_t &n, QElapsedTimer &orologio)
    {
        natpmpresp_t risposta{};
        for (;;) {
            // The same timer covers both the address exchange and the mapping exchange, so
            // together they share 1100 ms.
            const qint64 resta = kAttesaNatPmp - orologio.elapsed();
            if (resta <= 0)
                return std::nullopt;
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(n.s, &fds);
            timeval attesa{};
            // The library's time until its next resend is cut to what remains. Example: a resend
            // due in 250 ms with 100 ms left waits 100 ms.
            getnatpmprequesttimeout(&n, &attesa);
            const qint64 ms = attesa.tv_sec * 1000 + attesa.tv_usec / 1000;
            if (ms > resta) {
                attesa.tv_sec = resta / 1000;
                attesa.tv_usec = (resta % 1000) * 1000;
            }
            // The result of select is ignored; readnatpmpresponseorretry finds out whether an
            // answer came, and resends when one is due.
            select(n.s + 1, &fds, nullptr, nullptr, &attesa);
            const int r = readnatpmpresponseorretry(&n, &risposta);
            if (r == NATPMP_TRYAGAIN)
                continue;
            // Negative codes above NATPMP_ERR_UNDEFINEDERROR are taken as no answer. The lower
            // ones count as the router's error and become a nonzero result code.
            if (r < 0 && r > NATPMP_ERR_UNDEFINEDERROR)
                return std::nullopt; // a socket error: nobody answered
            if (r < 0) {
                risposta.resultcode = 1; // the router answered with an error
                return risposta;
            }
            return risposta;
        }
    }

    // Asks for the mapping (a lifetime of 0 removes it); the router's answer.
    std::optional<natpmpresp_t> richiestaNatPmp(quint16 porta, int secondi, QString *pubblico = nullptr)
    {
        natpmp_t n{};
        // Flags 0 and 0 make libnatpmp use the default gateway.
        if (initnatpmp(&n, 0, 0) < 0)
            return std::nullopt;
        QElapsedTimer orologio;
        orologio.start();
        std::optional<natpmpresp_t> risposta;
        // The public address is asked for only when opening. If that exchange gets no answer, the
        // mapping is not tried. An error answer still goes on to the mapping.
        if (pubblico && sendpublicaddressrequest(&n) >= 0) {
            risposta = attendiNatPmp(n, orologio);
            if (risposta && risposta->resultcode == 0)
                *pubblico = QHostAddress(ntohl(risposta->pnu.publicaddress.addr.s_addr)).toString();
            if (!risposta) {
                closenatpmp(&n);
                return std::nullopt;
            }
        }
        // Cleared so that the address answer is never returned in place of the mapping answer when
        // sending the mapping request fails.
        risposta.reset();
        if (sendnewportmappingrequest(&n, NATPMP_PROTOCOL_TCP, porta, porta, quint32(secondi)) >= 0)
            risposta = attendiNatPmp(n, orologio);
        // The socket is closed on every path after initnatpmp succeeds.
        closenatpmp(&n);
        return risposta;
    }

    RispostaRouter apriNatPmp(quint16 porta, int secondi)
    {
        RispostaRouter risposta;
        QString pubblico;
        const std::optional<natpmpresp_t> r = richiestaNatPmp(porta, secondi, &pubblico);
        // No answer leaves the default outcome, Assente.
        if (!r)
            return risposta;
        // The router may map another outside port: only the game's own will do.
        if (r->resultcode != 0 || r->pnu.newportmapping.mappedpublicport != porta) {
            // A mapping granted on another outside port is removed at once. m_aperto is set only
            // so that chiudi sends the removal; m_natpmp is already true at this point.
            if (r->resultcode == 0) {
                m_aperto = true;
                chiudi(porta);
            }
            risposta.esito = RispostaRouter::Esito::Rifiutato;
            return risposta;
        }
        m_aperto = true;
        risposta.esito = RispostaRouter::Esito::Aperto;
        risposta.indirizzoPubblico = pubblico;
        // The lease the router granted, which may differ from the one asked for.
        risposta.secondi = int(r->pnu.newportmapping.lifetime);
        return risposta;
    }

    bool m_upnp = false;
    bool m_natpmp = false;
    bool m_aperto = false;
    UPNPUrls m_urls{};
    IGDdatas m_dati{};
    QByteArray m_locale;
};

} // namespace

std::unique_ptr<Router> routerDiCasa() { return std::make_unique<RouterReale>(); }

} // namespace orvento
