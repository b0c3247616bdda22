// The preferences file: written at a first start, read back at the next, its
// font applied to the passage and the word list, and the ways it can fail.
#include "prefsfixture.h"

#include "app/app.h"
#include "files/fifowatch.h"
#include "files/filesizelimit.h"

#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace PrefsFixture;

// Runs the reading and saving of the preferences against a temporary home folder and compares
// three results: the bytes of the file, the settings held in global variables, and the messages
// the scripted dialogs collected. A test first puts the file, or an obstacle, in place, then calls
// InitPreferences as at program start or UpdatePreferences as on a save. The file has five lines
// in fixed order: voice name, font, size, voice identifier, sound. Since the settings are global,
// they are reset before each test, and windows, dialogs and folder are released after it.
class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    // Qt Test knows these three slots by name: it calls initTestCase once before all tests, and
    // init and cleanup around each test and each row of its table.
    void initTestCase();
    void init();
    void cleanup();

    void readAtStartup_data();
    void readAtStartup();
    void fontAppliedAtStartup_data();
    void fontAppliedAtStartup();
    void firstStartWritesTheDefaults();
    void savedThenReadBack();
    void unwritableFolderSaysSoOnceAndGoesOn();
    void startupGoesOnAfterTheWriteError();
    void unreadableFileKeepsTheDefaultsAndIsLeftAlone();
    void fullDiskKeepsTheFile_data();
    void fullDiskKeepsTheFile();
    void notAFileIsLeftAlone_data();
    void notAFileIsLeftAlone();
    void linkToAFileIsFollowed();
    void noVoiceInstalled();

private:
    // Both are made anew in init and released in cleanup, so a test can use them without a null
    // check.
    std::unique_ptr<Home> home;
    std::unique_ptr<Dialogs::ScriptedProvider> dialogs;
};

// The player is a static member, so one replacement lasts for the whole run and no test makes a
// sound.
void TestPreferences::initTestCase()
{
    MainWindow::SoundPlayer = [](const QString &) {};
}

// The first voice gets the identifier "xx_XX/Aurora0", which the first-start tests expect as the
// default. Home redirects the HOME variable, so it has to exist before a test asks for the path of
// the preferences.
void TestPreferences::init()
{
    SpeechSynthesizer::setVoicesForTesting(voices({"Aurora", "Bruno"}));
    resetSettings();
    home = std::make_unique<Home>();
    dialogs = std::make_unique<Dialogs::ScriptedProvider>();
}

// The windows go first, while the scripted dialogs and the temporary folder still exist, so that
// nothing done on closing can reach a real dialog or a real home folder.
void TestPreferences::cleanup()
{
    closeWindows();
    dialogs.reset();
    home.reset();
    SpeechSynthesizer::setEngineForTesting({});
}

