#pragma once
// A web view that creates its web engine only when it is first shown, so that
// a hidden panel costs nothing and touches no network. Loads asked for before
// then are kept, and the last one is loaded when the engine starts.
//
// Only real failures are reported: loads that were cancelled or replaced by a
// newer one are not.
#include <QList>
#include <QUrl>
#include <QWidget>

class QWebEngineView;
class QWebEngineLoadingInfo;

class WebView : public QWidget {
    Q_OBJECT
public:
    explicit WebView(QWidget *parent = nullptr);

    // Whether pages can be shown at all.
    static bool isAvailable();
    // Loads url now, or when the engine starts.
    void load(const QUrl &url);
    // Every address asked for, in order.
    QList<QUrl> requestedUrls() const { return m_requested; }
    // The engine's view; none until the view was first shown.
    QWebEngineView *engineView() const { return m_view; }
    // Starts the engine now.
    void startEngine();

    // Tests without a display record loads instead of starting an engine.
    static void setRecordOnlyForTesting(bool recordOnly);
    static void setAvailableForTesting(bool available);

signals:
    void documentComplete(const QString &url);
    void error(qint64 code, const QString &message);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onLoadingChanged(const QWebEngineLoadingInfo &info);

    QWebEngineView *m_view = nullptr;
    QUrl m_pending;
    QUrl m_current;
    QList<QUrl> m_requested;
};
