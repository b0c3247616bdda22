// Speaking a sentence or a list word, and looking a word up on the web.
#include "model/texts.h"
#include "platform/dialogs.h"
#include "platform/webview.h"
#include "play/mainwindow.h"
#include "prefs/voiceglobals.h"
#include "reports/dictwnd.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString g_lookupBase = QStringLiteral(VANTOLI_LOOKUP_BASE);

bool isLineBreak(QChar c)
{
    return c == QChar(13) || c == QChar(10) || c == QChar::ParagraphSeparator
        || c == QChar::LineSeparator;
}

// Characters cut from both ends of a picked text.
bool isTrimmed(QChar c)
{
    static const QString set = QStringLiteral("*%;?/#\"") + QChar(187) + QChar(171) + QLatin1Char('.');
    return set.contains(c);
}

// Shows a selection without scrolling to it: the walk runs on the press, and
// the release of that press must still find what was under the pointer.
void selectInPlace(QTextEdit *field, const QTextCursor &cursor)
{
    QScrollBar *vertical = field->verticalScrollBar();
    QScrollBar *horizontal = field->horizontalScrollBar();
    const int v = vertical->value();
    const int h = horizontal->value();
    field->setTextCursor(cursor);
    vertical->setValue(v);
    horizontal->setValue(h);
}

QString trimPicked(const QString &s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && isTrimmed(s.at(a)))
        ++a;
    while (b > a && isTrimmed(s.at(b - 1)))
        --b;
    return s.mid(a, b - a);
}

// Double-clicks anywhere in the word list, below the last row included.
class ListDoubleClickFilter : public QObject {
public:
    ListDoubleClickFilter(MainWindow *w, QTableWidget *list) : QObject(list), m_window(w), m_list(list) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            auto *me = static_cast<QMouseEvent *>(event);
            // Below the last row no word is selected.
            if (!m_list->indexAt(me->position().toPoint()).isValid())
                m_list->clearSelection();
            m_window->WordListBox_DoubleClick();
        }
        return false;
    }

private:
    MainWindow *m_window;
    QTableWidget *m_list;
};

} // namespace

// ---- the look-up address ----

QString MainWindow::LookupBase() { return g_lookupBase; }

void MainWindow::SetLookupBaseForTesting(const QString &base) { g_lookupBase = base; }

QString MainWindow::LookupAddress(const QString &word)
{
    // Every byte but the unreserved characters is percent-encoded, so nothing in
    // the word can end the query value or start another key.
    return g_lookupBase + QStringLiteral("/search?&q=") + AppTexts::kmeaning()
         + QString::fromLatin1(QUrl::toPercentEncoding(word)) + QStringLiteral("&lr=lang_")
         + Globals::countrycode.toLower();
}

// ---- the panel ----

