// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the modem line in whatever pieces it arrives: every stream is fed
// whole, byte by byte, split once at every point, and split at random points,
// and each way must read the same reports and messages.

#include "link/modem/LettoreModem.h"
#include "link/modem/Modem.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

using namespace orvento::modem;
using Modo = LettoreModem::Modo;

namespace {

struct Letto {
    QList<QByteArray> righe;
    QList<QByteArray> messaggi;
    bool caduta = false;
};

// Reads the pieces the way the transport does after each arrival: report
// lines until a connect report, then messages.
Letto leggi(const QList<QByteArray> &pezzi, Modo inizio)
{
    LettoreModem l(inizio);
    Letto r;
    for (const QByteArray &p : pezzi) {
        l.aggiungi(p);
        while (const auto riga = l.riga()) {
            r.righe += *riga;
            if (rapporto(*riga) == Rapporto::Connessione)
                l.setModo(Modo::Messaggi);
        }
        while (const auto m = l.messaggio())
            r.messaggi += *m;
    }
    r.caduta = l.nessunaPortante();
    return r;
}

// Every way of cutting the stream the tests try, each with its name.
QList<std::pair<QString, QList<QByteArray>>> tagli(const QByteArray &flusso)
{
    QList<std::pair<QString, QList<QByteArray>>> t;
    t.append({QStringLiteral("whole"), {flusso}});
    QList<QByteArray> uno;
    for (char c : flusso)
        uno += QByteArray(1, c);
    t.append({QStringLiteral("byte by byte"), uno});
    for (qsizetype i = 1; i < flusso.size(); ++i)
        t.append({QStringLiteral("split at %1").arg(i), {flusso.left(i), flusso.mid(i)}});
    QRandomGenerator caso(11);
    for (int k = 0; k < 50; ++k) {
        QList<QByteArray> pezzi;
        qsizetype i = 0;
        while (i < flusso.size()) {
            const qsizetype n = 1 + caso.bounded(qsizetype(4));
            pezzi += flusso.mid(i, n);
            i += n;
        }
        t.append({QStringLiteral("random %1").arg(k), pezzi});
    }
    return t;
}

} // namespace

class TestLettoreModem : public QObject {
    Q_OBJECT
private slots:
    void chunking_data()
    {
        using L = QList<QByteArray>;
        QTest::addColumn<int>("inizio");
        QTest::addColumn<QByteArray>("flusso");
        QTest::addColumn<L>("righe");
        QTest::addColumn<L>("messaggi");
        QTest::addColumn<bool>("caduta");
        const int rapporti = int(Modo::Rapporti);
        const int fine = int(Modo::FineRapporto);

        QTest::newRow("one report") << rapporti << QByteArray("\r\nRING\r\n") << L{"RING"} << L{} << false;
        QTest::newRow("two reports in one arrival")
            << rapporti << QByteArray("\r\nRING\r\n\r\nRING\r\n") << L{"RING", "RING"} << L{} << false;
        QTest::newRow("echo without its line end, then a report")
            << rapporti << QByteArray("ATE0\r\nRING\r\n") << L{"ATE0", "RING"} << L{} << false;
        QTest::newRow("NUL and blanks around a report")
            << rapporti << QByteArray("\r\n O\0K \r\n", 9) << L{"OK"} << L{} << false;
        QTest::newRow("a report not yet ended") << rapporti << QByteArray("\r\nRIN") << L{} << L{} << false;
        QTest::newRow("answer: echo, connect report, first message")
            << rapporti << QByteArray("ATA\r\r\nCONNECT 9600\r\nAnna~\r\n") << L{"ATA", "CONNECT 9600"}
            << L{"Anna"} << false;
        QTest::newRow("failed dial") << rapporti << QByteArray("ATDT 100\r\r\nBUSY\r\n")
                                     << L{"ATDT 100", "BUSY"} << L{} << false;
        QTest::newRow("two messages behind the report")
            << rapporti << QByteArray("\r\nCONNECT 9600\r\n 17~\r\n 3~\r\n") << L{"CONNECT 9600"}
            << L{" 17", " 3"} << false;
        QTest::newRow("NUL, CR and LF inside a message")
            << rapporti << QByteArray("CONNECT\r\nAn\0n\ra\n~\r\n", 19) << L{"CONNECT"} << L{"Anna"} << false;
        QTest::newRow("empty message")
            << rapporti << QByteArray("CONNECT\r\n~\r\n") << L{"CONNECT"} << L{""} << false;
        QTest::newRow("hang-up after a message")
            << rapporti << QByteArray("CONNECT\r\nAnna~\r\n\r\nNO CARRIER\r\n") << L{"CONNECT"} << L{"Anna"}
            << true;
        QTest::newRow("a message that reads NO CARRIER is no hang-up")
            << rapporti << QByteArray("CONNECT\r\nNO CARRIER~\r\n") << L{"CONNECT"} << L{"NO CARRIER"}
            << false;

        // The carrier came up before the report was through: the report is
        // the modem's text, dropped, wherever it was cut.
        QTest::newRow("carrier first: report still to come")
            << fine << QByteArray("\r\nCONNECT 9600\r\nAnna~\r\n") << L{} << L{"Anna"} << false;
        QTest::newRow("carrier first: echo and report still to come")
            << fine << QByteArray("ATDT 100\r\r\nCONNECT 9600/ARQ\r\nAnna~\r\n") << L{} << L{"Anna"} << false;
        QTest::newRow("carrier first: a modem that sends no report")
            << fine << QByteArray("Anna~\r\n") << L{} << L{"Anna"} << false;
        QTest::newRow("carrier first: message right behind the report")
            << fine << QByteArray("CONNECT 9600\r\nAnna~\r\nPlay~\r\n") << L{} << L{"Anna", "Play"} << false;
        QTest::newRow("carrier first, then the call drops")
            << fine << QByteArray("\r\nCONNECT 9600\r\n\r\nNO CARRIER\r\n") << L{} << L{} << true;
    }
    void chunking()
    {
        QFETCH(int, inizio);
        QFETCH(QByteArray, flusso);
        QFETCH(QList<QByteArray>, righe);
        QFETCH(QList<QByteArray>, messaggi);
        QFETCH(bool, caduta);
        for (const auto &[nome, pezzi] : tagli(flusso)) {
            const Letto r = leggi(pezzi, Modo(inizio));
            QVERIFY2(r.righe == righe, qPrintable(nome));
            QVERIFY2(r.messaggi == messaggi, qPrintable(nome));
            QVERIFY2(r.caduta == caduta, qPrintable(nome));
        }
    }

