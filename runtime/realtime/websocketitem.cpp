/*
 * A QML WebSocket client. Setting active or url after completion opens a fresh QWebSocket, and
 * unencrypted links are refused except to loopback. Status moves from Connecting to Open and
 * Closing, then to Closed after a closing handshake or to Error on any other end. fail() is the
 * only path to Error and records code 1006 with its message. A handshake timer bounds connecting;
 * while Open, a ping goes out every half timeoutMs and an answer timer, restarted by any pong or
 * message, ends a silent link.
 */
#include "runtime/realtime/websocketitem.h"

#include <QHostAddress>
#include <QSslError>
#include <QStringList>
#include <QWebSocket>

namespace {

// The WebSocket close code for a connection that ended without a close frame.
const int abnormalClosure = 1006;

// Unencrypted connections may only reach this computer.
bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Why `url` may not be opened; empty when it may.
QString refusalOf(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // Checked before the scheme, so a wss URL without a host is refused as well.
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("Invalid WebSocket address \"%1\"").arg(url.toString());
    if (scheme == QLatin1String("wss"))
        return QString();
    if (scheme == QLatin1String("ws"))
        return isLoopbackHost(url.host())
            ? QString()
            : QStringLiteral("Unencrypted ws:// is only allowed to this computer; use wss:// for %1").arg(url.host());
    return QStringLiteral("Unsupported WebSocket scheme \"%1\"; use wss://").arg(url.scheme());
}

} // namespace

WebSocketItem::WebSocketItem(QObject* parent)
    : QObject(parent)
{
    // Single-shot: the answer timer is restarted by noteAnswer and updateWatchdog rather than
    // repeating, and the handshake timer fires at most once per open.
    m_answerTimer.setSingleShot(true);
    m_handshakeTimer.setSingleShot(true);
    connect(&m_handshakeTimer, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("The connection was not open within %1 ms").arg(m_handshakeTimeoutMs)); });
    // The ping timer repeats, so a ping goes out every interval while the link is open.
    connect(&m_pingTimer, &QTimer::timeout, this, [this] {
        if (m_socket)
            m_socket->ping();
    });
    connect(&m_answerTimer, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("No answer from the server within %1 ms").arg(m_timeoutMs)); });
}

WebSocketItem::~WebSocketItem()
{
    discardSocket();
}

void WebSocketItem::setUrl(const QUrl& url)
{
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
    // A new url reopens at once only when active and complete; before completion,
    // componentComplete opens it.
    if (m_active && m_completed)
        open();
}

void WebSocketItem::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    if (!m_completed)
        return;
    if (m_active)
        open();
    else
        close();
}

void WebSocketItem::setTimeoutMs(int timeoutMs)
{
    // 0 turns the watchdog off, and negative values are raised to 0.
    timeoutMs = qMax(0, timeoutMs);
    if (timeoutMs == m_timeoutMs)
        return;
    m_timeoutMs = timeoutMs;
    emit timeoutMsChanged();
    updateWatchdog();
}

void WebSocketItem::setHandshakeTimeoutMs(int handshakeTimeoutMs)
{
    // At least 1 ms, so the handshake timer always has a positive bound.
    handshakeTimeoutMs = qMax(1, handshakeTimeoutMs);
    if (handshakeTimeoutMs == m_handshakeTimeoutMs)
        return;
    m_handshakeTimeoutMs = handshakeTimeoutMs;
    emit handshakeTimeoutMsChanged();
}

void WebSocketItem::setMaxIncomingMessageSize(int bytes)
{
    bytes = qMax(0, bytes);
    if (bytes == m_maxIncomingMessageSize)
        return;
    m_maxIncomingMessageSize = bytes;
    emit maxIncomingMessageSizeChanged();
    applySizeLimits();
}

void WebSocketItem::setMaxIncomingFrameSize(int bytes)
{
    bytes = qMax(0, bytes);
    if (bytes == m_maxIncomingFrameSize)
        return;
    m_maxIncomingFrameSize = bytes;
    emit maxIncomingFrameSizeChanged();
    applySizeLimits();
}

// Larger ones end the connection with 1009 (too much data).
void WebSocketItem::applySizeLimits()
{
    // Without a socket, the limits wait in the fields; open() applies them to each new socket.
    if (!m_socket)
        return;
    m_socket->setMaxAllowedIncomingMessageSize(quint64(m_maxIncomingMessageSize));
    m_socket->setMaxAllowedIncomingFrameSize(quint64(m_maxIncomingFrameSize));
}

qint64 WebSocketItem::sendTextMessage(const QString& message)
{
    // Returns 0 bytes sent instead of queueing the message while connecting or after an end.
    if (m_status != Open || !m_socket) {
        qWarning().noquote() << "WARNING: WebSocket: a message cannot be sent before the socket is open";
        return 0;
    }
    return m_socket->sendTextMessage(message);
}

void WebSocketItem::componentComplete()
{
    m_completed = true;
    if (m_active)
        open();
}

