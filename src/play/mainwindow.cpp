/*
 * Builds the play window's widgets in code, places them for one designed content size and answers
 * the window's own events, from activation and file drops to closing. Anchors objects carry the
 * designed places over to other sizes, while a single event filter recomputes counter widths and
 * row heights when fonts change. That filter also turns left clicks in the passage into separate
 * down and up calls, with m_mouseUpWanted linking a press to its release. Slow start-up work waits
 * for the first paint. The static hooks SoundPlayer, DocumentOpener and QuitProgram, when set,
 * replace the real action.
 */
#include "play/mainwindow.h"

#include "app/app.h"
#include "app/filetypegroup1.h"
#include "app/resources.h"
#include "app/splashwnd.h"
#include "model/colours.h"
#include "platform/dialogs.h"
#include "platform/linewrap.h"
#include "play/anchors.h"
#include "play/headerlayout.h"
#include "play/striprect.h"
#include "prefs/fontchoice.h"
#include "prefs/voiceglobals.h"

#include <QApplication>
#include <QAudioOutput>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSoundEffect>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace {

// The content area the control positions are given for.
constexpr QSize kDesignSize(1600, 1052);

// Only column 0 shows, with its word centred.
class CentredWordDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Set after the base call, which fills the option from the item and would overwrite an
        // alignment set earlier.
        option->displayAlignment = Qt::AlignCenter;
    }
};

// Sizes the application's font in pixels rather than points, so that text keeps in step with the
// strips, whose places and heights are also given in pixels.
QFont pixelFont(int pixels)
{
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    return f;
}

// Callers pass only the horizontal alignment, since vertical centring is added here. A pixelSize
// of 0 leaves the label with the font it inherits.
QLabel *makeLabel(QWidget *parent, const QString &text, QRect geometry, Qt::Alignment align,
                  int pixelSize = 0)
{
    auto *label = new QLabel(text, parent);
    // With automatic detection, a text that happens to look like markup would be rendered as rich
    // text; this shows its characters as they are.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align | Qt::AlignVCenter);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    if (pixelSize > 0)
        label->setFont(pixelFont(pixelSize));
    label->setGeometry(geometry);
    return label;
}

// A read-only field that shows as plain text on its strip.
QLineEdit *makeStripField(QWidget *parent, const QString &text, QRect geometry)
{
    auto *field = new QLineEdit(text, parent);
    field->setReadOnly(true);
    field->setFrame(false);
    field->setFocusPolicy(Qt::NoFocus);
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    field->setTextMargins(0, 0, 0, 0);
    field->setFont(pixelFont(12));
    QPalette p = field->palette();
    // A line edit paints its background in the Base colour, so a transparent one lets the strip's
    // fill show through, also after the fill changes with the appearance.
    p.setColor(QPalette::Base, Qt::transparent);
    field->setPalette(p);
    field->setAutoFillBackground(false);
    field->setGeometry(geometry);
    return field;
}

} // namespace

// The order matters: the look-up panel goes into a placeholder that createControls makes, and the
// connections need both the toolbar and the word list to exist.
MainWindow::MainWindow()
{
    setWindowTitle(QStringLiteral("Vantoli Player V3.0"));
    Toolbar11 = new Toolbar1(this);
    addToolBar(Toolbar11);
    createControls();
    CreateLookupPanel();
    ConnectToolbarAndList();
    // The toolbar takes its height from the window, so it is added on top of the design height.
    // With a toolbar 50 high the window becomes 1102 high and the content still gets its 1052.
    resize(kDesignSize.width(), kDesignSize.height() + Toolbar11->sizeHint().height());
    Event_Open();
}

