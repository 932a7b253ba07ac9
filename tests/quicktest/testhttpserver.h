#pragma once

#include "loopbackhttpserver.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

// The loopback HTTP server of the C++ tests for Qt Quick tests: listens on
// 127.0.0.1 at a free port from its creation and answers each path as scripted.
class TestHttpServer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int requestCount READ requestCount NOTIFY requestCountChanged)

public:
    explicit TestHttpServer(QObject* parent = nullptr);

    int requestCount() const;

    Q_INVOKABLE QString url(const QString& path) const;
    // The answer for every request of the path from now on: plain text unless another
    // content type is given, sent after delayMs.
    Q_INVOKABLE void respond(const QString& path, int status, const QString& body,
                             const QString& contentType = QString(), int delayMs = 0);
    // The last request received: method, path, query, body (text) and headers
    // (names in lower case); empty before the first one.
    Q_INVOKABLE QVariantMap lastRequest() const;

signals:
    void requestCountChanged();

private:
    LoopbackHttpServer m_server;
};
