// The model reset and the passage reader.
#include "app/app.h"
#include "files/filesupport.h"
#include "formats/passageformat.h"
#include "formats/picturecodec.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"
#include "reports/graphicwnd.h"

#include <QAction>
#include <QFile>
#include <QLabel>

void App::NewCloze()
{
    using namespace Globals;
    TotalWordCount = 0;
    RemovedWordCount = 0;
    SelectedWordCount = 0;
    DummyWordCount = 0;
    Randomize = 3;
    Words.clear();
    WordPositions.clear();
    TaggedWords.clear();
    WordStatus.clear();
    WordStatusSaved.clear();
    EditedWords.clear();
    ClozeFile.clear();
    ClozeModified = false;
    AnswerWords.clear();
    IncorrectWordCount = 0;
    WordsToGoCount = 0;
    AnswerResults.clear();
    MissingWordDisplayOptions = 0;
    MainWindow *w = MainWindow::instance();
    w->AnswerLabel->setText(QString());
    // The picked blank belonged to the passage that is gone.
    w->WordToMatch.reset();
}

QString App::GetVersion() { return QString::number(MajorVersion); }

PassageFormat::Result App::ReadClozeFile(const QString &path, PassageRecord &record)
{
    QFile file(path);
    if (!FileSupport::openForReading(file))
        return PassageFormat::Result::Damaged;
    return PassageFormat::read(&file, GetVersion(), record);
}

void App::LoadCloze(const QString &path)
{
    Globals::SelectedWordCount = 0;
    Globals::ClozeLoaded = false;

    // The lists of the passage read last keep their room for the next one:
    // a passage of 65,535 items takes 3 MiB of them, and fresh memory is
    // paid for with a page fault for every 4 KiB, which costs more than the
    // reading itself.
    static PassageRecord record;
    const PassageFormat::Result result = ReadClozeFile(path, record);
    if (result == PassageFormat::Result::Ok)
        TakeCloze(record);
    // Its texts are the model's now, or nobody's.
    record.Words.resize(0);
    record.EditedWords.resize(0);
    record.Picture.clear();
    if (result == PassageFormat::Result::NotVantoli)
        Dialogs::stop(kMsg6(), FileSupport::dialogParent());
    else if (result == PassageFormat::Result::Damaged)
        Dialogs::stop(kMsg7(), FileSupport::dialogParent());
}

void App::TakeCloze(const PassageRecord &record)
{
    Globals::takePassage(record, Globals::BlankRebuild::BraceItems);
    Globals::Clipart = record.Picture.isEmpty() ? QImage() : PictureCodec::fromJpeg(record.Picture);
    FileSupport::setPictureButton(!record.Picture.isEmpty());
    if (GraphicWnd::isOpenAndVisible())
        GraphicWnd::closeIfOpen();
}
