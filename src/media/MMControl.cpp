// SPDX-License-Identifier: GPL-3.0-or-later
#include "MMControl.h"

#include "Mci.h"
#include "Riproduzione.h"

namespace orvento {

MMControl::MMControl(QObject *parent) : QObject(parent)
{
    MotoreAudio::istanza(); // the engine must outlive every control
}

MMControl::~MMControl() = default;

void MMControl::setCommand(const QString &comando)
{
    // The text is kept as given; matching ignores surrounding spaces and letter case. The error is
    // reset first, so error() reflects only the latest command.
    ultimoComando = comando;
    const QString nome = comando.trimmed().toLower();
    errore = mci::riuscito;
    if (nome == u"open")
        apri();
    else if (nome == u"play")
        suona();
    else if (nome == u"stop")
        fermaSuono();
    else if (nome == u"close")
        chiudi();
    else
        errore = mci::comandoSconosciuto;
}

bool MMControl::isOpen() const { return riproduzione != nullptr; }
bool MMControl::isPlaying() const { return riproduzione && riproduzione->inCorso(); }
qint64 MMControl::position() const { return riproduzione ? riproduzione->posizione() : 0; }
qint64 MMControl::length() const { return riproduzione ? riproduzione->lunghezza() : 0; }

QString MMControl::errorMessage() const { return errore ? mciGetErrorString(errore) : QString(); }

void MMControl::notificaPiuTardi(int codice)
{
    // Done is queued to the event loop, so it arrives after the current command returns. With this
    // control as context, a queued call is dropped if the control is destroyed first.
    if (!notifica)
        return;
    QMetaObject::invokeMethod(
        this, [this, codice] { emit Done(codice); }, Qt::QueuedConnection);
}

void MMControl::apri()
{
    // Closing first may queue Aborted for a play that was running.
    chiudi(); // a control holds one file at a time
    errore = mci::riuscito;
    int codice = 0;
    auto suono = Suono::apri(nomeFile, codice);
    if (!suono) {
        errore = codice;
        return;
    }
    riproduzione = std::make_unique<Riproduzione>(std::move(suono));
    // A natural end emits Done(success) directly, from Riproduzione's own signal.
    connect(riproduzione.get(), &Riproduzione::finita, this, [this] {
        if (notifica)
            emit Done(NotificaRiuscita);
    });
}

void MMControl::suona()
{
    if (!riproduzione) {
        errore = mci::dispositivoNonAperto;
        notificaPiuTardi(NotificaFallita);
        return;
    }
    // From is used once and then cleared; without it the play resumes from the current position.
    const qint64 inizio = da >= 0 ? da : riproduzione->posizione();
    da = -1;
    // A play replacing a running one reports Superseded for the old one.
    if (riproduzione->inCorso())
        notificaPiuTardi(NotificaSostituita);
    // Example: From 5000 on a 4000 ms sound stops playback and queues Success without sounding.
    if (inizio >= riproduzione->lunghezza()) {
        // Nothing left to play: the play is over as soon as it starts.
        riproduzione->ferma();
        notificaPiuTardi(NotificaRiuscita);
        return;
    }
    riproduzione->suona(inizio);
}

void MMControl::fermaSuono()
{
    if (!riproduzione) {
        errore = mci::dispositivoNonAperto;
        return;
    }
    if (riproduzione->inCorso()) {
        riproduzione->ferma();
        notificaPiuTardi(NotificaInterrotta);
    }
    // StopCompleted is queued even when nothing was playing.
    QMetaObject::invokeMethod(
        this, [this] { emit StopCompleted(0); }, Qt::QueuedConnection);
}

void MMControl::chiudi()
{
    if (!riproduzione)
        return;
    if (riproduzione->inCorso())
        notificaPiuTardi(NotificaInterrotta);
    // Destroying the playback ends its sound.
    riproduzione.reset();
}

} // namespace orvento
