#include "loopbackhttpserver.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QSignalSpy>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Gives the reason phrases for the statuses tests use; any other code gets Status unless the
// response sets its own reason.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Decodes a chunked body that is complete in `data` from `start`; returns the
// offset after it, or -1 while it is incomplete.
qsizetype readChunkedBody(const QByteArray& data, qsizetype start, QByteArray* body)
{
    qsizetype at = start;
    while (true) {
        const qsizetype lineEnd = data.indexOf("\r\n", at);
        if (lineEnd < 0)
            return -1;
        bool ok = false;
        // The size is hexadecimal and may be followed by extensions after a semicolon: for 1a;x=y
        // it is 26. An unreadable size gives -1, the same as incomplete input.
        const qsizetype size = data.mid(at, lineEnd - at).split(';').first().trimmed().toLongLong(&ok, 16);
        if (!ok)
            return -1;
        at = lineEnd + 2;
        if (size == 0) {
            const qsizetype trailerEnd = data.indexOf("\r\n", at);
            // After the zero-size chunk, the offset past the next line end ends the request.
            return trailerEnd < 0 ? -1 : trailerEnd + 2;
        }
        // A chunk needs its data plus the closing CRLF: size 5 starting at offset 10 needs at
        // least 17 bytes.
        if (data.size() < at + size + 2)
            return -1;
        body->append(data.mid(at, size));
        at += size + 2;
    }
}

} // namespace

