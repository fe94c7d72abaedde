#include "Regole.h"

#include "media/Percorsi.h"

#include <QDesktopServices>
#include <QUrl>

namespace orvento {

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

void apriRegole(const QLocale &lingua)
{
    for (const QString &nome : pagineRegole(lingua.uiLanguages())) {
        const QString pagina = trovaFile(nome);
        if (pagina.isEmpty())
            continue;
        // The opener starts the viewer detached; what it reports is its own business.
        QDesktopServices::openUrl(QUrl::fromLocalFile(pagina));
        return;
    }
}

} // namespace orvento
