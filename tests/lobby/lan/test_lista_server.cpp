// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobby/lan/ListaServer.h"
#include "lobby/PostoRecord.h"
#include "support/NonFile.h"
#include "support/UtenteComune.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace orvento;
namespace ls = orvento::listaserver;

namespace {
QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
void scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(dati), dati.size());
}
// A file that is not there, in the tables below.
const QByteArray kNessunFile("<none>");

QStringList nomi(const QList<QByteArray> &records)
{
    QStringList r;
    for (const QByteArray &rec : records)
        r += ls::nome(rec);
    return r;
}
} // namespace

class TestListaServer : public QObject {
    Q_OBJECT
private slots:
    void record_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("inizio");
        QTest::addColumn<QString>("letto");
        QTest::newRow("name") << QStringLiteral("SALOTTO-PC") << QByteArray("SALOTTO-PC")
                              << QStringLiteral("SALOTTO-PC");
        QTest::newRow("address") << QStringLiteral("192.168.1.20") << QByteArray("192.168.1.20")
                                 << QStringLiteral("192.168.1.20");
        QTest::newRow("blanks trimmed on reading")
            << QStringLiteral("  pc 2  ") << QByteArray("  pc 2  ") << QStringLiteral("pc 2");
        QTest::newRow("one byte per character")
            << QStringLiteral("Caffè") << QByteArray("Caff\xE8") << QStringLiteral("Caffè");
    }
    void record()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, inizio);
        QFETCH(QString, letto);
        const QByteArray r = ls::record(nome);
        QCOMPARE(r.size(), 260);
        QVERIFY(r.startsWith(inizio));
        QCOMPARE(r.mid(inizio.size()), QByteArray(260 - inizio.size(), '\0'));
        QCOMPARE(ls::nome(r), letto);
    }

    // A record with no NUL is read whole; a longer name is cut to fit.
    void recordPieno()
    {
        QByteArray pieno(260, 'a');
        pieno[0] = ' ';
        pieno[259] = ' ';
        QCOMPARE(ls::nome(pieno), QString(258, u'a'));
        const QByteArray lungo = ls::record(QString(300, u'b'));
        QCOMPARE(lungo, QByteArray(260, 'b'));
        // Bytes after the first NUL do not belong to the name.
        QByteArray sporco = ls::record(u"pc");
        sporco[10] = 'x';
        QCOMPARE(ls::nome(sporco), QStringLiteral("pc"));
    }

    void fileMancanteCreatoVuoto()
    {
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("server.ini"));
        const auto letti = ls::leggi(p);
        QVERIFY(letti && letti->isEmpty());
        QVERIFY(QFile::exists(p));
        QCOMPARE(contenuto(p), QByteArray());
    }

    void aggiungiERiscrivi()
    {
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("server.ini"));
        QCOMPARE(ls::aggiungi(p, ls::record(u"uno")), std::optional<int>(1));
        QCOMPARE(ls::aggiungi(p, ls::record(u"due")), std::optional<int>(2));
        QCOMPARE(ls::aggiungi(p, ls::record(u"tre")), std::optional<int>(3));
        QCOMPARE(contenuto(p), ls::record(u"uno") + ls::record(u"due") + ls::record(u"tre"));

        auto letti = ls::leggi(p);
        QVERIFY(letti);
        QCOMPARE(letti->size(), 3);
        letti->removeAt(1);
        QVERIFY(ls::riscrivi(p, *letti));
        QCOMPARE(contenuto(p), ls::record(u"uno") + ls::record(u"tre"));
        QVERIFY(ls::riscrivi(p, {}));
        QCOMPARE(contenuto(p), QByteArray());
    }

    // A record cut short at the end (an interrupted write) is not read as an
    // entry, and the next computer added takes its place instead of leaving
    // a gap of zeros that would read back as a bogus entry.
    void ultimoRecordCorto_data()
    {
        QTest::addColumn<int>("avanzo");
        QTest::newRow("short piece") << 100;
        QTest::newRow("long piece") << 200;
    }
    void ultimoRecordCorto()
    {
        QFETCH(int, avanzo);
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("server.ini"));
        scrivi(p, ls::record(u"uno") + QByteArray(avanzo, 'z'));
        const auto letti = ls::leggi(p);
        QVERIFY(letti);
        QCOMPARE(letti->size(), 1);
        QCOMPARE(ls::aggiungi(p, ls::record(u"due")), std::optional<int>(2));
        QCOMPARE(contenuto(p), ls::record(u"uno") + ls::record(u"due"));
    }

    // Only the 40 records the list can hold are read: a file of 100,000
    // records gives the first 40 at once, and no 41st can be added to it.
    void oltreIlLimite()
    {
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("server.ini"));
        {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            for (int i = 1; i <= 41; ++i)
                f.write(ls::record(QStringLiteral("pc%1").arg(i)));
            QVERIFY(f.resize(qint64(100'000) * 260)); // the rest: empty records
        }
        const auto letti = ls::leggi(p);
        QVERIFY(letti);
        QCOMPARE(letti->size(), 40);
        QCOMPARE(ls::nome(letti->first()), QStringLiteral("pc1"));
        QCOMPARE(ls::nome(letti->last()), QStringLiteral("pc40"));
        QVERIFY(!ls::aggiungi(p, ls::record(u"uno-di-troppo")));
        QCOMPARE(QFileInfo(p).size(), qint64(100'000) * 260);
    }

    // An installed copy: the folder beside the executable cannot be written.
    // The list is still read from there while the user has no copy of their
    // own, reading creates nothing, and the first write starts the user's
    // copy from the list they saw; the file beside the executable stays as
    // it was.
    void cartellaSoloLettura_data()
    {
        QTest::addColumn<QByteArray>("accanto");
        QTest::addColumn<QByteArray>("proprio");
        QTest::addColumn<QStringList>("letti");
        QTest::newRow("file beside the executable")
            << ls::record(u"uno") + ls::record(u"due") << kNessunFile
            << QStringList{QStringLiteral("uno"), QStringLiteral("due")};
        QTest::newRow("the user's own copy wins")
            << ls::record(u"uno") << ls::record(u"mio") << QStringList{QStringLiteral("mio")};
        QTest::newRow("no file anywhere") << kNessunFile << kNessunFile << QStringList();
    }
    void cartellaSoloLettura()
    {
        QFETCH(QByteArray, accanto);
        QFETCH(QByteArray, proprio);
        QFETCH(QStringList, letti);
        QTemporaryDir base;
        QVERIFY(prova::consegna(base.path(), 0755));
        const QString programma = base.filePath(QStringLiteral("programma"));
        const QString dati = base.filePath(QStringLiteral("dati"));
        QVERIFY(QDir().mkpath(programma) && QDir().mkpath(dati));
        QVERIFY(prova::consegna(dati, 0755));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dati));
        const QString p = QDir(programma).filePath(QStringLiteral("server.ini"));
        const QString mio = PostoRecord(p).utente();
        QVERIFY(mio.startsWith(dati));
        if (accanto != kNessunFile)
            scrivi(p, accanto);
        if (proprio != kNessunFile) {
            QVERIFY(QDir().mkpath(QFileInfo(mio).path()));
            scrivi(mio, proprio);
            QVERIFY(prova::consegna(QFileInfo(mio).path(), 0755));
            QVERIFY(prova::consegna(mio, 0644));
        }
        QVERIFY(::chmod(QFile::encodeName(programma).constData(), 0555) == 0);

        const QByteArray nuovo = ls::record(u"nuovo");
        const QByteArray primaMia = proprio != kNessunFile   ? proprio
                                    : accanto != kNessunFile ? accanto
                                                             : QByteArray();
        QVERIFY(prova::comeUtenteComune([&] {
            CONTROLLA(!PostoRecord(p).accantoScrivibile());
            const auto l = ls::leggi(p);
            CONTROLLA(l && nomi(*l) == letti);
            CONTROLLA(QFileInfo::exists(mio) == (proprio != kNessunFile));
            CONTROLLA(ls::percorsoScrittura(p) == mio);
            CONTROLLA(ls::aggiungi(p, nuovo) == std::optional<int>(int(letti.size()) + 1));
            CONTROLLA(contenuto(mio) == primaMia + nuovo);
            CONTROLLA(nomi(*ls::leggi(p)) == letti + QStringList{QStringLiteral("nuovo")});
            // The screen's removal rewrites the whole list, in the same place.
            CONTROLLA(ls::riscrivi(p, {nuovo}));
            CONTROLLA(contenuto(mio) == nuovo);
            return true;
        }));
        QCOMPARE(contenuto(p), accanto != kNessunFile ? accanto : QByteArray("<missing>"));
        QVERIFY(::chmod(QFile::encodeName(programma).constData(), 0755) == 0);
        qunsetenv("XDG_DATA_HOME");
    }

    // A hand-edited or broken file may hold any byte: a name ends at its
    // first NUL (the rest is the record's padding) and control characters
    // are not part of it.
    void nomeSenzaControlli_data()
    {
        QTest::addColumn<QByteArray>("byte");
        QTest::addColumn<QString>("nome");
        QTest::newRow("stops at the first NUL") << QByteArray("pc1\0pc2", 7) << QStringLiteral("pc1");
        QTest::newRow("NUL first") << QByteArray("\0pc", 3) << QString();
        QTest::newRow("control bytes dropped")
            << QByteArray("pc\x01\x1b[31m\x7funo\t") << QStringLiteral("pc[31muno");
        QTest::newRow("only control bytes, no NUL") << QByteArray(260, '\x01') << QString();
    }
    void nomeSenzaControlli()
    {
        QFETCH(QByteArray, byte);
        QFETCH(QString, nome);
        QByteArray r = byte.left(260);
        r.append(260 - r.size(), '\0');
        QCOMPARE(ls::nome(r), nome);
    }

    // A record file that is no plain file is never waited on, read or
    // changed: the list is empty at once, the reason names the file, and
    // writes fail leaving it as it was.
    void nonFile_data() { prova::righeNonFile(); }
    void nonFile()
    {
        QFETCH(QString, tipo);
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("server.ini"));
        QVERIFY(prova::creaNonFile(tipo, p));
        const QByteArray prima = prova::impronta(p);
        QElapsedTimer tempo;
        tempo.start();
        QString motivo;
        QVERIFY(!ls::leggi(p, &motivo));
        QVERIFY2(motivo.contains(p) && motivo.contains(QStringLiteral("not a plain file")),
                 qPrintable(motivo));
        QVERIFY(!ls::aggiungi(p, ls::record(u"uno")));
        QVERIFY(!ls::riscrivi(p, {ls::record(u"uno")}));
        QVERIFY(tempo.elapsed() < 5000);
        QCOMPARE(prova::impronta(p), prima);
    }

    // An installed copy keeps its list only in a folder of the user's. With
    // HOME unset or "/", or a relative XDG_DATA_HOME, there is none: nothing
    // goes to the filesystem's root or the current folder, writes fail (the
    // screen keeps the list in memory) and reading still works.
    void doveVaLaLista_data()
    {
        QTest::addColumn<QByteArray>("home"); // "<unset>": none; "@": a folder of the test's
        QTest::addColumn<QByteArray>("xdg"); // "": unset; "@": a folder of the test's
        QTest::addColumn<bool>("scrive");
        QTest::newRow("HOME unset") << QByteArray("<unset>") << QByteArray() << false;
        QTest::newRow("HOME is /") << QByteArray("/") << QByteArray() << false;
        QTest::newRow("HOME relative") << QByteArray("casa") << QByteArray() << false;
        QTest::newRow("XDG_DATA_HOME relative") << QByteArray("@") << QByteArray("dati") << false;
        QTest::newRow("HOME unset, XDG_DATA_HOME relative")
            << QByteArray("<unset>") << QByteArray("dati") << false;
        QTest::newRow("normal HOME") << QByteArray("@") << QByteArray() << true;
        QTest::newRow("normal XDG_DATA_HOME") << QByteArray("<unset>") << QByteArray("@") << true;
    }
    void doveVaLaLista()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, xdg);
        QFETCH(bool, scrive);
        const QByteArray vecchiaCasa = qgetenv("HOME");
        const bool casaCera = qEnvironmentVariableIsSet("HOME");
        const QString vecchiaCartella = QDir::currentPath();
        auto rimetti = qScopeGuard([&] {
            if (casaCera)
                qputenv("HOME", vecchiaCasa);
            else
                qunsetenv("HOME");
            qunsetenv("XDG_DATA_HOME");
            QDir::setCurrent(vecchiaCartella);
        });
        QTemporaryDir base;
        const QString bin = base.filePath(QStringLiteral("bin"));
        const QString lavoro = base.filePath(QStringLiteral("lavoro"));
        const QString mia = base.filePath(QStringLiteral("mia"));
        QVERIFY(QDir().mkpath(bin) && QDir().mkpath(base.filePath(QStringLiteral("share/briscola"))));
        QVERIFY(QDir().mkpath(lavoro) && QDir().mkpath(mia));
        // Where the data folder sits below HOME or XDG_DATA_HOME.
        qunsetenv("HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(mia));
        const QString sotto = QDir(mia).relativeFilePath(PostoRecord::cartellaUtente());
        QVERIFY(!sotto.startsWith(QStringLiteral("..")));
        const QString allaRadice =
            QDir(QStringLiteral("/.local/share")).filePath(sotto + QStringLiteral("/server.ini"));
        const QByteArray radicePrima = prova::impronta(allaRadice);

        if (home == "<unset>")
            qunsetenv("HOME");
        else
            qputenv("HOME", home == "@" ? QFile::encodeName(mia) : home);
        if (xdg.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", xdg == "@" ? QFile::encodeName(mia) : xdg);
        QVERIFY(QDir::setCurrent(lavoro));

        const QString p = QDir(bin).filePath(QStringLiteral("server.ini"));
        const QString dove = ls::percorsoScrittura(p);
        const auto letti = ls::leggi(p);
        QVERIFY(letti && letti->isEmpty());
        const auto aggiunto = ls::aggiungi(p, ls::record(u"uno"));
        if (scrive) {
            QVERIFY2(dove.startsWith(mia + u'/') && dove.endsWith(QStringLiteral("/server.ini")),
                     qPrintable(dove));
            QCOMPARE(aggiunto, std::optional<int>(1));
            QCOMPARE(contenuto(dove), ls::record(u"uno"));
        } else {
            QCOMPARE(dove, QString());
            QCOMPARE(aggiunto, std::nullopt);
            QVERIFY(!ls::riscrivi(p, {ls::record(u"uno")}));
        }
        // Nothing beside the executable, in the current folder or at the root.
        QCOMPARE(QDir(bin).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(QDir(lavoro).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(prova::impronta(allaRadice), radicePrima);
    }

    // A folder anyone may write to but that belongs to someone else (a
    // shared folder) is not where one user's list goes: it goes to the
    // user's own data folder. Its owner keeps the list beside the program.
    void cartellaDiAltri()
    {
        if (!prova::comeRoot())
            QSKIP("needs a folder owned by another user: runs as root only");
        QTemporaryDir base;
        QVERIFY(prova::consegna(base.path(), 0755));
        const QString comune = base.filePath(QStringLiteral("comune"));
        const QString dati = base.filePath(QStringLiteral("dati"));
        QVERIFY(QDir().mkpath(comune) && QDir().mkpath(dati));
        QVERIFY(::chmod(QFile::encodeName(comune).constData(), 0777) == 0);
        QVERIFY(prova::consegna(dati, 0755));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dati));
        auto rimetti = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
        const QString p = QDir(comune).filePath(QStringLiteral("server.ini"));
        QVERIFY(PostoRecord(p).accantoScrivibile());
        QVERIFY(prova::comeUtenteComune([&] {
            CONTROLLA(!PostoRecord(p).accantoScrivibile());
            const QString dove = ls::percorsoScrittura(p);
            CONTROLLA(dove.startsWith(dati + u'/'));
            CONTROLLA(ls::aggiungi(p, ls::record(u"uno")) == std::optional<int>(1));
            CONTROLLA(contenuto(dove) == ls::record(u"uno"));
            return true;
        }));
        QVERIFY(!QFileInfo::exists(p));
    }

    // An installed copy (<prefix>/bin with its songs in <prefix>/share/briscola)
    // writes to the user's folder even where it could write beside itself, as
    // root can; a copy with its songs beside it (a build or portable folder)
    // keeps its files there.
    void copiaInstallata()
    {
        QTemporaryDir base;
        const QString bin = base.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin) && QDir().mkpath(base.filePath(QStringLiteral("share/briscola"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(base.filePath(QStringLiteral("utente"))));
        const QString p = QDir(bin).filePath(QStringLiteral("server.ini"));
        QVERIFY(!PostoRecord(p).accantoScrivibile());
        QCOMPARE(PostoRecord(p).scrittura(), PostoRecord(p).utente());
        QVERIFY(QDir().mkpath(QDir(bin).filePath(QStringLiteral("music"))));
        QVERIFY(PostoRecord(p).accantoScrivibile());
        QCOMPARE(PostoRecord(p).scrittura(), p);
        qunsetenv("XDG_DATA_HOME");
    }
};

QTEST_GUILESS_MAIN(TestListaServer)
#include "test_lista_server.moc"