bool RecordedRequest::hasHeader(const QByteArray& name) const
{
    for (const auto& header : headers) {
        // Names match in any case, and the first matching header wins when a name repeats.
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArray RecordedRequest::header(const QByteArray& name) const
{
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

ScriptedResponse ScriptedResponse::json(int status, const QByteArray& body)
{
    return ScriptedResponse{status, QByteArray(), {}, body}.withHeader("Content-Type", "application/json;charset=UTF-8");
}

ScriptedResponse ScriptedResponse::text(int status, const QByteArray& body)
{
    return ScriptedResponse{status, QByteArray(), {}, body}.withHeader("Content-Type", "text/plain; charset=utf-8");
}

ScriptedResponse ScriptedResponse::redirect(const QByteArray& location, int status)
{
    ScriptedResponse response;
    response.status = status;
    // A redirect has no body; answer() still adds Content-Length 0.
    response.headers.append(qMakePair(QByteArray("Location"), location));
    return response;
}

ScriptedResponse ScriptedResponse::dropped()
{
    ScriptedResponse response;
    // answer() aborts the connection for this response and writes nothing.
    response.dropConnection = true;
    return response;
}

ScriptedResponse& ScriptedResponse::withHeader(const QByteArray& name, const QByteArray& value)
{
    headers.append(qMakePair(name, value));
    return *this;
}

ScriptedResponse& ScriptedResponse::delayed(int milliseconds)
{
    delayMs = milliseconds;
    return *this;
}

ScriptedResponse& ScriptedResponse::trickled(int millisecondsPerByte)
{
    trickleMs = millisecondsPerByte;
    return *this;
}

LoopbackHttpServer::LoopbackHttpServer(QObject* parent)
    : QObject(parent)
    , m_defaultResponse(ScriptedResponse::text(404, "not found"))
{
}

bool LoopbackHttpServer::listen(const QSslConfiguration& tls)
{
    // A null local certificate means plain TCP.
    if (tls.localCertificate().isNull()) {
        m_server = std::make_unique<QTcpServer>();
    } else {
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(tls);
        m_server = std::move(server);
    }
    // A TLS connection becomes pending once its handshake is done.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &LoopbackHttpServer::acceptConnections);
    // Port 0 makes the system choose a free port, and only the loopback interface is bound.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 LoopbackHttpServer::port() const
{
    // Gives 0 before listen() has made a server.
    return m_server ? m_server->serverPort() : 0;
}

QUrl LoopbackHttpServer::url(const QString& path) const
{
    const bool tls = qobject_cast<QSslServer*>(m_server.get());
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(tls ? "https" : "http").arg(port()).arg(path));
}

void LoopbackHttpServer::setResponse(const QString& path, const ScriptedResponse& response)
{
    // Drops any queued entries for the path, so this one response repeats.
    m_responses[path] = {response};
}

void LoopbackHttpServer::enqueueResponse(const QString& path, const ScriptedResponse& response)
{
    // Queued answers are served in order, and the last keeps repeating.
    m_responses[path].append(response);
}

void LoopbackHttpServer::setDefaultResponse(const ScriptedResponse& response)
{
    m_defaultResponse = response;
}

QList<RecordedRequest> LoopbackHttpServer::requests() const
{
    return m_requests;
}

RecordedRequest LoopbackHttpServer::lastRequest() const
{
    return m_requests.isEmpty() ? RecordedRequest() : m_requests.last();
}

bool LoopbackHttpServer::waitForRequests(int count, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    QSignalSpy spy(this, &LoopbackHttpServer::requestReceived);
    // The spy returns on each request, so the loop waits again until the count or the deadline is
    // reached. The minimum of 1 ms keeps a nearly spent timeout from waiting 0.
    while (m_requests.size() < count && timer.elapsed() < timeoutMs)
        spy.wait(qMax<qint64>(1, timeoutMs - timer.elapsed()));
    // Also true when enough requests had arrived before the call.
    return m_requests.size() >= count;
}

void LoopbackHttpServer::clear()
{
    m_requests.clear();
    // The default response stays as set.
    m_responses.clear();
}

void LoopbackHttpServer::acceptConnections()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        // Parenting to the server deletes sockets still open when the server goes.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Dropping the buffer keeps a reused socket address from inheriting stale bytes.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void LoopbackHttpServer::readFrom(QTcpSocket* socket)
{
    // The buffer keeps partial requests across readyRead calls, and the loop handles several
    // requests that arrived together.
    QByteArray& buffer = m_buffers[socket];
    buffer.append(socket->readAll());
    while (true) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        // Splitting on LF and then trimming also removes the CR of each CRLF.
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        // A request line without at least a method and a target aborts the connection.
        if (requestLine.size() < 2) {
            socket->abort();
            return;
        }
        RecordedRequest request;
        request.method = requestLine.at(0);
        const QByteArray target = requestLine.at(1);
        const qsizetype queryStart = target.indexOf('?');
        request.path = QString::fromLatin1(queryStart < 0 ? target : target.left(queryStart));
        request.query = queryStart < 0 ? QString() : QString::fromLatin1(target.mid(queryStart + 1));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            // A colon at position 0 or no colon at all means the line is skipped.
            if (colon > 0)
                request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }

        qsizetype end = headerEnd + 4;
        if (request.header("Transfer-Encoding").toLower().contains("chunked")) {
            end = readChunkedBody(buffer, end, &request.body);
            if (end < 0)
                return;
        } else {
            // A missing Content-Length reads as 0, so the request has no body.
            const qsizetype length = request.header("Content-Length").toLongLong();
            // Returns to wait for more bytes; the header is parsed again when they come.
            if (buffer.size() < end + length)
                return;
            request.body = buffer.mid(end, length);
            end += length;
        }
        // Removing the consumed bytes lets the next pass of the loop see the next request.
        buffer.remove(0, end);

        m_requests.append(request);
        // The response is taken before the signal, so a queued entry is consumed in arrival order
        // even if a handler changes the script.
        const ScriptedResponse response = responseFor(request.path);
        emit requestReceived(request);
        if (response.delayMs > 0) {
            // The guarded pointer skips the answer if the socket is gone when the delay ends.
            QPointer<QTcpSocket> guarded(socket);
            QTimer::singleShot(response.delayMs, this, [guarded, response] {
                if (guarded)
                    answer(guarded, response);
            });
        } else {
            answer(socket, response);
        }
        // After a drop no further requests are read from this socket.
        if (response.dropConnection)
            return;
    }
}

ScriptedResponse LoopbackHttpServer::responseFor(const QString& path)
{
    auto found = m_responses.find(path);
    if (found == m_responses.end() || found->isEmpty())
        return m_defaultResponse;
    // A queue with several entries hands out and removes its first one, while the last one stays:
    // enqueuing A then B gives A, B, B, B.
    return found->size() > 1 ? found->takeFirst() : found->first();
}

void LoopbackHttpServer::answer(QTcpSocket* socket, const ScriptedResponse& response)
{
    if (response.dropConnection) {
        socket->abort();
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
        + (response.reason.isEmpty() ? reasonPhrase(response.status) : response.reason) + "\r\n";
    for (const auto& header : response.headers)
        out += header.first + ": " + header.second + "\r\n";
    // Content-Length always comes from the actual body size.
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n";
    if (response.trickleMs <= 0) {
        socket->write(out + response.body);
        return;
    }
    socket->write(out);
    // The timer is parented to the socket, so it ends with the socket.
    auto* trickle = new QTimer(socket);
    // The shared counter survives the connection copying the lambda.
    auto sent = std::make_shared<qsizetype>(0);
    QObject::connect(trickle, &QTimer::timeout, socket, [socket, trickle, sent, body = response.body] {
        // One byte is written per tick, so a 10-byte body with 50 ms per byte takes about 500 ms
        // after the headers.
        socket->write(body.mid((*sent)++, 1));
        // The timer deletes itself after the last byte; an empty body ends on the first tick.
        if (*sent >= body.size())
            trickle->deleteLater();
    });
    trickle->start(response.trickleMs);
}
