// The play loop of the main window: the passage and word list built from the
// model, picking a blank, placing a word, the counters, the end of a game and
// the game clock.
#include "app/app.h"
#include "model/colours.h"
#include "model/score.h"
#include "model/texts.h"
#include "platform/dialogs.h"
#include "platform/linewrap.h"
#include "platform/messages.h"
#include "play/mainwindow.h"
#include "reports/reportwnd.h"

#include <QApplication>
#include <QCollator>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QTextEdit>
#include <QThreadPool>
#include <algorithm>
#include <numeric>

namespace {

struct Row {
    QString word; // cell 0
    qint64 num;   // cell 1: the word number, 0 (an empty cell) for an extra word
    QString key;  // cell 2: the shuffle value, empty until shuffled
};

QString cellText(const QTableWidget *t, int row, int column)
{
    const QTableWidgetItem *item = t->item(row, column);
    return item ? item->text() : QString();
}

// The shuffles' own random source: the application's shared generator takes
// a lock for every number, and a list of thousands of rows asks for one per row.
QRandomGenerator &shuffler()
{
    static QRandomGenerator generator = [] {
        quint32 seed[8];
        QRandomGenerator::global()->fillRange(seed);
        return QRandomGenerator(seed, 8);
    }();
    return generator;
}

// A cell of the word list holding its text itself, or the word number it
// shows as text, until the text is changed: a plain item keeps its text in a
// list of its own, one more block per cell to make and to free.
class ListCell : public QTableWidgetItem {
public:
    explicit ListCell(const QString &text) : QTableWidgetItem(UserType), m_text(text) {}
    explicit ListCell(qint64 number) : QTableWidgetItem(UserType), m_number(number) {}
    QVariant data(int role) const override
    {
        if (!m_changed && (role == Qt::DisplayRole || role == Qt::EditRole))
            return m_number ? QString::number(m_number) : m_text;
        return QTableWidgetItem::data(role);
    }
    void setData(int role, const QVariant &value) override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            m_changed = true;
        QTableWidgetItem::setData(role, value);
    }
    QTableWidgetItem *clone() const override { return new ListCell(*this); }

private:
    QString m_text;
    qint64 m_number = 0;
    bool m_changed = false;
};

// Empties the table. Its items are taken out and freed on a worker thread: a
// long list is many items, and freeing them need not hold up the window.
void dropRows(QTableWidget *t)
{
    const int rows = t->rowCount(), columns = t->columnCount();
    auto items = std::make_shared<std::vector<QTableWidgetItem *>>();
    items->reserve(size_t(rows) * size_t(columns));
    QAbstractItemModel *model = t->model();
    const bool wasBlocked = model->blockSignals(true);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (QTableWidgetItem *item = t->takeItem(r, c))
                items->push_back(item);
        }
    }
    model->blockSignals(wasBlocked);
    t->setRowCount(0);
    if (!items->empty())
        QThreadPool::globalInstance()->start([items] { qDeleteAll(*items); });
}

// Fills the table with new rows (a fresh list). An empty cell gets no item:
// the hidden cells are empty in most rows, and a long list is many items to
// make and later to free (an absent item reads as the empty text).
void writeRows(QTableWidget *t, const std::vector<Row> &rows)
{
    const int n = int(rows.size());
    dropRows(t);
    t->setRowCount(n);
    if (n == 0)
        return;
    QAbstractItemModel *model = t->model();
    const bool wasBlocked = model->blockSignals(true);
    for (int r = 0; r < n; ++r) {
        const Row &row = rows[size_t(r)];
        t->setItem(r, 0, new ListCell(row.word));
        if (row.num != 0)
            t->setItem(r, 1, new ListCell(row.num));
        if (!row.key.isEmpty())
            t->setItem(r, 2, new ListCell(row.key));
    }
    model->blockSignals(wasBlocked);
    emit model->dataChanged(model->index(0, 0), model->index(n - 1, 2));
}

