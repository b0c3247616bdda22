/*
 * Checks which manual the Help command picks for a locale, what happens when it cannot be opened,
 * what the PDF manuals contain, and that the eight example games load. The tests call the App
 * handlers directly and read the results from the static Globals and App state, which init()
 * resets first, and from the main window's file name field. A scripted provider records links and
 * boxes and answers them. cleanup() takes back the resource folder and the default locale, which
 * would otherwise carry over into the next test.
 */
#include "app/app.h"
#include "app/resources.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestExamples : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void manualForLocale_data();
    void manualForLocale();
    void helpOpensTheManualThroughTheSeam();
    void manualNotOpenedSaysSo_data();
    void manualNotOpenedSaysSo();
    void manualsRenderInTheirLanguage_data();
    void manualsRenderInTheirLanguage();
    void examples_data();
    void examples();
    void examplesCoverEveryOption();
    void missingExampleOnlySetsTheLanguage();
};

namespace {
const QString kShipped = QStringLiteral(VANTOLI_SOURCE_DIR "/resources/files");
} // namespace

void TestExamples::init()
{
    Globals::ResetAllForTesting();
    App::ClozeModified = false;
    App::ClozeFile.clear();
    Resources::setFolderForTesting(kShipped);
    MainWindow::instance()->FileNameEditField->setText(QStringLiteral("Untitled"));
}

void TestExamples::cleanup()
{
    Resources::setFolderForTesting({});
    QLocale::setDefault(QLocale::c());
}

// The language part decides: fr_CA gives the French manual, and de_AT@euro gives the German one
// despite its territory and modifier. FindLocale() keeps pt_BR and zh_CN whole; these, like en_AU
// and C, end at the English manual, the one without a language suffix.
void TestExamples::manualForLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("manual");
    QTest::newRow("es_ES") << "es_ES" << "ClozeManualV3ES.pdf";
    QTest::newRow("fr_CA") << "fr_CA" << "ClozeManualV3FR.pdf";
    QTest::newRow("de") << "de" << "ClozeManualV3DE.pdf";
    QTest::newRow("de_AT@euro") << "de_AT@euro" << "ClozeManualV3DE.pdf";
    QTest::newRow("en_AU") << "en_AU" << "ClozeManualV3.pdf";
    QTest::newRow("pt_BR is kept whole") << "pt_BR" << "ClozeManualV3.pdf";
    QTest::newRow("zh_CN is kept whole") << "zh_CN" << "ClozeManualV3.pdf";
    QTest::newRow("C") << "C" << "ClozeManualV3.pdf";
}

void TestExamples::manualForLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, manual);
    QCOMPARE(App::HelpManualFileName(Globals::FindLocale(locale)), manual);
}

// Both entry points, the menu action and OpenHelpManual(), must read the default locale at the
// time of the call: it changes between the two, and so does the file.
void TestExamples::helpOpensTheManualThroughTheSeam()
{
    Dialogs::ScriptedProvider seam;
    QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    App::HelpPlayerHelp_Action();
    QLocale::setDefault(QLocale(QStringLiteral("es_MX")));
    App::OpenHelpManual();
    QCOMPARE(seam.openedUrls,
             (QList<QUrl>{QUrl::fromLocalFile(kShipped + "/ClozeManualV3FR.pdf"),
                          QUrl::fromLocalFile(kShipped + "/ClozeManualV3ES.pdf")}));
    QVERIFY(seam.messages.isEmpty());
    // The manual writes no state.
    QVERIFY(Globals::countrycode.isEmpty());
}

void TestExamples::manualNotOpenedSaysSo_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("no program for PDF files") << true;
    QTest::newRow("manual missing") << false;
}

