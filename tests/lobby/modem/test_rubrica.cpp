// SPDX-License-Identifier: GPL-3.0-or-later
// The phone book "numbers.ini": the exact 48-byte records, the list it gives,
// and a file that outlives the screen.

#include "lobby/modem/Rubrica.h"
#include "lobby/PostoRecord.h"
#include "support/NonFile.h"
#include "support/UtenteComune.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orvento;

class TestRubrica : public QObject {
    Q_OBJECT
    QTemporaryDir cartella;
    QString percorso() const { return cartella.filePath(QStringLiteral("numbers.ini")); }

private slots:
    void init() { QFile::remove(percorso()); }

    void record_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("telefono");
        QTest::addColumn<QByteArray>("byte");
        QTest::addColumn<QString>("voce"); // the list entry, blanks trimmed
        QTest::newRow("first") << 1 << "Anna"
                               << "0612345" << QByteArray(" 1Anna                  0612345                 ")
                               << " 1Anna";
        QTest::newRow("two digits") << 10 << ""
                                    << "" << QByteArray("10") + QByteArray(46, ' ') << "10";
        QTest::newRow("long name cut, number intact")
            << 3 << "Bartolomeo Dal Pozzo Rossi"
            << "+39 06 1234 5678 90" << QByteArray(" 3Bartolomeo Dal Pozzo R+39 06 1234 5678 90     ")
            << " 3Bartolomeo Dal Pozzo R";
        QTest::newRow("full number field")
            << 99 << "Zeta"
            << "123456789012345678901234" << QByteArray("99Zeta                  123456789012345678901234")
            << "99Zeta";
        QTest::newRow("accent, one byte") << 4 << QString::fromUtf8("Niccolò") << "1"
                                          << QByteArray(" 4Niccol\xF2               1                       ")
                                          << QString::fromUtf8(" 4Niccolò");
        // Windows-1252, as on the network: the euro sign has a byte of its own.
        QTest::newRow("euro sign") << 5 << QString::fromUtf8("Caffè €") << QString::fromUtf8("€1")
                                   << QByteArray(" 5Caff\xE8 \x80               \x80"
                                                 "1                      ")
                                   << QString::fromUtf8(" 5Caffè €");
        // One "?" per character the code page lacks, also beyond the basic
        // plane; the name is cut at 22 characters, not at 22 UTF-16 units.
        QTest::newRow("outside the code page")
            << 6 << QString::fromUtf8("日本😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀x") << "3"
            << QByteArray(" 6??????????????????????3                       ") << " 6??????????????????????";
    }
    void record()
    {
        QFETCH(int, numero);
        QFETCH(QString, nome);
        QFETCH(QString, telefono);
        QFETCH(QByteArray, byte);
        QFETCH(QString, voce);
        const QByteArray r = Rubrica::record(numero, nome, telefono);
        QCOMPARE(r.size(), Rubrica::kLunghezza);
        QCOMPARE(r, byte);
        QCOMPARE(Rubrica::voce(r), voce.leftJustified(24));
        QCOMPARE(Rubrica::telefono(r), telefono.trimmed());
    }

    // A stored field ends at its first NUL (fixed-width padding) and control
    // bytes are shown as blanks: the list never draws them as boxes, and the
    // names still line up.
    void campiConNul_data()
    {
        QTest::addColumn<QByteArray>("byte");
        QTest::addColumn<QString>("voce");
        QTest::addColumn<QString>("telefono");
        QTest::newRow("NUL padding") << QByteArray(" 1Anna") + QByteArray(18, '\0')
                                            + QByteArray("0612").leftJustified(24, '\0')
                                     << QStringLiteral(" 1Anna") << QStringLiteral("0612");
        QTest::newRow("text after a NUL") << QByteArray(" 2Bo\0xyz", 9).leftJustified(24, ' ')
                                                 + QByteArray("12\0"
                                                              "99",
                                                              5)
                                                       .leftJustified(24, ' ')
                                          << QStringLiteral(" 2Bo") << QStringLiteral("12");
        QTest::newRow("control bytes") << QByteArray(" 3Lu\x01\x1b"
                                                     "ca")
                                                  .leftJustified(24, ' ')
                                              + QByteArray("\t55\x7f").leftJustified(24, ' ')
                                       << QStringLiteral(" 3Lu  ca") << QStringLiteral("55");
        QTest::newRow("all NUL") << QByteArray(48, '\0') << QString() << QString();
    }
    void campiConNul()
    {
        QFETCH(QByteArray, byte);
        QFETCH(QString, voce);
        QFETCH(QString, telefono);
        QCOMPARE(byte.size(), Rubrica::kLunghezza);
        QCOMPARE(Rubrica::voce(byte), voce.leftJustified(24));
        QCOMPARE(Rubrica::telefono(byte), telefono);
    }

    // A book that is no plain file is never waited on, read or changed: the
    // list is empty at once, the reason names the file, and a new number is
    // kept in memory only.
    void nonFile_data() { prova::righeNonFile(); }
    void nonFile()
    {
        QFETCH(QString, tipo);
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("numbers.ini"));
        QVERIFY(prova::creaNonFile(tipo, p));
        const QByteArray prima = prova::impronta(p);
        QElapsedTimer tempo;
        tempo.start();
        Rubrica r(p);
        QVERIFY(!r.apri());
        QVERIFY2(r.motivo().contains(p) && r.motivo().contains(QStringLiteral("not a plain file")),
                 qPrintable(r.motivo()));
        QCOMPARE(r.voci(), QStringList());
        QVERIFY(!r.aggiungi(QStringLiteral("Anna"), QStringLiteral("0612")));
        QVERIFY(tempo.elapsed() < 5000);
        QCOMPARE(prova::impronta(p), prima);
    }

    // A missing file is created empty; appended records come back in order
    // from a fresh opening, duplicates included, and record 10 on reads as
    // its two-digit number.
    void fileAndataRitorno()
    {
        {
            Rubrica rubrica(percorso());
            QVERIFY(rubrica.apri());
            QVERIFY(QFile::exists(percorso()));
            QCOMPARE(rubrica.ProssimoRecord(), 1);
            QVERIFY(rubrica.voci().isEmpty());
            for (int i = 1; i <= 11; ++i)
                QVERIFY(rubrica.aggiungi(i == 2 ? QStringLiteral("Anna") : QStringLiteral("N%1").arg(i),
                                         i == 2 ? QStringLiteral("555") : QStringLiteral("%1").arg(i * 111)));
            QVERIFY(rubrica.aggiungi(QStringLiteral("Anna"), QStringLiteral("555")));
            QCOMPARE(rubrica.ProssimoRecord(), 13);
        }
        QFile f(percorso());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray tutto = f.readAll();
        QCOMPARE(tutto.size(), 12 * Rubrica::kLunghezza);
        QCOMPARE(tutto.mid(9 * 48, 48), Rubrica::record(10, QStringLiteral("N10"), QStringLiteral("1110")));

        Rubrica di_nuovo(percorso());
        const QStringList voci = di_nuovo.voci();
        QCOMPARE(voci.size(), 12);
        QCOMPARE(voci.at(0), QStringLiteral(" 1N1").leftJustified(24));
        QCOMPARE(voci.at(9), QStringLiteral("10N10").leftJustified(24));
        QCOMPARE(voci.at(1).mid(2), voci.at(11).mid(2)); // the same entry twice
        QCOMPARE(Rubrica::telefono(*di_nuovo.leggi(10)), QStringLiteral("1110"));
        QCOMPARE(Rubrica::telefono(*di_nuovo.leggi(12)), QStringLiteral("555"));
        QVERIFY(!di_nuovo.leggi(13));
        QVERIFY(!di_nuovo.leggi(0));
    }

    // The two-character number field ends the book at 99 records: a 100th
    // would be stored as "10" and found as record 10.
    void pieno()
    {
        QFile f(percorso());
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 99; ++i)
            f.write(Rubrica::record(i, QStringLiteral("x"), QStringLiteral("1")));
        f.close();
        Rubrica rubrica(percorso());
        QVERIFY(rubrica.apri());
        QCOMPARE(rubrica.ProssimoRecord(), 100);
        QVERIFY(!rubrica.aggiungi(QStringLiteral("y"), QStringLiteral("2")));
        QCOMPARE(QFileInfo(percorso()).size(), 99 * 48);
    }

    // A file cut inside a record: the count rounds to the nearest, and the
    // cut record reads as padded with blanks.
    void tagliato()
    {
        QFile f(percorso());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Rubrica::record(1, QStringLiteral("a"), QStringLiteral("1")));
        f.write(" 2b");
        f.close();
        Rubrica rubrica(percorso());
        QVERIFY(rubrica.apri());
        QCOMPARE(rubrica.ProssimoRecord(), 2);
        QCOMPARE(rubrica.leggi(2)->size(), 48);
        QVERIFY(rubrica.aggiungi(QStringLiteral("c"), QStringLiteral("3")));
        QCOMPARE(Rubrica(percorso()).voci().last(), QStringLiteral(" 2c").leftJustified(24));
    }

    // Only the 99 records the book can hold are read: a file of 100,000
    // records lists 99 at once and takes no more.
    void oltreIlLimite()
    {
        {
            QFile f(percorso());
            QVERIFY(f.open(QIODevice::WriteOnly));
            for (int i = 1; i <= 100; ++i)
                f.write(Rubrica::record(i % 100, QStringLiteral("N%1").arg(i), QString::number(i)));
            QVERIFY(f.resize(qint64(100'000) * 48));
        }
        Rubrica rubrica(percorso());
        QVERIFY(rubrica.apri());
        QCOMPARE(rubrica.ProssimoRecord(), 100'001);
        const QStringList voci = rubrica.voci();
        QCOMPARE(voci.size(), 99);
        QCOMPARE(voci.last(), QStringLiteral("99N99").leftJustified(24));
        QCOMPARE(Rubrica::telefono(*rubrica.leggi(99)), QStringLiteral("99"));
        QVERIFY(!rubrica.leggi(100));
        QVERIFY(!rubrica.aggiungi(QStringLiteral("y"), QStringLiteral("2")));
        QCOMPARE(QFileInfo(percorso()).size(), qint64(100'000) * 48);
    }

    // An installed copy: the book beside the executable is read although its
    // folder cannot be written; a new number goes to the user's data folder,
    // whose copy starts from the book the user saw. When even that cannot be
    // written, the number stays in the book for the session and is written
    // with the next one that can be.
    void cartellaSoloLettura()
    {
        QTemporaryDir base;
        QVERIFY(prova::consegna(base.path(), 0755));
        const QString programma = base.filePath(QStringLiteral("programma"));
        const QString dati = base.filePath(QStringLiteral("dati"));
        QVERIFY(QDir().mkpath(programma) && QDir().mkpath(dati));
        const QString p = QDir(programma).filePath(QStringLiteral("numbers.ini"));
        const QByteArray libro = Rubrica::record(1, QStringLiteral("Anna"), QStringLiteral("555"))
                                 + Rubrica::record(2, QStringLiteral("Bice"), QStringLiteral("666"));
        {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(libro), libro.size());
        }
        QVERIFY(::chmod(QFile::encodeName(programma).constData(), 0555) == 0);
        // The data folder starts read-only too; the check opens it half-way.
        QVERIFY(prova::consegna(dati, 0555));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dati));
        const QString mio = PostoRecord(p).utente();

        QVERIFY(prova::comeUtenteComune([&] {
            Rubrica rubrica(p);
            CONTROLLA(rubrica.voci().size() == 2);
            CONTROLLA(rubrica.ProssimoRecord() == 3);
            CONTROLLA(!rubrica.aggiungi(QStringLiteral("Carla"), QStringLiteral("777")));
            CONTROLLA(rubrica.voci().size() == 3);
            CONTROLLA(Rubrica::telefono(*rubrica.leggi(3)) == QStringLiteral("777"));
            CONTROLLA(::chmod(QFile::encodeName(dati).constData(), 0755) == 0);
            CONTROLLA(rubrica.aggiungi(QStringLiteral("Dario"), QStringLiteral("888")));
            CONTROLLA(rubrica.percorsoScrittura() == mio);
            CONTROLLA(Rubrica(p).voci().size() == 4); // a fresh reading finds the user's copy
            return true;
        }));
        QFile copia(mio);
        QVERIFY(copia.open(QIODevice::ReadOnly));
        QCOMPARE(copia.readAll(), libro + Rubrica::record(3, QStringLiteral("Carla"), QStringLiteral("777"))
                                      + Rubrica::record(4, QStringLiteral("Dario"), QStringLiteral("888")));
        QCOMPARE(QFileInfo(p).size(), libro.size());
        QVERIFY(::chmod(QFile::encodeName(programma).constData(), 0755) == 0);
        qunsetenv("XDG_DATA_HOME");
    }
};

QTEST_GUILESS_MAIN(TestRubrica)
#include "test_rubrica.moc"
