/*
 * Builds a fixed-size window with two tabs whose pages stay empty: each label, button and picture
 * is a child of the window itself, kept in one of two lists, one per tab. A tab change goes to
 * showTab, which shows one list, hides the other and lifts both above the tab panel. Activation
 * goes through changeEvent to Event_Activate, which reads the appearance again and stores in
 * m_panelShown whether the framed panel may show; showTab relies on that flag. Both buttons end in
 * openLink, which falls back to a message box naming the address.
 */
#include "app/aboutwindow.h"

#include "app/app.h"
#include "app/resources.h"
#include "model/colours.h"
#include "model/texts.h"
#include "platform/appearance.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <cmath>

namespace {

// Sizes are the window's design sizes in logical pixels, so fonts are set in
// pixels to fit their boxes whatever the screen's resolution.
QFont fontOf(const QString &family, int pixels, bool bold = false)
{
    // An empty family keeps the application's default font; only its size and weight are then set.
    QFont f = family.isEmpty() ? QFont() : QFont(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QLabel *label(QWidget *parent, const QRect &r, const QString &text, const QFont &font,
              Qt::Alignment align, bool wrap)
{
    auto *l = new QLabel(parent);
    // Plain text is set before the text itself, so that nothing in it is taken for rich text
    // markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setFont(font);
    l->setAlignment(align);
    l->setWordWrap(wrap);
    l->setGeometry(r);
    return l;
}

class FramedPanel : public QWidget {
public:
    using QWidget::QWidget;
    QColor fill = Qt::white;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), fill);
        p.setPen(QPen(Qt::black, 1));
        // With a one-pixel pen drawRect reaches one pixel past the rectangle's right and bottom
        // edges; less one each way, a panel 220 wide has its right line at x 219, inside the
        // widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

AboutWindow::AboutWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QString());
    setFixedSize(DesignWidth, DesignHeight);

    // The tab panel only switches; the controls stand on the window itself at
    // their design places, above the panel.
    TabPanel1 = new QTabWidget(this);
    TabPanel1->setGeometry(20, 0, 317, 401);
    TabPanel1->addTab(new QWidget, QStringLiteral("About"));
    TabPanel1->addTab(new QWidget, QStringLiteral("Credits"));
    TabPanel1->tabBar()->setFont(fontOf(QStringLiteral("Arial"), 12));

    StaticText1 = label(this, {149, 45, 163, 32}, QStringLiteral("Vantoli"), fontOf({}, 24, true),
                        Qt::AlignCenter, false);
    StaticText3 = label(this, {58, 129, 244, 20}, QStringLiteral("Cloze passages to read, fill and enjoy"),
                        fontOf(QStringLiteral("Arial"), 12), Qt::AlignCenter, false);
    PellamyButton = new QPushButton(QStringLiteral("Visit Pellamy Software Site..."), this);
    PellamyButton->setFont(fontOf({}, 12));
    PellamyButton->setGeometry(84, 329, 180, 20);
    PellamyButton->setAutoDefault(false);
    StaticText6 = label(this, {58, 254, 244, 52}, QString(), fontOf(QStringLiteral("Arial"), 10),
                        Qt::AlignLeft | Qt::AlignTop, true);
    Canvas2 = new PictureCanvas(this);
    Canvas2->setGeometry(103, 161, 150, 56);
    Canvas2->setBackdrop(Resources::ClozeWordmark());
    VersionInfo = label(this, {230, 110, 87, 20},
                        VersionText(App::MajorVersion, App::MinorVersion, App::BugVersion,
                                    App::StageCode, App::NonReleaseVersion),
                        fontOf({}, 10), Qt::AlignRight | Qt::AlignVCenter, false);
    StaticText2 = label(this, {149, 75, 163, 32}, QStringLiteral("Player"), fontOf({}, 24, true),
                        Qt::AlignCenter, false);
    EmailButton = new QPushButton(QStringLiteral("Email Bug Report..."), this);
    EmailButton->setFont(fontOf({}, 12));
    EmailButton->setGeometry(84, 361, 180, 20);
    EmailButton->setAutoDefault(false);

    auto *panel = new FramedPanel(this);
    panel->setGeometry(70, 56, 220, 160);
    // Event_Activate casts Rectangle1 back to FramedPanel without a check, so nothing but a
    // FramedPanel may be stored here.
    Rectangle1 = panel;
    StaticText10 = label(this, {52, 247, 254, 119},
                         QStringLiteral("Written and drawn by the Vantoli team.\n"
                                        "Example passages, manuals, sounds\n"
                                        "and pictures made for this program.\n"
                                        "Built with Qt."),
                         QFont(), Qt::AlignHCenter | Qt::AlignTop, true);
    Canvas3 = new PictureCanvas(this);
    Canvas3->setGeometry(79, 69, 203, 139);
    // The appearance is asked at each paint, not once here, so a change needs no more than an
    // update() of the canvas. The logo is stretched to the canvas size, whatever its own
    // proportions.
    Canvas3->setPainter([](QPainter &p, PictureCanvas *canvas) {
        const QImage logo = Appearance::isDark() ? Resources::PellamyMobileDark()
                                                 : Resources::PellamyMobile();
        if (!logo.isNull())
            p.drawImage(QRect(0, 0, canvas->width(), canvas->height()), logo, logo.rect());
    });
    Canvas1 = new PictureCanvas(this);
    Canvas1->setGeometry(58, 45, 79, 79);
    Canvas1->setBackdrop(Resources::iconapp76x761x());

