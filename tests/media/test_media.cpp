// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/Audio.h"
#include "media/screens/Media.h"
#include "media/Mci.h"
#include "media/Midi.h"

#include "Compositore.h"
#include "base/Orologio.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace orvento;

namespace {

// A format-0 MIDI file at 120 beats a minute holding one note `quarti`
// quarters long: half a second per quarter.
QByteArray midiBreve(int quarti)
{
    // Each quarter note is 480 ticks, the same division the header below declares, so the note
    // lasts `quarti` quarters; for example, 4 quarters give 1920 ticks.
    const int ticks = 480 * quarti;
    QByteArray traccia;
    traccia.append("\x00\xFF\x51\x03\x07\xA1\x20", 7); // tempo 500000 us
    traccia.append("\x00\xC0\x00\x00\x90\x3C\x64", 7); // program, note on
    QByteArray delta; // variable-length ticks
    // This loop builds the MIDI variable-length number from its low 7 bits upward, prepending each
    // group so the most significant group comes first. Every group except the last one written
    // (the lowest) has its high bit set. For example, 480 gives 0x60 first, then 3 | 0x80
    // prepended, so the bytes are 0x83 0x60. The `primo` flag makes sure 0 still writes a single
    // 0x00 byte.
    for (int v = ticks, primo = 1; primo || v; primo = 0, v >>= 7)
        delta.prepend(char((v & 0x7F) | (primo ? 0 : 0x80)));
    traccia.append(delta);
    traccia.append("\x80\x3C\x00\x00\xFF\x2F\x00", 7); // note off, end
    // This is the MThd chunk: 6 header bytes, format 0, one track, and a division of 0x01E0, which
    // is 480 ticks per quarter and matches `ticks` above.
    QByteArray f("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xE0", 14);
    f.append("MTrk");
    const quint32 n = quint32(traccia.size());
    // The MTrk length is written as a big-endian 32-bit count of the track bytes that follow.
    f.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    return f + traccia;
}

// Parent folders are created first, so callers can write nested paths such as "music/…" straight
// under a fresh folder. If the open fails, QVERIFY records the failure and returns from this
// helper, not from the calling test.
void scrivi(const QString &percorso, const QByteArray &dati)
{
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

// This copies the raw bytes of a vector into a QByteArray of the same length.
QByteArray byte(const std::vector<std::uint8_t> &v)
{
    return QByteArray(reinterpret_cast<const char *>(v.data()), qsizetype(v.size()));
}

} // namespace

// These tests cover file lookup that ignores letter case, the MCI-style string commands and their
// error codes, the table's music menu and card sound, the rules page opener, and the MIDI and wave
// parsers. Everything runs on fixture files written under a temporary folder.
class TestMedia : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;
    // init points the program folder here before each test, and cleanup clears it again.
    QString programma; // the program folder of the fixture

private slots:
    void initTestCase()
    {
        MotoreAudio::disattiva();
        QVERIFY(tmp.isValid());
        // Song files spelled as the build writes them; Cool1 is missing.
        programma = tmp.filePath("prog");
        // midiBreve(1) is 500 ms long; comandiDelControllo expects this length from the lower-case
        // name "briscola.mid".
        scrivi(programma + "/music/Briscola.MID", midiBreve(1)); // 0.5 s
        scrivi(programma + "/music/Chill1.MID", midiBreve(120)); // 60 s
        // Four quarters give 2000 ms, which statoDelDispositivo reads back as its length.
        scrivi(programma + "/music/Zorvala.MID", midiBreve(4));
        scrivi(programma + "/carta.wav", byte(musica::suonoCarta()));
        scrivi(programma + "/default.htm", "<html></html>");
        // This file has a valid-looking start but no real content; opening it must give 296 rather
        // than 275, because the file exists.
        scrivi(programma + "/music/Rotto.MID", "MThd garbage");
    }
    void init()
    {
        // This runs before every test function and every data row, so tests that move the folder
        // or speed up the clock start from the same state.
        impostaCartellaProgramma(programma);
        Orologio::setVelocita(1);
    }
    void cleanup()
    {
        // Devices left open by a test would make the next test's "open" return 288 (already open),
        // so everything is closed here, and the folder is reset.
        mciSendString("close all");
        impostaCartellaProgramma({});
    }

