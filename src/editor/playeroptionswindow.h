#pragma once
// The passage editor "Player Options": a text, every n-th word removed, the
// word-list order, hint style, extra words and a picture; Apply hands the
// passage to the play window.
#include "model/globals.h"
#include "platform/singleinstance.h"

#include <QDialog>
#include <QImage>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class PlayerOptionsWindow;

// The rounded panel behind most of the controls.
class RoundedPanel : public QWidget {
    Q_OBJECT
public:
    explicit RoundedPanel(QWidget *parent = nullptr);
    void setFill(const QColor &fill);
    QColor fill() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
};

// The picture well: draws through the sheet and takes dropped pictures.
class PictureWell : public QWidget {
    Q_OBJECT
public:
    explicit PictureWell(PlayerOptionsWindow *sheet, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    PlayerOptionsWindow *m_sheet;
};

class PlayerOptionsWindow : public QDialog, public SingleInstance<PlayerOptionsWindow> {
    Q_OBJECT
public:
    PlayerOptionsWindow();

    static constexpr int DesignWidth = 1198;
    static constexpr int DesignHeight = 539;

    // ---- controls, in the order they are made ----
    RoundedPanel *RoundRectangle1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *SaveBtn = nullptr;
    QPushButton *LoadTextBtn = nullptr;
    QPlainTextEdit *MyClozeTA = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *NthEditField = nullptr;
    QPushButton *PicClearBtn = nullptr;
    QPushButton *PicLoadBtn = nullptr;
    PictureWell *Canvas1 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLineEdit *DummyWordEditField = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    std::array<QRadioButton *, 4> RandomRadioButton{}; // index = word-list order
    QGroupBox *GroupBox2 = nullptr;
    std::array<QRadioButton *, 3> WordOptionsRadioButton{}; // index = hint style
    std::array<QLabel *, 4> MissingWordLabel{};             // 1..3; 0 unused
    QPushButton *DonePushButton = nullptr;
    QPushButton *CancelPushButton = nullptr;
    QLabel *Label3 = nullptr;

    // The picture chosen for the passage; null: none.
    QImage Temppic;

    // ---- the sheet ----
    void RoundRectangle1_Open();
    void Event_Open();
    void Event_Activate();
    void NthEditField_TextChange();
    void UpdateLabel();
    void CancelPushButton_Action();

    // ---- building the working passage (Globals::ClozeData) ----
    void ParseText(const QString &text);
    void RemoveNthWord(qint64 n);
    void UpdateEditedWords(ClozeDataClass &data);

    // ---- the preview in the main window ----
    void UpdateDisplay();
    void DisplayTaggedWords();
    void DisplayCloze();
    void DisplayStatus();

    // ---- Apply ----
    void DonePushButton_Action();
    // The finished working passage into the play window's model.
    static void SaveClozeTransfer();
    // Shown when Apply finds the every-n-th-word field empty.
    static QString NthMissingText();

    // ---- text and picture inputs ----
    void LoadTextBtn_Action();
    void LoadText();
    void PicLoadBtn_Action();
    void Loadgraphic();
    void PicClearBtn_Action();
    void Canvas1_Open();
    bool Canvas1_DropObject(const QMimeData *mime);
    void Canvas1_Paint(QPainter &g, int width, int height);

protected:
    bool event(QEvent *event) override;

private:
    void createControls();
};
