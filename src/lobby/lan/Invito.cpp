// SPDX-License-Identifier: GPL-3.0-or-later
#include "Invito.h"

#include "link/tcp/TrasportoLan.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QNetworkInterface>

namespace orvento::invito {

namespace {
bool ipv6(const QString &host)
{
    QHostAddress a;
    return a.setAddress(host) && a.protocol() == QAbstractSocket::IPv6Protocol;
}

// A computer name or an IPv4 address: letters, digits, '-', '.' and '_'
// (names from older networks), beginning with a letter or a digit.
bool nomeValido(QStringView host)
{
    // Rejects an empty text, one longer than 253 characters, or one starting with '-', '.' or '_'.
    // isLetterOrNumber is Unicode-wide, so accented letters pass too.
    if (host.isEmpty() || host.size() > 253 || !host.front().isLetterOrNumber())
        return false;
    for (const QChar c : host)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'.' && c != u'_')
            return false;
    return true;
}
} // namespace

QString link(const QString &host, quint16 porta)
{
    const QString h = ipv6(host) ? u'[' + host + u']' : host;
    return QString::fromLatin1(kSchema) + QStringLiteral("://") + h + u':' + QString::number(porta);
}

QString testo(const QString &nomeHost, const QString &link)
{
    // %3 is the entry that voce makes from the link with the game's port, so a friend who types it
    // by hand gets the same entry. When voce rejects the link, %3 is the link itself.
    return QCoreApplication::translate(
               "Invito", "%1 invites you to a game of Briscola: open %2\n"
                         "or start Briscola, choose to join a game on the network, add the computer "
                         "%3 to the list, pick it and click Connect.")
        .arg(nomeHost, link, voce(link, TrasportoLan::portaIniziale()).value_or(link));
}

bool eLink(const QString &argomento)
{
    // Only the scheme and its colon are checked, ignoring case, after trimming. Whether the rest
    // can be joined is for voce to decide.
    return argomento.trimmed().startsWith(QString::fromLatin1(kSchema) + u':', Qt::CaseInsensitive);
}

std::optional<QString> voce(const QString &testo, quint16 portaDelGioco)
{
    QStringView v = QStringView(testo).trimmed();
    const QString schema = QString::fromLatin1(kSchema) + u':';
    if (v.startsWith(schema, Qt::CaseInsensitive)) {
        v = v.sliced(schema.size());
        if (v.startsWith(u"//"))
            v = v.sliced(2);
        // A trailing slash is what browsers and mail programs add to a link.
        while (v.endsWith(u'/'))
            v.chop(1);
    } else if (v.contains(u"://")) {
        return std::nullopt;
    }
    // After the scheme is stripped, a path, user, query or fragment character means the text is
    // more than host and port.
    for (const QChar c : v)
        if (c.isSpace() || c.category() == QChar::Other_Control || c == u'/' || c == u'@' || c == u'?'
            || c == u'#')
            return std::nullopt;
    const auto dove = TrasportoLan::destinazione(v, portaDelGioco);
    if (!dove)
        return std::nullopt;
    // IPv6 hosts skip nomeValido, whose rules their colons would fail.
    const bool sei = ipv6(dove->host);
    if (!sei && !nomeValido(dove->host))
        return std::nullopt;
    if (dove->porta == portaDelGioco)
        return dove->host;
    return (sei ? u'[' + dove->host + u']' : dove->host) + u':' + QString::number(dove->porta);
}

quint16 portaDelGioco() { return TrasportoLan::portaIniziale(); }

QString indirizzoDaInvitare(const QString &pubblico, const QList<QHostAddress> &locali)
{
    if (!pubblico.isEmpty())
        return pubblico;
    if (!locali.isEmpty())
        return locali.first().toString();
    return QHostInfo::localHostName();
}

QList<QHostAddress> indirizziLocali()
{
    // IPv4 and IPv6 are gathered in separate lists so that all IPv4 addresses come first when they
    // are joined at the end.
    QList<QHostAddress> quattro, sei;
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        const auto stato = i.flags();
        if (!(stato & QNetworkInterface::IsUp) || !(stato & QNetworkInterface::IsRunning)
            || (stato & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &voce : i.addressEntries()) {
            const QHostAddress a = voce.ip();
            if (a.isLoopback() || a.isLinkLocal() || a.isMulticast() || a.isNull())
                continue;
            if (a.protocol() == QAbstractSocket::IPv4Protocol)
                quattro += a;
            else if (a.protocol() == QAbstractSocket::IPv6Protocol)
                sei += QHostAddress(a.toString().section(u'%', 0, 0));
        }
    }
    return quattro + sei;
}

} // namespace orvento::invito