    // Lookup is relative to the program folder and ignores case on every path component.
    void trovaFile_data()
    {
        QTest::addColumn<QString>("relativo");
        QTest::addColumn<QString>("atteso"); // below the program folder; "" = not found
        QTest::newRow("exact") << "music/Briscola.MID"
                               << "music/Briscola.MID";
        QTest::newRow("lower case") << "music/briscola.mid"
                                    << "music/Briscola.MID";
        QTest::newRow("every component") << "MUSIC/zorvala.Mid"
                                         << "music/Zorvala.MID";
        QTest::newRow("doubled separator") << "music//Chill1.mid"
                                           << "music/Chill1.MID";
        QTest::newRow("missing") << "music/Cool1.MID"
                                 << "";
        QTest::newRow("a folder is no file") << "Music"
                                             << "";
        QTest::newRow("through a file") << "carta.wav/x"
                                        << "";
    }
    void trovaFile()
    {
        QFETCH(QString, relativo);
        QFETCH(QString, atteso);
        const QString trovato = orvento::trovaFile(relativo);
        // A found path is made relative to the program folder, so rows can name the file with its
        // on-disk spelling.
        QCOMPARE(trovato.isEmpty() ? QString() : QDir(programma).relativeFilePath(trovato), atteso);
    }

    // Two files differ only in case. The lookup must return the one spelled exactly as asked, not
    // whichever a case-blind search meets first.
    void trovaFilePreferisceIlNomeEsatto()
    {
        scrivi(programma + "/x/nota.txt", "piccolo");
        scrivi(programma + "/x/NOTA.txt", "grande");
        QCOMPARE(orvento::trovaFile("x/NOTA.txt"), programma + "/x/NOTA.txt");
        QCOMPARE(orvento::trovaFile("x/nota.txt"), programma + "/x/nota.txt");
    }

    // Each command in a row must return its code in order. The row names tie codes to cases: 275
    // is a missing file or folder, 296 a file that is not a song, 261 an unknown or empty command,
    // 273 a missing path, 263 a device that is not open, and 288 a second open of the same file.
    void comandi_data()
    {
        QTest::addColumn<QStringList>("comandi"); // %1 = program folder
        QTest::addColumn<QList<int>>("codici");
        QTest::newRow("open, play, close")
            << QStringList{"open %1/music/zorvala.mid", "play %1/music/zorvala.mid",
                           "close %1/music/zorvala.mid"}
            << QList<int>{0, 0, 0};
        QTest::newRow("missing file") << QStringList{"open %1/music/Cool1.MID"} << QList<int>{275};
        QTest::newRow("missing folder") << QStringList{"open %1/nowhere/Zorvala.mid"} << QList<int>{275};
        QTest::newRow("not a song") << QStringList{"open %1/music/Rotto.MID"} << QList<int>{296};
        QTest::newRow("unknown command") << QStringList{"frobnicate %1/music/Zorvala.mid"} << QList<int>{261};
        QTest::newRow("empty command") << QStringList{""} << QList<int>{261};
        QTest::newRow("no path") << QStringList{"open"} << QList<int>{273};
        QTest::newRow("play unopened") << QStringList{"play %1/music/Zorvala.mid"} << QList<int>{263};
        // The second open differs only in case and still counts as the same device, so the name
        // comparison ignores case.
        QTest::newRow("opened twice")
            << QStringList{"open %1/music/Zorvala.mid", "OPEN %1/MUSIC/ZORVALA.MID"} << QList<int>{0, 288};
        QTest::newRow("close all closes")
            << QStringList{"open %1/music/Zorvala.mid", "close all", "play %1/music/Zorvala.mid"}
            << QList<int>{0, 0, 263};
        QTest::newRow("close all with nothing open") << QStringList{"close all"} << QList<int>{0};
    }
    void comandi()
    {
        QFETCH(QStringList, comandi);
        QFETCH(QList<int>, codici);
        for (qsizetype i = 0; i < comandi.size(); ++i) {
            // The copy is made because replace works in place and the fetched list is const data
            // for this row.
            const int codice = mciSendString(QString(comandi[i]).replace("%1", programma));
            QCOMPARE(codice, codici[i]);
            // Every code, including 0, must have a non-empty text.
            const QString testo = mciGetErrorString(codice);
            QVERIFY(!testo.isEmpty());
        }
    }

