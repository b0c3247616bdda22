#pragma once
// Answers real modal dialogs as a user would, one after the other: each step
// is handed the next modal window that comes up, while its exec() runs. A step
// that fails a check leaves its window closed, and a window that comes up with
// no step left is closed and noted, so a test never blocks on a dialog.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>

class ModalScript : public QObject {
public:
    using Step = std::function<void(QWidget *)>;

    ModalScript()
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, &ModalScript::look);
        m_poll.start();
    }

    ModalScript &then(Step step)
    {
        m_steps.append(std::move(step));
        return *this;
    }

    // Steps that have run, and windows that came up with no step left for them.
    int ran() const { return m_ran; }
    QStringList unexpected() const { return m_unexpected; }

private:
    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last || !modal->isVisible())
            return;
        m_last = modal;
        if (m_steps.isEmpty()) {
            m_unexpected << QString::fromLatin1(modal->metaObject()->className());
            modal->close();
            return;
        }
        // Run from the event loop, not from the timer: a step may open a
        // dialog of its own, and the timer must go on looking meanwhile.
        const Step step = m_steps.takeFirst();
        QPointer<QWidget> window(modal);
        QMetaObject::invokeMethod(
            this,
            [this, step, window] {
                if (!window)
                    return;
                ++m_ran;
                step(window);
                if (QTest::currentTestFailed() && window)
                    window->close();
            },
            Qt::QueuedConnection);
    }

    QTimer m_poll;
    QList<Step> m_steps;
    QPointer<QWidget> m_last;
    int m_ran = 0;
    QStringList m_unexpected;
};