void WebSocketItem::open()
{
    // Each open starts from scratch: the old socket, its timers, the last close details and any
    // error are all dropped.
    discardSocket();
    m_closeCode = 1000;
    m_closeReason.clear();
    m_tlsErrors.clear();
    // errorStringChanged fires only when there was an error to clear.
    if (!m_errorString.isEmpty()) {
        m_errorString.clear();
        emit errorStringChanged();
    }
    const QString refusal = refusalOf(m_url);
    if (!refusal.isEmpty()) {
        // A refused url goes to Error without any socket being made.
        fail(refusal);
        return;
    }

    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    applySizeLimits();
    connect(m_socket, &QWebSocket::connected, this, &WebSocketItem::onConnected);
    connect(m_socket, &QWebSocket::disconnected, this, &WebSocketItem::onDisconnected);
    connect(m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this, &WebSocketItem::onSocketError);
    // Sent when either side starts the closing handshake.
    connect(m_socket, &QWebSocket::aboutToClose, this, [this] { setStatus(Closing); });
    connect(m_socket, &QWebSocket::pong, this, &WebSocketItem::noteAnswer);
    connect(m_socket, &QWebSocket::textMessageReceived, this, [this](const QString& message) {
        noteAnswer();
        emit textMessageReceived(message);
    });
    // Binary messages count as an answer to the watchdog but are not passed on.
    connect(m_socket, &QWebSocket::binaryMessageReceived, this, &WebSocketItem::noteAnswer);
    // Never ignored: they are only kept for the error text.
    connect(m_socket, &QWebSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
        QStringList texts;
        for (const QSslError& error : errors)
            texts << error.errorString();
        // A later sslErrors signal replaces the texts of an earlier one.
        m_tlsErrors = texts.join(QLatin1String("; "));
    });
    setStatus(Connecting);
    // Started before the socket opens, so a connect that hangs is ended by fail().
    m_handshakeTimer.start(m_handshakeTimeoutMs);
    m_socket->open(m_url);
}

void WebSocketItem::close()
{
    // Nothing to close before an open, while already closing, or after an end.
    if (!m_socket || (m_status != Connecting && m_status != Open))
        return;
    setStatus(Closing);
    // Status is set to Closing first, so onDisconnected treats the disconnect that follows as a
    // handshake.
    m_socket->close(QWebSocketProtocol::CloseCodeNormal);
}

void WebSocketItem::discardSocket()
{
    m_pingTimer.stop();
    m_answerTimer.stop();
    m_handshakeTimer.stop();
    if (!m_socket)
        return;
    // Disconnecting before abort keeps abort's disconnected and error signals from reaching
    // onDisconnected or fail.
    m_socket->disconnect(this);
    m_socket->abort();
    // deleteLater, because discardSocket may run inside one of this socket's own signal handlers.
    m_socket->deleteLater();
    m_socket = nullptr;
}

void WebSocketItem::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    // The watchdog follows the status and runs only while Open.
    updateWatchdog();
    emit statusChanged(status);
}

void WebSocketItem::fail(const QString& message)
{
    // Discarding first stops every timer, so no timeout fires after the failure.
    discardSocket();
    m_closeCode = abnormalClosure;
    m_closeReason = message;
    m_errorString = message;
    emit errorStringChanged();
    // If the status is already Error, only the texts change and no second statusChanged is
    // emitted.
    setStatus(Error);
}

void WebSocketItem::onConnected()
{
    m_handshakeTimer.stop();
    setStatus(Open);
}

void WebSocketItem::onDisconnected()
{
    // Only a closing handshake (ours or the peer's) is a closure; anything else broke off.
    const bool handshake = m_status == Closing;
    if (!handshake) {
        // UnknownSocketError means no error was recorded, and RemoteHostClosedError is the peer
        // hanging up. Both get the handshake message; any other error gets its own text.
        const bool failed = m_socket->error() != QAbstractSocket::UnknownSocketError
            && m_socket->error() != QAbstractSocket::RemoteHostClosedError;
        fail(failed ? socketErrorText() : QStringLiteral("The connection ended without a closing handshake"));
        return;
    }
    // Read before discardSocket, which schedules the socket's deletion and nulls the pointer.
    m_closeCode = m_socket->closeCode();
    m_closeReason = m_socket->closeReason();
    discardSocket();
    setStatus(Closed);
}

void WebSocketItem::onSocketError(QAbstractSocket::SocketError error)
{
    // The peer ending the connection is judged by onDisconnected, after a handshake or not.
    if (error == QAbstractSocket::RemoteHostClosedError)
        return;
    fail(socketErrorText());
}

QString WebSocketItem::socketErrorText() const
{
    if (m_tlsErrors.isEmpty())
        return m_socket->errorString();
    // The socket's text, then ": ", then the TLS texts joined with "; ".
    return m_socket->errorString() + QStringLiteral(": ") + m_tlsErrors;
}

void WebSocketItem::noteAnswer()
{
    // Runs only while the timer is active, that is while Open with a timeout. start() with no
    // argument reuses timeoutMs.
    if (m_answerTimer.isActive())
        m_answerTimer.start();
}

void WebSocketItem::updateWatchdog()
{
    if (m_status != Open || m_timeoutMs == 0) {
        m_pingTimer.stop();
        m_answerTimer.stop();
        return;
    }
    // Pings at half the timeout: a timeoutMs of 10000 pings every 5000 ms, and a timeoutMs of 1
    // pings every 1 ms, since 1/2 is 0.
    m_pingTimer.start(qMax(1, m_timeoutMs / 2));
    m_answerTimer.start(m_timeoutMs);
}
