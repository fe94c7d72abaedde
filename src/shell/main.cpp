// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RigaDiComando.h"
#include "shell/screens/Caratteri.h"
#include "shell/screens/Lingua.h"
#include "shell/screens/MDIContainer.h"
#include "base/Impostazioni.h"
#include "lobby/lan/CasellaInviti.h"
#include "lobby/lan/InoltroPorta.h"
#include "opponents/Statistiche.h"

#include <QCoro/QCoroTask>

#include <QApplication>

int main(int argc, char *argv[])
{
    // --version, --help and the other options print and end without a window.
    if (orvento::soloRigaDiComando(argc, argv))
        return orvento::eseguiRigaDiComando(argc, argv);

    QApplication app(argc, argv);
    orvento::impostaNomeProgramma();
    // An invitation clicked while a copy runs goes to that copy.
    orvento::CasellaInviti casella;
    const QString invito = orvento::CasellaInviti::linkTra(QCoreApplication::arguments());
    if (!invito.isEmpty() && QCoro::waitFor(casella.consegna(invito)))
        return 0;
    orvento::installaTraduzioni();
    // Ties the windows to the menu entry (its icon and name on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvento.briscola"));
    orvento::registraCaratteri();
    // The screens' default typeface.
    QFont base(QStringLiteral("MS Sans Serif"));
    base.setPointSize(8);
    QApplication::setFont(base);

    auto *finestra = new orvento::MDIContainer;
    // What the player chose last time; kept again whenever it changes.
    const QString fileImpostazioni = orvento::Impostazioni::percorso();
    const orvento::Impostazioni impostazioni = orvento::Impostazioni::carica(fileImpostazioni);
    finestra->setImpostazioni(
        impostazioni, [fileImpostazioni](const orvento::Impostazioni &i) { i.salva(fileImpostazioni); });
    finestra->setFileStatistiche(orvento::Statistiche::percorsoPredefinito());
    // Later invitations come to this copy.
    QObject::connect(&casella, &orvento::CasellaInviti::invito, finestra, &orvento::MDIContainer::apriInvito);
    casella.apri();
    if (!invito.isEmpty())
        finestra->apriInvito(invito);
    if (impostazioni.schermoIntero)
        finestra->showFullScreen();
    else
        finestra->show();
    const int esito = app.exec();
    // A port the router forwards for a lobby or a game is removed before the
    // program ends (the request is on its way since the session ended).
    orvento::InoltroPorta::attendiRichieste(3000);
    // Screens may still hold suspended waits; the process ends here anyway.
    return esito;
}