// Puts the existing rows in a new order: new row k is old row order[k], with
// cell 2 set to keys[old row] when keys are given. The items move rather than
// change text: a changed item is looked up by a walk over the table once a row
// above it was removed, and a reshuffle after every try must stay in a frame.
void moveRows(QTableWidget *t, const std::vector<int> &order, const QStringList &keys = {})
{
    const int n = t->rowCount();
    if (n == 0 || int(order.size()) != n)
        return;
    QAbstractItemModel *model = t->model();
    const bool wasBlocked = model->blockSignals(true);
    std::vector<QTableWidgetItem *> items(size_t(n) * 3);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < 3; ++c)
            items[size_t(r) * 3 + size_t(c)] = t->takeItem(r, c);
    for (int k = 0; k < n; ++k) {
        const size_t old = size_t(order[size_t(k)]);
        if (!keys.isEmpty()) {
            QTableWidgetItem *&key = items[old * 3 + 2];
            if (!key)
                key = new QTableWidgetItem;
            key->setText(keys.at(qsizetype(old)));
        }
        // An empty cell stays without an item.
        for (int c = 0; c < 3; ++c)
            if (QTableWidgetItem *item = items[old * 3 + size_t(c)])
                t->setItem(k, c, item);
    }
    model->blockSignals(wasBlocked);
    emit model->dataChanged(model->index(0, 0), model->index(n - 1, 2));
}

// A number whose order equals the order of v's decimal text: each digit + 1
// in base 11, left-aligned, so "10" sorts before "9" and "1" before "10".
quint64 textOrderKey(int v)
{
    char digits[12];
    int n = 0;
    do {
        digits[n++] = char(v % 10);
        v /= 10;
    } while (v > 0);
    quint64 key = 0;
    for (int i = 0; i < 10; ++i)
        key = key * 11 + (i < n ? quint64(digits[n - 1 - i]) + 1 : 0);
    return key;
}

// New distinct shuffle values 0..L (one left over) for the rows; returns the
// order of the rows sorted by them as text.
std::vector<int> shuffleOrder(QStringList &keys, int n)
{
    std::vector<int> values(size_t(n) + 1);
    std::iota(values.begin(), values.end(), 0);
    std::shuffle(values.begin(), values.end(), shuffler());
    keys.clear();
    keys.reserve(n);
    std::vector<std::pair<quint64, int>> byText(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j) {
        keys << QString::number(values[size_t(j)]);
        byText[size_t(j)] = {textOrderKey(values[size_t(j)]), j};
    }
    std::sort(byText.begin(), byText.end());
    std::vector<int> order(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        order[size_t(k)] = byText[size_t(k)].second;
    return order;
}

void shuffleRows(std::vector<Row> &rows)
{
    QStringList keys;
    const std::vector<int> order = shuffleOrder(keys, int(rows.size()));
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (int i : order) {
        sorted.push_back(std::move(rows[size_t(i)]));
        sorted.back().key = keys.at(i);
    }
    rows.swap(sorted);
}

// Alphabetical as a reader expects it (letter case and accents by the user's
// language). A passage repeats its words: each distinct word gets one sort
// key and a rank among the others, and the rows are sorted by rank.
std::vector<int> wordOrder(const QStringList &words)
{
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    // Made once per language: opening a collation costs more than a short list.
    static QCollator collator(locale);
    if (collator.locale() != locale)
        collator = QCollator(locale);
    std::vector<QCollatorSortKey> keys;
    std::vector<qsizetype> distinctOf(size_t(words.size()));
    QHash<QString, qsizetype> distinct;
    for (qsizetype i = 0; i < words.size(); ++i) {
        auto found = distinct.constFind(words.at(i));
        if (found == distinct.cend()) {
            found = distinct.insert(words.at(i), qsizetype(keys.size()));
            keys.push_back(collator.sortKey(words.at(i)));
        }
        distinctOf[size_t(i)] = found.value();
    }
    // Words whose keys compare equal share a rank.
    std::vector<qsizetype> byKey(keys.size());
    std::iota(byKey.begin(), byKey.end(), 0);
    std::sort(byKey.begin(), byKey.end(), [&](qsizetype a, qsizetype b) {
        return keys[size_t(a)].compare(keys[size_t(b)]) < 0;
    });
    std::vector<qsizetype> rank(keys.size());
    for (size_t i = 0; i < byKey.size(); ++i) {
        const bool same = i > 0 && keys[size_t(byKey[i])].compare(keys[size_t(byKey[i - 1])]) == 0;
        rank[size_t(byKey[i])] = same ? rank[size_t(byKey[i - 1])] : qsizetype(i);
    }
    std::vector<int> order(size_t(words.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const qsizetype da = distinctOf[size_t(a)], db = distinctOf[size_t(b)];
        if (da == db)
            return false;
        const qsizetype ra = rank[size_t(da)], rb = rank[size_t(db)];
        return ra != rb ? ra < rb : words.at(a) < words.at(b);
    });
    return order;
}

void sortRowsByWord(std::vector<Row> &rows)
{
    QStringList words;
    words.reserve(qsizetype(rows.size()));
    for (const Row &r : rows)
        words << r.word;
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (int i : wordOrder(words))
        sorted.push_back(std::move(rows[size_t(i)]));
    rows.swap(sorted);
}

bool passageIsEmpty(const QTextEdit *field) { return field->document()->isEmpty(); }

} // namespace