void TestPreferences::readAtStartup_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("voiceName");
    QTest::addColumn<QString>("font");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("voiceId");
    QTest::addColumn<bool>("sound");
    QTest::newRow("five lines") << QByteArray("Bruno\nDejaVu Serif\n16\nxx_XX/Bruno1\nTrue\n") << "Bruno"
                                << "DejaVu Serif" << qint64(16) << "xx_XX/Bruno1" << true;
    // The last line counts even without a line end: the sound is on here.
    QTest::newRow("no line end at the end") << QByteArray("A\nB\n20\nC\nTrue") << "A" << "B" << qint64(20) << "C"
                                            << true;
    QTest::newRow("lines after the fifth not read")
        << QByteArray("A\nB\n20\nC\nFalse\nTrue\nmore\n") << "A" << "B" << qint64(20) << "C" << false;
    // Lines that are missing read as empty: size 0, no voice identifier, sound off. The reset
    // turned the sound on beforehand, so reading really switches it off.
    QTest::newRow("two lines") << QByteArray("Bruno\nDejaVu Sans") << "Bruno" << "DejaVu Sans" << qint64(0) << ""
                               << false;
    QTest::newRow("empty file") << QByteArray() << "" << "" << qint64(0) << "" << false;
    QTest::newRow("size 14.9 cut to 14") << QByteArray("\nF\n14.9\n\nTrue\n") << "" << "F" << qint64(14) << ""
                                         << true;
    // The fraction is dropped, not rounded down: -3.7 gives -3 where rounding down would give -4.
    // The negative size itself is kept.
    QTest::newRow("size -3.7 cut toward zero") << QByteArray("\nF\n-3.7\n\nTrue\n") << "" << "F" << qint64(-3)
                                               << "" << true;
    // The number at the start of the line is used and the rest ignored.
    QTest::newRow("size with words after it") << QByteArray("\nF\n20 points\n\nTrue\n") << "" << "F" << qint64(20)
                                              << "" << true;
    QTest::newRow("size of letters") << QByteArray("\nF\nabc\n\nTrue\n") << "" << "F" << qint64(0) << "" << true;
    // Twenty digits exceed what a 64-bit integer holds. The result must be the limit of 36, not a
    // wrapped or negative number.
    QTest::newRow("size past any font: the largest row") << QByteArray("\nF\n99999999999999999999\n\nTrue\n")
                                                         << "" << "F" << qint64(36) << "" << true;
    QTest::newRow("sound False") << QByteArray("\nF\n18\n\nFalse\n") << "" << "F" << qint64(18) << "" << false;
    // Only the exact word "True" turns the sound on; the comparison is case-sensitive.
    QTest::newRow("sound true in small letters") << QByteArray("\nF\n18\n\ntrue\n") << "" << "F" << qint64(18)
                                                 << "" << false;
    QTest::newRow("sound some other word") << QByteArray("\nF\n18\n\nYes\n") << "" << "F" << qint64(18) << ""
                                           << false;
    QTest::newRow("sound line empty") << QByteArray("\nF\n18\n\n\n") << "" << "F" << qint64(18) << "" << false;
    // The carriage returns must be removed. Otherwise the font would be named "F" plus a control
    // character, and the last line would not equal "True".
    QTest::newRow("line ends of another system")
        << QByteArray("Bruno\r\nF\r\n18\r\nxx_XX/Bruno1\r\nTrue\r\n") << "Bruno" << "F" << qint64(18)
        << "xx_XX/Bruno1" << true;
    // The saved voice is not checked against the installed ones, so the user's choice survives
    // while the voice is missing.
    QTest::newRow("a saved voice no longer installed")
        << QByteArray("Gone\nF\n18\nxx_XX/Gone7\nTrue\n") << "Gone" << "F" << qint64(18) << "xx_XX/Gone7" << true;
    // These bytes are not valid UTF-8. The damaged size line gives 0 and the damaged sound line
    // gives off, while the lines before them are read normally.
    QTest::newRow("damaged bytes") << QByteArray("Aurora\nF\n\x80\x81\n\n\xc3(\n") << "Aurora" << "F" << qint64(0)
                                   << "" << false;
}

void TestPreferences::readAtStartup()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, voiceName);
    QFETCH(QString, font);
    QFETCH(qint64, size);
    QFETCH(QString, voiceId);
    QFETCH(bool, sound);
    home->write(file);
    // A first start empties the page setup, as firstStartWritesTheDefaults checks. If this mark
    // survives, the existing file was read and the defaults were not taken.
    Globals::PageSetup = QStringLiteral("kept");

    Preferences::InitPreferences();

    QCOMPARE(VoiceGlobals::voices[3], voiceName);
    QCOMPARE(Preferences::defaultfont, font);
    QCOMPARE(Preferences::defaultfontsize, size);
    QCOMPARE(VoiceGlobals::defaultvoicename, voiceId);
    // Reading a name does not work out its position: Bruno is the second of the two test voices,
    // yet the position is still 0.
    QCOMPARE(VoiceGlobals::voicepos[3], qint64(0));
    QCOMPARE(Globals::Playsound, sound);
    QCOMPARE(Globals::PageSetup, QStringLiteral("kept"));
    // Read, not rewritten, and nothing said.
    QCOMPARE(home->bytes(), file);
    QVERIFY(dialogs->messages.isEmpty());
}

