// SPDX-License-Identifier: GPL-3.0-or-later
// The rules pages: which one the Rules entry opens for the player's language,
// the program's own rules window when the desktop's opener cannot show it,
// and what the two pages the build lays beside the executable say.
//
// The desktop's opener is replaced by small shell scripts that write the page
// they were given to a log and end as a real opener would: with 0, with a
// failure code, killed; or by a program that is not there.

#include "media/Percorsi.h"
#include "media/screens/Regole.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

using namespace orvento;

namespace {

// Stands in for the desktop's viewer of the links the rules window hands on.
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

QTextBrowser *testoFinestra()
{
    QWidget *f = finestraRegole();
    return f ? f->findChild<QTextBrowser *>() : nullptr;
}

// The rules windows on screen, however many there are.
int finestreAperte()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == u"finestraRegole" && w->isVisible())
            ++n;
    return n;
}

// Clicks the link whose text is `testo` the way a person does: on the words,
// in the window's page.
bool clicca(QTextBrowser *b, const QString &testo)
{
    const QTextCursor trovato = b->document()->find(testo);
    if (trovato.isNull() || !trovato.charFormat().isAnchor())
        return false;
    QTextCursor dentro(b->document());
    dentro.setPosition(trovato.selectionStart() + 1);
    const QPoint punto = b->cursorRect(dentro).center();
    QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, punto);
    return true;
}

} // namespace

class TestRegole : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;
    Visore visore;
    QString registro; // where this test's opener scripts write
    QStringList messaggi; // what the player was told
    int prova = 0;

    // An opener script: logs the page it was given, then does `poi`.
    QString opener(const QString &nome, const QByteArray &poi)
    {
        const QString percorso = tmp.filePath(QStringLiteral("apri-") + nome);
        scrivi(percorso, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$REGISTRO_REGOLE\"\n" + poi + '\n');
        QFile::setPermissions(percorso, QFile::permissions(percorso) | QFile::ExeOwner);
        return percorso;
    }
    // The pages each opener run was given, in order.
    QStringList corse() const { return leggi(registro).split(u'\n', Qt::SkipEmptyParts); }
    QString opener(const QString &tipo)
    {
        if (tipo == u"missing")
            return tmp.filePath(QStringLiteral("no-such-opener"));
        if (tipo == u"succeeds")
            return opener(tipo, "exit 0");
        if (tipo == u"exits 3")
            return opener(tipo, "exit 3");
        if (tipo == u"killed")
            return opener(tipo, "kill -KILL $$");
        if (tipo == u"slow, exits 3")
            return opener(tipo, "sleep 0.5\nexit 3");
        if (tipo == u"slow, succeeds")
            return opener(tipo, "sleep 0.5\nexit 0");
        if (tipo == u"removes the page")
            return opener(tipo, "rm -f \"$1\"\nexit 3");
        return {};
    }
    QString pagina(const QString &nome) const { return QCoreApplication::applicationDirPath() + u'/' + nome; }

