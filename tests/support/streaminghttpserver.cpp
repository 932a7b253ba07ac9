/*
 * Serves one generated body per connection in chunks, so tests can watch large downloads without
 * building the whole body in memory. Each socket keeps its request text and its count of body
 * bytes sent as dynamic properties. The reply starts once the header's end arrives, and every
 * bytesWritten tops up the socket's queue. While m_holdAfter is not negative, sockets stop at that
 * many bytes, are recorded in m_held and announced through held, until release lifts the limit and
 * resumes them.
 */
#include "streaminghttpserver.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace {

// A new chunk is written only once the socket's queue drops below this size, which bounds the
// memory each connection holds.
constexpr qint64 ChunkSize = 256 * 1024;
const char* const SentProperty = "bodyBytesSent";

} // namespace

StreamingHttpServer::StreamingHttpServer(QObject* parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

bool StreamingHttpServer::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl StreamingHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

void StreamingHttpServer::setBody(qint64 size, bool withLength)
{
    m_size = size;
    m_withLength = withLength;
}

QByteArray StreamingHttpServer::bodyBytes(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = byteAt(i);
    return bytes;
}

void StreamingHttpServer::serve(QTcpSocket* socket)
{
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
        // Topping up only below one chunk keeps at most about two chunks waiting in the socket's
        // buffer.
        if (socket->bytesToWrite() < ChunkSize)
            sendMore(socket);
    });
    // The request may have arrived before the connections were made.
    readRequest(socket);
}

void StreamingHttpServer::readRequest(QTcpSocket* socket)
{
    const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    // Waits for the blank line that ends the header; a set sent count means the reply already
    // started, so further client bytes are ignored.
    if (!request.contains("\r\n\r\n") || socket->property(SentProperty).isValid())
        return;
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
    // Without a length the body ends when the server closes, which sendMore does after the last
    // byte.
    head += m_withLength ? "Content-Length: " + QByteArray::number(m_size) + "\r\n" : QByteArray("Connection: close\r\n");
    socket->write(head + "\r\n");
    socket->setProperty(SentProperty, qint64(0));
    sendMore(socket);
}

void StreamingHttpServer::release()
{
    m_holdAfter = -1;
    // Copy and clear first, since sendMore may append sockets to m_held again; QPointer turns
    // sockets deleted meanwhile into null, which the loop skips.
    const QList<QPointer<QTcpSocket>> held = m_held;
    m_held.clear();
    for (QTcpSocket* socket : held) {
        if (socket)
            sendMore(socket);
    }
}

void StreamingHttpServer::sendMore(QTcpSocket* socket)
{
    qint64 sent = socket->property(SentProperty).toLongLong();
    // E.g. holding at 1000 of a 5000-byte body stops sending at 1000 and parks the socket; with no
    // hold the limit is the full size.
    const qint64 limit = m_holdAfter >= 0 ? qMin(m_holdAfter, m_size) : m_size;
    if (sent >= limit) {
        // Reaching the limit short of the body's end parks the socket once; reaching the end
        // closes only replies without a length, since a Content-Length reply ends by itself.
        if (sent < m_size && !m_held.contains(socket)) {
            m_held.append(socket);
            emit held();
        } else if (!m_withLength) {
            socket->disconnectFromHost();
        }
        return;
    }
    const qint64 count = qMin(ChunkSize, limit - sent);
    QByteArray chunk(count, Qt::Uninitialized);
    for (qint64 i = 0; i < count; ++i)
        chunk[i] = byteAt(sent + i);
    socket->write(chunk);
    socket->setProperty(SentProperty, sent + count);
}
