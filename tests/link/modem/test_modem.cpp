// SPDX-License-Identifier: GPL-3.0-or-later
// The modem line's pure rules: cleaning and framing, the echo test, event
// texts, the dial-string filter and the COM device map.

#include "link/modem/Modem.h"

#include <QTest>

using namespace orvento::modem;

// Each slot tests one free function from Modem.h, and each _data slot gives its namesake the rows
// to run, as QtTest pairs them by name.
class TestModem : public QObject {
    Q_OBJECT
private slots:
    // Cleaning drops CR, LF and NUL wherever they sit and keeps every other byte, the "~"
    // included; an input made only of breaks comes out empty.
    void pulisci_data()
    {
        QTest::addColumn<QByteArray>("dentro");
        QTest::addColumn<QByteArray>("fuori");
        QTest::newRow("plain") << QByteArray("Mario~") << QByteArray("Mario~");
        QTest::newRow("line ends") << QByteArray("\r\nRING\r\n") << QByteArray("RING");
        QTest::newRow("NUL inside") << QByteArray("Ma\0r\rio~\n", 9) << QByteArray("Mario~");
        QTest::newRow("only breaks") << QByteArray("\r\n\r\n") << QByteArray();
    }
    void pulisci()
    {
        QFETCH(QByteArray, dentro);
        QFETCH(QByteArray, fuori);
        QCOMPARE(Pulisci(dentro), fuori);
    }

