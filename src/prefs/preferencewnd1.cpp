// The preferences window: voices, sound, fonts.
#include "prefs/preferencewnd1.h"

#include "app/resources.h"
#include "model/globals.h"
#include "model/texts.h"
#include "platform/appearance.h"
#include "platform/classicspeech.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/popupmenu.h"
#include "play/mainwindow.h"
#include "prefs/fontchoice.h"
#include "prefs/preferences.h"
#include "prefs/sheetparts.h"
#include "prefs/voicechoice.h"
#include "prefs/voiceglobals.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <cmath>

using namespace SheetParts;

// Builds the window and fills it in one go. The controls and their connections must exist before
// the opening step, because that step selects rows and relies on the change handlers to bring the
// voice state and the font sample into line. Voice and sound changes go straight into the shared
// globals, while font and size touch only the sample until Save applies them. The main window must
// already exist, since the opening step reads its geometry and font.
PreferenceWnd1::PreferenceWnd1() : QDialog(nullptr)
{
    setWindowTitle(AppTexts::kPreferences1());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    // Movable and modal, shown with show(): the program waits for it without a loop of its own.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(DesignWidth, DesignHeight);
    setFont(systemFont());
    createControls();
    Event_Open();
}

void PreferenceWnd1::createControls()
{
    DoneBtn = button(this, "DoneBtn", AppTexts::kFileSave2(), {304, 319, 100, 20});
    // The button helper turns autoDefault off, so focus on another button does not take the
    // default role from this one.
    DoneBtn->setDefault(true);

    // The tab panel draws the tabs and the pane; the controls stand in the
    // window at their layout places above it, and the tabs show and hide them.
    TabPanel1 = new QTabWidget(this);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    TabPanel1->setGeometry(20, 6, 384, 301);
    // The pages stay empty. Their order must match the Tab enum, because showTab uses the tab's
    // index to pick a list in m_tabControls.
    TabPanel1->addTab(new QWidget, AppTexts::kTBSpeak4());
    TabPanel1->addTab(new QWidget, AppTexts::kFonts());

    // A control added to one of these lists shows only with its tab. DoneBtn and PushButton1 are
    // in neither, so they stay visible on both.
    auto &voices = m_tabControls[VoicesTab];
    auto &fonts = m_tabControls[FontsTab];

    // Siblings made later stack above earlier ones, so this and the following controls must be
    // made after TabPanel1 or its pane would cover them.
    Canvas4 = new QLabel(this);
    Canvas4->setObjectName(QStringLiteral("Canvas4"));
    Canvas4->setGeometry(280, 58, 84, 100);
    voices << Canvas4;

    PopupMenu4 = popup(this, "PopupMenu4", {264, 172, 120, 20});
    PopupMenu4->setFont(Fonts::arial(12));
    PopupMenu4->setRows({VoiceChoice::kNoVoiceRow});
    PopupMenu4->setCurrentIndex(0);
    voices << PopupMenu4;

    SpeakButton4 = button(this, "SpeakButton4", AppTexts::kTBSpeak(), {52, 221, 100, 20});
    voices << SpeakButton4;
    Label1 = label(this, "Label1", AppTexts::kTBSpeak3(), {40, 58, 212, 151},
                   Qt::AlignLeft | Qt::AlignTop, true);
    voices << Label1;

    StaticText3 = label(this, "StaticText3", AppTexts::kFonts2(), {28, 121, 76, 20},
                        Qt::AlignRight | Qt::AlignVCenter, false);
    fonts << StaticText3;
    SizePopupMenu = popup(this, "SizePopupMenu", {116, 161, 80, 20});
    // The rows go in here because preselectFont only selects in this popup. It works out the row
    // from the same sizeRows list, so the two must stay alike.
    SizePopupMenu->setRows(FontChoice::sizeRows());
    SizePopupMenu->setCurrentIndex(FontChoice::kSizeRowAtCreation);
    fonts << SizePopupMenu;
    Label2 = label(this, "Label2", AppTexts::kFonts3(), {28, 160, 76, 20},
                   Qt::AlignRight | Qt::AlignVCenter, false);
    fonts << Label2;
    SampleST =
        label(this, "SampleST", AppTexts::kFonts4(), {40, 204, 344, 71}, Qt::AlignCenter, false);
    // 14 pixels matches the size row selected at creation.
    SampleST->setFont(systemFont(14));
    fonts << SampleST;
    FontPopupMenu = popup(this, "FontPopupMenu", {116, 121, 201, 20});
    fonts << FontPopupMenu;
    Label3 = label(this, "Label3", AppTexts::kFonts1(), {40, 44, 344, 65},
                   Qt::AlignLeft | Qt::AlignTop, true);
    fonts << Label3;

    // Shares the strip from y 266 to 274 with SampleST, which is possible only because the two
    // belong to different tabs.
    StaticText4 = label(this, "StaticText4", QString(), {40, 266, 344, 21}, Qt::AlignCenter, false);
    voices << StaticText4;
    CheckBox1 = new QCheckBox(QStringLiteral("Sound On/Off"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(262, 221, 122, 20);
    CheckBox1->setFont(systemFont());
    CheckBox1->setChecked(true);
    voices << CheckBox1;

    PushButton1 = button(this, "PushButton1", AppTexts::kCancel(), {192, 319, 100, 20});

    // The first addTab made its tab current before the connection below, so the first showing is
    // set by hand, after both lists are complete.
    showTab(VoicesTab);
    connect(TabPanel1, &QTabWidget::currentChanged, this, &PreferenceWnd1::showTab);
    connect(DoneBtn, &QPushButton::clicked, this, &PreferenceWnd1::DoneBtn_Action);
    connect(PushButton1, &QPushButton::clicked, this, &PreferenceWnd1::PushButton1_Action);
    connect(CheckBox1, &QCheckBox::toggled, this, &PreferenceWnd1::CheckBox1_Action);
    connect(FontPopupMenu, &PopupMenu::change, this, &PreferenceWnd1::FontPopupMenu_Change);
    connect(SizePopupMenu, &PopupMenu::change, this, &PreferenceWnd1::SizePopupMenu_Change);
    connect(PopupMenu4, &PopupMenu::change, this, &PreferenceWnd1::PopupMenu4_Change);
    connect(SpeakButton4, &QPushButton::clicked, this, &PreferenceWnd1::SpeakButton4_Action);
}

// Shows one list and hides the other; an index that is neither 0 nor 1 hides both.
void PreferenceWnd1::showTab(int tab)
{
    for (int t = 0; t < 2; ++t) {
        // as_const keeps the loop from detaching the list.
        for (QWidget *w : std::as_const(m_tabControls[t]))
            w->setVisible(t == tab);
    }
}

// ---- opening ----

void PreferenceWnd1::Event_Open()
{
    // Centred across the main window; down the middle too, as Qt places a
    // modal window over the window it belongs to.
    const QRect main = MainWindow::instance()->geometry();
    // With the main window at x 100 and 800 wide, (800 - 424) / 2 is 188 and left is 288. A main
    // window narrower than 424 gives a negative offset, so the dialog sticks out equally on both
    // sides.
    const int left = int(std::trunc(main.x() + (main.width() - DesignWidth) / 2.0));
    // Held at 0, so the dialog never starts above the main window's top edge when that window is
    // lower than 359.
    const int top = main.y() + qMax(0, (main.height() - DesignHeight) / 2);
    setGeometry(left, top, DesignWidth, DesignHeight);

    Appearance::applySecondaryBackground(this);
    // The rows must be there before SelectSavedVoice selects one by number.
    FillVoiceList();
    const QString file = Preferences::GetPreferenceFolder();
    if (!file.isEmpty() && QFileInfo::exists(file))
        SelectSavedVoice();
    drawPicture();

    // Both selections raise change, which puts the preselected family and size into SampleST.
    preselectFont(FontPopupMenu, SizePopupMenu);

    // If this changes the box, CheckBox1_Action runs and writes the same value back to Playsound.
    CheckBox1->setChecked(Globals::Playsound);
}

// Row 0 names no voice, so the voice at catalogue position i stands in row i + 1. SelectSavedVoice
// relies on this shift.
void PreferenceWnd1::FillVoiceList()
{
    const QList<SpeechVoice> &voices = SpeechSynthesizer::voices();
    QStringList rows;
    rows.reserve(voices.size() + 1);
    rows << VoiceChoice::kNoVoiceRow;
    for (const SpeechVoice &v : voices)
        rows << v.name;
    PopupMenu4->setRows(rows);
    // Until the saved voice is selected the first row shows; no voice is chosen by it.
    PopupMenu4->setCurrentIndex(0);
}

// For a saved name at position 2, savedVoiceRow gives row 3 and sets the position to 3; the row's
// change then sets it to 2. For an unknown name it gives row 0, which clears the name and keeps
// the position.
void PreferenceWnd1::SelectSavedVoice()
{
    const QList<SpeechVoice> &voices = SpeechSynthesizer::voices();
    VoiceChoice::State s = VoiceChoice::current();
    const int row = VoiceChoice::savedVoiceRow(s, voices);
    // Stored before the selection, because the change handler starts from the globals and not from
    // s.
    VoiceChoice::store(s);
    // Its row's change need not look over the whole catalogue again.
    m_savedVoice = row - 1;
    PopupMenu4->setListIndex(row); // runs PopupMenu4_Change
    // Left set, it would override the name search in choose, and every later row would get this
    // voice's position.
    m_savedVoice = -1;
    // Read again because the handler has changed the globals; storing the earlier copy would undo
    // that.
    s = VoiceChoice::current();
    VoiceChoice::afterSavedVoiceSelected(s, voices);
    VoiceChoice::store(s);
}

void PreferenceWnd1::drawPicture()
{
    QImage picture(Canvas4->size(), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        Dialogs::plain(QStringLiteral("Not enough memory to draw picture."), this);
        return;
    }
    // A new QImage holds undefined pixels. Clearing them lets the background show where the
    // picture is missing or transparent.
    picture.fill(Qt::transparent);
    const QImage source = Resources::Girl1Pict();
    // The painter lives only in this block, so it has finished before the image is turned into a
    // pixmap.
    if (!source.isNull()) {
        // Width and height scaled each on its own: the whole picture fills the canvas.
        QPainter p(&picture);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), picture.size()), source);
    }
    Canvas4->setPixmap(QPixmap::fromImage(picture));
}