// Places are given for kDesignSize and handed to an Anchors object for the parent concerned: one
// for the content and one for each strip. Controls come first, then the fitting to fonts, then
// colours, and the timers last.
void MainWindow::createControls()
{
    Content = new QWidget(this);
    Content->resize(kDesignSize);
    Content->setMinimumSize(1300, 600);
    Content->setMaximumSize(2048, 2048);
    setCentralWidget(Content);
    auto *anchors = new Anchors(Content, kDesignSize);
    // Event_Resized reads Rectangle1 and WordListBox, which are made further down, so the content
    // must not be resized before both exist.
    anchors->afterResize = [this] { Event_Resized(); };

    // Header strip; its labels stand in strip coordinates (design place minus 20, 10).
    Rectangle3 = new StripRect(Content);
    Rectangle3->setGeometry(20, 10, 1313, 43);
    anchors->add(Rectangle3, Anchors::Left | Anchors::Top | Anchors::Right);
    auto *headerAnchors = new Anchors(Rectangle3, Rectangle3->size());
    AnswerLabel = makeLabel(Rectangle3, App::kMsgClick(), {572, 9, 552, 24}, Qt::AlignHCenter, 18);
    headerAnchors->add(AnswerLabel, Anchors::Left | Anchors::Top | Anchors::Right);
    StaticText5 = makeLabel(Rectangle3, App::kCorrect1(), {363, 9, 207, 24}, Qt::AlignLeft, 18);
    IncorrectLabel = makeLabel(Rectangle3, QStringLiteral("000"), {314, 9, 40, 24}, Qt::AlignLeft, 18);
    DoneMessageLabel = makeLabel(Rectangle3, App::kWordLeft(), {96, 9, 193, 24}, Qt::AlignLeft, 18);
    // As an example of strip coordinates, 47, 9 here is 67, 19 in the content, because the strip
    // itself stands at 20, 10.
    WordsLeftLabel = makeLabel(Rectangle3, QStringLiteral("000"), {47, 9, 40, 24}, Qt::AlignLeft, 18);

    ClozePassageEditField = new QTextEdit(Content);
    ClozePassageEditField->setGeometry(20, 59, 1313, 972);
    ClozePassageEditField->setReadOnly(true);
    ClozePassageEditField->setAcceptRichText(false);
    ClozePassageEditField->setUndoRedoEnabled(false);
    ClozePassageEditField->setTabChangesFocus(true);
    ClozePassageEditField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ClozePassageEditField->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ClozePassageEditField->setLineWrapMode(QTextEdit::WidgetWidth);
    // A run with no break in it is wrapped anywhere, never laid out word by word.
    LineWrap::follow(ClozePassageEditField);
    // Selectable with the mouse only: a read-only passage shows no caret.
    ClozePassageEditField->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hideInactiveSelection();
    ClozePassageEditField->setToolTip(App::kMsgClickGoogle());
    // Files dropped on the passage go to the window.
    ClozePassageEditField->setAcceptDrops(false);
    // Two filters are needed because a text edit is a scroll area: mouse events arrive at its
    // viewport, while focus and palette changes arrive at the edit itself.
    ClozePassageEditField->viewport()->installEventFilter(this);
    ClozePassageEditField->installEventFilter(this);
    anchors->add(ClozePassageEditField,
                 Anchors::Left | Anchors::Top | Anchors::Right | Anchors::Bottom);
    connect(ClozePassageEditField, &QTextEdit::selectionChanged, this,
            &MainWindow::ClozePassageEditField_SelChange);
    // A pick refers to the text as it was; any new text makes it stale.
    connect(ClozePassageEditField, &QTextEdit::textChanged, this, [this] { WordToMatch.reset(); });

    WordListBox = new QTableWidget(0, 3, Content);
    WordListBox->setGeometry(1350, 10, 230, 1022);
    WordListBox->setHorizontalHeaderLabels({App::kWordList(), QString(), QString()});
    WordListBox->verticalHeader()->hide();
    WordListBox->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    WordListBox->verticalHeader()->setDefaultSectionSize(24);
    WordListBox->setGridStyle(Qt::DotLine);
    WordListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    WordListBox->setSelectionBehavior(QAbstractItemView::SelectRows);
    WordListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    WordListBox->setDragEnabled(false);
    WordListBox->setDragDropMode(QAbstractItemView::NoDragDrop);
    WordListBox->setDropIndicatorShown(false);
    // Rows must stay where the code puts them. With sorting on, a table widget may move a row as
    // soon as one of its cells is set, and the cells set next would land in another row.
    WordListBox->setSortingEnabled(false);
    WordListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WordListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    WordListBox->horizontalHeader()->setSectionsClickable(false);
    WordListBox->horizontalHeader()->setSectionsMovable(false);
    WordListBox->setToolTip(App::kWordList1());
    anchors->add(WordListBox, Anchors::Top | Anchors::Right | Anchors::Bottom);
    connect(WordListBox, &QTableWidget::cellClicked, this,
            [this](int row, int column) { WordListBox_CellClick(row, column); });
    // The list's open event: only column 0 shows, centred.
    WordListBox->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Hidden columns still hold their items, so a row can carry data beside its word without
    // showing it.
    WordListBox->setColumnHidden(1, true);
    WordListBox->setColumnHidden(2, true);
    WordListBox->setItemDelegateForColumn(0, new CentredWordDelegate(WordListBox));
    WordListBox->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::Timer1_Action);

    HTMLViewerMain = new QWidget(Content);
    HTMLViewerMain->setObjectName(QStringLiteral("HTMLViewerMain"));
    // The lower edge, 666 + 365 = 1031, meets the top of the status strip. The panel shares the
    // word list's left edge and width, so when shown it lies over the lower part of the list's
    // area.
    HTMLViewerMain->setGeometry(1350, 666, 230, 365);
    // The web view goes in here and fills it; the place keeps the anchors.
    auto *panelLayout = new QVBoxLayout(HTMLViewerMain);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    HTMLViewerMain->hide();
    anchors->add(HTMLViewerMain, Anchors::Right | Anchors::Bottom);

    TimerHideSplash = new QTimer(this);
    TimerHideSplash->setSingleShot(true);
    TimerHideSplash->setInterval(8000);
    connect(TimerHideSplash, &QTimer::timeout, this, &MainWindow::TimerHideSplash_Action);
    // Only set up here; unlike the other three timers, this one is not started in this function.
    TimerShowSplash = new QTimer(this);
    TimerShowSplash->setSingleShot(true);
    TimerShowSplash->setInterval(1000);
    connect(TimerShowSplash, &QTimer::timeout, this, &MainWindow::TimerShowSplash_Action);

    // Status strip, one point outside the content on either side; its
    // children stand in strip coordinates (design place plus 1, minus 1031).
    Rectangle1 = new StripRect(Content);
    Rectangle1->setGeometry(-1, 1031, 1602, 22);
    anchors->add(Rectangle1, Anchors::Left | Anchors::Right | Anchors::Bottom);
    auto *statusAnchors = new Anchors(Rectangle1, Rectangle1->size());
    StaticText1 = makeLabel(Rectangle1, App::kFilename(), {10, 2, 167, 16}, Qt::AlignRight);
    FileNameEditField = makeStripField(Rectangle1, QStringLiteral("Untitled"), {181, 2, 211, 16});
    StaticText3 = makeLabel(Rectangle1, App::kWordTotal(), {354, 2, 152, 16}, Qt::AlignRight);
    TotalWordsEditField = makeStripField(Rectangle1, QStringLiteral("0"), {510, 2, 45, 16});
    Rectangle2 = new StripRect(Rectangle1);
    Rectangle2->setGeometry(1581, 1, 20, 20);
    Rectangle2->setFillColor(QColor(0x09, 0x09, 0x09));
    // The small square alone follows the strip's right end. The other controls on this strip are
    // not anchored and keep their distance from its left end.
    statusAnchors->add(Rectangle2, Anchors::Right | Anchors::Bottom);
    StaticText2 = makeLabel(Rectangle1, App::kWordExtra(), {549, 2, 137, 16}, Qt::AlignRight);
    RandomLabel = makeLabel(Rectangle1, QString(), {762, 2, 194, 16}, Qt::AlignLeft);
    DummyWordLabel = makeStripField(Rectangle1, QStringLiteral("0"), {689, 2, 45, 16});

    for (QWidget *counter : {static_cast<QWidget *>(WordsLeftLabel), static_cast<QWidget *>(IncorrectLabel),
                             static_cast<QWidget *>(TotalWordsEditField),
                             static_cast<QWidget *>(DummyWordLabel)})
        counter->installEventFilter(this);
    // The first fit is called directly, because the counters got their fonts before the filter was
    // installed and no font change will be reported for them. Later changes come through
    // eventFilter.
    fitCounters();
    HeaderLayout::keepMessageWhole(AnswerLabel, StaticText5);
    fitWordListRows();

    TimerShowtoolbar = new QTimer(this);
    TimerShowtoolbar->setSingleShot(true);
    TimerShowtoolbar->setInterval(50);
    connect(TimerShowtoolbar, &QTimer::timeout, this, &MainWindow::TimerShowtoolbar_Action);

    // The controls' open events: strip colours for the appearance at creation.
    const bool dark = Appearance::isDark();
    const QColor text = (dark ? WB() : BW()).color();
    Rectangle3->setFillColor((dark ? RectBW() : RectWB()).color());
    setTextColour(AnswerLabel, text);
    for (QWidget *w : {static_cast<QWidget *>(StaticText5), static_cast<QWidget *>(IncorrectLabel),
                       static_cast<QWidget *>(DoneMessageLabel),
                       static_cast<QWidget *>(WordsLeftLabel)})
        setTextColour(w, BW().color());
    Rectangle1->setFillColor((dark ? RectBW() : RectWB()).color());
    for (QWidget *w : {static_cast<QWidget *>(StaticText1), static_cast<QWidget *>(FileNameEditField),
                       static_cast<QWidget *>(StaticText3),
                       static_cast<QWidget *>(TotalWordsEditField),
                       static_cast<QWidget *>(StaticText2), static_cast<QWidget *>(RandomLabel),
                       static_cast<QWidget *>(DummyWordLabel)})
        setTextColour(w, text);

    // Started last, when the controls their handlers use exist. A timeout is delivered by the
    // event loop, so none of the handlers can run inside this function.
    Timer1->start();
    TimerHideSplash->start();
    TimerShowtoolbar->start();
}

