// The text-format sheet.
#include "prefs/textformatwindow.h"

#include "model/texts.h"
#include "platform/appearance.h"
#include "platform/popupmenu.h"
#include "play/mainwindow.h"
#include "prefs/fontchoice.h"
#include "prefs/preferences.h"
#include "prefs/sheetparts.h"

using namespace SheetParts;

// Makes the controls, connects them and then runs the opening step, which selects the passage's
// font and size. Popup changes alter only the sample; the Change button applies the choice and
// saves it.
TextFormatWindow::TextFormatWindow()
    : QDialog(MainWindow::exists() ? MainWindow::instance() : nullptr)
{
    setWindowTitle(QStringLiteral("Change Text Formatting"));
    // Blocks the main window it belongs to, not the whole application as the preferences window
    // does.
    setWindowModality(Qt::WindowModal);
    setFixedSize(DesignWidth, DesignHeight);
    setFont(systemFont());

    FontPopupMenu = popup(this, "FontPopupMenu", {129, 68, 250, 20});
    StaticText3 = label(this, "StaticText3", QStringLiteral("Font:"), {57, 68, 60, 20},
                        Qt::AlignRight | Qt::AlignVCenter, false);
    SizePopupMenu = popup(this, "SizePopupMenu", {129, 107, 80, 20});
    // preselectFont fills the font popup but only selects in this one, so its rows must be set
    // before Event_Open.
    SizePopupMenu->setRows(FontChoice::sizeRows());
    SizePopupMenu->setCurrentIndex(FontChoice::kSizeRowAtCreation);
    StaticText4 = label(this, "StaticText4", QStringLiteral("Size:"), {57, 107, 60, 20},
                        Qt::AlignRight | Qt::AlignVCenter, false);
    ChangePushButton =
        button(this, "ChangePushButton", QStringLiteral("Change"), {347, 209, 69, 20});
    // The only default button; the helper turns autoDefault off for both, so focus on Cancel does
    // not move the default there.
    ChangePushButton->setDefault(true);
    CancelPushButton =
        button(this, "CancelPushButton", QStringLiteral("Cancel"), {266, 209, 69, 20});
    SampleST = label(this, "SampleST", QStringLiteral("Sample Font"), {57, 139, 322, 58},
                     Qt::AlignCenter, false);
    SampleST->setFont(systemFont(14));
    Label1 = label(this, "Label1", AppTexts::kFonts1(), {20, 20, 396, 36},
                   Qt::AlignHCenter | Qt::AlignTop, true);

    // Connected before Event_Open, so that its preselection already updates the sample.
    connect(FontPopupMenu, &PopupMenu::change, this, &TextFormatWindow::FontPopupMenu_Change);
    connect(SizePopupMenu, &PopupMenu::change, this, &TextFormatWindow::SizePopupMenu_Change);
    connect(ChangePushButton, &QPushButton::clicked, this,
            &TextFormatWindow::ChangePushButton_Action);
    connect(CancelPushButton, &QPushButton::clicked, this,
            &TextFormatWindow::CancelPushButton_Action);
    Event_Open();
}

void TextFormatWindow::Event_Open()
{
    Appearance::applySecondaryBackground(this);
    // Selects the font applied in this run, or the stored default while the passage still has the
    // system font.
    preselectFont(FontPopupMenu, SizePopupMenu);
}

// Sets family and size together; a size row without a number leaves the sample's size as it was.
void TextFormatWindow::FontPopupMenu_Change()
{
    SampleST->setFont(FontChoice::sampleFont(SampleST->font(), FontPopupMenu->currentText(),
                                             SizePopupMenu->currentText()));
}

// Takes the family from the sample, so a font popup with no row selected does not disturb it.
void TextFormatWindow::SizePopupMenu_Change()
{
    SampleST->setFont(FontChoice::sampleFont(SampleST->font(), SampleST->font().family(),
                                             SizePopupMenu->currentText()));
}

void TextFormatWindow::ChangePushButton_Action()
{
    // Sets the stored defaults that the next call writes, so the order matters.
    Preferences::ApplyFontChoice(FontPopupMenu->currentText(),
                                 FontChoice::rowSize(SizePopupMenu->currentText()));
    // A failed write shows a message, but the sheet still closes and the font stays applied for
    // this run.
    Preferences::UpdatePreferences();
    close();
}

// Nothing needs undoing, since the popups have changed only the sample.
void TextFormatWindow::CancelPushButton_Action() { close(); }