// ---- display ----

void MainWindow::UpdateDisplay(bool rebuild, bool)
{
    if (rebuild) {
        LoadTaggedWords();
        DisplayCloze();
        DisplayStatus();
    } else {
        if (Globals::Randomize == 2)
            RandomizeTaggedWords();
        DisplayStatus();
    }
}

void MainWindow::DisplayCloze()
{
    // One plain-text build of the whole passage: items are never markup.
    const qint64 count = Globals::TotalWordCount;
    qsizetype length = 0;
    for (qint64 i = 1; i <= count; ++i)
        length += Globals::EditedWords.at(i).size();
    QString text;
    text.reserve(length);
    for (qint64 i = 1; i <= count; ++i)
        text += Globals::EditedWords.at(i);
    LineWrap::setPlainText(ClozePassageEditField, text);
    WordToMatch.reset();
    ClozePassageEditField->verticalScrollBar()->setValue(0);
}

bool MainWindow::IsAnswer(const QString &word) const
{
    for (qint64 i = 0; i <= Globals::WordStatus.upperBound(); ++i) {
        if (Globals::WordStatus.at(i) && Globals::TaggedWords.at(i) == word)
            return true;
    }
    return false;
}

bool MainWindow::IsDummy(const QString &word) const
{
    for (qint64 i = 0; i <= DummyWords.upperBound(); ++i) {
        if (DummyWords.at(i) == word)
            return true;
    }
    return false;
}

bool MainWindow::IsCorrect(const QString &word) const
{
    return WordToMatch && word == WordToMatch->Text;
}

void MainWindow::GetDummyWords()
{
    DummyWords.clear();
    // None asked for: the list takes none, so none is looked for (in a passage
    // whose words are nearly all answers the walk would cover it all).
    if (Globals::DummyWordCount <= 0)
        return;
    const qint64 m = Globals::WordStatus.upperBound();
    std::vector<qint64> numbers(size_t(std::max<qint64>(m, 0)));
    std::iota(numbers.begin(), numbers.end(), qint64(1));

    // The same answers as IsAnswer and IsDummy, as sets: a passage of many
    // words must not cost a walk over all words per candidate.
    QSet<QString> answers;
    for (qint64 i = 1; i <= m; ++i) {
        if (Globals::WordStatus.cref(i))
            answers.insert(Globals::TaggedWords.cref(i));
    }
    QSet<QString> chosen{QString()};
    // The numbers are shuffled as the walk goes, each drawn from those left:
    // the same random order, without drawing for the words the walk never
    // gets to. One generator seeded from the shared one, which locks per draw.
    QRandomGenerator random(QRandomGenerator::global()->generate());
    for (size_t i = 0; i < numbers.size(); ++i) {
        std::swap(numbers[i], numbers[i + size_t(random.bounded(qint64(numbers.size() - i)))]);
        // A blank's own word is an answer: it needs no look-up.
        if (Globals::WordStatus.cref(numbers[i]))
            continue;
        const QString &w = Globals::TaggedWords.cref(numbers[i]);
        if (answers.contains(w) || chosen.contains(w))
            continue;
        DummyWords.append(w);
        chosen.insert(w);
        if (DummyWords.upperBound() >= Globals::DummyWordCount)
            return;
    }
    Globals::DummyWordCount = DummyWords.upperBound();
}

