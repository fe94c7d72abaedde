// SPDX-License-Identifier: GPL-3.0-or-later
// The lobby handshake of both seats, over both lines, against a peer that
// follows a script: the order of every message, the names each side ends
// with, and every way the exchange can fail.

#include "base/Orologio.h"
#include "link/Rete.h"
#include "lobby/Stretta.h"
#include "opponents/Sessione.h"

#include <QSignalSpy>
#include <QTest>
#include <QCoro/QCoroTask>

using namespace orvento;

namespace {
// The other copy of the program as a script: what it says, in order, what it
// echoes, and where its line breaks. Every operation is noted, with the paced
// time it happened at.
class Copione : public Trasporto {
public:
    QStringList dice; // each receive takes the next one
    QString ecoDelNome; // echo of the first text sent, when not the text
    int rottaAl = 0; // from the n-th operation (from 1) on, the line is broken
    bool perdutaRompendosi = false; // ... and the device gone with it
    Esito linea = Esito::Fatto; // how the listen or the connect ends
    QString percheLinea; // ... and why
    bool rispostaSquillo = true; // set by the question asked at the ring
    int squilli = 0;

    QStringList fatti;
    QList<double> quando;

    QCoro::Task<Esito> ascolta(Scadenza, Rispondere rispondere) override
    {
        co_await attendi(0.001);
        if (rispondere) {
            ++squilli;
            rispostaSquillo = rispondere();
        }
        if (nota(QStringLiteral("ascolta")))
            co_return Esito::Rotto;
        setPerche(percheLinea);
        co_return linea;
    }
    QCoro::Task<Esito> connetti(QString indirizzo) override
    {
        co_await attendi(0.001);
        if (nota(QStringLiteral("connetti ") + indirizzo))
            co_return Esito::Rotto;
        setPerche(percheLinea);
        co_return linea;
    }
    QCoro::Task<Risposta> invia(QString testo, Scadenza) override
    {
        co_await attendi(0.001);
        const bool primo = !m_inviato;
        m_inviato = true;
        if (nota(QStringLiteral("invia ") + testo))
            co_return Risposta{Esito::Rotto, {}};
        co_return Risposta{Esito::Fatto, primo && !ecoDelNome.isEmpty() ? ecoDelNome : testo};
    }
    QCoro::Task<Risposta> ricevi(Scadenza) override
    {
        co_await attendi(0.001);
        if (dice.isEmpty() || nota(QStringLiteral("ricevi ") + dice.first()))
            co_return Risposta{Esito::Rotto, {}};
        co_return Risposta{Esito::Fatto, dice.takeFirst()};
    }
    void interrompi() override {}
    QString comeSulFilo(const QString &t) const override { return t; }
    bool perduta() const override { return m_perduta; }

private:
    // Notes the operation; true when the line breaks at it.
    bool nota(const QString &cosa)
    {
        fatti += cosa;
        quando += Orologio::secondi();
        // A broken line stays broken.
        if (rottaAl == 0 || fatti.size() < rottaAl)
            return false;
        fatti.last() += QStringLiteral(" (broken)");
        m_perduta = perdutaRompendosi;
        setPerche(QStringLiteral("the line broke"));
        return true;
    }
    bool m_inviato = false;
    bool m_perduta = false;
};

struct Prova {
    std::shared_ptr<Sessione> sessione;
    Copione *peer;
    std::unique_ptr<Stretta> stretta;
};

Prova prepara(Ruolo ruolo, bool modem)
{
    auto *peer = new Copione;
    auto sessione = std::make_shared<Sessione>(
        ruolo, ruolo == Ruolo::Ospitante ? QStringLiteral("Anna") : QStringLiteral("Bruno"), peer);
    sessione->viaModem = modem;
    return Prova{sessione, peer, std::make_unique<Stretta>(sessione)};
}

// The common columns of both seats' tables.
void colonne()
{
    QTest::addColumn<bool>("modem");
    QTest::addColumn<QStringList>("dice");
    QTest::addColumn<QString>("ecoDelNome");
    QTest::addColumn<int>("rottaAl");
    QTest::addColumn<bool>("perduta");
    QTest::addColumn<int>("linea");
    QTest::addColumn<QString>("percheLinea");
    QTest::addColumn<int>("fine");
    QTest::addColumn<QStringList>("fatti");
    QTest::addColumn<QString>("avversario");
}

void carica(Copione &peer)
{
    QFETCH(QStringList, dice);
    QFETCH(QString, ecoDelNome);
    QFETCH(int, rottaAl);
    QFETCH(bool, perduta);
    QFETCH(int, linea);
    QFETCH(QString, percheLinea);
    peer.dice = dice;
    peer.ecoDelNome = ecoDelNome;
    peer.rottaAl = rottaAl;
    peer.perdutaRompendosi = perduta;
    peer.linea = static_cast<Esito>(linea);
    peer.percheLinea = percheLinea;
}

const int kFatto = int(Esito::Fatto);
QStringList righe(const char *testo) { return QString::fromUtf8(testo).split(u'|'); }
} // namespace

