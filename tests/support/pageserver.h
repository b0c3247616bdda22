/*
 * Listens on a free local port and answers from the event loop of the thread that started it. Each
 * new connection is tied to answer(), which gathers bytes per socket until the headers are
 * complete, notes the target and sends a page showing it. Call start() before base(), because the
 * port is unknown until then.
 */
#pragma once
// A small web server on 127.0.0.1 for the tests of the real web views.
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// Answers every GET with a small page that names the request; requests whose
// target holds "slow" get no answer at all.
class PageServer : public QObject {
public:
    QTcpServer server;
    // Targets in order of arrival, including the "slow" ones but not icon requests.
    QStringList targets;

    bool start()
    {
        connect(&server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections.
            while (QTcpSocket *s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { answer(s); });
            }
        });
        return server.listen(QHostAddress::LocalHost, 0);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

private:
    void answer(QTcpSocket *s)
    {
        // A request may arrive in pieces, so each socket keeps its own.
        QByteArray &buffer = m_buffers[s];
        buffer += s->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        // "GET /a HTTP/1.1" yields "/a" at index 1.
        const QList<QByteArray> first = buffer.left(buffer.indexOf("\r\n")).split(' ');
        buffer.clear();
        const QString target = QString::fromLatin1(first.value(1));
        if (target.startsWith(QLatin1String("/favicon")))
            return send(s, "404 Not Found", {});
        targets << target;
        if (target.contains(QLatin1String("slow")))
            return;
        const QByteArray body = "<html><head><title>Found</title></head><body><h1>Look-up page</h1><p>"
                              + target.toHtmlEscaped().toUtf8() + "</p></body></html>";
        send(s, "200 OK", body);
    }
    void send(QTcpSocket *s, const char *status, const QByteArray &body)
    {
        s->write(QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                 + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // Closes once the written bytes have gone out.
        s->disconnectFromHost();
    }
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
