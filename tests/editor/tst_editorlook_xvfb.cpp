// The editor sheet on a real X display, light and dark, with the placeholder
// and with a picture in the well: every control shown inside the sheet, none
// overlapping another, no text cut off. Screenshots of each state are written
// to screenshots/editor in the build folder for a person to look at.
#include "app/app.h"
#include "app/resources.h"
#include "editor/importclozewnd.h"
#include "editor/playeroptionswindow.h"
#include "model/colours.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {

// Holds one fixed set of dark colours, so the dark rows don't depend on the desktop's theme.
// sheet() compares Appearance::isDark() with the row right after installing it, so new values must
// still be judged dark there.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x2B, 0x2B, 0x2B), text(0xF0, 0xF0, 0xF0), base(0x1E, 0x1E, 0x1E);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3C, 0x3C, 0x3C));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    return p;
}

// Gives the widget's rectangle in the sheet's own coordinates. geometry() is relative to the
// direct parent, so a radio button in a group box could not be compared with a label on the panel
// without this. mapTo() needs the sheet to be an ancestor of the widget.
QRect inSheet(const QWidget *w, const QWidget *sheet)
{
    return QRect(w->mapTo(sheet, QPoint(0, 0)), w->size());
}

// Whether the widget's text shows whole in its box.
QString cutOff(const QWidget *w)
{
    // An empty result means that the text fits; otherwise the result says what is wrong, and the
    // callers put the widget's name in front of it. A type without a branch here, such as the text
    // area or the picture well, passes unmeasured.
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        const QRect box = label->contentsRect();
        // A wrapping label has a fixed width and grows downwards, so its height for that width is
        // what counts. A label without wrapping is measured in both directions.
        if (label->wordWrap()) {
            if (label->heightForWidth(box.width()) > box.height())
                return QStringLiteral("wraps below its box");
        } else if (label->fontMetrics().horizontalAdvance(label->text()) > box.width()
                   || label->fontMetrics().height() > box.height()) {
            return QStringLiteral("wider or taller than its box");
        }
    } else if (auto *radio = qobject_cast<const QRadioButton *>(w)) {
        // The size hint's width includes the circle and the gap beside it, which the caption's
        // width alone would miss.
        if (radio->sizeHint().width() > radio->width() || radio->fontMetrics().height() > radio->height())
            return QStringLiteral("caption does not fit");
    } else if (auto *button = qobject_cast<const QPushButton *>(w)) {
        // The 8 extra pixels allow for the button's edges: a caption 60 pixels wide needs a button
        // at least 68 wide.
        if (button->fontMetrics().horizontalAdvance(button->text()) + 8 > button->width()
            || button->fontMetrics().height() > button->height())
            return QStringLiteral("caption does not fit");
    } else if (auto *box = qobject_cast<const QGroupBox *>(w)) {
        if (box->fontMetrics().horizontalAdvance(box->title()) + 16 > box->width())
            return QStringLiteral("title does not fit");
    } else if (auto *field = qobject_cast<const QLineEdit *>(w)) {
        // Measured with "99" and not with the current content, so the result doesn't depend on
        // what a test put into the field.
        if (field->fontMetrics().horizontalAdvance(QStringLiteral("99")) + 8 > field->width()
            || field->fontMetrics().height() > field->height())
            return QStringLiteral("two digits do not fit");
    }
    return {};
}

} // namespace

// QtTest runs cleanup() after each test function and after each data row, so each one starts
// without an open sheet and with the starting palette. The slots run in the order declared, which
// puts longPassageApplied(), the one that starts the whole application, after the tests that need
// just a sheet.
class TestEditorLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void sheet_data();
    void sheet();
    void importSheet();
    void longPassageApplied();

private:
    QDir m_shots;
    // The palette the application started with. The light rows depend on it: sheet() expects
    // isDark() to be false with it.
    QPalette m_light;
};

void TestEditorLook::initTestCase()
{
    m_light = QApplication::palette();
    // Missing placeholder pictures stop the run here, before a sheet is drawn without them.
    QVERIFY(!Resources::PellamyLoadPic().isNull());
    QVERIFY(!Resources::PellamyLoadPicDark().isNull());
    const QString dir = QStringLiteral(VANTOLI_BINARY_DIR "/screenshots/editor");
    // mkpath() also succeeds when the folder exists, so a repeated run writes over the earlier
    // pictures.
    QVERIFY(QDir().mkpath(dir));
    m_shots = QDir(dir);
}

