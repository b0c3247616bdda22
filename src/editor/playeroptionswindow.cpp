// The passage editor sheet: its controls, the preview, Apply, and the text and picture inputs.
#include "editor/playeroptionswindow.h"

#include "app/app.h"
#include "app/filetypegroup1.h"
#include "app/resources.h"
#include "editor/editorinputs.h"
#include "formats/gameformat.h"
#include "model/colours.h"
#include "model/passagebuilder.h"
#include "model/passagerecord.h"
#include "model/texts.h"
#include "platform/appearance.h"
#include "platform/dialogs.h"
#include "platform/linewrap.h"
#include "play/mainwindow.h"
#include "play/toolbar1.h"
#include "reports/graphicwnd.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <new>
#include <utility>

namespace {

// The layout was drawn at 72 dots per inch: its system font size is 13 pixels.
constexpr int kSystemFontPixels = 13;
constexpr int kCaptionPixels = 18;
const QColor kPanelBorder(0xAF, 0xB2, 0xB4);

// Sizes the font in pixels, not points, so text keeps its proportion to the fixed pixel rectangles
// below whatever the screen's dots per inch.
QFont pixelFont(int pixels)
{
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    return f;
}

// Sets both roles because labels paint with WindowText while edit fields paint with Text. Starting
// from the widget's own palette leaves its other colours alone.
void setTextColour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

// White fields with black text, whatever the appearance.
void whiteField(QWidget *w)
{
    // Both roles are set together: with Base alone, a dark appearance could leave light text on
    // the white field.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    w->setPalette(p);
}

// Builds a label at a fixed place. Black is only the starting colour for Label1 to Label4, which
// Event_Activate recolours to suit the appearance.
QLabel *makeLabel(QWidget *parent, const QString &text, const QRect &geometry, Qt::Alignment align,
                  bool multiLine)
{
    auto *label = new QLabel(parent);
    // Plain text is set before the caption goes in, so a caption containing angle brackets is
    // shown as written and not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(align);
    label->setWordWrap(multiLine);
    label->setGeometry(geometry);
    label->setAttribute(Qt::WA_TranslucentBackground);
    setTextColour(label, Qt::black);
    return label;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text,
                        const QRect &geometry)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Push buttons in a dialog are auto-default unless told otherwise, and the focused one would
    // then take the Return key. With this off, Return stays with the button made default in
    // createControls.
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    return button;
}

// The length limit also applies to setText, but the validator only filters what the user types or
// pastes. Apply therefore still parses the field through EditorInputs. The field owns its
// validator.
QLineEdit *makeDigitField(QWidget *parent, const QString &name, const QString &text,
                          const QRect &geometry)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(EditorInputs::kDigitFieldLength);
    field->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString::fromLatin1(EditorInputs::kDigitFieldPattern)), field));
    field->setText(text);
    field->setAlignment(Qt::AlignCenter);
    field->setGeometry(geometry);
    whiteField(field);
    return field;
}

// A child of a group box placed by its position in the sheet.
QRect inside(const QWidget *box, int left, int top, int width, int height)
{
    // Child geometry counts from the parent's corner, so the box must have its own geometry before
    // this is called. A button at 507, 158 in the sheet, inside GroupBox1 at 482, 94, lands at 25,
    // 64.
    return QRect(left - box->x(), top - box->y(), width, height);
}

// Gives the position of the first checked button, or the caller's fallback when none is checked.
// Null slots are skipped.
template <size_t N>
qint64 selectedIndex(const std::array<QRadioButton *, N> &buttons, qint64 none)
{
    for (size_t i = 0; i < N; ++i) {
        if (buttons[i] && buttons[i]->isChecked())
            return qint64(i);
    }
    return none;
}