void MainWindow::fitCounters()
{
    using namespace HeaderLayout;
    // Both header counters share the widest of three widths, because place() lays the strip out
    // from a single one. If the two fonts need 52 and 38, both counters become 52 wide; if they
    // need 35 and 38, the designed 40 stays.
    const int counter = std::max({kCounterWidth, labelWidth(WordsLeftLabel->fontMetrics()),
                                  labelWidth(IncorrectLabel->fontMetrics())});
    const Places p = place(counter, Rectangle3->width());
    WordsLeftLabel->setGeometry(p.wordsLeft);
    DoneMessageLabel->setGeometry(p.doneMessage);
    IncorrectLabel->setGeometry(p.incorrect);
    StaticText5->setGeometry(p.incorrectText);
    AnswerLabel->setGeometry(p.answer);
    // Only the width changes, so these fields grow to the right from a fixed left edge. A need of
    // 38 leaves the designed 45, and a need of 52 gives 52.
    for (QLineEdit *field : {TotalWordsEditField, DummyWordLabel})
        field->resize(qMax(kStatusCounterWidth, lineEditWidth(field->fontMetrics())), field->height());
}

void MainWindow::fitWordListRows()
{
    // The height the list's own style asks for a row of text in this font.
    QStyleOptionViewItem option;
    // This copies the viewport's font and metrics into the option, so the list's own font has to
    // be set after it, and the metrics rebuilt from that font.
    option.initFrom(WordListBox->viewport());
    option.font = WordListBox->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("Mg");
    const QSize hint = WordListBox->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option,
                                                              QSize(), WordListBox);
    // The grid line is drawn inside the row's height, so it needs a pixel of its own. A hint of 26
    // gives rows of 27, while a hint of 20 gives 21 and the minimum of 24 applies.
    const int grid = WordListBox->showGrid() ? 1 : 0;
    WordListBox->verticalHeader()->setDefaultSectionSize(qMax(24, hint.height() + grid));
}