    // A switch to messages reads what is already there from its start; a
    // switch after a message's end leaves the next one whole.
    void cambioDiModo()
    {
        LettoreModem l;
        l.aggiungi("CONNECT 9600\r\nAn");
        QCOMPARE(l.riga(), std::optional<QByteArray>("CONNECT 9600"));
        QVERIFY(!l.messaggio());
        l.setModo(Modo::Messaggi);
        QVERIFY(!l.riga());
        l.aggiungi("na~\r\nBr");
        QCOMPARE(l.messaggio(), std::optional<QByteArray>("Anna"));
        l.svuota();
        QCOMPARE(l.inAttesa(), 0);
        l.aggiungi("uno~");
        QCOMPARE(l.messaggio(), std::optional<QByteArray>("uno"));
    }

    // A text with no end is a broken line once it passes the cap, and from
    // then on nothing more is kept; texts taken as they come never are.
    void limite_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QByteArray>("pezzo");
        QTest::addColumn<bool>("rotta");
        QTest::newRow("message without its ~") << int(Modo::Messaggi) << QByteArray(1000, 'x') << true;
        QTest::newRow("report line without its end") << int(Modo::Rapporti) << QByteArray(1000, 'x') << true;
        QTest::newRow("messages taken as they come")
            << int(Modo::Messaggi) << QByteArray("Anna~\r\n") << false;
        QTest::newRow("reports taken as they come")
            << int(Modo::Rapporti) << QByteArray("\r\nRING\r\n") << false;
    }
    void limite()
    {
        QFETCH(int, modo);
        QFETCH(QByteArray, pezzo);
        QFETCH(bool, rotta);
        LettoreModem l{Modo(modo)};
        const qsizetype totale = 4 * LettoreModem::kMassimo;
        for (qsizetype dato = 0; dato < totale; dato += pezzo.size()) {
            l.aggiungi(pezzo);
            while (l.riga() || l.messaggio()) {}
            QVERIFY(l.inAttesa() <= LettoreModem::kMassimo);
        }
        QCOMPARE(l.troppoLungo(), rotta);
        if (rotta) {
            l.aggiungi("~\r\n");
            QVERIFY(!l.messaggio() && !l.riga());
        }
    }

    // Each byte is looked at a bounded number of times: a text that arrives
    // one byte at a time, read after every byte, costs no more than its
    // length. Rescanning everything gathered at each arrival would take
    // billions of steps here.
    void lineare()
    {
        QElapsedTimer t;
        t.start();
        for (const Modo modo : {Modo::Messaggi, Modo::Rapporti}) {
            LettoreModem l(modo);
            for (qsizetype i = 0; i < LettoreModem::kMassimo - 1; ++i) {
                l.aggiungi("x");
                QVERIFY(!l.riga() && !l.messaggio());
            }
            l.aggiungi(modo == Modo::Messaggi ? "~" : "\r");
            QCOMPARE((modo == Modo::Messaggi ? l.messaggio() : l.riga())->size(), LettoreModem::kMassimo - 1);
        }
        QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestLettoreModem)
#include "test_lettoremodem.moc"
