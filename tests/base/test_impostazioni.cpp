// SPDX-License-Identifier: GPL-3.0-or-later
// What the program remembers between runs: written and read back the same;
// a missing, foreign, older or damaged file gives the defaults for whatever
// it got wrong and never blocks or crashes the start.

#include "base/Impostazioni.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace orvento;

class TestImpostazioni : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString file(const QString &nome = QStringLiteral("Briscola.conf")) const { return dir.filePath(nome); }

    static Impostazioni tutteDiverse()
    {
        Impostazioni i;
        i.nome = QStringLiteral("Ada Lovelace, è");
        i.livello = QStringLiteral("strong");
        i.musica = 0;
        i.volumeMusica = 35;
        i.mutoMusica = true;
        i.volumeCarta = 0;
        i.mutoCarta = true;
        i.geometria = QByteArray("\x01\xd9\xd0\xcb\x00\x03", 6);
        i.schermoIntero = true;
        i.ritmo = Ritmo::SenzaPause;
        i.incontro = true;
        i.rigaStato = false;
        i.pannelloUscite = true;
        i.mazzo = Mazzo::Francesi;
        i.dorso = Mazzo::Trevisane;
        i.tovaglia = Tovaglia::Blu;
        return i;
    }

    static void scriviTesto(const QString &percorso, const QByteArray &testo)
    {
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(testo);
    }