void MainWindow::hideInactiveSelection()
{
    // Without the focus the selection takes the text's own colours; set anew
    // whenever the palette changes (light or dark appearance).
    QPalette p = ClozePassageEditField->palette();
    const QColor base = p.color(QPalette::Active, QPalette::Base);
    const QColor text = p.color(QPalette::Active, QPalette::Text);
    // This check ends a loop: setPalette below raises a palette change, which eventFilter answers
    // by calling this method again. The second call finds the colours already equal and stops
    // here.
    if (p.color(QPalette::Inactive, QPalette::Highlight) == base
        && p.color(QPalette::Inactive, QPalette::HighlightedText) == text)
        return;
    p.setColor(QPalette::Inactive, QPalette::Highlight, base);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
    ClozePassageEditField->setPalette(p);
}

// Sets two roles because labels draw their text in WindowText and line edits in Text; one helper
// can then serve both kinds of control.
void MainWindow::setTextColour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// ---- the passage font ----

namespace {

// The layout's font with another family (an empty one keeps the layout's) at
// a pixel size (0 or less keeps the layout's size).
QFont passageFont(const QFont &layout, const QString &family, double size)
{
    QFont f = layout;
    if (!family.isEmpty())
        f.setFamily(family);
    // The size is cut to whole pixels, so 14.9 becomes 14. Anything below 1 would become 0 or
    // less, which is no valid pixel size, and so keeps the layout's size.
    if (size >= 1)
        f.setPixelSize(int(size));
    return f;
}

} // namespace

