#pragma once
// The sheet "Change Text Formatting": the passage's font family and size,
// applied to the main window and kept in the preferences file.
#include "platform/singleinstance.h"

#include <QDialog>

class PopupMenu;
class QLabel;
class QPushButton;

class TextFormatWindow : public QDialog, public SingleInstance<TextFormatWindow> {
    Q_OBJECT
public:
    TextFormatWindow();

    static constexpr int DesignWidth = 436;
    static constexpr int DesignHeight = 249;

    // ---- controls, in the order they are made ----
    PopupMenu *FontPopupMenu = nullptr;
    QLabel *StaticText3 = nullptr;
    PopupMenu *SizePopupMenu = nullptr;
    QLabel *StaticText4 = nullptr;
    QPushButton *ChangePushButton = nullptr;
    QPushButton *CancelPushButton = nullptr;
    QLabel *SampleST = nullptr;
    QLabel *Label1 = nullptr;

    // Background, the installed families, the rows of the passage's font and size.
    void Event_Open();
    void FontPopupMenu_Change();
    void SizePopupMenu_Change();
    // Applies the font to the passage and the word list, keeps it, writes the file, closes.
    void ChangePushButton_Action();
    // Closes the sheet; Escape and the close box do the same.
    void CancelPushButton_Action();
};