private slots:
    void andataERitorno()
    {
        const Impostazioni i = tutteDiverse();
        QVERIFY(!(i == Impostazioni{}));
        QVERIFY(i.salva(file()));
        QCOMPARE(Impostazioni::carica(file()), i);
        // The same file written again holds the last values, not a mix.
        Impostazioni j;
        j.nome = QStringLiteral("Bea");
        QVERIFY(j.salva(file()));
        QCOMPARE(Impostazioni::carica(file()), j);
    }

    // Files that are not ours, or not files: the defaults, at once.
    void fileStrani_data()
    {
        QTest::addColumn<QByteArray>("testo");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe[\x01=\x02\n\x00", 9);
        QTest::newRow("other program's") << QByteArray("[General]\nfoo=bar\n[x]\ny=1\n");
        QTest::newRow("values of the wrong kind")
            << QByteArray("[sound]\nsong=seven\nmusicVolume=-5\ncardVolume=101\nmusicMuted=perhaps\n"
                          "[table]\npace=warp\nmatchPlay=2\ndeck=bavarian\nback=ducks\ncloth=pink\n[computer]"
                          "\nlevel=godlike\n"
                          "[window]\ngeometry=@Variant(garbage)\n");
        QTest::newRow("an older version: only a name") << QByteArray("[player]\nname=Ada\n");
    }
    void fileStrani()
    {
        QFETCH(QByteArray, testo);
        scriviTesto(file(), testo);
        const Impostazioni letta = Impostazioni::carica(file());
        Impostazioni attesa;
        if (testo.contains("name=Ada"))
            attesa.nome = QStringLiteral("Ada");
        QCOMPARE(letta, attesa);
    }

    // The deck by its id; one this version does not know, or none, gives the
    // Neapolitan; a back it does not know, the deck's own.
    void mazzi_data()
    {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<int>("mazzo");
        QTest::addColumn<int>("dorso"); // -1: the deck's own
        const int nap = int(Mazzo::Napoletane);
        QTest::newRow("missing") << QByteArray("[table]\npace=fast\n") << nap << -1;
        QTest::newRow("empty") << QByteArray("[table]\ndeck=\nback=\n") << nap << -1;
        QTest::newRow("unknown") << QByteArray("[table]\ndeck=tarocchi\nback=tarocchi\n") << nap << -1;
        QTest::newRow("another spelling") << QByteArray("[table]\ndeck=Sicilian\n") << nap << -1;
        QTest::newRow("a list") << QByteArray("[table]\ndeck=sicilian, french\n") << nap << -1;
        QTest::newRow("sicilian") << QByteArray("[table]\ndeck=sicilian\nback=deck\n")
                                  << int(Mazzo::Siciliane) << -1;
        QTest::newRow("french, piacentine back") << QByteArray("[table]\ndeck=french\nback=piacentine\n")
                                                 << int(Mazzo::Francesi) << int(Mazzo::Piacentine);
    }
    void mazzi()
    {
        QFETCH(QByteArray, testo);
        QFETCH(int, mazzo);
        QFETCH(int, dorso);
        scriviTesto(file(), testo);
        const Impostazioni i = Impostazioni::carica(file());
        QCOMPARE(int(i.mazzo), mazzo);
        QCOMPARE(i.dorso ? int(*i.dorso) : -1, dorso);
        // Every deck's id reads back as that deck.
        for (Mazzo m : tuttiIMazzi())
            QCOMPARE(mazzoDaId(idMazzo(m)), std::optional<Mazzo>(m));
    }

    // A name that would break the one-line prompt is dropped; the rest stays.
    void nomeSuPiuRighe()
    {
        scriviTesto(file(), "[player]\nname=\"Ada\\nBea\"\n[sound]\nsong=3\n");
        const Impostazioni i = Impostazioni::carica(file());
        QCOMPARE(i.nome, QString());
        QCOMPARE(i.musica, 3);
    }

    void nonFile()
    {
        QCOMPARE(Impostazioni::carica(file(QStringLiteral("missing.conf"))), Impostazioni{});
        QCOMPARE(Impostazioni::carica(QString()), Impostazioni{});
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.conf")));
        QCOMPARE(Impostazioni::carica(file(QStringLiteral("folder.conf"))), Impostazioni{});
        QVERIFY(!tutteDiverse().salva(file(QStringLiteral("folder.conf"))));
        // A pipe nobody writes to would block a read for ever.
        const QString fifo = file(QStringLiteral("pipe.conf"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QElapsedTimer t;
        t.start();
        QCOMPARE(Impostazioni::carica(fifo), Impostazioni{});
        QVERIFY(!tutteDiverse().salva(fifo));
        QVERIFY(t.elapsed() < 2000);
        QCOMPARE(Impostazioni::carica(QStringLiteral("/dev/zero")), Impostazioni{});
    }

    // No home folder, or a relative configuration folder: nowhere to keep
    // settings, rather than a file under "/" or wherever the program started.
    void percorso_data()
    {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<bool>("dato");
        QTest::newRow("usual") << QByteArray("/home/ada") << QByteArray() << true;
        QTest::newRow("absolute XDG") << QByteArray("/home/ada") << QByteArray("/tmp/cfg") << true;
        QTest::newRow("no HOME") << QByteArray() << QByteArray() << false;
        QTest::newRow("relative XDG") << QByteArray("/home/ada") << QByteArray("cfg") << false;
    }
    void percorso()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, xdg);
        QFETCH(bool, dato);
        const QByteArray vecchiaHome = qgetenv("HOME"), vecchioXdg = qgetenv("XDG_CONFIG_HOME");
        home.isEmpty() ? qunsetenv("HOME") : qputenv("HOME", home);
        xdg.isEmpty() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", xdg);
        const QString p = Impostazioni::percorso();
        qputenv("HOME", vecchiaHome);
        vecchioXdg.isEmpty() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", vecchioXdg);
        QCOMPARE(!p.isEmpty(), dato);
        if (dato) {
            QVERIFY(QDir::isAbsolutePath(p));
            QVERIFY(p.endsWith(QStringLiteral("/Zorvala/Briscola.conf")));
        }
        QVERIFY(!Impostazioni{}.salva(QString()));
    }

    // The pace's shares of the design's waits: the design's own at its pace,
    // about half when fast, and with no pauses only a quicker gather.
    void ritmi()
    {
        QCOMPARE(fattorePause(Ritmo::Design), 1.0);
        QCOMPARE(fattorePasso(Ritmo::Design), 1.0);
        QCOMPARE(fattorePause(Ritmo::Veloce), 0.5);
        QCOMPARE(fattorePasso(Ritmo::Veloce), 0.5);
        QCOMPARE(fattorePause(Ritmo::SenzaPause), 0.0);
        QVERIFY(fattorePasso(Ritmo::SenzaPause) > 0.0 && fattorePasso(Ritmo::SenzaPause) < 0.5);
    }
};

QTEST_GUILESS_MAIN(TestImpostazioni)
#include "test_impostazioni.moc"
