#include "app/splashwnd.h"

#include "app/resources.h"
#include "model/colours.h"
#include "platform/appearance.h"
#include "play/mainwindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace {

class Frame : public QWidget {
public:
    using QWidget::QWidget;
    QColor fill;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), fill);
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

} // namespace

SplashWnd::SplashWnd()
    : QDialog(MainWindow::instance(), Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(QString());
    setFixedSize(DesignWidth, DesignHeight);

    auto *frame = new Frame(this);
    frame->setGeometry(20, 20, 597, 558);
    frame->fill = Appearance::isDark() ? RectBW().color() : RectWB().color();
    Rectangle1 = frame;

    Canvas2 = new PictureCanvas(this);
    Canvas2->setGeometry(20, 20, 597, 558);
    Canvas2->setPainter([](QPainter &p, PictureCanvas *canvas) {
        // A margin of five pixels is cut off on every side of the background.
        const QImage bg = Resources::ClozeTextBkgnd();
        if (!bg.isNull())
            p.drawImage(QRect(0, 0, canvas->width(), canvas->height()), bg,
                        QRect(5, 5, bg.width() - 10, bg.height() - 10));
    });
    Canvas3 = new PictureCanvas(this);
    Canvas3->setGeometry(75, 40, 487, 420);
    Canvas3->setPainter([](QPainter &p, PictureCanvas *canvas) {
        const QImage main = Resources::ClozeSplash2();
        if (!main.isNull())
            p.drawImage(QRect(0, 0, canvas->width(), canvas->height()), main, main.rect());
    });
    Canvas1 = new PictureCanvas(this);
    Canvas1->setGeometry(22, 473, 593, 103);
    Canvas1->setBackdrop(Resources::iconsplash4());

    // The open steps: placement over the main window, then the background.
    MainWindow *main = MainWindow::instance();
    QScreen *screen = QGuiApplication::screens().value(0);
    const int usableWidth = screen ? screen->availableGeometry().width() : main->width();
    const QRect mainFrame = main->frameGeometry();
    const int top = mainFrame.top() + (mainFrame.height() - DesignHeight) / 2;
    move(PlacedLeft(usableWidth, main->width()), top);
    Appearance::applySecondaryBackground(this);
}

int SplashWnd::PlacedLeft(int usableWidth, int mainWidth, int ownWidth)
{
    if (usableWidth <= 1920)
        return int(std::trunc((mainWidth - ownWidth) / 2.0));
    return int(std::trunc((usableWidth * 0.85 - ownWidth) / 2.0));
}

QColor SplashWnd::frameFill() const { return static_cast<const Frame *>(Rectangle1)->fill; }

namespace {
// A dialog of its own that is not the splash: a box, a question, a file dialog.
bool isOtherDialog(const QObject *object, const SplashWnd *splash)
{
    const auto *w = qobject_cast<const QWidget *>(object);
    return w && w != splash && w->isWindow() && (qobject_cast<const QDialog *>(w) || w->isModal());
}
} // namespace

int SplashWnd::exec()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != this) {
        close();
        return QDialog::Rejected;
    }
    // A box that opens while the splash is up sends the splash away.
    qApp->installEventFilter(this);
    return QDialog::exec();
}

bool SplashWnd::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && isVisible() && isOtherDialog(watched, this)) {
        qApp->removeEventFilter(this);
        close();
    }
    return QDialog::eventFilter(watched, event);
}

void SplashWnd::mousePressEvent(QMouseEvent *event)
{
    // Presses on the pictures reach here too: they have no handler of their own.
    event->accept();
    close();
}
