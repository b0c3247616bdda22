// Save in the preferences window and Change in the text-format sheet, pressed
// without a touch, keep the passage as it is on screen: from a fresh
// configuration folder with the shipped default ("Helvetica", no family of
// that name installed), from a stored font that is not installed, from an
// empty font name and from a size no font can draw; the preferences file is
// read back each time.
#include "prefsfixture.h"

#include "platform/popupmenu.h"
#include "prefs/fontchoice.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

using namespace PrefsFixture;

namespace {

enum Window { Preferences1, Format };

// What the passage and the word list are drawn with.
struct OnScreen {
    QString passageFamily;
    int passagePixels = 0;
    QString listFamily;
    int listPixels = 0;
    bool operator==(const OnScreen &) const = default;
};

OnScreen onScreen()
{
    const MainWindow *w = MainWindow::instance();
    const QFontInfo passage(w->ClozePassageEditField->font());
    const QFontInfo list(w->WordListBox->font());
    return {FontChoice::familyName(passage.family()), passage.pixelSize(),
            FontChoice::familyName(list.family()), list.pixelSize()};
}

char *toString(const OnScreen &s)
{
    return qstrdup(QStringLiteral("passage %1 %2 px, list %3 %4 px")
                       .arg(s.passageFamily)
                       .arg(s.passagePixels)
                       .arg(s.listFamily)
                       .arg(s.listPixels)
                       .toUtf8()
                       .constData());
}

// The window opened and Save or Change pressed untouched. Returns the font
// row it showed; rows, when given, receives all its font rows.
QString saveUntouched(Window which, QStringList *rows = nullptr)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PopupMenu *fonts = nullptr;
    QPushButton *save = nullptr;
    if (which == Preferences1) {
        PreferenceWnd1 *p = PreferenceWnd1::instance();
        fonts = p->FontPopupMenu;
        save = p->DoneBtn;
    } else {
        TextFormatWindow *t = TextFormatWindow::instance();
        fonts = t->FontPopupMenu;
        save = t->ChangePushButton;
    }
    for (int i = 0; rows && i < fonts->count(); ++i)
        rows->append(fonts->itemText(i));
    const QString shown = fonts->currentText();
    save->click();
    return shown;
}

QByteArray fileFor(const QString &family, const QByteArray &size)
{
    return "\n" + family.toUtf8() + "\n" + size + "\nxx_XX/Aurora0\nTrue\n";
}

} // namespace

class TestDefaultFont : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartKeepsTheDefault_data();
    void firstStartKeepsTheDefault();
    void storedFontKeepsWhatIsOnScreen_data();
    void storedFontKeepsWhatIsOnScreen();
    void emptyNameSelectsNoRow();

private:
    std::unique_ptr<Home> home;
    std::unique_ptr<Dialogs::ScriptedProvider> dialogs;
};

void TestDefaultFont::initTestCase()
{
    MainWindow::SoundPlayer = [](const QString &) {};
    // The shipped default names a family this machine draws with another one.
    QVERIFY(!FontChoice::installedFamilyRows().contains(QStringLiteral("Helvetica"),
                                                        Qt::CaseInsensitive));
}

void TestDefaultFont::init()
{
    SpeechSynthesizer::setVoicesForTesting(fewVoices());
    resetSettings();
    home = std::make_unique<Home>();
    dialogs = std::make_unique<Dialogs::ScriptedProvider>();
}

void TestDefaultFont::cleanup()
{
    closeWindows();
    dialogs.reset();
    home.reset();
    SpeechSynthesizer::setEngineForTesting({});
}

void TestDefaultFont::firstStartKeepsTheDefault_data()
{
    // The window pressed first; then the other, then the first again.
    QTest::addColumn<int>("first");
    QTest::newRow("Preferences, then Format") << int(Preferences1);
    QTest::newRow("Format, then Preferences") << int(Format);
}

