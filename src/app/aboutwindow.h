#pragma once
// The About window: the program's name and version, credits, and two links
// (the maker's web page and a bug-report mail).
#include "platform/singleinstance.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QUrl;
class QTabWidget;
class PictureCanvas;

class AboutWindow : public QWidget, public SingleInstance<AboutWindow> {
    Q_OBJECT
public:
    AboutWindow();

    static constexpr int DesignWidth = 357;
    static constexpr int DesignHeight = 421;

    // "v" + major.minor.bug and the stage suffix with the non-release number.
    static QString VersionText(int major, int minor, int bug, int stageCode, int nonRelease);
    // The Left that centres a window of width ownWidth over the main window.
    static int PlacedLeft(int mainLeft, int mainWidth, int ownWidth = DesignWidth);
    // The address of the bug-report mail.
    static QString BugReportUrl();

    // Handlers
    void Event_Activate();
    void PellamyButton_Action();
    void EmailButton_Action();
    // Whether the Credits panel is shown (light appearance at the last activation).
    bool CreditsPanelShown() const { return m_panelShown; }

    // ---- controls ----
    QTabWidget *TabPanel1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText3 = nullptr;
    QPushButton *PellamyButton = nullptr;
    QLabel *StaticText6 = nullptr;
    PictureCanvas *Canvas2 = nullptr;
    QLabel *VersionInfo = nullptr;
    QLabel *StaticText2 = nullptr;
    QPushButton *EmailButton = nullptr;
    QWidget *Rectangle1 = nullptr;
    QLabel *StaticText10 = nullptr;
    PictureCanvas *Canvas3 = nullptr;
    PictureCanvas *Canvas1 = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    void showTab(int index);
    // Opens a link; says so, naming address, when no program opened it.
    void openLink(const QUrl &url, const QString &address);
    QList<QWidget *> m_aboutTab;
    QList<QWidget *> m_creditsTab;
    bool m_panelShown = true;
};