    void testiDiErroreDistinti()
    {
        QVERIFY(mciGetErrorString(275) != mciGetErrorString(261));
        QVERIFY(mciGetErrorString(275).contains("find", Qt::CaseInsensitive));
        // A code with no known meaning still gets some text back.
        QVERIFY(!mciGetErrorString(12345).isEmpty());
    }

    void statoDelDispositivo()
    {
        // The name is lower case on purpose, while the file on disk is Zorvala.MID.
        const QString nome = programma + "/music/Zorvala.mid";
        QCOMPARE(mciSendString("open " + nome), 0);
        QString r;
        QCOMPARE(mciSendString("status " + nome + " length", &r), 0);
        QCOMPARE(r, QString("2000"));
        QCOMPARE(mciSendString("status " + nome + " mode", &r), 0);
        QCOMPARE(r, QString("stopped"));
        // At speed 50 the 2000 ms song ends after about 40 ms of real time, well inside
        // QTRY_VERIFY's default wait.
        Orologio::setVelocita(50);
        QCOMPARE(mciSendString("play " + nome), 0);
        QCOMPARE(mciSendString("status " + nome + " mode", &r), 0);
        QCOMPARE(r, QString("playing"));
        // The title song plays once: at its end it stops and stays there.
        QTRY_VERIFY(mciSendString("status " + nome + " mode", &r) == 0 && r == "stopped");
        // After a natural end the position stays at the length (2000) rather than going back to 0.
        QCOMPARE(mciSendString("status " + nome + " position", &r), 0);
        QCOMPARE(r, QString("2000"));
    }

    void sigla_data()
    {
        // The rows drive which of the two title-song paths is tried and which one exists.
        QTest::addColumn<QString>("cartella"); // program folder, below tmp
        QTest::addColumn<QString>("suonata"); // device that plays, "" none
        // First form: folder + "/music/Zorvala.mid".
        QTest::newRow("first form") << "prog"
                                    << "prog/music/Zorvala.mid";
        // The first form is not found; the second joins the folder and
        // "music" without a separator, as for a folder that ends in one.
        QTest::newRow("second form") << "radice/prog_"
                                     << "radice/prog_music/Zorvala.mid";
        // The path goes on to the end of the command, spaces and all.
        QTest::newRow("folder with spaces") << "con spazi"
                                            << "con spazi/music/Zorvala.mid";
        // Neither: the title song is given up and start-up goes on.
        QTest::newRow("neither") << "vuota"
                                 << "";
    }
    void sigla()
    {
        QFETCH(QString, cartella);
        QFETCH(QString, suonata);
        // The second form is found only in "radice/prog_music/…", and the upper-case spelling
        // checks that this path is also looked up ignoring case.
        scrivi(tmp.filePath("radice/prog_music/ZORVALA.MID"), midiBreve(4));
        scrivi(tmp.filePath("con spazi/music/Zorvala.MID"), midiBreve(4));
        QDir().mkpath(tmp.filePath("vuota"));
        impostaCartellaProgramma(tmp.filePath(cartella));
        QStringList errori;
        orvento::sigla([&](const QString &e) { errori << e; });
        // None of the rows may report an error, not even "neither", where the song is silently
        // skipped.
        QVERIFY(errori.isEmpty());
        const QString primo = tmp.filePath(cartella) + "/music/Zorvala.mid";
        const QString secondo = tmp.filePath(cartella) + "music/Zorvala.mid";
        QString r;
        if (suonata.isEmpty()) {
            // 263 on both forms shows that nothing was left open.
            QCOMPARE(mciSendString("status " + primo + " mode", &r), 263);
            QCOMPARE(mciSendString("status " + secondo + " mode", &r), 263);
            return;
        }
        QCOMPARE(mciSendString("status " + tmp.filePath(suonata) + " mode", &r), 0);
        QCOMPARE(r, QString("playing"));

        // The game table's load stops it.
        orvento::chiudi([&](const QString &e) { errori << e; });
        QVERIFY(errori.isEmpty());
        QCOMPARE(mciSendString("status " + tmp.filePath(suonata) + " mode", &r), 263);
    }