void MainWindow::LoadTaggedWords()
{
    const qint64 n = Globals::RemovedWordCount;
    const qint64 asked = Globals::DummyWordCount;
    WordListBox->clearSelection();
    dropRows(WordListBox);
    GetDummyWords();
    qint64 a = std::min<qint64>(asked, DummyWords.upperBound());
    Globals::SelectedWordCount = 0;
    std::vector<Row> rows;
    // One row per blank and extra word, not per word: a long passage has far
    // more words than rows.
    rows.reserve(size_t(Globals::AnswerWords.upperBound() + std::max<qint64>(a, 0)));
    for (qint64 i = 1; i <= n; ++i) {
        if (Globals::WordStatus.cref(i)) {
            ++Globals::SelectedWordCount;
            rows.push_back({Globals::TaggedWords.cref(i), i, QString()});
        } else if (a > 0) {
            rows.push_back({DummyWords.at(a), 0, QString()});
            --a;
        }
    }
    if (Globals::Randomize == 1 || Globals::Randomize == 2)
        shuffleRows(rows);
    else if (Globals::Randomize == 3)
        sortRowsByWord(rows);
    writeRows(WordListBox, rows);
}

void MainWindow::RandomizeTaggedWords()
{
    QStringList keys;
    const std::vector<int> order = shuffleOrder(keys, WordListBox->rowCount());
    WordListBox->clearSelection();
    moveRows(WordListBox, order, keys);
}

void MainWindow::AlphabetizeTaggedWords()
{
    QStringList words;
    for (int r = 0; r < WordListBox->rowCount(); ++r)
        words << cellText(WordListBox, r, 0);
    WordListBox->clearSelection();
    moveRows(WordListBox, wordOrder(words));
}

void MainWindow::DisplayStatus()
{
    DummyWordLabel->setText(QString::number(Globals::DummyWordCount));
    TotalWordsEditField->setText(QString::number(Globals::RemovedWordCount));
    switch (Globals::Randomize) {
    case 0:
    case 3:
        RandomLabel->clear();
        break;
    case 1:
        RandomLabel->setText(AppTexts::kRandom());
        break;
    case 2:
        RandomLabel->setText(AppTexts::kRandom1());
        break;
    default:
        break;
    }
    IncorrectLabel->setText(QString::number(Globals::IncorrectWordCount));

    if (Globals::WordsToGoCount == 0 && !passageIsEmpty(ClozePassageEditField)) {
        WordsLeftLabel->clear();
        AnswerLabel->setText(AppTexts::kCongratulations());
        if (Globals::Playsound)
            PlaySound(QStringLiteral("Clapping.wav"));
        Globals::ReportString =
            Score::reportText(Globals::AnswerWords, Globals::AnswerResults, AppTexts::kCorrect());
        QPointer<ReportWnd> sheet = ReportWnd::instance();
        if (sheet->parentWidget() != this)
            sheet->setParent(this, sheet->windowFlags());
        sheet->setWindowModality(Qt::WindowModal);
        Dialogs::provider().exec(sheet);
        // Closing destroys the sheet, so the next game end opens a fresh one.
        if (sheet)
            sheet->close();
    } else {
        WordsLeftLabel->setText(QString::number(Globals::WordsToGoCount));
        DoneMessageLabel->setText(AppTexts::kWordLeft());
    }
}