void MainWindow::ApplyPassageFont(const QString &family, double size)
{
    // The original fonts are saved once, before the first change. Each call then builds on them
    // and not on the last applied font, so a size of 24 followed by 0 brings the layout's size
    // back.
    if (!m_layoutFontsKept) {
        m_layoutFontsKept = true;
        m_layoutPassageFont = ClozePassageEditField->font();
        m_layoutListFont = WordListBox->font();
    }
    // The values are kept as asked for, before any rounding or fallback, so PassageFontSize can
    // report 0 although the passage shows the layout's size.
    m_passageFontFamily = family;
    m_passageFontSize = size;
    ClozePassageEditField->setFont(passageFont(m_layoutPassageFont, family, size));
    // The list is watched for font changes, so setting a different font here also leads to
    // fitWordListRows through eventFilter; no separate call is needed.
    WordListBox->setFont(passageFont(m_layoutListFont, family, FontChoice::wordListSize(size)));
}

// ---- window events ----

void MainWindow::Event_Open()
{
    setAcceptDrops(true);
    // The synthesizer is made once the window has been painted (paintEvent):
    // starting the speech engine asks the system for its voices, which the
    // window need not wait for.
    StartupFinished = true;
}

// Runs each time the window becomes active and reads the appearance afresh, so a switch between
// light and dark made meanwhile takes effect on return to the window.
void MainWindow::Event_Activate()
{
    const bool dark = Appearance::isDark();
    const QColor text = (dark ? WB() : BW()).color();
    for (QWidget *w : {static_cast<QWidget *>(AnswerLabel), static_cast<QWidget *>(DoneMessageLabel),
                       static_cast<QWidget *>(IncorrectLabel), static_cast<QWidget *>(StaticText5),
                       static_cast<QWidget *>(WordsLeftLabel), static_cast<QWidget *>(StaticText1),
                       static_cast<QWidget *>(StaticText3), static_cast<QWidget *>(FileNameEditField),
                       static_cast<QWidget *>(DummyWordLabel), static_cast<QWidget *>(StaticText2),
                       static_cast<QWidget *>(TotalWordsEditField)})
        setTextColour(w, text);
    const QColor fill = (dark ? RectBW() : RectWB()).color();
    Rectangle1->setFillColor(fill);
    Rectangle3->setFillColor(fill);
}