    void caricaDelTavolo()
    {
        // Before carica the menu has no checked entry (-1).
        MusicaTavolo musica;
        QCOMPARE(musica.voceSpuntata(), -1);
        int chiamate = 0;
        // carica calls its callback exactly once, and at that point the title song's control must
        // already be closed.
        musica.carica([&] {
            ++chiamate;
            QVERIFY(!musica.MMC1()->isOpen()); // the title song stops before the table's song opens
        });
        QCOMPARE(chiamate, 1);
        // Entry 1 is the default song, briscola.mid, which carica opens and starts; the card-sound
        // control MMCw is opened but left silent.
        QCOMPARE(musica.voceSpuntata(), 1);
        QVERIFY(musica.MMC1()->isPlaying());
        QVERIFY(QFileInfo(musica.MMC1()->fileName()).fileName() == "briscola.mid");
        QVERIFY(musica.MMCw()->isOpen());
        QVERIFY(!musica.MMCw()->isPlaying());
        // scarica closes both controls.
        musica.scarica();
        QVERIFY(!musica.MMC1()->isOpen());
        QVERIFY(!musica.MMCw()->isOpen());
    }

    // Entry 0 is "None". Entries outside the menu, such as 7 and -1, are ignored and leave entry 1
    // checked and playing.
    void canzoni_Click_data()
    {
        QTest::addColumn<int>("voce");
        QTest::addColumn<int>("spuntata");
        QTest::addColumn<bool>("suona");
        QTest::newRow("None") << 0 << 0 << false;
        QTest::newRow("Chill1") << 2 << 2 << true;
        QTest::newRow("Cool1, file missing") << 3 << 3 << false;
        QTest::newRow("Zorvala") << 6 << 6 << true;
        QTest::newRow("no such entry") << 7 << 1 << true;
        QTest::newRow("negative") << -1 << 1 << true;
    }
    void canzoni_Click()
    {
        QFETCH(int, voce);
        QFETCH(int, spuntata);
        QFETCH(bool, suona);
        MusicaTavolo musica;
        musica.carica({});
        QSignalSpy cambi(&musica, &MusicaTavolo::voceCambiata);
        musica.canzoni_Click(voce);
        QCOMPARE(musica.voceSpuntata(), spuntata);
        QCOMPARE(musica.MMC1()->isPlaying(), suona);
        // voceCambiata fires only when the checked entry changes. For out-of-range entries it
        // stays at 1, so no signal is emitted.
        QCOMPARE(cambi.size(), spuntata == 1 ? 0 : 1);
        if (spuntata != 1)
            QCOMPARE(cambi.first().first().toInt(), spuntata);
        if (voce == 0)
            QVERIFY(!musica.MMC1()->isOpen());
        // Whatever came before, another entry then plays normally.
        musica.canzoni_Click(2);
        QCOMPARE(musica.voceSpuntata(), 2);
        QVERIFY(musica.MMC1()->isPlaying());
    }

    // The song path is built from the folder plus "music/…"; with a trailing "/" given, the
    // expected name has a single separator.
    void menuConCartellaRadice()
    {
        // A folder given with its trailing separator: no doubled separator.
        impostaCartellaProgramma(programma + "/");
        MusicaTavolo musica;
        musica.canzoni_Click(2);
        QCOMPARE(musica.MMC1()->fileName(), programma + "/music/Chill1.MID");
        QVERIFY(musica.MMC1()->isPlaying());
    }

    void laVoceInCorsoRicomincia()
    {
        MusicaTavolo musica;
        musica.carica({});
        musica.canzoni_Click(2); // 60 s
        // Entry 2 is the 60 s song. Waiting until 300 ms have passed gives a position that a
        // restart must bring back below 300.
        QTRY_VERIFY(musica.MMC1()->position() >= 300);
        musica.canzoni_Click(2);
        QVERIFY(musica.MMC1()->isPlaying());
        QVERIFY(musica.MMC1()->position() < 300);
    }