void MainWindow::ResetWords()
{
    const qint64 upper = Globals::WordStatus.upperBound();
    for (qint64 i = 1; i <= upper; ++i)
        Globals::WordStatus.set(i, Globals::WordStatusSaved.at(i));
    Globals::AnswerWords.clear();
    Globals::AnswerResults.clear();
    Globals::LoadAnswerWords();
    Globals::IncorrectWordCount = 0;
    UpdateDisplay(true, false);
    Globals::ptime = 0;
    Globals::ReportString.clear();
}

// ---- picking a blank ----

bool MainWindow::ClozePassageEditField_MouseDown(int x, int y)
{
    if (!passageIsEmpty(ClozePassageEditField)) {
        if (ShowDefinition == 1)
            GetURL(x, y);
        else
            GetWord(x, y);
    }
    if (m_pressModifiers & Qt::ControlModifier) {
        grabtext = true;
        AnswerLabel->clear();
        return false;
    }
    return true;
}

void MainWindow::ClozePassageEditField_SelChange()
{
    if (grabtext)
        talkstring = ClozePassageEditField->textCursor().selectedText();
}

void MainWindow::ClozePassageEditField_LostFocus() { grabtext = false; }

void MainWindow::ClozePassageEditField_MouseUp(int x, int y)
{
    const QTextDocument *doc = ClozePassageEditField->document();
    const int length = doc->characterCount() - 1; // without the closing paragraph mark
    const int p = ClozePassageEditField->cursorForPosition(QPoint(x, y)).position();
    // Characters are numbered from 1: the one at q sits at offset q - 1.
    auto at = [doc](int q) { return QString(doc->characterAt(q - 1)); };
    const QString open = QStringLiteral("{");
    if (p <= 0 || p > length || !Globals::IsMissingWordFormat(at(p)))
        return;

    const bool oneMarkPerLetter = Globals::MissingWordDisplayOptions == 2;
    int s = p;
    while (s >= 1 && at(s) != open) {
        // Spaces count as blank characters here, so a walk across a plain
        // character would reach back into the text and an earlier blank.
        if (oneMarkPerLetter && !Globals::IsMissingWordFormat(at(s)))
            return;
        --s;
    }
    if (s < 1)
        return;

    // Forward; the "{" of a following blank always ends this one.
    int e = p + 1;
    while (e <= length && at(e) != open && Globals::IsMissingWordFormat(at(e)))
        ++e;
    if (oneMarkPerLetter) {
        // The hint ends on its last underscore; what follows (a space, a number
        // in the text) stays text.
        while (e - 1 > s && at(e - 1) != QStringLiteral("_"))
            --e;
    }

    QString span;
    for (int q = s; q < e; ++q)
        span += at(q);
    const QString t = span.trimmed();
    if (!t.startsWith(open) || !t.endsWith(QStringLiteral("_")))
        return;
    const qsizetype close = t.indexOf(QLatin1Char('}'));
    bool ok = false;
    const qint64 index = close > 1 ? t.mid(1, close - 1).toLongLong(&ok) : 0;
    // A blank number with no answer (a damaged file) picks nothing.
    if (!ok || !Globals::AnswerWords.inRange(index))
        return;

    grabtext = false;
    auto pick = std::make_shared<WordToMatchClass>();
    pick->Index = index;
    pick->Text = Globals::AnswerWords.at(index);
    pick->SelStart = s - 1;
    pick->SelLength = e - s;
    QTextCursor cursor(ClozePassageEditField->document());
    cursor.setPosition(int(pick->SelStart));
    cursor.setPosition(int(pick->SelStart + pick->SelLength), QTextCursor::KeepAnchor);
    ClozePassageEditField->setTextCursor(cursor);
    WordToMatch = pick;
}

// ---- placing a word ----