void TestEditorLook::cleanup()
{
    PlayerOptionsWindow::closeIfOpen();
    ImportClozeWnd::closeIfOpen();
    // Carries out pending deleteLater() calls now, so that a closed window doesn't live on into
    // the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Runs after a failed row as well, so one failing dark row can't darken the rows behind it.
    QApplication::setPalette(m_light);
}

void TestEditorLook::sheet_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("picture");
    // The row's name is also the name of its screenshot, here light-placeholder.png, so names have
    // to be unique and usable as file names.
    QTest::newRow("light-placeholder") << false << false;
    QTest::newRow("light-picture") << false << true;
    QTest::newRow("dark-placeholder") << true << false;
    QTest::newRow("dark-picture") << true << true;
}

void TestEditorLook::sheet()
{
    QFETCH(bool, dark);
    QFETCH(bool, picture);
    if (dark)
        QApplication::setPalette(darkPalette());
    QCOMPARE(Appearance::isDark(), dark);
    // Fresh data before the sheet is made, so nothing an earlier row left there carries over.
    Globals::ClozeData = std::make_shared<ClozeDataClass>();

    PlayerOptionsWindow *s = PlayerOptionsWindow::instance();
    s->MyClozeTA->setPlainText(QStringLiteral(
        "Goldilocks walked through the forest until she came to a little house.\n\n"
        "Nobody was at home, so she opened the door and went in."));
    if (picture) {
        // The picture is set directly, without the button or a drop, and before show(), so the
        // first painting already has it. A path that can't be read gives a null image, which the
        // next line catches.
        s->Temppic = QImage(QStringLiteral(VANTOLI_SOURCE_DIR "/resources/art/examples/bears.png"));
        QVERIFY(!s->Temppic.isNull());
    }
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s));
    s->activateWindow();
    // The window manager grants activation some time after the request, so the state is polled and
    // not tested once.
    QTRY_VERIFY(s->isActiveWindow());
    QCOMPARE(s->size(), QSize(PlayerOptionsWindow::DesignWidth, PlayerOptionsWindow::DesignHeight));

    const QImage shot = s->grab().toImage();
    const QString file = m_shots.filePath(QStringLiteral("%1.png").arg(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(shot.save(file));

    // The leaves of the layout: every control but the panel and the group boxes that hold them.
    QList<QWidget *> controls = {s->Label2, s->Label4, s->LoadTextBtn, s->MyClozeTA, s->Label1,
                                 s->NthEditField, s->PicClearBtn, s->PicLoadBtn, s->Canvas1, s->StaticText3,
                                 s->DummyWordEditField, s->DonePushButton, s->CancelPushButton, s->Label3};
    for (QRadioButton *b : s->RandomRadioButton)
        controls << b;
    for (QRadioButton *b : s->WordOptionsRadioButton)
        controls << b;
    // The sample labels are numbered from 1; index 0 is not a sample.
    for (int i = 1; i <= 3; ++i)
        controls << s->MissingWordLabel[size_t(i)];

    const QRect sheetRect = s->rect();
    for (QWidget *w : controls) {
        const QString name = w->objectName();
        QVERIFY2(w->isVisible(), qPrintable(name + " is hidden"));
        QVERIFY2(sheetRect.contains(inSheet(w, s)), qPrintable(name + " reaches outside the sheet"));
        const QString cut = cutOff(w);
        QVERIFY2(cut.isEmpty(), qPrintable(name + ": " + cut));
    }
    for (QGroupBox *box : {s->GroupBox1, s->GroupBox2}) {
        const QString cut = cutOff(box);
        QVERIFY2(cut.isEmpty(), qPrintable(box->objectName() + ": " + cut));
        // The group boxes join the list after the checks above, so from here on they count in the
        // overlap and panel checks.
        controls << box;
    }
    // This button is expected to stay hidden, which is why it isn't in the list of controls.
    QVERIFY(!s->SaveBtn->isVisible());
    for (qsizetype i = 0; i < controls.size(); ++i) {
        // Starting at i + 1 tests each pair once. A radio button necessarily lies over the group
        // box that holds it, so pairs of ancestor and descendant are passed over. Neighbours that
        // merely touch are fine, as intersects() needs a shared pixel.
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QWidget *a = controls[i];
            QWidget *b = controls[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            QVERIFY2(!inSheet(a, s).intersects(inSheet(b, s)),
                     qPrintable(a->objectName() + " overlaps " + b->objectName()));
        }
    }
    // The panel holds everything but the instructions and the two buttons below it.
    const QRect panel = inSheet(s->RoundRectangle1, s);
    for (QWidget *w : controls) {
        const bool outside = w == s->Label3 || w == s->DonePushButton || w == s->CancelPushButton;
        QCOMPARE(panel.contains(inSheet(w, s)), !outside);
    }

    // The well shows the picture, or the placeholder of the appearance.
    const QRgb middle = shot.pixel(inSheet(s->Canvas1, s).center());
    if (picture) {
        const QImage well = s->Canvas1->grab().toImage();
        // The well is 303 by 227 with the picture 3 pixels in from each edge: 303 - 6 = 297 and
        // 227 - 6 = 221. So pixel (150, 113) of the well is pixel (147, 110) of the scaled
        // picture. The differences of the three channels are added and may reach 59, as painting
        // and scaled() need not round alike.
        const QImage expected = s->Temppic.scaled(297, 221, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QColor got = well.pixelColor(150, 113), want = expected.pixelColor(147, 110);
        QVERIFY2(qAbs(got.red() - want.red()) + qAbs(got.green() - want.green()) + qAbs(got.blue() - want.blue()) < 60,
                 qPrintable(got.name() + " " + want.name()));
    } else {
        QVERIFY(middle != 0);
        // Near the left edge the placeholder shows its background. Lightness runs from 0 to 255,
        // so below 128 counts as dark.
        const QColor edgeInside = s->Canvas1->grab().toImage().pixelColor(30, 100);
        QCOMPARE(edgeInside.lightness() < 128, dark);
    }
}

void TestEditorLook::importSheet()
{
    ImportClozeWnd *s = ImportClozeWnd::instance();
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s));
    QVERIFY(s->grab().save(m_shots.filePath(QStringLiteral("import.png"))));
    QCOMPARE(s->size(), QSize(600, 160));
    const QList<QWidget *> controls = {s->Label1, s->CancelBtn, s->OkBtn};
    // In the order of the controls above, as the loop pairs them by index. OK ends at 500 + 80 =
    // 580, which leaves 20 of the 600 pixels as margin, and 12 pixels separate it from Cancel,
    // which ends at 488.
    const QList<QRect> places = {{20, 20, 560, 80}, {408, 120, 80, 20}, {500, 120, 80, 20}};
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QVERIFY(controls[i]->isVisible());
        QCOMPARE(inSheet(controls[i], s), places[i]);
        const QString cut = cutOff(controls[i]);
        QVERIFY2(cut.isEmpty(), qPrintable(controls[i]->objectName() + ": " + cut));
    }
}