    void ilBranoRicominciaAllaFine()
    {
        Orologio::setVelocita(20); // the 0.5 s song ends every 25 ms
        MusicaTavolo musica;
        QSignalSpy fatti(musica.MMC1(), &MMControl::Done);
        // Looked at right after the table's own handler has answered each
        // end, so a slow machine cannot let the song end again in between.
        QList<bool> ripartito;
        // This handler is connected after carica's own Done handler exists, so it runs after the
        // table has already answered each end.
        connect(musica.MMC1(), &MMControl::Done, this, [&] {
            ripartito << (musica.MMC1()->isPlaying() && musica.MMC1()->position() < musica.MMC1()->length());
        });
        musica.carica({});
        for (int giro = 1; giro <= 3; ++giro) {
            QTRY_VERIFY(fatti.size() >= giro);
            // Each natural end must report success; a failed end would not restart the song.
            QCOMPARE(fatti.at(giro - 1).first().toInt(), int(MMControl::NotificaRiuscita));
            // Started again from its beginning.
            QVERIFY(ripartito.value(giro - 1));
        }
        // "None" silences at once and the song does not come back.
        musica.canzoni_Click(0);
        QVERIFY(!musica.MMC1()->isPlaying());
        // Done signals that come after "None" may only be failures; a success would mean the song
        // ended again and was restarted.
        const qsizetype prima = fatti.size();
        QTest::qWait(100);
        for (qsizetype i = prima; i < fatti.size(); ++i)
            QVERIFY(fatti.at(i).first().toInt() != MMControl::NotificaRiuscita);
        QVERIFY(!musica.MMC1()->isOpen());
    }

    // Entry 3 is Cool1, which has no file, so the play fails on a control that has position 0 and
    // length 0.
    void unBranoMancanteNonGiraSuSeStesso()
    {
        // An empty control has position == length (both 0); it must not
        // answer its own failure with another play, forever.
        MusicaTavolo musica;
        musica.carica({});
        musica.canzoni_Click(0);
        QSignalSpy fatti(musica.MMC1(), &MMControl::Done);
        musica.canzoni_Click(3);
        auto quante = [&](int codice) {
            return std::count_if(fatti.cbegin(), fatti.cend(),
                                 [codice](const QList<QVariant> &a) { return a.first().toInt() == codice; });
        };
        // Exactly one failure must arrive; waiting 50 ms more checks that no second failure
        // follows.
        QTRY_COMPARE(quante(MMControl::NotificaFallita), 1);
        QTest::qWait(50);
        QCOMPARE(quante(MMControl::NotificaFallita), 1);
        QCOMPARE(quante(MMControl::NotificaRiuscita), 0);
        QVERIFY(!musica.MMC1()->isPlaying());
        // The error code stays on the control even though no message is shown.
        QVERIFY(musica.MMC1()->error() != 0); // kept, never shown
    }

    // Stop rewinds: "from" goes back to 0, so the next play starts near the beginning instead of
    // resuming.
    void fermatoRiavvolge()
    {
        MusicaTavolo musica;
        musica.carica({});
        QSignalSpy fermi(musica.MMC1(), &MMControl::StopCompleted);
        QTRY_VERIFY(musica.MMC1()->position() > 0);
        musica.MMC1()->setCommand("Stop");
        QVERIFY(!musica.MMC1()->isPlaying());
        // StopCompleted arrives later, not during setCommand, hence QTRY_COMPARE.
        QTRY_COMPARE(fermi.size(), 1);
        QCOMPARE(musica.MMC1()->from(), 0);
        musica.MMC1()->setCommand("play");
        QVERIFY(musica.MMC1()->position() < 100);
    }

    void suonoDellaCarta()
    {
        MusicaTavolo musica;
        musica.carica({});
        MMControl *w = musica.MMCw();
        // The card sound must be under half a second long.
        QVERIFY(w->length() > 0 && w->length() < 500);
        musica.suonaCarta();
        QVERIFY(w->isPlaying());
        QCOMPARE(w->from(), 0);
        // A second card soon after starts the sound again from its beginning.
        QTRY_VERIFY(w->position() >= 40);
        // A second card while the sound is still playing restarts it from 0 rather than being
        // ignored.
        musica.suonaCarta();
        QVERIFY(w->isPlaying());
        QVERIFY(w->position() < 40);
        // And once it has played out, the next card still sounds.
        QTRY_VERIFY(!w->isPlaying());
        // A finished sound rests at its end. The next suonaCarta must still play from there.
        QCOMPARE(w->position(), w->length());
        musica.suonaCarta();
        QVERIFY(w->isPlaying());
    }

