// The saved-game writer and reader: the model and the play window as shown.
#include "app/app.h"
#include "files/filesupport.h"
#include "formats/gameformat.h"
#include "formats/picturecodec.h"
#include "formats/safewrite.h"
#include "model/globals.h"
#include "model/passagerecord.h"
#include "platform/dialogs.h"
#include "platform/linewrap.h"
#include "play/mainwindow.h"
#include "reports/graphicwnd.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// The passage text as shown, paragraphs joined by the line end. toPlainText()
// would turn no-break spaces into spaces and line separators into line ends.
QString shownText(const QTextDocument &document)
{
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        paragraphs << block.text();
    return paragraphs.join(Globals::LineEnd);
}

GameData snapshot()
{
    using namespace Globals;
    GameData g;
    if (!Clipart.isNull()) {
        g.HasPicture = true;
        g.Picture = PictureCodec::toJpeg(Clipart);
    }
    g.Randomize = Randomize;
    g.DummyWordCount = DummyWordCount;
    g.MissingWordDisplayOptions = MissingWordDisplayOptions;
    for (qint64 k = 1; k <= TotalWordCount; ++k) {
        g.Words.append(Words.at(k));
        g.EditedWords.append(EditedWords.at(k));
    }
    for (qint64 k = 1; k <= RemovedWordCount; ++k) {
        g.WordStatusSaved.append(WordStatusSaved.at(k));
        g.WordPositions.append(WordPositions.at(k));
    }
    g.IncorrectWordCount = IncorrectWordCount;
    g.WordsToGoCount = WordsToGoCount;
    for (qint64 k = 1; k <= AnswerResults.upperBound(); ++k) {
        g.AnswerWords.append(AnswerWords.at(k));
        g.AnswerResults.append(AnswerResults.at(k));
    }
    MainWindow *w = MainWindow::instance();
    const int rows = w->WordListBox->rowCount();
    for (int r = 0; r < rows; ++r) {
        std::array<QString, 3> cells;
        for (int c = 0; c < 3; ++c) {
            const QTableWidgetItem *item = w->WordListBox->item(r, c);
            cells[c] = item ? item->text() : QString();
        }
        g.Rows.append(cells);
    }
    g.PassageText = shownText(*w->ClozePassageEditField->document()).toUtf8();
    return g;
}

void showGame(const GameData &g, const QString &path)
{
    using namespace Globals;
    App::NewCloze();

    const bool hasPicture = g.HasPicture && !g.Picture.isEmpty();
    Clipart = hasPicture ? PictureCodec::fromJpeg(g.Picture) : QImage();
    FileSupport::setPictureButton(hasPicture);

    // The passage as it was loaded; its shown items keep the hints as saved.
    PassageRecord passage;
    passage.Randomize = g.Randomize;
    passage.DummyWordCount = g.DummyWordCount;
    passage.MissingWordDisplayOptions = g.MissingWordDisplayOptions;
    passage.Words = g.Words;
    passage.EditedWords = g.EditedWords;
    passage.WordStatus = g.WordStatusSaved;
    passage.WordPositions = g.WordPositions;
    const QString report = ReportString; // a game read leaves it as it was
    takePassage(passage, BlankRebuild::None);
    ReportString = report;

    // The progress of the game as saved, not derived from the statuses.
    IncorrectWordCount = g.IncorrectWordCount;
    WordsToGoCount = g.WordsToGoCount;
    AnswerWords.clear();
    AnswerResults.clear();
    for (qsizetype k = 0; k < g.AnswerWords.size(); ++k) {
        AnswerWords.append(g.AnswerWords.at(k));
        AnswerResults.append(g.AnswerResults.at(k));
    }

    MainWindow *w = MainWindow::instance();
    QTableWidget *list = w->WordListBox;
    list->setRowCount(0);
    for (const auto &cells : g.Rows) {
        const int r = list->rowCount();
        list->insertRow(r);
        for (int c = 0; c < 3; ++c)
            list->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    LineWrap::setPlainText(w->ClozePassageEditField, QString::fromUtf8(g.PassageText));
    w->WordToMatch.reset();

    if (GraphicWnd::isOpenAndVisible())
        GraphicWnd::closeIfOpen();
    w->DisplayStatus();
    w->FileNameEditField->setText(QFileInfo(path).fileName());
    ClozeLoaded = true;
}

} // namespace

bool App::SaveClozeGame(const QString &path)
{
    const GameData game = snapshot();
    QByteArray bytes;
    if (!GameFormat::write(game, bytes)) {
        // A passage longer than the format holds can be played, never saved: say so.
        const QString why =
            game.PassageText.size() > GameFormat::MaxTextBytes ? kMsgSaveTooLong() : QString();
        Dialogs::message(Dialogs::Icon::Stop, kMsgSaveProb(), why, {Dialogs::Button::OK},
                         Dialogs::Button::OK, FileSupport::dialogParent());
        return false;
    }
    // The old file stays as it was unless every byte of the new one is on the disk.
    if (!SafeWrite::replace(path, bytes)) {
        Dialogs::stop(kMsgSaveProb(), FileSupport::dialogParent());
        return false;
    }
    ClozeModified = false;
    return true;
}

bool App::LoadClozeGame(const QString &path)
{
    QFile file(path);
    if (!FileSupport::openForReading(file)) {
        // The running game stays as it was.
        Dialogs::stop(kMsg7(), FileSupport::dialogParent());
        return false;
    }
    GameData game;
    const bool ok = GameFormat::read(&file, game);
    file.close();
    if (!ok) {
        NewCloze();
        Globals::ClozeLoaded = false;
        Dialogs::stop(kMsg7(), FileSupport::dialogParent());
        return false;
    }
    showGame(game, path);
    return true;
}