// Both rows end in one caution box but get there differently. With the manual present, the opener
// is asked once and refuses, and the box gives the full path. With an empty folder nothing is
// handed to the opener, the queued refusal goes unused, and the box gives the folder that was
// searched.
void TestExamples::manualNotOpenedSaysSo()
{
    QFETCH(bool, present);
    Dialogs::ScriptedProvider seam;
    seam.openUrlAnswers << false; // the desktop could not open it
    QTemporaryDir empty;
    if (!present)
        Resources::setFolderForTesting(empty.path());
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    App::HelpPlayerHelp_Action();
    QCOMPARE(seam.openedUrls.size(), present ? 1 : 0);
    // Help never does nothing: a box names the file that could not be opened.
    QCOMPARE(seam.messages.size(), 1);
    const Dialogs::Message &m = seam.messages[0];
    QCOMPARE(m.icon, Dialogs::Icon::Caution);
    QCOMPARE(m.buttons, QList<Dialogs::Button>{Dialogs::Button::OK});
    QVERIFY2(m.text.contains(QLatin1String("ClozeManualV3DE.pdf")), qPrintable(m.text));
    QVERIFY2(m.informative.contains(present ? kShipped + "/ClozeManualV3DE.pdf" : empty.path()),
             qPrintable(m.informative));
}

void TestExamples::manualsRenderInTheirLanguage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("phrases");
    QTest::newRow("English") << "ClozeManualV3.pdf"
                             << QStringList{"What is a cloze?", "Saving and resuming a game", "Ctrl+I"};
    QTest::newRow("French") << "ClozeManualV3FR.pdf"
                            << QStringList{"Qu'est-ce qu'un texte", "Enregistrer et reprendre", "Ctrl+I"};
    QTest::newRow("German") << "ClozeManualV3DE.pdf"
                            << QStringList{"Was ist ein Lückentext?", "Ein Spiel speichern", "Strg+I"};
    QTest::newRow("Spanish") << "ClozeManualV3ES.pdf"
                             << QStringList{"texto con huecos", "Guardar y continuar", "Ctrl+I"};
}

void TestExamples::manualsRenderInTheirLanguage()
{
    QFETCH(QString, file);
    QFETCH(QStringList, phrases);
    QFile pdf(kShipped + "/" + file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QProcess p;
    p.start("pdftotext", {"-enc", "UTF-8", pdf.fileName(), "-"});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    // pdftotext breaks lines where the page does; simplified() turns each run of white space into
    // one space, so a phrase split over two lines is still found.
    const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    for (const QString &phrase : phrases)
        QVERIFY2(text.contains(phrase), qPrintable(phrase));
    // Captions are quoted as the program shows them.
    for (const char *caption : {"Import Cloze...", "Open Game", "Show Image", "Cloze Examples"})
        QVERIFY2(text.contains(QLatin1String(caption)), caption);
}

void TestExamples::examples_data()
{
    QTest::addColumn<void *>("handler");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("someWord");
    // The handlers travel as void * because a test column needs a type known to Qt's meta-type
    // system; examples() casts them back to the same signature. The row name serves also as the
    // name the window must show.
    auto row = [](const char *name, void (*handler)(), const char *word) {
        QTest::newRow(name) << reinterpret_cast<void *>(handler) << QString::fromLatin1(name)
                            << QString::fromUtf8(word);
    };
    row("English 1", &App::EnglishExample1_Action, "duckling");
    row("English 2", &App::EnglishExample2_Action, "porridge");
    row("French 1", &App::FrenchExample1_Action, "canards");
    row("French 2", &App::FrenchExample2_Action, "bouillie");
    row("German 1", &App::GermanExample1_Action, "Entlein");
    row("German 2", &App::GermanExample2_Action, "Bären");
    row("Spanish 1", &App::SpanishExample1_Action, "patitos");
    row("Spanish 2", &App::SpanishExample2_Action, "osos");
}

void TestExamples::examples()
{
    QFETCH(void *, handler);
    QFETCH(QString, shownName);
    QFETCH(QString, someWord);
    Dialogs::ScriptedProvider seam;
    // A Swiss German locale with examples in four languages: the country code must come out as de
    // in every row, so it follows the user's locale and not the example's language.
    QLocale::setDefault(QLocale(QStringLiteral("de_CH")));
    // A changed game on screen is offered for saving first; No replaces it.
    Fixtures::buildPassage(QStringLiteral("An old game."), {2});
    // Needed for the question to appear at all; the file name set next turns up in it without its
    // folder.
    App::ClozeModified = true;
    App::ClozeFile = QStringLiteral("/tmp/old.vtp");
    seam.messageAnswers << Dialogs::Button::No;

    reinterpret_cast<void (*)()>(handler)();

    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages[0].text, QStringLiteral("Save file old.vtp first?"));
    QCOMPARE(MainWindow::instance()->FileNameEditField->text(), shownName);
    // A freshly loaded example counts as changed, so replacing it would ask for saving in turn.
    QVERIFY(App::ClozeModified);
    QCOMPARE(Globals::countrycode, QStringLiteral("de"));

    // The model reset forgets the passage file; the example has none.
    QVERIFY(App::ClozeFile.isEmpty());
    QVERIFY(Globals::ClozeLoaded);
    QVERIFY(Globals::SelectedWordCount > 0);
    // Nothing is solved yet, so the words to go equal the blanks. The answers are counted from 1,
    // which makes their upper bound the same number.
    QCOMPARE(Globals::WordsToGoCount, Globals::SelectedWordCount);
    QCOMPARE(Globals::AnswerWords.upperBound(), Globals::SelectedWordCount);
    QVERIFY(Globals::TaggedWords.upperBound() >= 80 && Globals::TaggedWords.upperBound() <= 250);
    bool found = false;
    for (const QString &w : Globals::TaggedWords)
        found = found || w == someWord;
    QVERIFY2(found, qPrintable(someWord));
    // Every blank shows its number, in passage order; every other word itself.
    qint64 blank = 0;
    // The loop takes k over the words, blank or not. WordPositions gives the place of word k in
    // EditedWords, while TaggedWords is indexed by k itself. The third blank met must begin with
    // {3}; only the beginning is compared, so text may follow the number.
    for (qint64 k = 1; k <= Globals::RemovedWordCount; ++k) {
        const QString shown = Globals::EditedWords.at(Globals::WordPositions.at(k));
        if (Globals::WordStatus.at(k))
            QVERIFY2(shown.startsWith(QStringLiteral("{%1}").arg(++blank)), qPrintable(shown));
        else
            QCOMPARE(shown, Globals::TaggedWords.at(k));
    }
    QCOMPARE(blank, Globals::SelectedWordCount);
}

