/*
 * Exposes LoopbackHttpServer to QML. The server starts listening in the constructor, and each
 * received request bumps requestCount. respond() scripts one fixed answer per path, and
 * lastRequest() turns the newest recorded request into a map.
 */
#include "testhttpserver.h"

TestHttpServer::TestHttpServer(QObject* parent)
    : QObject(parent)
{
    if (!m_server.listen())
        qWarning("TestHttpServer: cannot listen on 127.0.0.1");
    // Relaying requestReceived as requestCountChanged makes requestCount bindings update on every
    // request.
    connect(&m_server, &LoopbackHttpServer::requestReceived, this, &TestHttpServer::requestCountChanged);
}

int TestHttpServer::requestCount() const
{
    return int(m_server.requests().size());
}

QString TestHttpServer::url(const QString& path) const
{
    return m_server.url(path).toString();
}

void TestHttpServer::respond(const QString& path, int status, const QString& body, const QString& contentType,
                             int delayMs)
{
    // The body is sent as UTF-8 and Content-Type falls back to plain UTF-8 text when none is
    // given.
    ScriptedResponse response{status, QByteArray(), {}, body.toUtf8()};
    response.withHeader("Content-Type", contentType.isEmpty() ? QByteArray("text/plain; charset=utf-8")
                                                              : contentType.toUtf8())
        .delayed(delayMs);
    // setResponse replaces any queued answers for the path, so every later request to it gets this
    // one.
    m_server.setResponse(path, response);
}

QVariantMap TestHttpServer::lastRequest() const
{
    if (m_server.requests().isEmpty())
        return {};
    const RecordedRequest request = m_server.lastRequest();
    QVariantMap headers;
    // Lowering the names lets tests look headers up in one case: Content-Type becomes
    // content-type.
    for (const auto& [name, value] : request.headers)
        headers.insert(QString::fromLatin1(name.toLower()), QString::fromUtf8(value));
    return {{QStringLiteral("method"), QString::fromLatin1(request.method)},
            {QStringLiteral("path"), request.path},
            {QStringLiteral("query"), request.query},
            {QStringLiteral("body"), QString::fromUtf8(request.body)},
            {QStringLiteral("headers"), headers}};
}