// A listPixels of 0 marks the row where nothing is applied at all. A passagePixels of 0 marks a
// font applied without a size, where the passage keeps its default size and the list still gets
// 14.
void TestPreferences::fontAppliedAtStartup_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("family");  // as the main window keeps it; "System" when none applied
    QTest::addColumn<double>("size");     // as the main window keeps it
    QTest::addColumn<int>("passagePixels"); // 0: the default size
    QTest::addColumn<int>("listPixels");
    QTest::newRow("16: list 14") << QByteArray("\nDejaVu Serif\n16\n\nTrue\n") << "DejaVu Serif" << 16.0 << 16 << 14;
    QTest::newRow("17: list 14") << QByteArray("\nDejaVu Sans\n17\n\nTrue\n") << "DejaVu Sans" << 17.0 << 17 << 14;
    QTest::newRow("18: list 18") << QByteArray("\nDejaVu Sans\n18\n\nTrue\n") << "DejaVu Sans" << 18.0 << 18 << 18;
    QTest::newRow("36: list 18") << QByteArray("\nDejaVu Sans\n36\n\nTrue\n") << "DejaVu Sans" << 36.0 << 36 << 18;
    QTest::newRow("size of letters: default size, list 14")
        << QByteArray("\nDejaVu Sans\nabc\n\nTrue\n") << "DejaVu Sans" << 0.0 << 0 << 14;
    QTest::newRow("size past any font: the largest row")
        << QByteArray("\nDejaVu Sans\n99999999999999999999\n\nTrue\n") << "DejaVu Sans" << 36.0 << 36 << 18;
    // Without a font name the stored size of 24 is not applied either.
    QTest::newRow("no font named: nothing applied") << QByteArray("\n\n24\n\nTrue\n") << "System" << 0.0 << 0 << 0;
}

void TestPreferences::fontAppliedAtStartup()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, family);
    QFETCH(double, size);
    QFETCH(int, passagePixels);
    QFETCH(int, listPixels);
    home->write(file);
    // The window must exist before the preferences are read, because reading applies the font to
    // it. The system fonts are noted first for comparison.
    MainWindow *w = mainWindow();
    const QFont systemPassage = w->ClozePassageEditField->font();
    const QFont systemList = w->WordListBox->font();
    w->ClozePassageEditField->setPlainText(QStringLiteral("A passage of a few words to lay out."));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    Preferences::InitPreferences();
    // Paints at once, so the text is really laid out and drawn in the new font before the checks.
    w->repaint();

    QCOMPARE(w->PassageFontFamily(), family);
    QCOMPARE(w->PassageFontSize(), size);
    // With nothing applied, both widgets must still have the exact fonts they started with, and
    // the family checks below would not fit.
    if (listPixels == 0) {
        QCOMPARE(w->ClozePassageEditField->font(), systemPassage);
        QCOMPARE(w->WordListBox->font(), systemList);
        return;
    }
    QCOMPARE(w->ClozePassageEditField->font().family(), family);
    QCOMPARE(w->WordListBox->font().family(), family);
    // A font sized in points reports a pixel size of -1, so the default size has to be compared in
    // points.
    if (passagePixels)
        QCOMPARE(w->ClozePassageEditField->font().pixelSize(), passagePixels);
    else
        QCOMPARE(w->ClozePassageEditField->font().pointSizeF(), systemPassage.pointSizeF());
    QCOMPARE(w->WordListBox->font().pixelSize(), listPixels);
}

