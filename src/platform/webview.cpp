#include "platform/webview.h"

#include "platform/windowplacement.h"

#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {
bool g_recordOnly = false;
bool g_available = true;
// Chromium's code for a load that was aborted (stopped or replaced).
constexpr int kAborted = -3;
} // namespace

void WebView::setRecordOnlyForTesting(bool recordOnly) { g_recordOnly = recordOnly; }
void WebView::setAvailableForTesting(bool available) { g_available = available; }

bool WebView::isAvailable() { return g_available; }

WebView::WebView(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void WebView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    startEngine();
}

void WebView::startEngine()
{
    if (m_view || g_recordOnly || !g_available)
        return;
    // The engine's view makes Qt replace the native window it is shown in.
    WindowPlacement::keepOwnedWindowsAttached(window());
    m_view = new QWebEngineView(this);
    layout()->addWidget(m_view);
    connect(m_view->page(), &QWebEnginePage::loadingChanged, this, &WebView::onLoadingChanged);
    if (m_pending.isValid()) {
        m_current = m_pending;
        m_pending.clear();
        m_view->load(m_current);
    }
}

void WebView::load(const QUrl &url)
{
    m_requested.append(url);
    if (!m_view) {
        m_pending = url;
        return;
    }
    m_current = url;
    m_view->load(url);
}

void WebView::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        emit documentComplete(info.url().toString());
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        // A load that was stopped or replaced by a newer one is no failure.
        if (info.errorCode() == kAborted)
            break;
        emit error(info.errorCode(), info.errorString());
        break;
    case QWebEngineLoadingInfo::LoadStartedStatus:
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        break;
    }
}