void TestDefaultFont::firstStartKeepsTheDefault()
{
    QFETCH(int, first);
    mainWindow();
    Preferences::InitPreferences();
    QCOMPARE(home->bytes(), fileFor(QStringLiteral("Helvetica"), "18"));
    const QString drawn = FontChoice::drawnFamily(QStringLiteral("Helvetica"));
    QVERIFY(!drawn.isEmpty());

    // The first press applies the default as the system draws it, at its size.
    QStringList rows;
    QCOMPARE(saveUntouched(Window(first), &rows), drawn);
    // Each family once, whatever foundries make it.
    QSet<QString> families;
    for (const QString &row : std::as_const(rows)) {
        QCOMPARE(FontChoice::familyName(row), row);
        families.insert(row.toCaseFolded());
    }
    QCOMPARE(families.size(), rows.size());
    QCOMPARE(families.size(), FontChoice::familyRows(QFontDatabase::families()).size());
    const QByteArray written = fileFor(drawn, "18");
    QCOMPARE(home->bytes(), written);
    const OnScreen applied = onScreen();
    QCOMPARE(applied.passageFamily,
             FontChoice::familyName(QFontInfo(QFont(QStringLiteral("Helvetica"))).family()));
    QCOMPARE(applied.passagePixels, 18);
    QCOMPARE(applied.listPixels, 18);

    // Every later press keeps it: the screen and the file stay as they are.
    QCOMPARE(saveUntouched(Window(1 - first)), drawn);
    QCOMPARE(onScreen(), applied);
    QCOMPARE(home->bytes(), written);
    QCOMPARE(saveUntouched(Window(first)), drawn);
    QCOMPARE(onScreen(), applied);
    QCOMPARE(home->bytes(), written);
    QVERIFY(dialogs->messages.isEmpty());
}

void TestDefaultFont::storedFontKeepsWhatIsOnScreen_data()
{
    QTest::addColumn<QString>("font"); // line 2 of the file
    QTest::addColumn<QByteArray>("size");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("pixels"); // the passage's size on screen
    QTest::addColumn<QByteArray>("sizeWritten");
    QTest::newRow("Helvetica, Preferences")
        << "Helvetica" << QByteArray("18") << int(Preferences1) << 18 << QByteArray("18");
    QTest::newRow("Helvetica, Format")
        << "Helvetica" << QByteArray("16") << int(Format) << 16 << QByteArray("16");
    QTest::newRow("Arial, Format")
        << "Arial" << QByteArray("24") << int(Format) << 24 << QByteArray("24");
    QTest::newRow("a family removed since")
        << "Gone Sans" << QByteArray("20") << int(Preferences1) << 20 << QByteArray("20");
    QTest::newRow("a family in other case")
        << "dejavu serif" << QByteArray("36") << int(Format) << 36 << QByteArray("36");
    QTest::newRow("a size no font can draw, Preferences")
        << "DejaVu Serif" << QByteArray("100000") << int(Preferences1) << 36 << QByteArray("36");
    QTest::newRow("a size no font can draw, Format")
        << "Helvetica" << QByteArray("100000") << int(Format) << 36 << QByteArray("36");
}

void TestDefaultFont::storedFontKeepsWhatIsOnScreen()
{
    QFETCH(QString, font);
    QFETCH(QByteArray, size);
    QFETCH(int, window);
    QFETCH(int, pixels);
    QFETCH(QByteArray, sizeWritten);
    // As the program wrote it when Save was pressed on a first start: the voice
    // popup's first row as the voice name.
    home->write("Available Voices\n" + font.toUtf8() + "\n" + size + "\nxx_XX/Aurora0\nTrue\n");
    mainWindow(); // made before the preferences are read, as at start-up
    Preferences::InitPreferences();
    const OnScreen before = onScreen();
    QCOMPARE(before.passagePixels, pixels);
    QCOMPARE(before.passageFamily, FontChoice::familyName(QFontInfo(QFont(font)).family()));

    const QString shown = saveUntouched(Window(window));

    QCOMPARE(onScreen(), before);
    QCOMPARE(shown, FontChoice::drawnFamily(font));
    // The placeholder is no voice name: it is not written back.
    const QByteArray written = fileFor(shown, sizeWritten);
    QCOMPARE(home->bytes(), written);
    QCOMPARE(saveUntouched(Window(1 - window)), shown);
    QCOMPARE(onScreen(), before);
    QCOMPARE(home->bytes(), written);
}

void TestDefaultFont::emptyNameSelectsNoRow()
{
    home->write("\n\n18\nxx_XX/Aurora0\nTrue\n");
    MainWindow *w = mainWindow();
    Preferences::InitPreferences();
    const QString layoutFamily = onScreen().passageFamily;

    // No font stored: no row, and Change applies the empty name, keeping the family.
    QCOMPARE(saveUntouched(Format), QString());
    QCOMPARE(w->PassageFontFamily(), QString());
    const OnScreen applied = onScreen();
    QCOMPARE(applied.passageFamily, layoutFamily);
    QCOMPARE(applied.passagePixels, 18);

    // The empty name applied selects no row in either window (not the last).
    for (Window which : {Format, Preferences1}) {
        QCOMPARE(saveUntouched(which), QString());
        QCOMPARE(onScreen(), applied);
        QCOMPARE(home->bytes(), QByteArray("\n\n18\nxx_XX/Aurora0\nTrue\n"));
    }
}

QTEST_MAIN(TestDefaultFont)
#include "tst_defaultfont.moc"