// An index outside the array, such as -1 or N, changes nothing, so the button checked earlier in
// createControls stays the choice. Checking one button unchecks its siblings in the same group
// box.
template <size_t N>
void selectIndex(const std::array<QRadioButton *, N> &buttons, qint64 index)
{
    if (index >= 0 && index < qint64(N) && buttons[size_t(index)])
        buttons[size_t(index)]->setChecked(true);
}

// Makes an empty passage on first use, so callers need no null test. Don't keep the reference
// across ParseText or Apply: both put another object into Globals::ClozeData.
ClozeDataClass &workingPassage()
{
    if (!Globals::ClozeData)
        Globals::ClozeData = std::make_shared<ClozeDataClass>();
    return *Globals::ClozeData;
}

QString documentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The home folder stands in when the platform names no documents folder or the named one does
    // not exist.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

} // namespace

// ---- the panel and the well ----

RoundedPanel::RoundedPanel(QWidget *parent) : QWidget(parent) {}

void RoundedPanel::setFill(const QColor &fill)
{
    m_fill = fill;
    update();
}

void RoundedPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kPanelBorder, 1));
    p.setBrush(m_fill);
    // A one-pixel pen is centred on its path, so the half-pixel inset puts the border on whole
    // pixels inside the widget. For the panel's width of 1166 the path runs from 0.5 to 1165.5.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

// Keeps a plain pointer to the sheet, which it does not own. The sheet is also passed as the
// parent, so it outlives the well.
PictureWell::PictureWell(PlayerOptionsWindow *sheet, QWidget *parent)
    : QWidget(parent), m_sheet(sheet)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void PictureWell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The well holds no picture itself. The sheet draws its Temppic here, so changing Temppic
    // needs an update() on the well to become visible.
    m_sheet->Canvas1_Paint(p, width(), height());
}

