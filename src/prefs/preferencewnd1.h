#pragma once
// The preferences window: the voice (chosen at once, and tested), the sound
// switch (at once) and the passage font and size (on Save).
#include "platform/singleinstance.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class PopupMenu;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class SpeechChannel;

class PreferenceWnd1 : public QDialog, public SingleInstance<PreferenceWnd1> {
    Q_OBJECT
public:
    PreferenceWnd1();

    static constexpr int DesignWidth = 424;
    static constexpr int DesignHeight = 359;
    enum Tab { VoicesTab = 0, FontsTab = 1 };

    // ---- controls, in the order they are made ----
    QPushButton *DoneBtn = nullptr;
    QTabWidget *TabPanel1 = nullptr;
    QLabel *Canvas4 = nullptr;
    PopupMenu *PopupMenu4 = nullptr;
    QPushButton *SpeakButton4 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *StaticText3 = nullptr;
    PopupMenu *SizePopupMenu = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *SampleST = nullptr;
    PopupMenu *FontPopupMenu = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *StaticText4 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QPushButton *PushButton1 = nullptr;

    // The channel of the last voice test; none before the first.
    QPointer<SpeechChannel> c;

    void Event_Open();
    // Save: the font to the main window and the settings, the file written, closed.
    void DoneBtn_Action();
    // Cancel: closed; the voice and sound chosen meanwhile stay in effect.
    void PushButton1_Action();
    void CheckBox1_Action();
    void FontPopupMenu_Change();
    void SizePopupMenu_Change();
    // A voice row selected, by the user or by code: that voice speaks from now on.
    void PopupMenu4_Change();
    void SpeakButton4_Action();
    // Speaks the test sentence with the voice whose name is VoiceGlobals::voices[entry].
    void TestVoice(int entry);
    // Steps of the opening: the voice list filled from the catalogue, and the
    // voice named in the settings selected again (only when the file exists).
    void FillVoiceList();
    void SelectSavedVoice();

private:
    void createControls();
    void showTab(int tab);
    void drawPicture();
    QList<QWidget *> m_tabControls[2];
    // While the saved voice's row is selected: that voice's position, the
    // first of its name; otherwise -1.
    int m_savedVoice = -1;
};
