#include "shell/RigaDiComando.h"
#include "shell/screens/Caratteri.h"
#include "shell/screens/Lingua.h"
#include "shell/screens/MDIContainer.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // --version, --help and the other options print and end without a window.
    if (orvento::soloRigaDiComando(argc, argv))
        return orvento::eseguiRigaDiComando(argc, argv);

    QApplication app(argc, argv);
    orvento::impostaNomeProgramma();
    orvento::installaTraduzioni();
    // Ties the windows to the menu entry (its icon and name on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvento.briscola"));
    orvento::registraCaratteri();
    // The screens' default typeface.
    QFont base(QStringLiteral("MS Sans Serif"));
    base.setPointSize(8);
    QApplication::setFont(base);

    auto *finestra = new orvento::MDIContainer;
    finestra->show();
    const int esito = app.exec();
    // Screens may still hold suspended waits; the process ends here anyway.
    return esito;
}