    void comandiDelControllo()
    {
        // With no file name set, "Play" gives 263 and an unknown command gives 261; command words
        // ignore case.
        MMControl c;
        c.setCommand("Play");
        QCOMPARE(c.error(), 263);
        c.setCommand("Rewind now");
        QCOMPARE(c.error(), 261);
        c.setFileName(programma + "/MUSIC/briscola.mid");
        c.setCommand("OPEN");
        QCOMPARE(c.error(), 0);
        QCOMPARE(c.length(), 500);
        c.setFileName(programma + "/music/Rotto.MID");
        c.setCommand("open");
        QCOMPARE(c.error(), 296);
        QVERIFY(!c.isOpen());
        QVERIFY(!c.errorMessage().isEmpty());
    }

    void regole()
    {
        // The desktop's opener gets the page of the program folder; without
        // the page the player is told, and nothing is started.
        const QString aperta = tmp.filePath("aperta.txt");
        const QString apri = tmp.filePath("apri.sh");
        scrivi(apri, "#!/bin/sh\nprintf '%s' \"$1\" > '" + aperta.toUtf8() + "'\n");
        QFile::setPermissions(apri, QFile::permissions(apri) | QFile::ExeOwner);
        programmaApertura = apri;
        QStringList messaggi;
        // avvisoRegole replaces the message box so the test can count warnings without a window.
        avvisoRegole = [&messaggi](QWidget *, const QString &testo) { messaggi << testo; };
        apriRegole(nullptr);
        // The opener runs as a separate process, so the test waits until it has finished before
        // reading the file.
        QTRY_VERIFY(!aperturaRegoleInCorso());
        QFile f(aperta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), programma + "/default.htm");
        QVERIFY(!finestraRegole());
        QVERIFY(messaggi.isEmpty());
        // The "vuota" folder has no default.htm, so exactly one warning is expected and nothing is
        // started.
        impostaCartellaProgramma(tmp.filePath("vuota"));
        QDir().mkpath(tmp.filePath("vuota"));
        apriRegole(nullptr);
        QVERIFY(!aperturaRegoleInCorso());
        QCOMPARE(messaggi.size(), 1);
        QVERIFY(!finestraRegole());
        // The globals are put back so later tests use the default opener and message box.
        impostaCartellaProgramma(programma);
        programmaApertura = QStringLiteral("xdg-open");
        avvisoRegole = nullptr;
    }

    void midiConCambioDiTempo()
    {
        // 480 ticks at 120 bpm (0.5 s), then 60 bpm for 480 ticks (1 s).
        QByteArray t("\x00\xFF\x51\x03\x07\xA1\x20"
                     "\x00\x90\x3C\x64"
                     "\x83\x60\xFF\x51\x03\x0F\x42\x40"
                     "\x83\x60\x3C\x00" // running status: note on, velocity 0
                     "\x00\xFF\x2F\x00",
                     27);
        // The track length is written as a single low byte, which works because the track is 27
        // bytes long.
        QByteArray f("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xE0MTrk\x00\x00\x00", 21);
        f.append(char(t.size())).append(t);
        QString errore;
        const auto s = leggiMidi(f, &errore);
        QVERIFY2(s, qPrintable(errore));
        // The first 480 ticks at 500000 µs per quarter take 0.5 s; the second 480 ticks at 1000000
        // µs take 1 s, so the total is 1.5 s.
        QCOMPARE(s->durata, 1.5);
        // Only the two note events are kept, the note on and the running-status note off at 1.5 s;
        // tempo and end-of-track meta events are not listed.
        QCOMPARE(s->eventi.size(), size_t(2));
        QCOMPARE(s->eventi[1].secondi, 1.5);
    }

    void midiMalformati_data()
    {
        QTest::addColumn<QByteArray>("dati");
        const QByteArray testa("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xE0", 14);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header only") << testa;
        QTest::newRow("track longer than file") << testa + QByteArray("MTrk\x7F\x00\x00\x00\x00\x90", 10);
        QTest::newRow("data without status") << testa + QByteArray("MTrk\x00\x00\x00\x03\x00\x3C\x64", 11);
        QTest::newRow("endless length") << testa + QByteArray("MTrk\x00\x00\x00\x04\xFF\xFF\xFF\xFF", 12);
        QTest::newRow("cut meta event") << testa + QByteArray("MTrk\x00\x00\x00\x04\x00\xFF\x51\x7F", 12);
        QTest::newRow("no tracks") << QByteArray("MThd\x00\x00\x00\x06\x00\x00\x00\x00\x01\xE0", 14);
        // One tick a quarter at the slowest tempo, then the longest delta: 143 years.
        QTest::newRow("longer than a year") << QByteArray("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x01"
                                                          "MTrk\x00\x00\x00\x0E\x00\xFF\x51\x03\xFF\xFF\xFF"
                                                          "\xFF\xFF\xFF\x7F\xFF\x2F\x00",
                                                          36);
    }
    // Every malformed row must be refused, with no result returned.
    void midiMalformati()
    {
        QFETCH(QByteArray, dati);
        QVERIFY(!leggiMidi(dati));
    }

    // Empty and cut-short sound files open as what they hold, or are refused;
    // under the sanitizers none of them may read or write out of bounds.
    void suoniVuotiOTroncati_data()
    {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<int>("codice");
        QTest::addColumn<double>("secondi");
        // The file is a canonical wave header: the chunk size at offset 4, the sample rate at 24
        // and the data size at 40.
        const QByteArray carta = byte(musica::suonoCarta()); // 44-byte header, mono 16-bit at 44.1 kHz
        QByteArray vuota = carta.left(44);
        // Zeroing the data size and setting the chunk size to 36 (44 − 8) makes a well-formed file
        // with no samples.
        vuota.replace(40, 4, QByteArray(4, '\0'));
        vuota.replace(4, 4, QByteArray("\x24\x00\x00\x00", 4));
        QByteArray dichiara4Gb = carta.left(44 + 1001);
        dichiara4Gb.replace(40, 4, QByteArray("\xF0\xFF\xFF\xFF", 4));
        QByteArray unHertz = carta;
        unHertz.replace(24, 4, QByteArray("\x01\x00\x00\x00", 4));
        // 1001 data bytes of 16-bit mono hold 500 whole samples, and the odd byte is dropped, so
        // the duration is 500 / frequenza seconds.
        const double cinquecento = 500.0 / Suono::frequenza;
        QTest::newRow("wave with an empty data chunk") << vuota << 0 << 0.0;
        QTest::newRow("wave cut in a sample") << carta.left(44 + 1001) << 0 << cinquecento;
        // The claimed size is far larger than the 1001 bytes present, so only the bytes actually
        // in the file count.
        QTest::newRow("wave claiming 4 GB of data") << dichiara4Gb << 0 << cinquecento;
        QTest::newRow("wave cut in its header") << carta.left(30) << mci::fileNonValido << 0.0;
        QTest::newRow("wave at 1 Hz") << unHertz << mci::fileNonValido << 0.0;

        const QByteArray brano = midiBreve(1);
        QTest::newRow("song with an empty track")
            << brano.left(14) + QByteArray("MTrk\0\0\0\0", 8) << 0 << 0.0;
        // 13 bytes cut into the header, 14 is the header with no track, 22 is a track header with
        // no bytes, 29 stops after the tempo event, and size − 1 cuts the end-of-track event.
        for (int n : {13, 14, 22, 29, int(brano.size()) - 1})
            QTest::addRow("song cut after %d bytes", n) << brano.left(n) << mci::fileNonValido << 0.0;
    }
    void suoniVuotiOTroncati()
    {
        QFETCH(QByteArray, dati);
        QFETCH(int, codice);
        QFETCH(double, secondi);
        const QString percorso = tmp.filePath("suono");
        // The file is removed first, so a row never sees bytes left over from a longer previous
        // row.
        QFile::remove(percorso);
        scrivi(percorso, dati);
        int letto = -1;
        // `letto` starts at −1, so the test can tell that apri always sets it.
        const auto suono = Suono::apri(percorso, letto);
        QCOMPARE(letto, codice);
        QCOMPARE(bool(suono), codice == 0);
        if (suono) {
            QVERIFY2(qAbs(suono->durata() - secondi) < 1e-9, qPrintable(QString::number(suono->durata())));
            // The number of samples must always be even, even for cut or empty input.
            QCOMPARE(suono->campioni().size() % 2, size_t(0));
        }
    }
};

QTEST_MAIN(TestMedia)
#include "test_media.moc"