// Collects the settings of the eight examples into sets, so repeated values do not matter: between
// them they must use orders 0 to 3 and hint settings 0 to 2, and at least one must have extra
// words and at least one a picture.
void TestExamples::examplesCoverEveryOption()
{
    QSet<qint64> orders, hints;
    int withExtras = 0, withPictures = 0;
    for (auto handler : {&App::EnglishExample1_Action, &App::EnglishExample2_Action,
                         &App::FrenchExample1_Action, &App::FrenchExample2_Action,
                         &App::GermanExample1_Action, &App::GermanExample2_Action,
                         &App::SpanishExample1_Action, &App::SpanishExample2_Action}) {
        // Cleared first, so that a picture found after the handler ran was loaded by that handler.
        Globals::Clipart = QImage();
        App::ClozeModified = false; // else each example first asks to save the one before
        handler();
        QVERIFY(Globals::ClozeLoaded);
        orders << Globals::Randomize;
        hints << Globals::MissingWordDisplayOptions;
        withExtras += Globals::DummyWordCount > 0;
        withPictures += !Globals::Clipart.isNull();
    }
    QCOMPARE(orders, (QSet<qint64>{0, 1, 2, 3}));
    QCOMPARE(hints, (QSet<qint64>{0, 1, 2}));
    QVERIFY(withExtras > 0);
    QVERIFY(withPictures > 0);
}

// The country code is set even though the example file is not found; the game on screen keeps its
// values. init() left ClozeModified false, so no save question is due, and the empty message list
// means that the failure itself is silent too.
void TestExamples::missingExampleOnlySetsTheLanguage()
{
    Dialogs::ScriptedProvider seam;
    QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
    Fixtures::buildPassage(QStringLiteral("The game on screen."), {2});
    QTemporaryDir empty;
    Resources::setFolderForTesting(empty.path());

    App::EnglishExample2_Action();

    QCOMPARE(Globals::countrycode, QStringLiteral("es"));
    QCOMPARE(Globals::TotalWordCount, 8);
    QVERIFY(Globals::ClozeLoaded);
    QCOMPARE(MainWindow::instance()->FileNameEditField->text(), QStringLiteral("Untitled"));
    QVERIFY(!App::ClozeModified);
    QVERIFY(seam.messages.isEmpty());
}

QTEST_MAIN(TestExamples)
#include "tst_examples.moc"