void TestPreferences::firstStartWritesTheDefaults()
{
    const QString folder = QFileInfo(home->prefsPath()).absolutePath();
    // The home folder starts out empty, so InitPreferences has to create the configuration folder
    // as well as the file.
    QVERIFY(!QFileInfo::exists(folder)); // made when missing
    MainWindow *w = mainWindow();
    const QFont systemPassage = w->ClozePassageEditField->font();
    Globals::PageSetup = QStringLiteral("a printer setup");

    Preferences::InitPreferences();

    // The first line is empty because no voice has been chosen by name, while the fourth already
    // holds the identifier of the first installed voice.
    QCOMPARE(home->bytes(), QByteArray("\nHelvetica\n18\nxx_XX/Aurora0\nTrue\n"));
    QCOMPARE(Preferences::defaultfont, QStringLiteral("Helvetica"));
    QCOMPARE(Preferences::defaultfontsize, qint64(18));
    QVERIFY(Globals::PageSetup.isEmpty());
    QVERIFY(Globals::Playsound);
    // The defaults are not applied: the passage keeps the system font.
    QCOMPARE(w->PassageFontFamily(), QStringLiteral("System"));
    QCOMPARE(w->PassageFontSize(), 0.0);
    QCOMPARE(w->ClozePassageEditField->font(), systemPassage);
    QVERIFY(dialogs->messages.isEmpty());
}

void TestPreferences::savedThenReadBack()
{
    VoiceGlobals::voices[3] = QStringLiteral("Bruno");
    VoiceGlobals::defaultvoicename = QStringLiteral("xx_XX/Bruno1");
    Preferences::defaultfont = QStringLiteral("DejaVu Serif");
    Preferences::defaultfontsize = 24;
    Globals::Playsound = false;

    Preferences::UpdatePreferences();
    const QByteArray first = home->bytes();
    QCOMPARE(first, QByteArray("Bruno\nDejaVu Serif\n24\nxx_XX/Bruno1\nFalse\n"));
    // Saving unchanged settings again must replace the content, not append to it.
    Preferences::UpdatePreferences();
    QCOMPARE(home->bytes(), first); // byte for byte

    // The next run reads the same back.
    resetSettings();
    // The reset in between cleared the memory, so these values can only come from the file. It
    // also turned the sound on, which makes the False read back meaningful.
    Preferences::InitPreferences();
    QCOMPARE(VoiceGlobals::voices[3], QStringLiteral("Bruno"));
    QCOMPARE(VoiceGlobals::defaultvoicename, QStringLiteral("xx_XX/Bruno1"));
    QCOMPARE(Preferences::defaultfont, QStringLiteral("DejaVu Serif"));
    QCOMPARE(Preferences::defaultfontsize, qint64(24));
    QVERIFY(!Globals::Playsound);
    QVERIFY(dialogs->messages.isEmpty());
}

void TestPreferences::unwritableFolderSaysSoOnceAndGoesOn()
{
    // This has to come before the first call, since it moves HOME to a place where no folder can
    // be created.
    home->blockConfigFolder();
    Preferences::InitPreferences();

    QCOMPARE(messageTexts(*dialogs), QStringList{"Problems writing Preferences."});
    QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::None);
    QVERIFY(!home->exists());
    // The defaults hold for this run.
    QCOMPARE(Preferences::defaultfont, QStringLiteral("Helvetica"));
    QCOMPARE(Preferences::defaultfontsize, qint64(18));
    // The default voice is set even though writing failed, so the program can go on with complete
    // settings.
    QCOMPARE(VoiceGlobals::defaultvoicename, QStringLiteral("xx_XX/Aurora0"));
    QVERIFY(Globals::Playsound);

    // A later save says so again, and keeps what is in memory.
    Preferences::defaultfontsize = 20;
    Preferences::UpdatePreferences();
    // The dialogs collect messages across the whole test: one from the start, one from this save.
    QCOMPARE(dialogs->messages.size(), 2);
    QCOMPARE(Preferences::defaultfontsize, qint64(20));
}