class TestStretta : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Orologio::setVelocita(200); }

    void host_data()
    {
        colonne();
        const QString nulla;
        auto riga = [&](const char *nome, bool modem, const char *dice, QString eco, int rotta, bool perduta,
                        int linea, QString perche, FineStretta fine, const char *fatti,
                        const char *avversario) {
            QTest::newRow(nome) << modem << (*dice ? righe(dice) : QStringList()) << eco << rotta << perduta
                                << linea << perche << int(fine) << righe(fatti)
                                << QString::fromUtf8(avversario);
        };
        // Over the network the guest speaks first; over the modem the host.
        riga("lan: names exchanged", false, "Bruno", nulla, 0, false, kFatto, nulla, FineStretta::Pronti,
             "ascolta|ricevi Bruno|invia Anna", "Bruno");
        riga("modem: names exchanged", true, "Bruno", nulla, 0, false, kFatto, nulla, FineStretta::Pronti,
             "ascolta|invia Anna|ricevi Bruno", "Bruno");
        // A player named "break" is only a name.
        riga("lan: a guest named break", false, "break", nulla, 0, false, kFatto, nulla, FineStretta::Pronti,
             "ascolta|ricevi break|invia Anna", "break");
        riga("modem: a guest named break", true, "break", nulla, 0, false, kFatto, nulla, FineStretta::Pronti,
             "ascolta|invia Anna|ricevi break", "break");
        // An echo that is not the host's name counts as the guest leaving.
        riga("lan: wrong echo", false, "Bruno", QStringLiteral("Anne"), 0, false, kFatto, nulla,
             FineStretta::Perso, "ascolta|ricevi Bruno|invia Anna", "Bruno");
        riga("modem: wrong echo", true, "Bruno", QStringLiteral("Anne"), 0, false, kFatto, nulla,
             FineStretta::Perso, "ascolta|invia Anna", "");
        riga("lan: lost before the guest's name", false, "Bruno", nulla, 2, false, kFatto, nulla,
             FineStretta::Perso, "ascolta|ricevi Bruno (broken)", "");
        riga("lan: lost at the host's name", false, "Bruno", nulla, 3, false, kFatto, nulla,
             FineStretta::Perso, "ascolta|ricevi Bruno|invia Anna (broken)", "Bruno");
        riga("modem: lost at the host's name", true, "Bruno", nulla, 2, false, kFatto, nulla,
             FineStretta::Perso, "ascolta|invia Anna (broken)", "");
        riga("modem: lost before the guest's name", true, "Bruno", nulla, 3, false, kFatto, nulla,
             FineStretta::Perso, "ascolta|invia Anna|ricevi Bruno (broken)", "");
        riga("modem: the port fails", true, "Bruno", nulla, 3, true, kFatto, nulla, FineStretta::LineaPersa,
             "ascolta|invia Anna|ricevi Bruno (broken)", "");
        riga("lan: the port cannot be opened", false, "", nulla, 0, false, int(Esito::Rotto),
             QStringLiteral("port 1001: in use"), FineStretta::NonRiuscito, "ascolta", "");
        riga("lan: the listen is stopped", false, "", nulla, 0, false, int(Esito::Rotto), nulla,
             FineStretta::Fermato, "ascolta", "");
        riga("modem: no modem", true, "", nulla, 0, false, int(Esito::NessunModem), nulla,
             FineStretta::NessunModem, "ascolta", "");
    }
    void host()
    {
        QFETCH(bool, modem);
        QFETCH(int, fine);
        QFETCH(QStringList, fatti);
        QFETCH(QString, avversario);
        Prova p = prepara(Ruolo::Ospitante, modem);
        carica(*p.peer);
        QSignalSpy collegato(p.stretta.get(), &Stretta::collegato);
        QSignalSpy nomi(p.stretta.get(), &Stretta::nomeRicevuto);

        QCOMPARE(int(QCoro::waitFor(p.stretta->accogli())), fine);
        QCOMPARE(p.peer->fatti, fatti);
        QCOMPARE(p.sessione->NomeClient, avversario);
        QCOMPARE(p.sessione->NomeServer, QStringLiteral("Anna"));
        QCOMPARE(collegato.size(), p.peer->linea == Esito::Fatto ? 1 : 0);
        QCOMPARE(nomi.size(), avversario.isEmpty() ? 0 : 1);
        if (fine != int(FineStretta::Pronti))
            return;
        // Play, and nothing after it.
        QVERIFY(QCoro::waitFor(p.stretta->daiIlVia()));
        QCOMPARE(p.peer->fatti.last(), QStringLiteral("invia Play"));
        QCOMPARE(p.peer->fatti.size(), fatti.size() + 1);
    }

    void guest_data()
    {
        colonne();
        const QString nulla;
        auto riga = [&](const char *nome, bool modem, const char *dice, QString eco, int rotta, bool perduta,
                        int linea, QString perche, FineStretta fine, const char *fatti,
                        const char *avversario) {
            QTest::newRow(nome) << modem << (*dice ? righe(dice) : QStringList()) << eco << rotta << perduta
                                << linea << perche << int(fine) << righe(fatti)
                                << QString::fromUtf8(avversario);
        };
        riga("lan: names exchanged, Play", false, "Anna|Play", nulla, 0, false, kFatto, nulla,
             FineStretta::Pronti, "connetti casa|invia Bruno|ricevi Anna|ricevi Play", "Anna");
        riga("modem: names exchanged, Play", true, "Anna|Play", nulla, 0, false, kFatto, nulla,
             FineStretta::Pronti, "connetti casa|ricevi Anna|invia Bruno|ricevi Play", "Anna");
        riga("lan: a host named break", false, "break|Play", nulla, 0, false, kFatto, nulla,
             FineStretta::Pronti, "connetti casa|invia Bruno|ricevi break|ricevi Play", "break");
        riga("modem: a host named break", true, "break|Play", nulla, 0, false, kFatto, nulla,
             FineStretta::Pronti, "connetti casa|ricevi break|invia Bruno|ricevi Play", "break");
        // A guest whose name came back changed skips the host's name and
        // waits for Play at once.
        riga("lan: wrong echo", false, "Play", QStringLiteral("Brunp"), 0, false, kFatto, nulla,
             FineStretta::Pronti, "connetti casa|invia Bruno|ricevi Play", "");
        riga("lan: lost at the guest's name", false, "Anna|Play", nulla, 2, false, kFatto, nulla,
             FineStretta::Perso, "connetti casa|invia Bruno (broken)|ricevi Anna (broken)", "");
        riga("lan: lost before the host's name", false, "Anna|Play", nulla, 3, false, kFatto, nulla,
             FineStretta::Perso, "connetti casa|invia Bruno|ricevi Anna (broken)", "");
        riga("lan: lost before Play", false, "Anna|Play", nulla, 4, false, kFatto, nulla, FineStretta::Perso,
             "connetti casa|invia Bruno|ricevi Anna|ricevi Play (broken)", "Anna");
        riga("modem: lost before the host's name", true, "Anna|Play", nulla, 2, false, kFatto, nulla,
             FineStretta::Perso, "connetti casa|ricevi Anna (broken)", "");
        // Over the modem, anything but Play leaves the lobby as it is.
        riga("modem: lost before Play", true, "Anna|Play", nulla, 4, false, kFatto, nulla,
             FineStretta::AltroTesto, "connetti casa|ricevi Anna|invia Bruno|ricevi Play (broken)", "Anna");
        riga("modem: the port fails before Play", true, "Anna|Play", nulla, 4, true, kFatto, nulla,
             FineStretta::LineaPersa, "connetti casa|ricevi Anna|invia Bruno|ricevi Play (broken)", "Anna");
        riga("lan: not Play", false, "Anna|play", nulla, 0, false, kFatto, nulla, FineStretta::AltroTesto,
             "connetti casa|invia Bruno|ricevi Anna|ricevi play", "Anna");
        riga("modem: not Play", true, "Anna|Giochiamo", nulla, 0, false, kFatto, nulla,
             FineStretta::AltroTesto, "connetti casa|ricevi Anna|invia Bruno|ricevi Giochiamo", "Anna");
        riga("modem: the call fails", true, "", nulla, 0, false, int(Esito::Rotto),
             QStringLiteral("The line is busy."), FineStretta::NonRiuscito, "connetti casa", "");
        riga("modem: no modem", true, "", nulla, 0, false, int(Esito::NessunModem), nulla,
             FineStretta::NessunModem, "connetti casa", "");
        riga("lan: the connect is stopped", false, "", nulla, 0, false, int(Esito::Rotto), nulla,
             FineStretta::Fermato, "connetti casa", "");
    }
    void guest()
    {
        QFETCH(bool, modem);
        QFETCH(int, fine);
        QFETCH(QStringList, fatti);
        QFETCH(QString, avversario);
        Prova p = prepara(Ruolo::Ospite, modem);
        carica(*p.peer);
        QSignalSpy attesa(p.stretta.get(), &Stretta::attesaPlay);

        QCOMPARE(int(QCoro::waitFor(p.stretta->raggiungi(QStringLiteral("casa")))), fine);
        QCOMPARE(p.peer->fatti, fatti);
        QCOMPARE(p.sessione->NomeServer, avversario);
        QCOMPARE(p.sessione->NomeClient, QStringLiteral("Bruno"));
        if (fine == int(FineStretta::Pronti) || fine == int(FineStretta::AltroTesto))
            QCOMPARE(attesa.size(), 1);
        // Over the modem the guest's name waits five seconds after the host's.
        if (modem && fatti.size() >= 3)
            QVERIFY(p.peer->quando.at(2) - p.peer->quando.at(1) >= Stretta::kPausaModem - 0.5);
    }

    // The ring question reaches whoever holds the handshake, once per call,
    // and its answer goes back to the line.
    void squillo()
    {
        Prova p = prepara(Ruolo::Ospitante, true);
        p.peer->dice = {QStringLiteral("Bruno")};
        int chieste = 0;
        p.stretta->rispondere = [&] {
            ++chieste;
            return false;
        };
        QCoro::waitFor(p.stretta->accogli());
        QCOMPARE(chieste, 1);
        QCOMPARE(p.peer->squilli, 1);
        QVERIFY(!p.peer->rispostaSquillo);
    }

    // A session that ends while the handshake waits stops it: nothing more
    // is sent, and nothing is said.
    void sessioneFinita()
    {
        Prova p = prepara(Ruolo::Ospitante, false);
        p.peer->dice = {QStringLiteral("Bruno")};
        QSignalSpy nomi(p.stretta.get(), &Stretta::nomeRicevuto);
        auto task = p.stretta->accogli();
        p.sessione->termina();
        QCOMPARE(int(QCoro::waitFor(std::move(task))), int(FineStretta::Fermato));
        QVERIFY(nomi.isEmpty());
    }

    // The handshake object going with its screen ends the step too.
    void strettaDistrutta()
    {
        Prova p = prepara(Ruolo::Ospite, true);
        p.peer->dice = {QStringLiteral("Anna"), QStringLiteral("Play")};
        auto task = p.stretta->raggiungi(QStringLiteral("100"));
        // The guest is in its five-second pause now.
        QTest::qWait(1);
        p.stretta.reset();
        QCOMPARE(int(QCoro::waitFor(std::move(task))), int(FineStretta::Fermato));
        QCOMPARE(p.peer->fatti, righe("connetti 100|ricevi Anna"));
    }
};

QTEST_GUILESS_MAIN(TestStretta)
#include "test_stretta.moc"
