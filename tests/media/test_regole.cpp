// The rules pages: which one the Rules entry opens for the player's language,
// and what the two pages the build lays beside the executable say.

#include "media/Percorsi.h"
#include "media/screens/Regole.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace orvento;

namespace {

// Stands in for the desktop's viewer: keeps every address it is asked to open.
class Visore : public QObject {
    Q_OBJECT
public:
    QList<QUrl> aperti;
public slots:
    void apri(const QUrl &url) { aperti.append(url); }
};

void scrivi(const QString &percorso, const QByteArray &dati)
{
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

QString leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestRegole : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;
    Visore visore;

private slots:
    void initTestCase()
    {
        QVERIFY(tmp.isValid());
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &visore, "apri");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    void init() { visore.aperti.clear(); }
    void cleanup() { impostaCartellaProgramma({}); }

    // The first of the player's languages that has a page decides: Italian,
    // whatever the country, before English; English for every other list.
    void pagine_data()
    {
        QTest::addColumn<QStringList>("lingue");
        QTest::addColumn<QStringList>("attese");
        const QStringList italiana{"default.it.htm", "default.htm"};
        const QStringList inglese{"default.htm"};
        QTest::newRow("it_IT") << QLocale("it_IT").uiLanguages() << italiana;
        QTest::newRow("it_CH") << QLocale("it_CH").uiLanguages() << italiana;
        QTest::newRow("it") << QStringList{"it"} << italiana;
        QTest::newRow("underscore") << QStringList{"it_IT"} << italiana;
        QTest::newRow("German, then Italian") << QStringList{"de-DE", "de", "it"} << italiana;
        QTest::newRow("English, then Italian") << QStringList{"en-US", "en", "it"} << inglese;
        QTest::newRow("en_US") << QLocale("en_US").uiLanguages() << inglese;
        QTest::newRow("en_GB") << QLocale("en_GB").uiLanguages() << inglese;
        QTest::newRow("de_DE") << QLocale("de_DE").uiLanguages() << inglese;
        QTest::newRow("C") << QLocale::c().uiLanguages() << inglese;
        QTest::newRow("nothing") << QStringList{} << inglese;
        // Not a prefix match: no other language is taken for Italian.
        QTest::newRow("other languages only") << QStringList{"teo", "itl"} << inglese;
    }
    void pagine()
    {
        QFETCH(QStringList, lingue);
        QFETCH(QStringList, attese);
        QCOMPARE(pagineRegole(lingue), attese);
    }

    // The opener takes the Italian page for an Italian player when the
    // program folder has it, the English page otherwise, and nothing when
    // neither is there.
    void apertura_data()
    {
        QTest::addColumn<QStringList>("presenti");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("aperta"); // "" = nothing opened
        const QStringList entrambe{"default.htm", "default.it.htm"};
        QTest::newRow("Italian, both pages") << entrambe << "it_IT" << "default.it.htm";
        QTest::newRow("English, both pages") << entrambe << "en_US" << "default.htm";
        QTest::newRow("C, both pages") << entrambe << "C" << "default.htm";
        QTest::newRow("Italian, English page only") << QStringList{"default.htm"} << "it_IT" << "default.htm";
        QTest::newRow("English, Italian page only") << QStringList{"default.it.htm"} << "en_US" << "";
        QTest::newRow("Italian, no page") << QStringList{} << "it_IT" << "";
    }
    void apertura()
    {
        QFETCH(QStringList, presenti);
        QFETCH(QString, locale);
        QFETCH(QString, aperta);
        const QString cartella = tmp.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(cartella));
        for (const QString &nome : presenti)
            scrivi(cartella + u'/' + nome, "<!DOCTYPE html>");
        impostaCartellaProgramma(cartella);

        apriRegole(QLocale(locale));
        if (aperta.isEmpty()) {
            QVERIFY(visore.aperti.isEmpty());
        } else {
            QCOMPARE(visore.aperti.size(), 1);
            QCOMPARE(visore.aperti.first(), QUrl::fromLocalFile(cartella + u'/' + aperta));
        }
    }

    // The build lays both pages beside the executable. They tell the same
    // rules, each in its language, and fetch nothing from elsewhere.
    void pagineDellaBuild_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("lingua");
        QTest::addColumn<QStringList>("chiavi");
        QTest::addColumn<QStringList>("assenti");
        QTest::newRow("English") << "default.htm" << "en"
            << QStringList{"computer leads the first trick",
                           "player who joined the game leads the first trick",
                           "set upright beside the deck", "17th trick", "61 points", "60 to 60"}
            << QStringList{"opponent leads", "laid across"};
        QTest::newRow("Italian") << "default.it.htm" << "it"
            << QStringList{"Denari", "Coppe", "Bastoni", "Spade", "120 punti",
                           "asso, tre, re, cavallo, fante, sette, sei, cinque, quattro, due",
                           "<td>Asso</td><td class=\"num\">11</td>",
                           "<td>Tre</td><td class=\"num\">10</td>",
                           "computer ad aprire la prima mano",
                           "apre la prima mano il giocatore che si è unito alla partita",
                           "messa diritta accanto al mazzo", "Non c'è obbligo di rispondere al seme",
                           "briscola più alta", "carta più alta del seme giocato per primo",
                           "Pesca per primo chi ha vinto la mano", "17ª mano", "ultime tre mani",
                           "61 punti", "60 a 60", "Regole", "Musica", "Info", "Esci"}
            << QStringList{"avversario apre", "di traverso"};
    }
    void pagineDellaBuild()
    {
        QFETCH(QString, file);
        QFETCH(QString, lingua);
        QFETCH(QStringList, chiavi);
        QFETCH(QStringList, assenti);
        const QString pagina = leggi(QCoreApplication::applicationDirPath() + u'/' + file);
        QVERIFY2(pagina.startsWith("<!DOCTYPE html>"), qPrintable(file + " is missing beside the executable"));
        QVERIFY(pagina.contains(QStringLiteral("<html lang=\"%1\">").arg(lingua)));
        // Words are compared with the line breaks of the source folded to spaces.
        const QString testo = pagina.simplified();
        for (const QString &c : chiavi)
            QVERIFY2(testo.contains(c, Qt::CaseInsensitive), qPrintable(c));
        for (const QString &a : assenti)
            QVERIFY2(!testo.contains(a, Qt::CaseInsensitive), qPrintable(a));
        QVERIFY(!pagina.contains("http:") && !pagina.contains("https:") && !pagina.contains("src="));
    }
};

QTEST_MAIN(TestRegole)
#include "test_regole.moc"
