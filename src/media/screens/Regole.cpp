// SPDX-License-Identifier: GPL-3.0-or-later
#include "Regole.h"

#include "media/Percorsi.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace orvento {

namespace {

// What stands between a press and the next one: the opener we started, until
// it ends, and our own window, while it is open.
QPointer<QProcess> apertura;
QPointer<QDialog> finestra;
QPointer<QMessageBox> avviso;

void avvisa(QWidget *genitore, const QString &testo)
{
    if (avvisoRegole) {
        avvisoRegole(genitore, testo);
        return;
    }
    if (avviso) {
        avviso->raise();
        return;
    }
    // Opened, not executed: no event loop runs inside a menu click while a
    // game waits on its own events.
    auto *box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Zorvala"), testo, QMessageBox::Ok,
                                genitore ? genitore->window() : nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    avviso = box;
    box->open();
}

void avvisaMancante(QWidget *genitore, const QString &nome)
{
    const QString percorso = QDir::toNativeSeparators(QDir(cartellaProgramma()).filePath(nome));
    avvisa(genitore,
           QCoreApplication::translate("Regole", "The rules page %1 cannot be found.").arg(percorso));
}

void mostraFinestra(QWidget *genitore, const QString &pagina)
{
    // The page may have gone while the opener ran; an empty window would say
    // nothing of why.
    if (!QFileInfo(pagina).isFile()) {
        avvisaMancante(genitore, QFileInfo(pagina).fileName());
        return;
    }
    // A window of its own beside the table, not a modal one: the player reads
    // the rules while playing.
    auto *f = new QDialog(genitore ? genitore->window() : nullptr);
    f->setObjectName(QStringLiteral("finestraRegole"));
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowTitle(QCoreApplication::translate("Regole", "Rules"));
    // The screens' small design typeface is not one to read a page in: the
    // window takes the desktop's own, and the page at least the size a web
    // browser gives its text (16 pixels, 12 points).
    f->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));

    auto *testo = new QTextBrowser(f);
    QFont carattere = f->font();
    carattere.setPointSizeF(qMax(carattere.pointSizeF(), 12.0));
    testo->setFont(carattere);
    // Anchors scroll and other local pages load in the same window; the web
    // and mail addresses go to the desktop.
    testo->setOpenExternalLinks(true);
    // The page's own margins belong to elements the window does not lay out.
    testo->document()->setDocumentMargin(10);
    testo->setSource(QUrl::fromLocalFile(pagina));

    auto *pulsanti = new QDialogButtonBox(QDialogButtonBox::Close, f);
    // Our own word for it: Qt's translations of the standard buttons are not
    // on every system.
    pulsanti->button(QDialogButtonBox::Close)->setText(QCoreApplication::translate("Regole", "Close"));
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, f, &QDialog::reject);

    auto *colonna = new QVBoxLayout(f);
    colonna->addWidget(testo);
    colonna->addWidget(pulsanti);
    f->resize(640, 560);
    finestra = f;
    f->show();
    testo->setFocus();
}

void portaDavanti(QWidget *f)
{
    f->setWindowState(f->windowState() & ~Qt::WindowMinimized);
    f->show();
    f->raise();
    f->activateWindow();
}

void avviaApertura(QWidget *genitore, const QString &pagina)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // The opener is run here rather than through QDesktopServices, which
    // reports success once the opener has started, whatever it does next.
    auto *p = new QProcess(QCoreApplication::instance());
    // A viewer started in the foreground writes what it likes; none of it is
    // kept.
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    QPointer<QWidget> sopra(genitore);
    auto fallita = [p, sopra, pagina] {
        apertura = nullptr;
        p->deleteLater();
        // A QProcess destroyed with the application kills its program and
        // reports the end: no window for a program that is going.
        if (!QCoreApplication::closingDown())
            mostraFinestra(sopra, pagina);
    };
    // Our answers to the opener's end live in one object, so that quitting
    // drops them all: the end of an opener that the application's teardown
    // kills is no failure to show the page.
    auto *ascolto = new QObject(p);
    // A program that cannot be started never finishes; one that crashes
    // reports the crash and then finishes, which is where it is handled.
    QObject::connect(p, &QProcess::errorOccurred, ascolto, [fallita](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            fallita();
    });
    QObject::connect(p, &QProcess::finished, ascolto, [p, fallita](int codice, QProcess::ExitStatus stato) {
        if (stato != QProcess::NormalExit || codice != 0) {
            fallita();
            return;
        }
        apertura = nullptr;
        p->deleteLater();
    });
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, ascolto, [ascolto] {
        apertura = nullptr;
        delete ascolto;
    });
    apertura = p;
    p->start(programmaApertura, {pagina});
#else
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(pagina)))
        mostraFinestra(genitore, pagina);
#endif
}

} // namespace

QStringList pagineRegole(const QStringList &lingue)
{
    const QString inglese = QStringLiteral("default.htm");
    // The first language there is a page for decides; English is the page
    // for every language without its own.
    for (const QString &lingua : lingue) {
        const QString codice = lingua.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (codice == u"it")
            return {QStringLiteral("default.it.htm"), inglese};
        if (codice == u"en")
            break;
    }
    return {inglese};
}

void apriRegole(QWidget *genitore, const QLocale &lingua)
{
    if (finestra) {
        portaDavanti(finestra);
        return;
    }
    // The viewer is on its way; a second one would show the same page twice.
    if (apertura)
        return;
    const QStringList pagine = pagineRegole(lingua.uiLanguages());
    for (const QString &nome : pagine) {
        const QString pagina = trovaFile(nome);
        if (!pagina.isEmpty()) {
            avviaApertura(genitore, pagina);
            return;
        }
    }
    // The page of the player's own language is the one they miss.
    avvisaMancante(genitore, pagine.first());
}

QWidget *finestraRegole() { return finestra; }

bool aperturaRegoleInCorso() { return !apertura.isNull(); }

} // namespace orvento
