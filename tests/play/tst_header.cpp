// The header strip's message line shows its whole text at every width the
// main window can take, and keeps its designed place while the text fits.
#include "play/playhelpers.h"

#include "model/texts.h"
#include "play/headerlayout.h"
#include "play/striprect.h"
#include "support/looks.h"

using namespace Play;

namespace {

void resizeContentTo(MainWindow *w, QSize content)
{
    w->resize(w->size() + content - w->centralWidget()->size());
    QTRY_COMPARE(w->centralWidget()->size(), content);
}

int textWidth(const QLabel *l) { return l->fontMetrics().horizontalAdvance(l->text()); }

} // namespace

class TestHeader : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void messagePlace_data();
    void messagePlace();
    void wholeMessage_data();
    void wholeMessage();
};

void TestHeader::cleanupTestCase()
{
    if (MainWindow::exists())
        delete MainWindow::instance();
}

void TestHeader::messagePlace_data()
{
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<QRect>("place");
    // Designed at 572..823 (252 wide); room from 500 to 1002.
    QTest::newRow("fits: designed") << 252 << QRect(572, 9, 252, 24);
    QTest::newRow("wider: centred on the designed place") << 300 << QRect(548, 9, 300, 24);
    QTest::newRow("wider still: from the left end of the room") << 480 << QRect(500, 9, 480, 24);
    QTest::newRow("wider than the room: all of it") << 560 << QRect(500, 9, 503, 24);
}

void TestHeader::messagePlace()
{
    QFETCH(int, textWidth);
    QFETCH(QRect, place);
    QCOMPARE(HeaderLayout::messagePlace(QRect(572, 9, 252, 24), textWidth, 500, 1002), place);
}

void TestHeader::wholeMessage_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("designed"); // the designed place holds it
    const QString congratulations = AppTexts::kCongratulations();
    QTest::newRow("congratulations, narrowest window") << 1300 << congratulations << false;
    QTest::newRow("congratulations, designed width") << 1600 << congratulations << true;
    QTest::newRow("instruction, narrowest window") << 1300 << AppTexts::kMsgClick() << false;
    QTest::newRow("instruction, widest window") << 2048 << AppTexts::kMsgClick() << true;
    QTest::newRow("a long feedback, narrowest window")
        << 1300 << QStringLiteral("Not quite: try another word from the list for blank 12345")
        << false;
}

void TestHeader::wholeMessage()
{
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(bool, designed);
    MainWindow *w = freshWindow();
    resizeContentTo(w, QSize(width, 700));
    QLabel *message = w->AnswerLabel;
    const int strip = w->Rectangle3->width();
    // The designed place: its right end 189 from the strip's, its left end
    // 209 right of "Incorrect Selections".
    const QRect place(w->StaticText5->x() + 209, 9, strip - 189 - w->StaticText5->x() - 209, 24);
    message->setText(QStringLiteral("Correct!"));
    QTRY_COMPARE(message->geometry(), place);
    const QFont font = message->font();

    message->setText(text);
    QTRY_VERIFY2(
        textWidth(message) <= message->contentsRect().width(),
        qPrintable(QStringLiteral("%1 wide in %2").arg(textWidth(message)).arg(message->width())));
    QCOMPARE(message->geometry() == place, designed);
    // Within the strip, clear of its neighbour's text.
    QVERIFY(message->x() > w->StaticText5->x() + textWidth(w->StaticText5));
    QVERIFY(message->geometry().right() < strip - 1);
    QVERIFY(message->font().pixelSize() >= 9);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(w->Rectangle3->grab().save(Looks::screenshotPath(
        QStringLiteral("header-")
        + tag.toLower().replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")),
                                QStringLiteral("-")))));

    // A short text, and a strip widened and narrowed again: back in place.
    message->setText(QStringLiteral("Correct!"));
    resizeContentTo(w, QSize(width == 2048 ? 1900 : width + 100, 700));
    resizeContentTo(w, QSize(width, 700));
    QTRY_COMPARE(message->geometry(), place);
    QCOMPARE(message->font(), font);
}

QTEST_MAIN(TestHeader)
#include "tst_header.moc"