    m_aboutTab = {StaticText1, StaticText3, PellamyButton, StaticText6, Canvas2,
                  VersionInfo, StaticText2, EmailButton, Canvas1};
    // The order counts: showTab raises the widgets in list order, so Rectangle1 must come before
    // the text and the logo or it would cover the logo.
    m_creditsTab = {Rectangle1, StaticText10, Canvas3};
    connect(TabPanel1, &QTabWidget::currentChanged, this, &AboutWindow::showTab);
    connect(PellamyButton, &QPushButton::clicked, this, &AboutWindow::PellamyButton_Action);
    connect(EmailButton, &QPushButton::clicked, this, &AboutWindow::EmailButton_Action);
    TabPanel1->setCurrentIndex(0);
    // Tab 0 became current when it was added, before the connection was made, so
    // setCurrentIndex(0) sends no signal and the first display has to be asked for directly.
    showTab(0);

    // The open steps: the Credits panel, the background, the placement, the description.
    Event_Activate();
    Appearance::applySecondaryBackground(this);
    const QRect screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    // Vertically the window is centred on the screen, horizontally over the main window. On the
    // 768-high fallback, (768 - 421) / 2 gives a top of 173.
    const int top = screen.top() + (screen.height() - DesignHeight) / 2;
    MainWindow *main = MainWindow::instance();
    move(PlacedLeft(main->x(), main->width()), top);
    StaticText6->setText(App::kMsg10Copyright());
}

QString AboutWindow::VersionText(int major, int minor, int bug, int stageCode, int nonRelease)
{
    QString text = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(bug);
    static const char *const stages[] = {" dev ", " a ", " b ", " fc "};
    // A stage code outside 0 to 3 gives no suffix and also keeps the array index in range. Version
    // 2.1.0 with stage 1 and number 4 becomes "v2.1.0 a 4".
    if (stageCode >= 0 && stageCode <= 3)
        text += QLatin1String(stages[stageCode]) + QString::number(nonRelease);
    return QStringLiteral("v") + text;
}

int AboutWindow::PlacedLeft(int mainLeft, int mainWidth, int ownWidth)
{
    // The half pixel is kept until the sum is complete, then cut towards zero: a main window at
    // 20, 1300 wide, gives 471.5 + 20 = 491.5, so 491. A main window narrower than this one gives
    // a place to the left of its own edge.
    return int(std::trunc((mainWidth - ownWidth) / 2.0 + mainLeft));
}

QString AboutWindow::BugReportUrl()
{
    // The parts are joined with + because QString::arg() would take sequences such as %20 for
    // place markers.
    return QStringLiteral("mailto:") + QStringLiteral(VANTOLI_SUPPORT_ADDRESS)
           + QStringLiteral("?subject=Bug%20Report&body=State:-%20Problem;%20OS%20Type;"
                            "%20Machine%20Specs;%20Printer");
}

void AboutWindow::Event_Activate()
{
    // Only the Credits panel follows the appearance on activation; the
    // background keeps what it got when the window opened.
    auto *panel = static_cast<FramedPanel *>(Rectangle1);
    m_panelShown = !Appearance::isDark();
    if (m_panelShown)
        panel->fill = Qt::white;
    // Both conditions are needed: activation can come while the About tab is in front, and the
    // panel must not appear there.
    panel->setVisible(m_panelShown && TabPanel1->currentIndex() == 1);
    Canvas3->update();
}

void AboutWindow::PellamyButton_Action()
{
    openLink(QUrl(QStringLiteral(VANTOLI_MAKER_URL)), QStringLiteral(VANTOLI_MAKER_URL));
}

void AboutWindow::EmailButton_Action()
{
    // Passed exactly as written: the query is already encoded.
    openLink(QUrl(BugReportUrl(), QUrl::StrictMode), QStringLiteral(VANTOLI_SUPPORT_ADDRESS));
}

void AboutWindow::openLink(const QUrl &url, const QString &address)
{
    // A link that does nothing visible leaves the user guessing: with no
    // program for it, the address is given to be used by hand.
    QPointer<AboutWindow> window = this;
    // The answer may find the window already destroyed; the guarded pointer is then null and the
    // box opens without a parent, where a captured this would dangle.
    Dialogs::provider().openUrl(url, [window, address](bool opened) {
        if (!opened)
            Dialogs::message(Dialogs::Icon::Caution, AppTexts::kLinkNotOpened().arg(address), {},
                             {Dialogs::Button::OK}, Dialogs::Button::OK, window.data());
    });
}

void AboutWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // ActivationChange is also sent when the window loses activation; only gaining it refreshes
    // the panel.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void AboutWindow::showTab(int index)
{
    for (QWidget *w : m_aboutTab)
        w->setVisible(index == 0);
    for (QWidget *w : m_creditsTab)
        w->setVisible(index == 1);
    // The panel stays hidden in the dark appearance.
    Rectangle1->setVisible(index == 1 && m_panelShown);
    // The tab panel is a sibling of these widgets, and raising them keeps it from covering them.
    // Hidden ones are raised too, which keeps the stacking order the same for either tab.
    for (QWidget *w : m_aboutTab + m_creditsTab)
        w->raise();
}