void TestEditorLook::longPassageApplied()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QStandardPaths::setTestModeEnabled(true);
    // Test mode and HOME are set before App::Startup(), so paths worked out from them lead to the
    // temporary folder and not to the user's files.
    qputenv("HOME", QFile::encodeName(home.path()));
    Dialogs::ScriptedProvider dialogs;
    App::UsableArea = [] { return QRect(0, 0, 1440, 900); };
    App::Startup({});
    Globals::Playsound = false;
    MainWindow *w = MainWindow::instance();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    QStringList paragraphs;
    for (int p = 1; p <= 12; ++p)
        paragraphs << QStringLiteral("Paragraph %1: the three bears came home from their walk in the "
                                     "forest, and they saw that somebody had been eating their porridge, "
                                     "sitting in their chairs and sleeping in their beds.")
                          .arg(p);
    PlayerOptionsWindow *s = PlayerOptionsWindow::instance();
    s->MyClozeTA->setPlainText(paragraphs.join(QStringLiteral("\n\n")));
    // With n = 5 the words count as Paragraph, 1, the, three, bears, so "bears" is the first
    // blank. Hint style 2 shows one mark for each of its five letters, which gives the {1}_ _ _ _
    // _ expected below.
    s->NthEditField->setText(QStringLiteral("5"));
    s->WordOptionsRadioButton[2]->setChecked(true);
    s->DummyWordEditField->setText(QStringLiteral("10"));
    s->Temppic = QImage(QStringLiteral(VANTOLI_SOURCE_DIR "/resources/art/examples/bears.png"));
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s));
    QTest::mouseClick(s->DonePushButton, Qt::LeftButton);
    // The closed sheet is deleted through a posted event, which has to be delivered before
    // exists() can turn false.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!PlayerOptionsWindow::exists());
    QTRY_VERIFY(w->isActiveWindow() || w->isVisible());
    QVERIFY(w->ClozePassageEditField->toPlainText().startsWith(QStringLiteral("Paragraph 1: the three {1}_ _ _ _ _ came")));
    QVERIFY(w->grab().save(m_shots.filePath(QStringLiteral("main-after-apply.png"))));
    App::ClozeModified = false;
    w->close();
}

QTEST_MAIN(TestEditorLook)
#include "tst_editorlook_xvfb.moc"