// ---- fonts ----

void PreferenceWnd1::FontPopupMenu_Change()
{
    SampleST->setFont(FontChoice::sampleFont(SampleST->font(), FontPopupMenu->currentText(),
                                             SizePopupMenu->currentText()));
}

// Keeps the sample's own family instead of reading the font popup, which may have no row selected.
void PreferenceWnd1::SizePopupMenu_Change()
{
    SampleST->setFont(FontChoice::sampleFont(SampleST->font(), SampleST->font().family(),
                                             SizePopupMenu->currentText()));
}

// ---- buttons ----

void PreferenceWnd1::DoneBtn_Action()
{
    // Must come before UpdatePreferences, which writes the defaults that this call sets.
    Preferences::ApplyFontChoice(FontPopupMenu->currentText(),
                                 FontChoice::rowSize(SizePopupMenu->currentText()));
    Preferences::UpdatePreferences();
    close();
}

// Does not write the file, so a voice or sound changed here reaches it only with a later save.
void PreferenceWnd1::PushButton1_Action() { close(); }

void PreferenceWnd1::CheckBox1_Action() { Globals::Playsound = CheckBox1->isChecked(); }

// ---- voices ----

void PreferenceWnd1::PopupMenu4_Change()
{
    VoiceChoice::State s = VoiceChoice::current();
    VoiceChoice::choose(s, SpeechSynthesizer::voices(), PopupMenu4->listIndex(),
                        PopupMenu4->currentText(), m_savedVoice);
    VoiceChoice::store(s);
}

// Entry 3 is the one VoiceChoice reads and stores.
void PreferenceWnd1::SpeakButton4_Action() { TestVoice(3); }

void PreferenceWnd1::TestVoice(int entry)
{
    if (entry < 0 || entry >= 5)
        return;
    const ClassicSpeech speech;
    const int m = speech.VoiceCount();
    const QString name = VoiceGlobals::voices[entry];
    // Voices are numbered from 1 here. A name that no voice has ends the loop with nothing spoken
    // and the text unchanged.
    for (int number = 1; number <= m; ++number) {
        const ClassicVoice voice = speech.Voice(number);
        if (voice.Name != name)
            continue;
        const QString text = AppTexts::kTBSpeak1() + name;
        StaticText4->setText(text);
        // The last test's channel goes quiet and goes; deleting it later
        // keeps this handler free of whatever its end may wait for.
        if (SpeechChannel *old = c.data()) {
            c = nullptr;
            old->stopSpeaking();
            old->deleteLater();
        }
        c = voice.NewChannel(this);
        // When speaking fails, the loop goes on to the next voice of the same name, and the
        // channel just made is then retired as the old one.
        if (c->Speak(text))
            return;
    }
}