void TestPreferences::startupGoesOnAfterTheWriteError()
{
    home->blockConfigFolder();
    // A fixed screen area keeps the start-up independent of the real screen. The hook is static,
    // so it is set back to null right after the call, before any check can leave the test early.
    App::UsableArea = [] { return QRect(0, 0, 1440, 900); };
    App::Event_Open();
    App::UsableArea = nullptr;

    QCOMPARE(messageTexts(*dialogs), QStringList{"Problems writing Preferences."});
    // The steps after the preferences ran.
    MainWindow *w = MainWindow::instance();
    QVERIFY(w->isVisible());
    // The running splash timer shows that start-up got past the failed write. It is then stopped
    // so that it cannot fire later.
    QVERIFY(w->TimerShowSplash->isActive());
    w->TimerShowSplash->stop();
    QVERIFY(Globals::ClozeData);
}

void TestPreferences::unreadableFileKeepsTheDefaultsAndIsLeftAlone()
{
    // A folder where the file should be: it exists, and cannot be read (as root too).
    QVERIFY(QDir().mkpath(home->prefsPath()));
    // A file inside makes the folder non-empty. If it is still there at the end, the folder was
    // neither removed nor replaced.
    QFile inside(home->prefsPath() + QStringLiteral("/keep"));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.close();
    Globals::Playsound = true;

    Preferences::InitPreferences();

    QCOMPARE(Preferences::defaultfont, QStringLiteral("Helvetica"));
    QCOMPARE(Preferences::defaultfontsize, qint64(18));
    QCOMPARE(VoiceGlobals::defaultvoicename, QStringLiteral("xx_XX/Aurora0"));
    QVERIFY(Globals::Playsound);
    // A file that exists but cannot be read is passed over silently; only failed writing produces
    // a message.
    QVERIFY(dialogs->messages.isEmpty());
    QVERIFY(QFileInfo(home->prefsPath()).isDir());
    QVERIFY(inside.exists());
}

// The length 9 is that of "Helvetica", which a first start puts in place of the test's font name.
// Its file would be 33 bytes long, so with room for 12 the disk is full just after the "1" of the
// size. The long name makes the content larger than the write buffer, so data goes out before the
// final flush.
void TestPreferences::fullDiskKeepsTheFile_data()
{
    QTest::addColumn<bool>("firstStart"); // else a save over the file of an earlier run
    QTest::addColumn<int>("fontLength");
    QTest::addColumn<int>("room"); // bytes the disk takes of the new file
    QTest::newRow("first start, no room") << true << 9 << 0;
    QTest::newRow("first start, room for half") << true << 9 << 12;
    QTest::newRow("save, no room") << false << 12 << 0;
    QTest::newRow("save, room for half") << false << 12 << 20;
    // Past a file's write buffer (16 KiB).
    QTest::newRow("save of a long font name, room for half") << false << 40000 << 20000;
}

void TestPreferences::fullDiskKeepsTheFile()
{
    QFETCH(bool, firstStart);
    QFETCH(int, fontLength);
    QFETCH(int, room);
    const QByteArray earlier("Bruno\nDejaVu Serif\n24\nxx_XX/Bruno1\nFalse\n");
    // Written before the limit applies. On a first start the file must be missing, or
    // InitPreferences would read it instead of writing one.
    if (!firstStart)
        home->write(earlier);
    Preferences::defaultfont = QString(fontLength, QLatin1Char('F'));
    {
        // The limit object lives only in this block, so just the one call under test runs against
        // the full disk.
        FileSizeLimit limit{rlim_t(room)};
        QVERIFY(limit.valid());
        if (firstStart)
            Preferences::InitPreferences();
        else
            Preferences::UpdatePreferences();
    }
    QCOMPARE(messageTexts(*dialogs), QStringList{"Problems writing Preferences."});
    // The earlier file byte for byte, or none; nothing half-written beside it.
    QCOMPARE(home->exists(), !firstStart);
    if (!firstStart)
        QCOMPARE(home->bytes(), earlier);
    const QDir folder = QFileInfo(home->prefsPath()).dir();
    // Hidden entries are listed too, because a leftover temporary file may have a name starting
    // with a dot.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             firstStart ? QStringList{} : QStringList{"Vantoli Preferences2"});
    // The settings stay in memory.
    QCOMPARE(Preferences::defaultfont.size(), firstStart ? 9 : fontLength);
}