    // Framing adds "~\r\n" after the text, so the empty text frames as just "~\r\n"; the rows
    // below show what happens to bytes that would upset that frame or that need more than one
    // byte.
    void cornice_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QByteArray>("linea");
        QTest::newRow("name") << QStringLiteral("Mario") << QByteArray("Mario~\r\n");
        QTest::newRow("number") << QStringLiteral(" 17") << QByteArray(" 17~\r\n");
        QTest::newRow("empty") << QString() << QByteArray("~\r\n");
        // A "~" would end the message early, breaking the lock-step; line
        // breaks and NUL would be dropped by the receiver and the echo
        // would never match.
        QTest::newRow("tilde") << QStringLiteral("a~b")
                               << QByteArray("a\x98"
                                             "b~\r\n");
        // The CR, LF and NUL are removed before framing, so "a\r\nb" plus NUL leaves the three
        // bytes "ab~\r\n".
        QTest::newRow("breaks and NUL") << QStringLiteral("a\r\nb") + QChar(0) << QByteArray("ab~\r\n");
        // One byte per character, as on the local network.
        QTest::newRow("grave accent") << QStringLiteral("Nicolò") << QByteArray("Nicol\xF2~\r\n");
        QTest::newRow("diaeresis") << QStringLiteral("Zoë") << QByteArray("Zo\xEB~\r\n");
        QTest::newRow("euro sign") << QStringLiteral("5€") << QByteArray("5\x80~\r\n");
        // A character with no byte in the code page becomes one "?", and so does a character
        // outside the basic plane, though QString holds it as a surrogate pair.
        QTest::newRow("outside the code page") << QStringLiteral("Ωmega") << QByteArray("?mega~\r\n");
        QTest::newRow("outside the basic plane") << QStringLiteral("a\U0001F600b") << QByteArray("a?b~\r\n");
    }
    void cornice()
    {
        QFETCH(QString, testo);
        QFETCH(QByteArray, linea);
        // The qualified name is needed because inside this slot a bare cornice would name the slot
        // itself.
        QCOMPARE(orvento::modem::cornice(testo), linea);
        // The receiver's message is what the sender looks for in the echo,
        // and reads back as the text the sender expects on the other side.
        const QByteArray ricevuto = Pulisci(linea).chopped(1);
        QVERIFY(ecoArrivato(ricevuto, testo));
        // The comparison is against comeSulFilo(testo), not testo, because lossy rows such as
        // "Ωmega" arrive as "?mega" and cannot read back as the original text.
        QCOMPARE(decodifica(ricevuto), comeSulFilo(testo));
    }

    // An echo counts only if the received bytes end with the text's encoded bytes: extra bytes in
    // front are allowed, but a shorter tail or a trailing byte fails.
    void eco_data()
    {
        QTest::addColumn<QByteArray>("ricevuto");
        QTest::addColumn<bool>("eco");
        QTest::newRow("exact") << QByteArray("Mario") << true;
        // The rest of an earlier line on the peer's side comes back in front.
        QTest::newRow("leftovers in front") << QByteArray("ATE0Mario") << true;
        QTest::newRow("cut short") << QByteArray("ario") << false;
        QTest::newRow("something after") << QByteArray("Mariox") << false;
        // "ò" encodes as a single byte, so the two-byte form here never matches the text's
        // encoding.
        QTest::newRow("two bytes for one character") << QByteArray("Mari\xC3\xB2") << false;
    }
    void eco()
    {
        QFETCH(QByteArray, ricevuto);
        QFETCH(bool, eco);
        // Only the two-byte row asks about "Mariò", so that the row tests the encoding and not a
        // different name.
        const QString testo =
            ricevuto.endsWith("\xC3\xB2") ? QStringLiteral("Mariò") : QStringLiteral("Mario");
        QCOMPARE(ecoArrivato(ricevuto, testo), eco);
    }

    // Each row gives a line's kind, whether it ends a command, and whether it gives a reason for a
    // failed call.
    void rapporti_data()
    {
        QTest::addColumn<QByteArray>("riga");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("finale");
        QTest::addColumn<bool>("fallita");
        QTest::newRow("ring") << QByteArray("RING") << int(Rapporto::Squillo) << false << false;
        QTest::newRow("connect") << QByteArray("CONNECT 9600") << int(Rapporto::Connessione) << true << false;
        // "CONNECT" is read as a connection whether or not a speed follows it.
        QTest::newRow("connect, bare")
            << QByteArray("CONNECT") << int(Rapporto::Connessione) << true << false;
        QTest::newRow("busy") << QByteArray("BUSY") << int(Rapporto::Occupato) << true << true;
        QTest::newRow("no answer") << QByteArray("NO ANSWER") << int(Rapporto::NessunaRisposta) << true
                                   << true;
        QTest::newRow("no dial tone")
            << QByteArray("NO DIALTONE") << int(Rapporto::NessunTono) << true << true;
        QTest::newRow("no dial tone, two words")
            << QByteArray("NO DIAL TONE") << int(Rapporto::NessunTono) << true << true;
        // Blanks around the words are accepted here, and both spellings of the dial-tone report
        // give the same kind.
        QTest::newRow("no carrier") << QByteArray(" NO CARRIER ") << int(Rapporto::NessunaPortante) << true
                                    << true;
        QTest::newRow("error") << QByteArray("ERROR") << int(Rapporto::Errore) << true << true;
        // OK ends a command but has no kind of its own and no failure reason; an echoed command is
        // neither.
        QTest::newRow("ok") << QByteArray("OK") << int(Rapporto::Altro) << true << false;
        QTest::newRow("echo of the dial") << QByteArray("ATDT 100") << int(Rapporto::Altro) << false << false;
        // Matching is case-sensitive: "busy" is not read as BUSY.
        QTest::newRow("lower case is no report")
            << QByteArray("busy") << int(Rapporto::Altro) << false << false;
    }
    void rapporti()
    {
        QFETCH(QByteArray, riga);
        QFETCH(int, tipo);
        QFETCH(bool, finale);
        QFETCH(bool, fallita);
        // The enum is compared as an int because the row stores it in an int column.
        QCOMPARE(int(rapporto(riga)), tipo);
        QCOMPARE(rapportoFinale(riga), finale);
        // A call counts as failed when its kind yields a non-empty reason text.
        QCOMPARE(!percheChiamataFallita(rapporto(riga)).isEmpty(), fallita);
    }

    // The texts are pinned character for character, quirks included: the trailing blank after DSR,
    // the missing blank after the comma for 1002, and no full stop for 1003.
    void eventi_data()
    {
        QTest::addColumn<int>("codice");
        QTest::addColumn<QString>("testo");
        QTest::newRow("receive") << 2 << QStringLiteral("Dati dal buffer di ricezione.");
        QTest::newRow("CD") << 5 << QStringLiteral("Modifica nella linea CD (Carrier Detect).");
        QTest::newRow("DSR keeps its blank")
            << 4 << QStringLiteral("Modifica nella linea DSR (Data Set Ready). ");
        QTest::newRow("CTS time-out joined without blank")
            << 1002
            << QStringLiteral("Durante la trasmissione di un carattere,la linea CTS non è risultata attiva "
                              "per l'intervallo specificato dal sistema.");
        QTest::newRow("DSR time-out, no full stop")
            << 1003
            << QStringLiteral("Durante la trasmissione di un carattere, la linea DSR non è risultata "
                              "attiva per l'intervallo specificato dal sistema");
        QTest::newRow("parity") << 1009 << QStringLiteral("È stato rilevato un errore di parità.");
        QTest::newRow("EOF") << 7
                             << QStringLiteral(
                                    "Ricevuto carattere indicatore di fine file (carattere ASCII 26).");
    }
    void eventi()
    {
        QFETCH(int, codice);
        QFETCH(QString, testo);
        // value_or turns a missing text into an empty string, so a code with no text fails against
        // its non-empty expected text.
        QCOMPARE(testoEvento(codice).value_or(QString()), testo);
    }
    // Codes near the known ones, and the negative one, must give an empty optional.
    void eventiSconosciuti()
    {
        for (int codice : {0, 8, 1005, 1012, -1})
            QVERIFY2(!testoEvento(codice), qPrintable(QString::number(codice)));
    }

    // Digits, blanks, "+()-" and the modifiers ",#*!@" are kept, with "w" uppercased; CR, LF, ";",
    // "=" and letters such as H, Z and S are dropped, while A and T stay.
    void numero_data()
    {
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("composto");
        QTest::newRow("plain") << "0612345678"
                               << "0612345678";
        QTest::newRow("spaces kept") << "06 123 456"
                                     << "06 123 456";
        QTest::newRow("modifiers") << "9w,0612#*!@"
                                   << "9W,0612#*!@";
        QTest::newRow("punctuation") << "+39 (06) 12-34"
                                     << "+39 (06) 12-34";
        QTest::newRow("CR ends the command") << "123\rATH"
                                             << "123AT";
        QTest::newRow("LF and reset") << "123\nATZ"
                                      << "123AT";
        QTest::newRow("semicolon back to command mode") << "123;S0=1"
                                                        << "12301";
        QTest::newRow("empty") << ""
                               << "";
        // Digits outside ASCII are dropped, so this input dials nothing.
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("١٢٣") << "";
    }
    void numero()
    {
        QFETCH(QString, digitato);
        QFETCH(QString, composto);
        QCOMPARE(numeroComponibile(digitato), composto);
    }

    // Sorting puts ttyS first, then ttyUSB, then ttyACM, numbering each family by value, so S2
    // comes before S10.
    void ordine()
    {
        const QStringList trovati = {"/dev/ttyACM0", "/dev/ttyUSB1", "/dev/ttyS10",
                                     "/dev/ttyUSB0", "/dev/ttyS2",   "/dev/ttyS0"};
        const QStringList atteso = {"/dev/ttyS0",   "/dev/ttyS2",   "/dev/ttyS10",
                                    "/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyACM0"};
        QCOMPARE(ordinaDispositivi(trovati), atteso);
        // COM numbers start at 1: COM4 is the fourth entry, ttyUSB0, while 0 and 7 (past the six
        // entries) give an empty string.
        QCOMPARE(dispositivoCom(atteso, 1), QStringLiteral("/dev/ttyS0"));
        QCOMPARE(dispositivoCom(atteso, 4), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(dispositivoCom(atteso, 7), QString());
        QCOMPARE(dispositivoCom(atteso, 0), QString());
    }

    void variabile()
    {
        // The variable is split on ":", and empty pieces from leading, trailing or doubled colons
        // are dropped.
        QCOMPARE(dispositiviDaVariabile(QStringLiteral("/dev/pts/5:/dev/pts/7")),
                 (QStringList{"/dev/pts/5", "/dev/pts/7"}));
        QCOMPARE(dispositiviDaVariabile(QStringLiteral(":/dev/pts/5::")), QStringList{"/dev/pts/5"});
        // The variable replaces the machine's list entirely, in its own order.
        qputenv(kVariabilePorte, "/dev/pts/9:/dev/ttyS0");
        QCOMPARE(dispositiviCom(), (QStringList{"/dev/pts/9", "/dev/ttyS0"}));
        // Unsetting the variable makes the next call read the machine's own devices and keeps the
        // setting from leaking into other checks.
        qunsetenv(kVariabilePorte);
        for (const QString &d : dispositiviCom())
            QVERIFY2(d.startsWith(QLatin1String("/dev/tty")), qPrintable(d));
    }
};

// GUILESS runs the tests under a QCoreApplication, since none of these checks needs widgets.
QTEST_GUILESS_MAIN(TestModem)
#include "test_modem.moc"