bool MainWindow::WordListBox_CellClick(int row, int)
{
    if (!WordToMatch) {
        ClozePassageEditField->setFocus();
        ClozePassageEditField->viewport()->update();
        return false;
    }
    if (row < 0 || row >= WordListBox->rowCount())
        return false;
    const std::shared_ptr<WordToMatchClass> pick = WordToMatch;
    const QString word = cellText(WordListBox, row, 0);
    const bool right = IsCorrect(word);
    if (right) {
        // The row's word number and the pick's span must still match the model
        // and the text; anything else (a damaged game file) is ignored.
        bool ok = false;
        const qint64 j = cellText(WordListBox, row, 1).toLongLong(&ok);
        const int end = int(pick->SelStart + pick->SelLength);
        if (!ok || !Globals::WordStatus.inRange(j) || !Globals::WordStatus.at(j) ||
            pick->SelStart < 0 || end > ClozePassageEditField->document()->characterCount() - 1)
            return false;
        Globals::WordStatus.set(j, false);
        QTextCursor cursor(ClozePassageEditField->document());
        cursor.setPosition(int(pick->SelStart));
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.insertText(pick->Text);
        ClozePassageEditField->setTextCursor(cursor);
        --Globals::WordsToGoCount;
        WordListBox->removeRow(row);
        WordListBox->clearSelection();
        WordListBox->setCurrentItem(nullptr);
        QString result = Globals::AnswerResults.at(pick->Index);
        if (result.isEmpty())
            result = AppTexts::kMsgCorrect();
        else if (result.endsWith(QStringLiteral(", ")))
            result.chop(2);
        Globals::AnswerResults.set(pick->Index, result);
        WordToMatch.reset();
    } else {
        ++Globals::IncorrectWordCount;
        Globals::AnswerResults.set(pick->Index, Globals::AnswerResults.at(pick->Index) + word +
                                                    QStringLiteral(", "));
    }

    // A half-played game is worth a question before it is closed or replaced.
    App::ClozeModified = true;

    QPointer<MainWindow> self(this);
    UpdateDisplay(false, right);
    if (!self)
        return false;

    QPalette palette = AnswerLabel->palette();
    if (right) {
        palette.setColor(QPalette::WindowText,
                         Appearance::isDark() ? QColor(0x00FF00) : QColor(0x1E4C85));
        AnswerLabel->setText(AppTexts::kMsgCorrect());
        if (Globals::Playsound)
            PlaySound(QStringLiteral("CorrectSnd.mp3"));
    } else {
        palette.setColor(QPalette::WindowText, QColor(0xFF0000));
        AnswerLabel->setText(AppTexts::kMsgCorrect1());
        if (Globals::Playsound)
            PlaySound(QStringLiteral("wrongnd.wav"));
    }
    AnswerLabel->setPalette(palette);
    // The edit above already redraws what changed; a full redraw of a long
    // passage would cost a frame.
    ClozePassageEditField->setFocus();
    return false;
}

// ---- game clock ----

void MainWindow::Timer1_Action()
{
    if (Globals::starttimer) {
        ++Globals::ptime;
        Globals::gtime = Score::clockText(Globals::ptime);
        setWindowTitle(AppTexts::kMsgTitle() + Globals::gtime);
    }
    if (Globals::ptime == 0) {
        Globals::gtime = AppTexts::kMsgNoTime();
        setWindowTitle(AppTexts::kMsgTitle1());
    }
}

void MainWindow::TimerCommand()
{
    if (passageIsEmpty(ClozePassageEditField)) {
        Globals::MessageOK(AppTexts::kMsgClozeAlert(), AppTexts::kErrorAlert1());
        return;
    }
    if (!Globals::starttimer) {
        Globals::starttimer = true;
    } else if (Globals::MessageOkCancel(AppTexts::kMsgClozeAlert(), AppTexts::kMsgTimerAlert(),
                                        AppTexts::kCancel()) == 1) {
        QPointer<MainWindow> self(this);
        ResetWords();
        if (!self)
            return;
        Globals::starttimer = false;
    }
    Toolbar11->TBTimer->setText(Globals::starttimer ? AppTexts::kTBClockOn() : AppTexts::kTBClockOff());
    if (Globals::starttimer)
        ++Globals::ptime;
    else
        Globals::ptime = 0;
}