private slots:
    void initTestCase()
    {
        QVERIFY(tmp.isValid());
        for (const char *schema : {"file", "http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(schema), &visore, "apri");
    }
    void cleanupTestCase()
    {
        for (const char *schema : {"file", "http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
    }
    void init()
    {
        visore.aperti.clear();
        messaggi.clear();
        registro = tmp.filePath(QStringLiteral("registro-%1.txt").arg(++prova));
        qputenv("REGISTRO_REGOLE", QFile::encodeName(registro));
        avvisoRegole = [this](QWidget *, const QString &testo) { messaggi << testo; };
    }
    void cleanup()
    {
        // Nothing of one test reaches the next: its opener ends, its window goes.
        QTRY_VERIFY(!aperturaRegoleInCorso());
        delete finestraRegole();
        QVERIFY(!finestraRegole());
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox *>(w))
                delete w;
        programmaApertura = QStringLiteral("xdg-open");
        avvisoRegole = nullptr;
        impostaCartellaProgramma({});
    }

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

    // The Italian page for an Italian player when the program folder has it,
    // the English page otherwise: the opener gets it and, when the opener
    // fails, the window shows the same page. With no page the player is told
    // which one is missing, and nothing is started or opened.
    void apertura_data()
    {
        QTest::addColumn<QStringList>("presenti");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("aperta"); // "" = nothing opened
        QTest::addColumn<QString>("mancante"); // the page the message names
        const QStringList entrambe{"default.htm", "default.it.htm"};
        QTest::newRow("Italian, both pages") << entrambe << "it_IT"
                                             << "default.it.htm"
                                             << "";
        QTest::newRow("English, both pages") << entrambe << "en_US"
                                             << "default.htm"
                                             << "";
        QTest::newRow("C, both pages") << entrambe << "C"
                                       << "default.htm"
                                       << "";
        QTest::newRow("Italian, English page only") << QStringList{"default.htm"} << "it_IT"
                                                    << "default.htm"
                                                    << "";
        QTest::newRow("English, Italian page only") << QStringList{"default.it.htm"} << "en_US"
                                                    << ""
                                                    << "default.htm";
        QTest::newRow("Italian, no page") << QStringList{} << "it_IT"
                                          << ""
                                          << "default.it.htm";
    }
    void apertura()
    {
        QFETCH(QStringList, presenti);
        QFETCH(QString, locale);
        QFETCH(QString, aperta);
        QFETCH(QString, mancante);
        const QString cartella = tmp.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(cartella));
        for (const QString &nome : presenti)
            scrivi(cartella + u'/' + nome,
                   "<!DOCTYPE html><html><body><p>" + nome.toUtf8() + "</p></body></html>");
        impostaCartellaProgramma(cartella);
        programmaApertura = opener(QStringLiteral("exits 3"));

        QWidget genitore;
        apriRegole(&genitore, QLocale(locale));
        if (aperta.isEmpty()) {
            QVERIFY(!aperturaRegoleInCorso());
            QCOMPARE(messaggi, QStringList{QStringLiteral("The rules page %1 cannot be found.")
                                               .arg(QDir::toNativeSeparators(cartella + u'/' + mancante))});
            QVERIFY(corse().isEmpty());
            QVERIFY(!finestraRegole());
            QCOMPARE(finestreAperte(), 0);
        } else {
            const QString attesa = cartella + u'/' + aperta;
            QTRY_VERIFY(finestraRegole());
            QCOMPARE(corse(), QStringList{attesa});
            QCOMPARE(testoFinestra()->source(), QUrl::fromLocalFile(attesa));
            QVERIFY(testoFinestra()->toPlainText().contains(aperta));
            QVERIFY(messaggi.isEmpty());
        }
        QVERIFY(visore.aperti.isEmpty());
    }

    // The window comes up whenever the opener cannot show the page, with the
    // page of the player's language, over the caller's window and without
    // blocking it; an opener that succeeds is the whole answer.
    void ripiego_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("pagina"); // "" = no window
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("capitolo");
        QTest::addColumn<int>("corse");
        const QString en = QStringLiteral("Briscola - Rules of the game");
        const QString it = QStringLiteral("Briscola - Regole del gioco");
        QTest::newRow("no opener program") << "missing"
                                           << "en_US"
                                           << "default.htm" << en << "The deck" << 0;
        QTest::newRow("opener exits 3") << "exits 3"
                                        << "en_US"
                                        << "default.htm" << en << "The deck" << 1;
        QTest::newRow("opener killed") << "killed"
                                       << "en_US"
                                       << "default.htm" << en << "The deck" << 1;
        QTest::newRow("opener succeeds") << "succeeds"
                                         << "en_US"
                                         << ""
                                         << ""
                                         << "" << 1;
        QTest::newRow("Italian, no opener program") << "missing"
                                                    << "it_IT"
                                                    << "default.it.htm" << it << "Il mazzo" << 0;
        QTest::newRow("Italian, opener exits 3") << "exits 3"
                                                 << "it_IT"
                                                 << "default.it.htm" << it << "Il mazzo" << 1;
        QTest::newRow("Italian, opener succeeds") << "succeeds"
                                                  << "it_IT"
                                                  << ""
                                                  << ""
                                                  << "" << 1;
    }
    void ripiego()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, locale);
        QFETCH(QString, pagina);
        QFETCH(QString, titolo);
        QFETCH(QString, capitolo);
        QFETCH(int, corse);
        programmaApertura = opener(tipo);
        QWidget genitore;

        apriRegole(&genitore, QLocale(locale));
        if (pagina.isEmpty()) {
            QTRY_VERIFY(!aperturaRegoleInCorso());
            QVERIFY(!finestraRegole());
            QCOMPARE(finestreAperte(), 0);
        } else {
            QTRY_VERIFY(finestraRegole());
            QWidget *f = finestraRegole();
            QVERIFY(f->isVisible());
            QCOMPARE(f->windowTitle(), QStringLiteral("Rules"));
            QCOMPARE(f->parentWidget(), &genitore);
            QVERIFY(f->isWindow() && !f->isModal());
            QTextBrowser *b = testoFinestra();
            QCOMPARE(b->source(), QUrl::fromLocalFile(this->pagina(pagina)));
            QCOMPARE(b->documentTitle(), titolo);
            QVERIFY(b->toPlainText().contains(capitolo));
            // Read as a page, not as its source.
            QVERIFY(!b->toPlainText().contains(QStringLiteral("<h2")));
        }
        QCOMPARE(this->corse().size(), corse);
        QVERIFY(messaggi.isEmpty());
        QVERIFY(visore.aperti.isEmpty());
    }

    // A burst of presses gives one viewer: presses while the opener starts or
    // runs start no other, presses while the window is open bring that window
    // forward. Once the opener has finished or the window has gone, the next
    // press opens the page again.
    void raffica_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("finestra");
        QTest::addColumn<int>("corse");
        QTest::newRow("no opener program") << "missing" << true << 0;
        QTest::newRow("opener exits 3 after a while") << "slow, exits 3" << true << 1;
        QTest::newRow("opener succeeds after a while") << "slow, succeeds" << false << 1;
    }
    void raffica()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, finestra);
        QFETCH(int, corse);
        programmaApertura = opener(tipo);
        QWidget genitore;

        for (int i = 0; i < 5; ++i)
            apriRegole(&genitore, QLocale("en_US"));
        if (corse > 0) {
            // The opener is running now, past its start.
            QTRY_COMPARE(this->corse().size(), 1);
            for (int i = 0; i < 5; ++i)
                apriRegole(&genitore, QLocale("en_US"));
        }
        QTRY_VERIFY(!aperturaRegoleInCorso());
        QCOMPARE(this->corse().size(), corse);
        QCOMPARE(finestreAperte(), finestra ? 1 : 0);

        if (finestra) {
            QPointer<QWidget> f = finestraRegole();
            f->showMinimized();
            genitore.show();
            genitore.activateWindow();
            QTRY_VERIFY(genitore.isActiveWindow());
            for (int i = 0; i < 5; ++i)
                apriRegole(&genitore, QLocale("en_US"));
            QCOMPARE(finestraRegole(), f.data());
            QVERIFY(!f->isMinimized());
            QTRY_VERIFY(f->isActiveWindow());
            QVERIFY(!aperturaRegoleInCorso());
            QCOMPARE(this->corse().size(), corse);
            QCOMPARE(finestreAperte(), 1);
            f->close();
            QTRY_VERIFY(!f);
        }
        apriRegole(&genitore, QLocale("en_US"));
        QTRY_VERIFY(!aperturaRegoleInCorso());
        QCOMPARE(this->corse().size(), corse == 0 ? 0 : corse + 1);
        QCOMPARE(finestreAperte(), finestra ? 1 : 0);
        QVERIFY(messaggi.isEmpty());
    }

    // Esc and the Close button close the window; it goes, and the next press
    // tries the desktop's opener again.
    void chiusura_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Esc") << true;
        QTest::newRow("Close button") << false;
    }
    void chiusura()
    {
        QFETCH(bool, esc);
        programmaApertura = opener(QStringLiteral("exits 3"));
        apriRegole(nullptr, QLocale("en_US"));
        QTRY_VERIFY(finestraRegole());
        QPointer<QWidget> f = finestraRegole();
        if (esc) {
            QTest::keyClick(testoFinestra(), Qt::Key_Escape);
        } else {
            auto *pulsanti = f->findChild<QDialogButtonBox *>();
            QVERIFY(pulsanti);
            QCOMPARE(pulsanti->buttons().size(), 1);
            QCOMPARE(pulsanti->buttons().first()->text(), QStringLiteral("Close"));
            QTest::mouseClick(pulsanti->buttons().first(), Qt::LeftButton);
        }
        QTRY_VERIFY(!f);
        QVERIFY(!finestraRegole());
        apriRegole(nullptr, QLocale("en_US"));
        QTRY_VERIFY(finestraRegole());
        QCOMPARE(corse().size(), 2);
    }

    // The window's links: an anchor scrolls the page to its heading; another
    // page of the folder opens in the same window; web and mail addresses go
    // to the desktop and the page stays.
    void collegamenti_data()
    {
        QTest::addColumn<QString>("collegamento");
        QTest::addColumn<QString>("dopo"); // the window's page afterwards, relative to the folder
        QTest::addColumn<QString>("fuori"); // what the desktop was given, "" = nothing
        QTest::addColumn<bool>("scorre");
        QTest::newRow("anchor") << "to the end"
                                << "default.htm#fine"
                                << "" << true;
        QTest::newRow("local page") << "other page"
                                    << "altra.htm"
                                    << "" << false;
        QTest::newRow("web") << "web site"
                             << "default.htm"
                             << "https://example.org/carte" << false;
        QTest::newRow("mail") << "write"
                              << "default.htm"
                              << "mailto:zorvala@example.org" << false;
    }
    void collegamenti()
    {
        QFETCH(QString, collegamento);
        QFETCH(QString, dopo);
        QFETCH(QString, fuori);
        QFETCH(bool, scorre);
        const QString cartella = tmp.filePath(QStringLiteral("collegamenti"));
        QByteArray corpo =
            "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Prova</title></head><body>"
            "<p><a href=\"#fine\">to the end</a> <a href=\"altra.htm\">other page</a> "
            "<a href=\"https://example.org/carte\">web site</a> "
            "<a href=\"mailto:zorvala@example.org\">write</a></p>";
        for (int i = 0; i < 200; ++i)
            corpo += "<p>Riga " + QByteArray::number(i) + "</p>";
        // Enough after the heading for the page to bring it to the top.
        corpo += "<h2 id=\"fine\">The end</h2>";
        for (int i = 0; i < 100; ++i)
            corpo += "<p>Last words " + QByteArray::number(i) + "</p>";
        corpo += "</body></html>";
        scrivi(cartella + QStringLiteral("/default.htm"), corpo);
        scrivi(cartella + QStringLiteral("/altra.htm"),
               "<!DOCTYPE html><html><body><p>Another page</p></body></html>");
        impostaCartellaProgramma(cartella);
        programmaApertura = opener(QStringLiteral("missing"));

        apriRegole(nullptr, QLocale("en_US"));
        QTRY_VERIFY(finestraRegole());
        QTextBrowser *b = testoFinestra();
        QTRY_VERIFY(b->isVisible());
        QCOMPARE(b->verticalScrollBar()->value(), 0);

        QVERIFY(clicca(b, collegamento));
        QUrl attesa = QUrl::fromLocalFile(cartella + u'/' + dopo.section(u'#', 0, 0));
        if (dopo.contains(u'#'))
            attesa.setFragment(dopo.section(u'#', 1));
        QCOMPARE(b->source(), attesa);
        QCOMPARE(visore.aperti, fuori.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(fuori)});
        if (scorre) {
            QVERIFY(b->verticalScrollBar()->value() > 0);
            // The heading is at the top of what the window shows.
            const QTextCursor titolo =
                b->document()->find(QStringLiteral("The end"), 0, QTextDocument::FindCaseSensitively);
            QTextCursor inizio(b->document());
            inizio.setPosition(titolo.selectionStart());
            const QRect dove = b->cursorRect(inizio);
            QVERIFY2(dove.top() >= 0 && dove.top() < b->viewport()->height() / 4,
                     qPrintable(QString::number(dove.top())));
        } else if (dopo == u"altra.htm") {
            QVERIFY(b->toPlainText().contains(QStringLiteral("Another page")));
        } else {
            QCOMPARE(b->verticalScrollBar()->value(), 0);
            QVERIFY(b->toPlainText().contains(QStringLiteral("to the end")));
        }
        QCOMPARE(finestreAperte(), 1);
    }

    // The contents at the top of each page the build lays out work in the
    // window: its last entry takes the page to the last chapter.
    void indice_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("voce");
        QTest::addColumn<QString>("ancora");
        QTest::newRow("English") << "en_US"
                                 << "The Menu"
                                 << "menu";
        QTest::newRow("Italian") << "it_IT"
                                 << "Il Menu"
                                 << "menu";
    }
    void indice()
    {
        QFETCH(QString, locale);
        QFETCH(QString, voce);
        QFETCH(QString, ancora);
        programmaApertura = opener(QStringLiteral("missing"));
        apriRegole(nullptr, QLocale(locale));
        QTRY_VERIFY(finestraRegole());
        QTextBrowser *b = testoFinestra();
        QTRY_VERIFY(b->isVisible());
        const QUrl pagina = b->source();
        QVERIFY(clicca(b, voce));
        QCOMPARE(b->source().fragment(), ancora);
        QCOMPARE(b->source().adjusted(QUrl::RemoveFragment), pagina);
        QVERIFY(b->verticalScrollBar()->value() > 0);
        QVERIFY(visore.aperti.isEmpty());
    }

    // The page goes while the opener runs: the player is told, no empty
    // window comes up.
    void paginaSparita()
    {
        const QString cartella = tmp.filePath(QStringLiteral("sparita"));
        scrivi(cartella + QStringLiteral("/default.htm"),
               "<!DOCTYPE html><html><body><p>Rules</p></body></html>");
        impostaCartellaProgramma(cartella);
        programmaApertura = opener(QStringLiteral("removes the page"));
        apriRegole(nullptr, QLocale("en_US"));
        QTRY_VERIFY(!aperturaRegoleInCorso());
        QCOMPARE(corse().size(), 1);
        QVERIFY(!finestraRegole());
        QCOMPARE(messaggi.size(), 1);
        QVERIFY(messaggi.first().contains(QStringLiteral("default.htm")));
    }

    // The window the press came from closes while the opener runs: the rules
    // window still comes up, as a window of its own.
    void genitoreChiuso()
    {
        programmaApertura = opener(QStringLiteral("slow, exits 3"));
        auto *genitore = new QWidget;
        apriRegole(genitore, QLocale("en_US"));
        delete genitore;
        QTRY_VERIFY(finestraRegole());
        QVERIFY(!finestraRegole()->parentWidget());
        QVERIFY(finestraRegole()->isVisible());
    }

    // The program quits while the opener runs: the opener's end, which may
    // come as the application is torn down, opens no window.
    void uscita()
    {
        programmaApertura = opener(QStringLiteral("slow, exits 3"));
        apriRegole(nullptr, QLocale("en_US"));
        auto *p = QCoreApplication::instance()->findChild<QProcess *>();
        QVERIFY(p);
        QSignalSpy fine(p, &QProcess::finished);
        QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
        QVERIFY(!aperturaRegoleInCorso());
        QVERIFY(fine.wait(5000));
        QCoreApplication::processEvents();
        QVERIFY(!finestraRegole());
        QCOMPARE(finestreAperte(), 0);
        delete p;
    }

    // Without a test's recorder the player gets a message box over the
    // window the press came from, titled Zorvala, with OK only; the call
    // returns while it is shown, and a second press brings no second box.
    void avvisoVero()
    {
        avvisoRegole = nullptr;
        const QString cartella = tmp.filePath(QStringLiteral("vuota"));
        QVERIFY(QDir().mkpath(cartella));
        impostaCartellaProgramma(cartella);
        QWidget genitore;
        genitore.show();
        apriRegole(&genitore, QLocale("en_US"));
        apriRegole(&genitore, QLocale("en_US"));
        QList<QMessageBox *> box;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<QMessageBox *>(w); m && m->isVisible())
                box << m;
        QCOMPARE(box.size(), 1);
        QCOMPARE(box.first()->windowTitle(), QStringLiteral("Zorvala"));
        QCOMPARE(box.first()->standardButtons(), QMessageBox::Ok);
        QCOMPARE(box.first()->text(),
                 QStringLiteral("The rules page %1 cannot be found.")
                     .arg(QDir::toNativeSeparators(cartella + QStringLiteral("/default.htm"))));
        QCOMPARE(box.first()->parentWidget(), &genitore);
        QPointer<QMessageBox> m = box.first();
        m->button(QMessageBox::Ok)->click();
        QTRY_VERIFY(!m);
        QVERIFY(!finestraRegole());
    }

    // The build lays both pages beside the executable. They tell the same
    // rules, each in its language, fetch nothing from elsewhere, and every
    // entry of their contents leads to a heading of the page.
    void pagineDellaBuild_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("lingua");
        QTest::addColumn<QStringList>("chiavi");
        QTest::addColumn<QStringList>("assenti");
        QTest::newRow("English") << "default.htm"
                                 << "en"
                                 << QStringList{"computer leads the first trick",
                                                "player who joined the game leads the first trick",
                                                "set upright beside the deck",
                                                "17th trick",
                                                "61 points",
                                                "60 to 60"}
                                 << QStringList{"opponent leads", "laid across"};
        QTest::newRow("Italian")
            << "default.it.htm"
            << "it"
            << QStringList{"Denari",
                           "Coppe",
                           "Bastoni",
                           "Spade",
                           "120 punti",
                           "asso, tre, re, cavallo, fante, sette, sei, cinque, quattro, due",
                           "<td>Asso</td><td class=\"num\">11</td>",
                           "<td>Tre</td><td class=\"num\">10</td>",
                           "computer ad aprire la prima mano",
                           "apre la prima mano il giocatore che si è unito alla partita",
                           "messa diritta accanto al mazzo",
                           "Non c'è obbligo di rispondere al seme",
                           "briscola più alta",
                           "carta più alta del seme giocato per primo",
                           "Pesca per primo chi ha vinto la mano",
                           "17ª mano",
                           "ultime tre mani",
                           "61 punti",
                           "60 a 60",
                           "Regole",
                           "Musica",
                           "Info",
                           "Esci"}
            << QStringList{"avversario apre", "di traverso"};
    }
    void pagineDellaBuild()
    {
        QFETCH(QString, file);
        QFETCH(QString, lingua);
        QFETCH(QStringList, chiavi);
        QFETCH(QStringList, assenti);
        const QString pagina = leggi(this->pagina(file));
        QVERIFY2(pagina.startsWith("<!DOCTYPE html>"),
                 qPrintable(file + " is missing beside the executable"));
        QVERIFY(pagina.contains(QStringLiteral("<html lang=\"%1\">").arg(lingua)));
        // Words are compared with the line breaks of the source folded to spaces.
        const QString testo = pagina.simplified();
        for (const QString &c : chiavi)
            QVERIFY2(testo.contains(c, Qt::CaseInsensitive), qPrintable(c));
        for (const QString &a : assenti)
            QVERIFY2(!testo.contains(a, Qt::CaseInsensitive), qPrintable(a));
        QVERIFY(!pagina.contains("http:") && !pagina.contains("https:") && !pagina.contains("src="));

        const QRegularExpression interno(QStringLiteral("href=\"#([^\"]+)\""));
        int voci = 0;
        for (const auto &m : interno.globalMatch(pagina)) {
            ++voci;
            QVERIFY2(pagina.contains(QStringLiteral("<h2 id=\"%1\">").arg(m.captured(1))),
                     qPrintable(m.captured(1)));
        }
        QCOMPARE(voci, int(pagina.count(QStringLiteral("<h2"))));
    }
};

QTEST_MAIN(TestRegole)
#include "test_regole.moc"
