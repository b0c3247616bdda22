// Keeps a window's frame on the rectangle it was given until the window
// manager has framed it.
#include "platform/windowplacement.h"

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

} // namespace

void setFrameGeometry(QWidget *window, const QRect &frame)
{
    if (!window)
        return;
    delete window->findChild<FrameKeeper *>(QStringLiteral("WindowPlacement::FrameKeeper"),
                                            Qt::FindDirectChildrenOnly);
    (new FrameKeeper(window, frame))->apply();
}

} // namespace WindowPlacement