void MainWindow::CreateLookupPanel()
{
    if (LookupView)
        return;
    if (!HTMLViewerMain) {
        HTMLViewerMain = new QWidget(centralWidget() ? centralWidget() : this);
        HTMLViewerMain->hide();
    }
    HTMLViewerMain->setObjectName(QStringLiteral("HTMLViewerMain"));
    auto *layout = qobject_cast<QVBoxLayout *>(HTMLViewerMain->layout());
    if (!layout) {
        layout = new QVBoxLayout(HTMLViewerMain);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    LookupView = new WebView(HTMLViewerMain);
    layout->addWidget(LookupView);
    connect(LookupView, &WebView::documentComplete, this, &MainWindow::HTMLViewerMain_DocumentComplete);
    connect(LookupView, &WebView::error, this, &MainWindow::HTMLViewerMain_Error);
    HTMLViewerMain_Open();
}

void MainWindow::ConnectToolbarAndList()
{
    connect(Toolbar11, &Toolbar1::Action, this, &MainWindow::Toolbar11_Action, Qt::UniqueConnection);
    if (WordListBox && !WordListBox->viewport()->property("doubleClickFilter").toBool()) {
        WordListBox->viewport()->installEventFilter(new ListDoubleClickFilter(this, WordListBox));
        WordListBox->viewport()->setProperty("doubleClickFilter", true);
    }
}

void MainWindow::HTMLViewerMain_Open()
{
    talkstring = AppTexts::kClozePassage();
    const QString address = LookupAddress(talkstring);
    // The engine itself starts, and this first page loads, only when the panel
    // is first shown.
    if (WebView::isAvailable())
        LookupView->load(QUrl::fromEncoded(address.toUtf8()));
}

void MainWindow::HTMLViewerMain_DocumentComplete(const QString &) {}

void MainWindow::HTMLViewerMain_Error(qint64 code, const QString &message)
{
    // The first page is loaded by the panel itself when look-up mode is
    // switched on; offline, a box for it would answer a question never asked.
    if (!m_ownLookupAsked)
        return;
    Dialogs::plain(QStringLiteral("Error ") + QString::number(code) + QStringLiteral(", ") + message, this);
}

void MainWindow::LoadLookup(const QString &address)
{
    const QUrl url = QUrl::fromEncoded(address.toUtf8());
    if (LookupView) {
        m_ownLookupAsked = true;
        LookupView->load(url);
    }
    if (DictWnd::isOpenAndVisible())
        DictWnd::instance()->HTMLViewerMain->load(url);
}

// ---- clicks in the passage ----

bool MainWindow::SelectionWalk(int x, int y, Walk walk)
{
    const QString text = ClozePassageEditField->document()->toPlainText();
    const qsizetype L = text.size();
    auto at = [&](qsizetype p) { return (p >= 0 && p < L) ? text.at(p) : QChar(); };

    qsizetype p = ClozePassageEditField->cursorForPosition(QPoint(x, y)).position();
    p = qBound<qsizetype>(0, p, L);
    // Back to the start of the word.
    while (!(at(p) == QLatin1Char(' ') || p == 0 || isLineBreak(at(p))))
        --p;
    const qsizetype S = p != 0 ? p + 1 : 0;

    auto isStop = [&](QChar c) {
        if (c == QLatin1Char('.'))
            return true;
        return walk == Walk::Word && (c == QLatin1Char(' ') || isLineBreak(c));
    };
    // On to the stop character or the end of the text; the walk always ends.
    qsizetype length = 0;
    for (qsizetype n = 1;; ++n) {
        if (isStop(at(S + n - 1))) {
            length = n - 1;
            break;
        }
        if (S + n >= L) {
            length = qMax<qsizetype>(0, L - S);
            break;
        }
    }

    QTextCursor c(ClozePassageEditField->document());
    c.setPosition(int(qMin(S, L)));
    c.setPosition(int(qMin(S + length, L)), QTextCursor::KeepAnchor);
    selectInPlace(ClozePassageEditField, c);
    talkstring = trimPicked(text.mid(S, length));
    return at(S) == QLatin1Char('{');
}

void MainWindow::SpeakOrStop(const QString &text)
{
    SpeechSynthesizer *speech = VoiceGlobals::speech;
    if (!speech)
        return;
    if (speech->isSpeaking()) {
        speech->stopSpeaking();
        return;
    }
    if (speech->setVoice(VoiceGlobals::defaultvoicename))
        speech->startSpeakingString(text);
}

void MainWindow::GetWord(int x, int y)
{
    const bool onBlank = SelectionWalk(x, y, Walk::Sentence);
    if (onBlank || myspeak != 1)
        return;
    QString t = talkstring;
    t.remove(QLatin1Char('_'));
    SpeakOrStop(talkstring.isEmpty() ? AppTexts::kMsgSpeak() : t);
}

void MainWindow::GetURL(int x, int y)
{
    const bool onBlank = SelectionWalk(x, y, Walk::Word);
    if (!onBlank && !ClozePassageEditField->toPlainText().isEmpty() && ShowDefinition == 1)
        LoadLookup(LookupAddress(talkstring));
}

// ---- double-click in the word list ----

void MainWindow::WordListBox_DoubleClick()
{
    if (WordToMatch)
        return;
    QString word;
    const QList<QTableWidgetItem *> selected = WordListBox->selectedItems();
    for (QTableWidgetItem *item : selected) {
        if (item->column() == 0) {
            word = item->text();
            break;
        }
    }
    talkstring = word;

    if (ShowDefinition == 1) {
        const QString address = LookupAddress(talkstring);
        const QUrl url = QUrl::fromEncoded(address.toUtf8());
        if (LookupView) {
            m_ownLookupAsked = true;
            LookupView->load(url);
        }
        if (!DictWnd::isOpenAndVisible())
            DictWnd::instance()->show();
        DictWnd::instance()->HTMLViewerMain->load(url);
    } else if (myspeak == 1) {
        SpeechSynthesizer *speech = VoiceGlobals::speech;
        if (speech && speech->isSpeaking()) {
            speech->stopSpeaking();
            return;
        }
        if (talkstring.isEmpty())
            talkstring = ClozePassageEditField->toPlainText();
        SpeakOrStop(talkstring.isEmpty() ? AppTexts::kMsgSpeak() : talkstring);
    }
}
