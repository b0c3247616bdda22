// Keeps a window's frame on the rectangle it was given until the window
// manager has framed it, and the windows it owns attached to it.
#include "platform/windowplacement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace WindowPlacement {

namespace {

QMargins frameMargins(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

class FrameKeeper : public QObject {
public:
    FrameKeeper(QWidget *window, const QRect &frame)
        : QObject(window), m_window(window), m_frame(frame)
    {
        setObjectName(QStringLiteral("WindowPlacement::FrameKeeper"));
        window->installEventFilter(this);
    }

    void apply()
    {
        if (!m_window)
            return;
        const QMargins margins = frameMargins(m_window);
        // The window's own limits hold; the frame then covers what it can.
        const QSize inside = m_frame.size()
                                 .shrunkBy(margins)
                                 .boundedTo(m_window->maximumSize())
                                 .expandedTo(m_window->minimumSize())
                                 .expandedTo(QSize(1, 1));
        bool asked = false;
        if (m_window->size() != inside) {
            m_window->resize(inside);
            asked = true;
        }
        if (m_window->frameGeometry().topLeft() != m_frame.topLeft()) {
            m_window->move(m_frame.topLeft());
            asked = true;
        }
        // Framed and in place: from now on the window is the user's. A window
        // manager that keeps refusing the place is not fought for ever.
        if ((!margins.isNull() && m_window->isVisible() && m_window->size() == inside
             && m_window->frameGeometry().topLeft() == m_frame.topLeft())
            || (asked && ++m_requests > 50))
            deleteLater();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window) {
            switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WinIdChange:
                apply();
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QRect m_frame;
    int m_requests = 0;
};

const QString kOwnedKeeperName = QStringLiteral("WindowPlacement::OwnedKeeper");

class OwnedKeeper : public QObject {
public:
    explicit OwnedKeeper(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(kOwnedKeeperName);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Sent with the new id once the native window exists again; the
        // owned windows are shown anew after Qt has finished making it.
        if (watched == m_window && event->type() == QEvent::WinIdChange
            && m_window->internalWinId())
            QMetaObject::invokeMethod(this, &OwnedKeeper::reattach, Qt::QueuedConnection);
        return false;
    }

private:
    void reattach()
    {
        QWindow *handle = m_window ? m_window->windowHandle() : nullptr;
        if (!handle)
            return;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *owned : windows) {
            if (owned == m_window || owned->parentWidget() != m_window || !owned->windowHandle()
                || owned->windowHandle()->transientParent() == handle)
                continue;
            owned->windowHandle()->setTransientParent(handle);
            // The window manager reads the owner only when a window is mapped;
            // shown anew, the window does not take the focus.
            if (owned->isVisible()) {
                const bool quiet = owned->testAttribute(Qt::WA_ShowWithoutActivating);
                owned->setAttribute(Qt::WA_ShowWithoutActivating);
                owned->hide();
                owned->show();
                owned->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
            }
        }
    }

    QPointer<QWidget> m_window;
};

} // namespace

void keepOwnedWindowsAttached(QWidget *window)
{
    if (window && !window->findChild<OwnedKeeper *>(kOwnedKeeperName, Qt::FindDirectChildrenOnly))
        new OwnedKeeper(window);
}

void setFrameGeometry(QWidget *window, const QRect &frame)
{
    if (!window)
        return;
    delete window->findChild<FrameKeeper *>(QStringLiteral("WindowPlacement::FrameKeeper"),
                                            Qt::FindDirectChildrenOnly);
    (new FrameKeeper(window, frame))->apply();
}

} // namespace WindowPlacement