void TestPreferences::notAFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("symbolic link to a named pipe") << "link to a pipe";
    QTest::newRow("device") << "device";
}

void TestPreferences::notAFileIsLeftAlone()
{
    QFETCH(QString, kind);
    const QString path = home->prefsPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    std::unique_ptr<FifoWatch> fifo;
    // Creating a device node needs special rights, so without them this row is skipped, not
    // failed.
    if (kind == "device") {
        // The null device's numbers, made here: only root may, and only this node is at stake.
        if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("no device node can be made here");
    } else {
        // For the link case the pipe gets a name beside the preferences path, and the path itself
        // becomes a link to it.
        const QString pipe = kind == "pipe" ? path : path + QStringLiteral(".pipe");
        fifo = std::make_unique<FifoWatch>(pipe);
        QVERIFY(fifo->valid());
        if (pipe != path)
            QVERIFY(QFile::link(pipe, path));
    }
    // stat follows symbolic links, so in the link case this looks at the pipe behind the link. Had
    // a save put a regular file at the path, the type would no longer match.
    auto stillThere = [&] {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0
               && (kind == "device" ? S_ISCHR(st.st_mode) : S_ISFIFO(st.st_mode));
    };

    // At start-up it cannot be read: the defaults, nothing written, nothing said.
    Preferences::InitPreferences();
    // Opening a pipe for reading normally blocks until a writer appears, which would hang the
    // start. The device row has no watcher, so the pointer is null there.
    if (fifo)
        QCOMPARE(fifo->readersReleased(), 0);
    QCOMPARE(Preferences::defaultfont, QStringLiteral("Helvetica"));
    QCOMPARE(Preferences::defaultfontsize, qint64(18));
    QVERIFY(dialogs->messages.isEmpty());
    QVERIFY(stillThere());

    // A save does not replace it, and says so.
    Preferences::UpdatePreferences();
    // Exactly one message in the list also confirms that the start before it stayed silent.
    QCOMPARE(messageTexts(*dialogs), QStringList{"Problems writing Preferences."});
    QVERIFY(stillThere());
    if (fifo)
        QCOMPARE(fifo->readersReleased(), 0);
}

void TestPreferences::linkToAFileIsFollowed()
{
    // The target lies outside the home folder, so the link leads to a different directory from its
    // own.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("prefs.txt"));
    QFile f(target);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Bruno\nDejaVu Serif\n24\nxx_XX/Bruno1\nFalse\n");
    f.close();
    QVERIFY(QDir().mkpath(QFileInfo(home->prefsPath()).absolutePath()));
    QVERIFY(QFile::link(target, home->prefsPath()));

    Preferences::InitPreferences();
    QCOMPARE(Preferences::defaultfont, QStringLiteral("DejaVu Serif"));
    Preferences::defaultfontsize = 30;
    Preferences::UpdatePreferences();

    QVERIFY(dialogs->messages.isEmpty());
    // Saving by renaming a new file onto the path would replace the link. It must still point to
    // the target, and the bytes read through it must show the size changed from 24 to 30.
    QCOMPARE(QFileInfo(home->prefsPath()).symLinkTarget(), target);
    QCOMPARE(home->bytes(), QByteArray("Bruno\nDejaVu Serif\n30\nxx_XX/Bruno1\nFalse\n"));
}

void TestPreferences::noVoiceInstalled()
{
    // Replaces the two voices from init; this must happen before InitPreferences picks a default
    // voice.
    SpeechSynthesizer::setVoicesForTesting({});
    MainWindow *w = mainWindow();
    QVERIFY(w);

    Preferences::InitPreferences();

    QVERIFY(VoiceGlobals::defaultvoicename.isEmpty());
    // The fourth line is written even when empty, so the sound stays on the fifth line, where the
    // next start looks for it.
    QCOMPARE(home->bytes(), QByteArray("\nHelvetica\n18\n\nTrue\n"));
    QVERIFY(dialogs->messages.isEmpty());
}

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
