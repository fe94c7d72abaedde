// SPDX-License-Identifier: GPL-3.0-or-later
// Invitations: the link a host hands out, and any link or typed address
// read back into the entry the join lobby connects to.

#include "lobby/lan/Invito.h"

#include <QTest>

using namespace orvento;

// Table-driven checks of the invitation helpers: parsing any pasted or typed text into a lobby
// entry, building a link from a host, and listing this computer's addresses.
class TestInvito : public QObject {
    Q_OBJECT
private slots:
    void voce_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso"); // empty: junk
        QTest::newRow("link, name") << "briscola://salotto-pc:1001"
                                    << "salotto-pc";
        QTest::newRow("link, name, no port") << "briscola://salotto-pc"
                                             << "salotto-pc";
        QTest::newRow("link, trailing slash") << "briscola://salotto-pc:1001/"
                                              << "salotto-pc";
        QTest::newRow("link, upper-case scheme") << "BRISCOLA://casa.example.org"
                                                 << "casa.example.org";
        QTest::newRow("link, IPv4") << "briscola://192.168.1.20:1001"
                                    << "192.168.1.20";
        // A port other than the default passed to voce stays in the entry, so 2001 here survives
        // while 1001 in the rows above is dropped.
        QTest::newRow("link, IPv4, other port") << "briscola://203.0.113.5:2001"
                                                << "203.0.113.5:2001";
        QTest::newRow("link, IPv6") << "briscola://[2001:db8::7]:1001"
                                    << "2001:db8::7";
        QTest::newRow("link, IPv6, no port") << "briscola://[2001:db8::7]"
                                             << "2001:db8::7";
        // With a port kept, the IPv6 address keeps its brackets, so the port's colon cannot be
        // read as part of the address; without a kept port, the brackets go.
        QTest::newRow("link, IPv6, other port") << "briscola://[2001:db8::7]:1002"
                                                << "[2001:db8::7]:1002";
        QTest::newRow("link, blanks around") << "  briscola://pc:1001 \n"
                                             << "pc";
        QTest::newRow("bare name") << "salotto-pc"
                                   << "salotto-pc";
        QTest::newRow("bare IPv4 with port") << "10.0.0.2:1001"
                                             << "10.0.0.2";
        QTest::newRow("bare IPv6") << "fe80::1"
                                   << "fe80::1";
        QTest::newRow("bare IPv6 in brackets") << "[::1]"
                                               << "::1";
        // Unlike the link rows, a bracketed address with a non-default port comes back exactly as
        // typed.
        QTest::newRow("bare IPv6 in brackets, port") << "[::1]:1003"
                                                     << "[::1]:1003";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("scheme only") << "briscola://"
                                     << "";
        QTest::newRow("other scheme") << "http://pc:1001"
                                      << "";
        QTest::newRow("blank inside") << "briscola://my pc"
                                      << "";
        QTest::newRow("path") << "briscola://pc/x"
                              << "";
        QTest::newRow("user part") << "briscola://ada@pc"
                                   << "";
        // Brackets are accepted only around IPv6 addresses, so a bracketed IPv4 address is
        // rejected.
        QTest::newRow("IPv4 in brackets") << "briscola://[10.0.0.2]:1001"
                                          << "";
        // Both 0 and 70000 are rejected; no row here tests where the accepted range of ports
        // begins or ends.
        QTest::newRow("port 0") << "briscola://pc:0"
                                << "";
        QTest::newRow("port too big") << "briscola://pc:70000"
                                      << "";
        QTest::newRow("port not a number") << "briscola://pc:abc"
                                           << "";
        QTest::newRow("no closing bracket") << "briscola://[::1:1001"
                                            << "";
        QTest::newRow("control character") << QStringLiteral("briscola://pc\x01") << "";
        QTest::newRow("leading dash") << "-pc"
                                      << "";
    }
    void voce()
    {
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        // 1001 is the default port: a port equal to it is left out of the entry, and any other
        // port is written into it.
        const auto v = invito::voce(testo, 1001);
        // value_or maps a rejected text to an empty string, so rejected rows compare against the
        // empty expected column.
        QCOMPARE(v.value_or(QString()), atteso);
    }

    // What a host hands out reads back as the host it names.
    void linkETesto_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("link");
        QTest::newRow("IPv4") << "192.168.1.20"
                              << "briscola://192.168.1.20:1001";
        QTest::newRow("IPv6") << "2001:db8::7"
                              << "briscola://[2001:db8::7]:1001";
        QTest::newRow("name") << "salotto-pc"
                              << "briscola://salotto-pc:1001";
    }
    void linkETesto()
    {
        QFETCH(QString, host);
        QFETCH(QString, link);
        // link puts brackets around an IPv6 host and always appends the port, even the default
        // one.
        QCOMPARE(invito::link(host, 1001), link);
        // Reading the link back with the same default port must give the bare host, which closes
        // the round trip.
        QCOMPARE(invito::voce(link, 1001), std::optional<QString>(host));
        // The checks below require only that the text starts with the sender's name, holds the
        // link and spans more than one line.
        const QString t = invito::testo(QStringLiteral("Anna"), link);
        QVERIFY(t.startsWith(QStringLiteral("Anna")));
        QVERIFY(t.contains(link));
        QVERIFY(t.contains(u'\n'));
        QVERIFY(invito::eLink(link));
        // A bare host is not a link, so eLink tells pasted links apart from typed addresses.
        QVERIFY(!invito::eLink(host));
    }

    // Only addresses a friend can type: no loopback, no link-local.
    void indirizziLocali()
    {
        // If the machine has no qualifying address, the list is empty and the loop checks nothing.
        for (const QHostAddress &a : invito::indirizziLocali()) {
            QVERIFY2(!a.isLoopback() && !a.isLinkLocal(), qPrintable(a.toString()));
            // No returned address carries an interface scope, since a scoped address only works on
            // the machine that owns that interface.
            QVERIFY(a.scopeId().isEmpty());
        }
    }
};

// The tests use no widgets, so a GUI-less application is enough to run them.
QTEST_GUILESS_MAIN(TestInvito)
#include "test_invito.moc"