void PictureWell::dragEnterEvent(QDragEnterEvent *event)
{
    if (EditorInputs::dropAccepted(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// Repeats the entry test because Qt asks again while the drag moves, and the latest answer decides
// whether a drop is allowed here.
void PictureWell::dragMoveEvent(QDragMoveEvent *event)
{
    if (EditorInputs::dropAccepted(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PictureWell::dropEvent(QDropEvent *event)
{
    if (m_sheet->Canvas1_DropObject(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// ---- the sheet ----

PlayerOptionsWindow::PlayerOptionsWindow() : QDialog(nullptr)
{
    setWindowTitle(QStringLiteral("Player Options"));
    setFont(pixelFont(kSystemFontPixels));
    resize(DesignWidth, DesignHeight);
    // The controls have to exist before the two calls below, which fill and colour them through
    // their member pointers.
    createControls();
    RoundRectangle1_Open();
    Event_Open();
    // The keyboard starts in the text area: without a focus of its own the
    // sheet would hand it to Apply, and Return would apply an empty text.
    MyClozeTA->setFocus();
}

void PlayerOptionsWindow::createControls()
{
    // The panel is made first because later siblings are stacked above earlier ones. Made last, it
    // would cover the controls that lie on it.
    RoundRectangle1 = new RoundedPanel(this);
    RoundRectangle1->setObjectName(QStringLiteral("RoundRectangle1"));
    RoundRectangle1->setGeometry(12, 74, 1166, 413);

    Label2 =
        makeLabel(this, AppTexts::kCreateRemove1(), {855, 381, 66, 22}, Qt::AlignCenter, false);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label4 = makeLabel(this, QStringLiteral("NOTE:"), {482, 446, 359, 22},
                       Qt::AlignLeft | Qt::AlignVCenter, true);
    Label4->setObjectName(QStringLiteral("Label4"));

    SaveBtn =
        makeButton(this, QStringLiteral("SaveBtn"), QStringLiteral("Save"), {144, 446, 80, 20});
    SaveBtn->hide();
    LoadTextBtn = makeButton(this, QStringLiteral("LoadTextBtn"), AppTexts::kCreateMsg11(),
                             {32, 447, 100, 20});

    MyClozeTA = new QPlainTextEdit(this);
    MyClozeTA->setObjectName(QStringLiteral("MyClozeTA"));
    MyClozeTA->setGeometry(32, 110, 425, 324);
    // Tab moves on to the next control and does not type a tab, so the keyboard can leave the text
    // area.
    MyClozeTA->setTabChangesFocus(true);
    MyClozeTA->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MyClozeTA->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the bar always shown, the text keeps one width and does not wrap anew when it grows
    // past the height of the field.
    MyClozeTA->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    whiteField(MyClozeTA);
    // Typing, pasting and Open Text never lay out a run with no break word by word.
    LineWrap::follow(MyClozeTA);

    Label1 = makeLabel(this, AppTexts::kCreateRemove(), {986, 381, 172, 22},
                       Qt::AlignLeft | Qt::AlignVCenter, false);
    Label1->setObjectName(QStringLiteral("Label1"));
    NthEditField = makeDigitField(this, QStringLiteral("NthEditField"), QStringLiteral("7"),
                                  {924, 381, 50, 22});

    PicClearBtn = makeButton(this, QStringLiteral("PicClearBtn"), AppTexts::kCreateClear(),
                             {855, 349, 90, 20});
    PicLoadBtn = makeButton(this, QStringLiteral("PicLoadBtn"), AppTexts::kCreateGraphic(),
                            {957, 349, 150, 20});

    Canvas1 = new PictureWell(this, this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(855, 110, 303, 227);
    Canvas1_Open();

    const QString extraTip = QStringLiteral("These words will be added to the wordlist");
    StaticText3 = makeLabel(this, AppTexts::kCreateAdded(), {917, 414, 241, 20},
                            Qt::AlignLeft | Qt::AlignVCenter, false);
    StaticText3->setObjectName(QStringLiteral("StaticText3"));
    StaticText3->setToolTip(extraTip);
    // The 0 is a placeholder until Event_Open writes the count of the working passage into the
    // field.
    DummyWordEditField = makeDigitField(this, QStringLiteral("DummyWordEditField"),
                                        QStringLiteral("0"), {855, 413, 50, 22});
    DummyWordEditField->setToolTip(extraTip);

    GroupBox1 = new QGroupBox(AppTexts::kCreateMsg2(), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(482, 94, 351, 164);
    // The array index is the value stored in Randomize, not the place on screen. Order 3 stands at
    // the top at 126, and orders 0, 1 and 2 follow at 158, 190 and 222.
    const QString orders[4] = {AppTexts::kCreateMsg5(), AppTexts::kCreateMsg6(),
                               AppTexts::kCreateMsg7(), AppTexts::kCreateMsg4()};
    const QRect orderPlaces[4] = {
        {507, 158, 314, 20}, {507, 190, 317, 20}, {507, 222, 315, 20}, {507, 126, 230, 20}};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QRadioButton(orders[i], GroupBox1);
        b->setObjectName(QStringLiteral("RandomRadioButton%1").arg(i));
        const QRect &r = orderPlaces[i];
        b->setGeometry(inside(GroupBox1, r.x(), r.y(), r.width(), r.height()));
        RandomRadioButton[size_t(i)] = b;
    }
    // Checked before Event_Open runs, so it remains the choice if the working passage holds an
    // order outside 0 to 3.
    RandomRadioButton[3]->setChecked(true);

    GroupBox2 = new QGroupBox(AppTexts::kCreateMsg3(), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(482, 270, 351, 164);
    const QString hints[3] = {AppTexts::kCreateMsg8(), AppTexts::kCreateMsg9(),
                              AppTexts::kCreateMsg10()};
    const QRect hintPlaces[3] = {{506, 302, 200, 20}, {506, 334, 208, 20}, {506, 366, 208, 20}};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QRadioButton(hints[i], GroupBox2);
        b->setObjectName(QStringLiteral("WordOptionsRadioButton%1").arg(i));
        const QRect &r = hintPlaces[i];
        b->setGeometry(inside(GroupBox2, r.x(), r.y(), r.width(), r.height()));
        WordOptionsRadioButton[size_t(i)] = b;
    }
    WordOptionsRadioButton[0]->setChecked(true);

    // The samples stand beside the hint styles in reverse: label 3 beside style 0.
    const QString samples[4] = {QString(), QStringLiteral("{1}  _ _ _ _ _ _"),
                                QStringLiteral("{1} T________"), QStringLiteral("{1}  _________")};
    const int sampleTops[4] = {0, 366, 334, 302};
    // 110 wide, not 90: the spaced-out sample needs it in the fonts of this
    // platform, and the group box has the room.
    for (int i = 1; i <= 3; ++i) {
        // Inside the box the label starts at 718 - 482 = 236 and ends at 346, within the box width
        // of 351. The loop starts at 1, so slot 0 stays null.
        MissingWordLabel[size_t(i)] =
            makeLabel(GroupBox2, samples[i], inside(GroupBox2, 718, sampleTops[i], 110, 20),
                      Qt::AlignLeft | Qt::AlignVCenter, false);
        MissingWordLabel[size_t(i)]->setObjectName(QStringLiteral("MissingWordLabel%1").arg(i));
    }

    DonePushButton = makeButton(this, QStringLiteral("DonePushButton"), AppTexts::kApply(),
                                {1078, 499, 100, 20});
    // The one default button of the sheet: Return presses it unless the focused control uses the
    // key itself, as the text area does.
    DonePushButton->setDefault(true);
    CancelPushButton = makeButton(this, QStringLiteral("CancelPushButton"), AppTexts::kCancel(),
                                  {966, 499, 100, 20});

    Label3 = makeLabel(this, AppTexts::kCreateMsg1(), {55, 26, 1059, 47}, Qt::AlignCenter, true);
    Label3->setObjectName(QStringLiteral("Label3"));

    connect(NthEditField, &QLineEdit::textChanged, this,
            &PlayerOptionsWindow::NthEditField_TextChange);
    connect(CancelPushButton, &QPushButton::clicked, this,
            &PlayerOptionsWindow::CancelPushButton_Action);
    connect(DonePushButton, &QPushButton::clicked, this,
            &PlayerOptionsWindow::DonePushButton_Action);
    connect(LoadTextBtn, &QPushButton::clicked, this, &PlayerOptionsWindow::LoadTextBtn_Action);
    connect(PicLoadBtn, &QPushButton::clicked, this, &PlayerOptionsWindow::PicLoadBtn_Action);
    connect(PicClearBtn, &QPushButton::clicked, this, &PlayerOptionsWindow::PicClearBtn_Action);
}

// Picks the panel fill for the first showing. Event_Activate makes the same choice again later, so
// a change to one belongs in the other too.
void PlayerOptionsWindow::RoundRectangle1_Open()
{
    RoundRectangle1->setFill(Appearance::isDark() ? RectBW().color() : RectWB().color());
}

// Fills the options from the working passage, but leaves the text area and the every-n-th field as
// createControls made them. The picture starts empty, so Apply without choosing one leaves the new
// passage with no picture.
void PlayerOptionsWindow::Event_Open()
{
    const ClozeDataClass &data = workingPassage();
    DummyWordEditField->setText(QString::number(data.DummyWordCount));
    selectIndex(RandomRadioButton, data.Randomize);
    selectIndex(WordOptionsRadioButton, data.MissingWordDisplayOptions);
    Temppic = QImage();
    Appearance::applySecondaryBackground(this);
}

// Runs at each activation of the window, so an appearance switched while another window was in
// front is picked up when the user comes back.
void PlayerOptionsWindow::Event_Activate()
{
    Appearance::applySecondaryBackground(this);
    const bool dark = Appearance::isDark();
    const QColor text = dark ? WB().color() : BW().color();
    for (QLabel *label : {Label1, Label2, Label3, Label4})
        setTextColour(label, text);
    RoundRectangle1->setFill(dark ? RectBW().color() : RectWB().color());
}

bool PlayerOptionsWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    // The base class still gets the activation event; the recolouring above is only an addition to
    // its handling.
    return QDialog::event(event);
}

void PlayerOptionsWindow::NthEditField_TextChange() { UpdateLabel(); }

void PlayerOptionsWindow::UpdateLabel() {}

void PlayerOptionsWindow::CancelPushButton_Action() { close(); }

// ---- building ----

void PlayerOptionsWindow::ParseText(const QString &text)
{
    // Replaces the whole working passage. It neither redraws the preview nor sets the modified
    // flag; RemoveNthWord does both.
    Globals::ClozeData = PassageBuilder::ParseText(text);
}

// Changes the working passage in place and then redraws the preview. Apply does not come through
// here: it calls PassageBuilder on a separate object, so a failed build can't leave a half-changed
// passage.
void PlayerOptionsWindow::RemoveNthWord(qint64 n)
{
    PassageBuilder::RemoveNthWord(workingPassage(), n);
    UpdateDisplay();
    App::ClozeModified = true;
    App::RefreshMenuBar();
}

void PlayerOptionsWindow::UpdateEditedWords(ClozeDataClass &data)
{
    PassageBuilder::UpdateEditedWords(data);
}

// ---- preview ----

void PlayerOptionsWindow::UpdateDisplay()
{
    DisplayTaggedWords();
    DisplayCloze();
    DisplayStatus();
}

// Rebuilds the word list of the main window and recounts SelectedWordCount on the way. A selected
// word gets its running number, not its position: with statuses false, true, true the cells read
// "a", "{1} b", "{2} c" and the count ends at 2.
void PlayerOptionsWindow::DisplayTaggedWords()
{
    ClozeDataClass &data = workingPassage();
    QTableWidget *list = MainWindow::instance()->WordListBox;
    list->clearSelection();
    list->setRowCount(0);
    data.SelectedWordCount = 0;
    // A negative count is treated as an empty list.
    const int rows = int(std::max<qint64>(data.RemovedWordCount, 0));
    // The rows are added before signals are blocked, because the view has to hear of inserted rows
    // to lay them out.
    list->setRowCount(rows);
    QAbstractItemModel *model = list->model();
    // Each setItem would otherwise announce its own change, which is slow for a long list. One
    // dataChanged for the whole range follows the loop.
    const bool wasBlocked = model->blockSignals(true);
    for (int k = 1; k <= rows; ++k) {
        QString cell = data.TaggedWords.at(k);
        if (data.WordStatus.at(k)) {
            ++data.SelectedWordCount;
            cell = QStringLiteral("{%1} ").arg(data.SelectedWordCount) + cell;
        }
        // Words count from 1 and table rows from 0, so word k goes into row k - 1. The table takes
        // ownership of the item.
        list->setItem(k - 1, 0, new QTableWidgetItem(cell));
    }
    // Restores the state found earlier and does not simply unblock, so a caller that had already
    // blocked the model keeps its block.
    model->blockSignals(wasBlocked);
    // An empty list has no valid last index, so nothing is announced for it.
    if (rows > 0)
        emit model->dataChanged(model->index(0, 0), model->index(rows - 1, 0));
}

void PlayerOptionsWindow::DisplayCloze()
{
    const ClozeDataClass &data = workingPassage();
    MainWindow *w = MainWindow::instance();
    QTextEdit *field = w->ClozePassageEditField;
    // A picked blank belonged to the text that is replaced here.
    w->WordToMatch.reset();
    // One plain-text build of all shown items: items are never markup.
    QString text;
    // Items are joined with nothing between them, so the spacing that appears has to be part of
    // the items. The count runs from 1 up to and including TotalWordCount.
    for (qint64 i = 1; i <= data.TotalWordCount; ++i)
        text += data.EditedWords.at(i);
    LineWrap::setPlainText(field, text);
    // The insertion point is not moved to the end: that would lay out the
    // whole passage at once, and the play window replaces this text within
    // the same Apply.
    field->verticalScrollBar()->setValue(0);
}

void PlayerOptionsWindow::DisplayStatus()
{
    // Despite the name of the field, it shows the number of removed words, the same number that
    // sets the rows of the word list.
    MainWindow::instance()->TotalWordsEditField->setText(
        QString::number(workingPassage().RemovedWordCount));
}

// ---- Apply ----

QString PlayerOptionsWindow::NthMissingText()
{
    // Quotes the caption used for Label2, which stands in front of the field, so the message and
    // the sheet use the same words.
    return QStringLiteral("Type a number from 0 to 99 after \"%1\" first.")
        .arg(AppTexts::kCreateRemove1());
}

// Works in stages: read the sheet, measure, ask, build apart, then commit. Every return before the
// commit comes before the sheet is closed and before this method replaces the working passage, so
// the user can correct the input and press Apply again.
void PlayerOptionsWindow::DonePushButton_Action()
{
    // Memory runs out before a text does: copying or building a huge text is
    // said so in a box, and the passage that was there stays.
    const auto noMemory = [this] {
        Dialogs::message(Dialogs::Icon::Stop, AppTexts::kMsgTextNoMemory(), {},
                         {Dialogs::Button::OK}, Dialogs::Button::OK, this);
    };
    QString text;
    try {
        // Raw text keeps the document's paragraph separators (U+2029) and non-breaking spaces,
        // which toPlainText would turn into line feeds and ordinary spaces. toBuilderText receives
        // them in this form.
        text = MyClozeTA->document()->toRawText();
    } catch (const std::bad_alloc &) {
        noMemory();
        return;
    }
    // Only a text without a single character stops here; one made of spaces passes this test.
    if (text.isEmpty()) {
        Dialogs::provider().beep();
        Dialogs::plain(AppTexts::kCreateError(), this);
        return;
    }
    const std::optional<qint64> n = EditorInputs::everyNth(NthEditField->text());
    // Tests whether there is a number, not whether it is zero: an optional holding 0 counts as
    // present and goes on.
    if (!n) {
        Dialogs::provider().beep();
        Dialogs::plain(NthMissingText(), this);
        NthEditField->setFocus();
        return;
    }
    // Everything is read from the sheet before it closes.
    const double extra = EditorInputs::extraWords(DummyWordEditField->text());
    // The fallbacks 3 and 0 are the same choices createControls checks at the start.
    const qint64 order = selectedIndex(RandomRadioButton, 3);
    const qint64 hint = selectedIndex(WordOptionsRadioButton, 0);
    const QImage picture = Temppic;

    // Counted before anything is built, so that what no file can hold is
    // said before the running game is touched.
    PassageBuilder::Measure size;
    try {
        // Moving the text in avoids holding a second copy of a huge string. If this throws, text
        // may already be empty, which does no harm because the handler returns.
        text = EditorInputs::toBuilderText(std::move(text));
        size = PassageBuilder::measure(text, *n);
    } catch (const std::bad_alloc &) {
        noMemory();
        return;
    }
    using Dialogs::Button;
    // Exactly kMaxItems is still accepted. This limit has no way past it, unlike the size limit
    // below, which the user may choose to exceed.
    if (size.items > EditorInputs::kMaxItems) {
        Dialogs::message(Dialogs::Icon::Stop, AppTexts::kMsgTextTooLong(),
                         AppTexts::kMsgTextTooLongWhy().arg(size.items).arg(EditorInputs::kMaxItems),
                         {Button::OK}, Button::OK, this);
        return;
    }
    // The size depends on how a blank is drawn, so it is looked up by hint style. The clamp keeps
    // the index within the three entries.
    const qint64 shown = size.shownBytes[size_t(std::clamp<qint64>(hint, 0, 2))];
    // The box appears only when the limit is exceeded, because the second half of the condition is
    // not evaluated otherwise. OK goes on with the build; Cancel returns to the sheet.
    if (shown > GameFormat::MaxTextBytes &&
        Dialogs::message(Dialogs::Icon::Caution, AppTexts::kMsgGameTooLong(),
                         AppTexts::kMsgGameTooLongWhy().arg(shown).arg(GameFormat::MaxTextBytes),
                         {Button::OK, Button::Cancel}, Button::OK, this) != Button::OK)
        return;
    // Asked only after the text has passed the checks, so nobody has to decide about the old game
    // for a text that is then refused.
    if (!App::SaveChangedGameFirst(this))
        return;

    // Built apart from the model, which changes only once the build is whole.
    std::shared_ptr<ClozeDataClass> built;
    try {
        // The measure was taken from this same text and n. If either changed in between, size
        // would no longer describe what is built.
        built = PassageBuilder::ParseText(text, size);
        PassageBuilder::RemoveNthWord(*built, *n);
    } catch (const std::bad_alloc &) {
        noMemory();
        return;
    }
    // Lets go of the source text before the play window builds its own display, which lowers the
    // peak memory for a long passage.
    text.clear();
    // The preview is not drawn: the play window replaces it below before
    // anything is painted, so it would only cost time.
    App::ClozeModified = true;
    App::RefreshMenuBar();
    built->DummyWordCount = extra;
    built->Randomize = order;
    built->MissingWordDisplayOptions = hint;
    // A null picture is stored as well, which removes the one of the previous passage.
    Globals::Clipart = picture;
    // The exchange stores the new passage first and hands the old one to discardPassage, so
    // Globals::ClozeData never refers to a discarded passage. It must come before
    // SaveClozeTransfer, which reads the working passage from there.
    Globals::discardPassage(std::exchange(Globals::ClozeData, built));
    SaveClozeTransfer();
    // From here on no control or member of the sheet is read; everything needed is in Globals or
    // in the main window.
    close();

    MainWindow *w = MainWindow::instance();
    QAction *graphic = w->Toolbar11->TBGraphic;
    // The toolbar button follows the new passage: enabled with a picture, disabled without. A
    // picture window still open from the last passage is closed when there is nothing to show in
    // it.
    if (!Globals::Clipart.isNull()) {
        graphic->setEnabled(true);
        graphic->setText(AppTexts::kGraphicOn());
    } else {
        graphic->setEnabled(false);
        graphic->setText(AppTexts::kGraphicOff());
        if (GraphicWnd::isOpenAndVisible())
            GraphicWnd::closeIfOpen();
    }
    // Set again after SaveClozeTransfer has called NewCloze, so the new passage counts as unsaved
    // whatever that call left in the flag.
    App::ClozeModified = true;
    // Save, Reset and their menu items follow the new passage at once, also
    // when the display pass below ends a passage without blanks.
    App::RefreshMenuBar();
    w->UpdateDisplay(true, false);
    w->Toolbar11->update();
}

// NewCloze comes before the passage is handed over, as it comes before LoadCloze in
// App::OpenClozeFile. The passage in Globals::ClozeData must be complete with its options by now.
void PlayerOptionsWindow::SaveClozeTransfer()
{
    App::NewCloze();
    Globals::takePassage(workingPassage());
}

// ---- text and picture inputs ----

void PlayerOptionsWindow::LoadTextBtn_Action() { LoadText(); }

void PlayerOptionsWindow::LoadText()
{
    Dialogs::FileRequest request;
    request.kind = Dialogs::FileRequest::Open;
    request.parent = this;
    request.directory = documentsFolder();
    request.prompt = QStringLiteral("Open a Text File, .txt");
    request.title = QStringLiteral("Open Text File");
    request.filters = {QStringLiteral("Text/txt (*.txt *.text)")};
    const QString path = Dialogs::provider().file(request);
    if (path.isEmpty())
        return;
    QString text;
    // The file is read into a local string, so a cancelled dialog or a failed read leaves what was
    // typed in the text area.
    if (EditorInputs::readTextFile(path, text) != EditorInputs::TextFile::Ok) {
        Dialogs::stop(QStringLiteral("There was a problem opening the text file."), this);
        return;
    }
    LineWrap::setPlainText(MyClozeTA, text);
}

void PlayerOptionsWindow::PicLoadBtn_Action() { Loadgraphic(); }

void PlayerOptionsWindow::Loadgraphic()
{
    Dialogs::FileRequest request;
    request.kind = Dialogs::FileRequest::Open;
    request.parent = this;
    request.directory = documentsFolder();
    request.prompt = QStringLiteral("Open a Graphic File, JPEG, PNG.");
    request.title = QStringLiteral("Open Graphic File");
    request.filters = {FileTypeGroup1::filter(FileTypeGroup1::Jpeg(), FileTypeGroup1::Png())};
    const QString path = Dialogs::provider().file(request);
    if (path.isEmpty())
        return;
    // Cancelling has returned above and kept the old picture. From here the result replaces it,
    // and a null image brings the placeholder back.
    Temppic = EditorInputs::readPicture(path);
    Canvas1->update();
}

void PlayerOptionsWindow::PicClearBtn_Action()
{
    // Clears only the sheet's choice. Globals::Clipart keeps its picture until Apply, so Cancel
    // leaves the running game as it was.
    Temppic = QImage();
    Canvas1->update();
}

// Widgets refuse drops by default; without this the drag handlers of the well would not be called.
void PlayerOptionsWindow::Canvas1_Open() { Canvas1->setAcceptDrops(true); }

// The return value tells whether this kind of data is accepted, not whether a picture came out of
// it. Refused data leaves Temppic as it was.
bool PlayerOptionsWindow::Canvas1_DropObject(const QMimeData *mime)
{
    const bool taken = EditorInputs::dropAccepted(mime);
    if (taken)
        Temppic = EditorInputs::pictureFromDrop(mime);
    Canvas1->update();
    return taken;
}

void PlayerOptionsWindow::Canvas1_Paint(QPainter &g, int width, int height)
{
    // The context's own colour: the text colour of the appearance.
    const QColor ink = Canvas1->palette().color(QPalette::WindowText);
    g.setPen(QPen(ink, 2));
    g.setBrush(Qt::NoBrush);
    // The two-pixel pen is centred on this path, so the frame fills the outermost two pixels: at a
    // width of 303 the path runs from 1 to 302 and the stroke from 0 to 303.
    g.drawRect(QRectF(1, 1, width - 2, height - 2));
    g.setPen(QPen(ink, 1));
    g.setRenderHint(QPainter::SmoothPixmapTransform);

    // Starts at 3 to leave a one-pixel gap inside the frame. A well of 303 by 227 gives 297 by
    // 221, and the picture is stretched to that without keeping its proportions.
    const QRect inner(3, 3, width - 6, height - 6);
    if (Temppic.isNull()) {
        const QImage placeholder =
            Appearance::isDark() ? Resources::PellamyLoadPicDark() : Resources::PellamyLoadPic();
        if (!placeholder.isNull())
            g.drawImage(inner, placeholder);
        g.setFont(pixelFont(kCaptionPixels));
        const int ascent = g.fontMetrics().ascent();
        // Text aligned to the top has its baseline one ascent below the rectangle's edge.
        // Subtracting the ascent puts the first baseline at height - 30, which is 197 in a well
        // 227 high.
        g.drawText(QRect(75, height - 30 - ascent, width - 50, height),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, AppTexts::kAddImage());
    } else {
        g.drawImage(inner, Temppic);
        Label4->setText(QStringLiteral("Note: "));
    }
}