void MainWindow::changeEvent(QEvent *event)
{
    // The same event reports gaining and losing activation; isActiveWindow picks out the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
    QMainWindow::changeEvent(event);
}

bool MainWindow::Event_CancelClose()
{
    // A game is never lost: Cancel, or a save that did not happen, keeps the window open.
    return !App::SaveChangedGameFirst(this);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The question comes before anything is given up. An ignored close event leaves the window
    // open, and Event_Close, which ends the program, is reached only once closing is agreed.
    if (Event_CancelClose()) {
        event->ignore();
        return;
    }
    event->accept();
    Event_Close();
}

void MainWindow::Event_Close()
{
    if (QuitProgram)
        QuitProgram();
    else
        QCoreApplication::quit();
}

void MainWindow::Event_Resized()
{
    // The distance from the list's top to the status strip's top, taken after the anchors have
    // moved both. At the design size it is 1031 - 10 = 1021.
    WordListBoxBottom = Rectangle1->y() - WordListBox->y();
}

namespace {
// Either of the two file types will do; dragging and dropping both rely on this one test.
bool isAcceptedFile(const QString &path)
{
    return FileTypeGroup1::vantolifile().matches(path) || FileTypeGroup1::vantoligame().matches(path);
}

QStringList acceptedFiles(const QMimeData *mime)
{
    // Holds the local files of an accepted type in the order they were dragged. Missing data, data
    // without URLs and remote URLs give an empty list, which callers treat as a refusal.
    QStringList files;
    if (!mime || !mime->hasUrls())
        return files;
    for (const QUrl &url : mime->urls()) {
        if (url.isLocalFile() && isAcceptedFile(url.toLocalFile()))
            files << url.toLocalFile();
    }
    return files;
}
} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // One acceptable file is enough to accept the whole drag; unsuitable ones beside it are
    // filtered out again at the drop.
    if (!acceptedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QStringList files = acceptedFiles(event->mimeData());
    if (files.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Event_DropObject(files);
}

void MainWindow::Event_DropObject(const QStringList &files)
{
    // Guards first(), which must not be called on an empty list; this method is public and can be
    // called without going through dropEvent. Of several files only the first is opened.
    if (files.isEmpty())
        return;
    if (DocumentOpener)
        DocumentOpener(files.first());
    else
        App::Event_OpenDocument(files.first());
}

// ---- timers of the start-up sequence ----

void MainWindow::TimerShowSplash_Action()
{
    // The modal splash runs an event loop of its own, during which this window may be destroyed.
    // The guarded pointer is then null, and the method must return without touching a member.
    QPointer<MainWindow> self(this);
    SplashWnd *splash = SplashWnd::instance();
    // Changing the parent hides a widget, so it is done only when needed. The flags are passed
    // along because setParent without them would turn the splash into a plain child inside this
    // window.
    if (splash->parentWidget() != this)
        splash->setParent(this, splash->windowFlags());
    splash->setWindowModality(Qt::WindowModal);
    Dialogs::provider().exec(splash);
    if (!self)
        return;
    WordListBoxBottom = WordListBox->y() + WordListBox->height() - 10;
}

void MainWindow::TimerHideSplash_Action()
{
    if (SplashWnd::isOpenAndVisible())
        SplashWnd::closeIfOpen();
    // Restarts the single-shot timer begun in createControls, so the toolbar is painted once more
    // 50 ms after the splash has had its time, whether or not a splash was open.
    TimerShowtoolbar->start();
}

void MainWindow::TimerShowtoolbar_Action()
{
    // repaint() draws at once, which makes sense only for a visible toolbar; update() merely asks
    // for a later paint.
    if (Toolbar11->isVisible())
        Toolbar11->repaint();
    else
        Toolbar11->update();
}

// ---- mouse in the passage ----

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // ClozePassageEditField is dereferenced for each filtered event, so this filter may be
    // installed on a widget only after the passage has been created.
    if (watched == ClozePassageEditField->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt reports the second press of a quick pair as a double-click instead of a press.
        // Handling both alike keeps the second of two fast clicks from being lost.
        case QEvent::MouseButtonDblClick: {
            auto *me = static_cast<QMouseEvent *>(event);
            // Other buttons go on to the text edit and leave the state of a running left click
            // untouched.
            if (me->button() != Qt::LeftButton)
                break;
            const QPoint pos = me->position().toPoint();
            // The handlers are passed only x and y, so the modifier keys of the press are stored
            // before the call.
            m_pressModifiers = me->modifiers();
            // True claims the whole gesture: the press, the moves and the left release are then
            // kept from the text edit, so it starts no selection by dragging. False leaves the
            // click to the text edit.
            m_mouseUpWanted = ClozePassageEditField_MouseDown(pos.x(), pos.y());
            if (m_mouseUpWanted)
                return true;
            break;
        }
        case QEvent::MouseMove:
            if (m_mouseUpWanted)
                return true;
            break;
        case QEvent::MouseButtonRelease: {
            auto *me = static_cast<QMouseEvent *>(event);
            if (m_mouseUpWanted && me->button() == Qt::LeftButton) {
                // Cleared before the handler runs, so that mouse moves are no longer swallowed if
                // the handler opens a dialog with its own event loop.
                m_mouseUpWanted = false;
                const QPoint pos = me->position().toPoint();
                ClozePassageEditField_MouseUp(pos.x(), pos.y());
                return true;
            }
            break;
        }
        default:
            break;
        }
    } else if (watched == ClozePassageEditField) {
        if (event->type() == QEvent::FocusOut)
            ClozePassageEditField_LostFocus();
        else if (event->type() == QEvent::PaletteChange)
            hideInactiveSelection();
    } else if (event->type() == QEvent::FontChange) {
        // Besides the list, the filter is installed on the four counters, so a font change from
        // another widget than the list means that the counters need fitting.
        if (watched == WordListBox)
            fitWordListRows();
        else
            fitCounters();
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- sounds ----

void MainWindow::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    // The window is on screen: the sounds' players and the speech engine start
    // now, while the player looks at it, not in the middle of the first
    // placement or before the window could be seen.
    if (m_painted)
        return;
    // Set before the work is queued, so further paints cannot queue it again.
    m_painted = true;
    // The zero delay lets this paint event finish first; the work then runs from the event loop.
    // With the window as context object, the call is dropped if the window is destroyed before
    // that.
    QTimer::singleShot(0, this, [this] {
        // With a replacement player set, the real sounds are not used and need no loading.
        if (!SoundPlayer)
            Resources::prepareSounds();
        VoiceGlobals::CreateSpeech(this);
    });
}

void MainWindow::PlaySound(const QString &fileName)
{
    if (SoundPlayer) {
        SoundPlayer(fileName);
        return;
    }
    // The resources load each sound once per run; a missing one is skipped.
    Sound *sound = nullptr;
    // Names are compared exactly, including case. A name that matches none of the three leaves the
    // pointer null and nothing is played.
    if (fileName == QLatin1String("CorrectSnd.mp3"))
        sound = Resources::CorrectSnd();
    else if (fileName == QLatin1String("wrongnd.wav"))
        sound = Resources::wrongnd();
    else if (fileName == QLatin1String("Clapping.wav"))
        sound = Resources::Clapping();
    if (sound)
        sound->play();
}
