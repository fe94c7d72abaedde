// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialoghi.h"

namespace orvento {

namespace {
class Silenziosi : public Dialoghi {
public:
    void avviso(const QString &) override {}
    // With no boxes installed, every question is answered Yes and every input reads as cancelled.
    bool domanda(const QString &) override { return true; }
    QString chiediTesto(const QString &, const QString &) override { return {}; }
};
Silenziosi silenziosi;
// A plain pointer to the installer's object, so it must be cleared with imposta(nullptr) before
// that object dies.
Dialoghi *installati = nullptr;
} // namespace

// Falls back to the static silent set, so the reference is always valid.
Dialoghi &Dialoghi::attuali() { return installati ? *installati : silenziosi; }
void Dialoghi::imposta(Dialoghi *dialoghi) { installati = dialoghi; }
bool Dialoghi::impostati() { return installati != nullptr; }

} // namespace orvento
