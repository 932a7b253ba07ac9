#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QTimer>
#include <QUrl>

class QWebSocket;

// A WebSocket client for QML ("WebSocket" of Daxum 4.0): `active` opens and closes the
// connection to `url`, `status` follows it and text messages arrive through
// `textMessageReceived`. Plain ws:// is allowed to this computer only; TLS errors end
// the connection. With `timeoutMs` above 0 the socket pings every `timeoutMs` / 2 and
// ends in Error when neither a pong nor a message came for `timeoutMs`. A connection
// that ends without a closing handshake reports the close code 1006; one that is not open
// within `handshakeTimeoutMs` ends in Error. A message or frame from the server larger
// than `maxIncomingMessageSize` or `maxIncomingFrameSize` bytes closes the connection
// with 1009.
class WebSocketItem : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    Q_PROPERTY(int timeoutMs READ timeoutMs WRITE setTimeoutMs NOTIFY timeoutMsChanged)
    Q_PROPERTY(int handshakeTimeoutMs READ handshakeTimeoutMs WRITE setHandshakeTimeoutMs
                   NOTIFY handshakeTimeoutMsChanged)
    Q_PROPERTY(int maxIncomingMessageSize READ maxIncomingMessageSize WRITE setMaxIncomingMessageSize
                   NOTIFY maxIncomingMessageSizeChanged)
    Q_PROPERTY(int maxIncomingFrameSize READ maxIncomingFrameSize WRITE setMaxIncomingFrameSize
                   NOTIFY maxIncomingFrameSizeChanged)

public:
    enum Status { Connecting, Open, Closing, Closed, Error };
    Q_ENUM(Status)

    explicit WebSocketItem(QObject* parent = nullptr);
    ~WebSocketItem() override;

    QUrl url() const { return m_url; }
    void setUrl(const QUrl& url);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    Status status() const { return m_status; }
    QString errorString() const { return m_errorString; }
    int timeoutMs() const { return m_timeoutMs; }
    void setTimeoutMs(int timeoutMs);
    int handshakeTimeoutMs() const { return m_handshakeTimeoutMs; }
    // At least 1 ms; applies from the next opening.
    void setHandshakeTimeoutMs(int handshakeTimeoutMs);
    int maxIncomingMessageSize() const { return m_maxIncomingMessageSize; }
    void setMaxIncomingMessageSize(int bytes);
    int maxIncomingFrameSize() const { return m_maxIncomingFrameSize; }
    void setMaxIncomingFrameSize(int bytes);

    // The bytes sent; 0 (with a warning) unless the socket is open.
    Q_INVOKABLE qint64 sendTextMessage(const QString& message);
    // The code and reason of the last connection's end: 1000 for a normal closure, the
    // peer's code when it closed, 1006 when the connection broke off.
    Q_INVOKABLE int closeCode() const { return m_closeCode; }
    Q_INVOKABLE QString closeReason() const { return m_closeReason; }

    // Created from QML, the socket opens once the declaration is complete.
    void classBegin() override { m_completed = false; }
    void componentComplete() override;

signals:
    void urlChanged();
    void activeChanged();
    void statusChanged(WebSocketItem::Status status);
    void errorStringChanged();
    void timeoutMsChanged();
    void handshakeTimeoutMsChanged();
    void maxIncomingMessageSizeChanged();
    void maxIncomingFrameSizeChanged();
    void textMessageReceived(const QString& message);

private:
    void open();
    void close();
    void discardSocket();
    void setStatus(Status status);
    // Ends the connection abnormally (code 1006) with the reason `message`.
    void fail(const QString& message);
    void onConnected();
    void onDisconnected();
    void onSocketError(QAbstractSocket::SocketError error);
    // The socket's error with the TLS errors that caused it, if any.
    QString socketErrorText() const;
    void noteAnswer();
    void updateWatchdog();
    void applySizeLimits();

    QWebSocket* m_socket = nullptr;
    QUrl m_url;
    bool m_active = false;
    bool m_completed = true;
    Status m_status = Closed;
    QString m_errorString;
    QString m_tlsErrors;
    int m_timeoutMs = 0;
    int m_handshakeTimeoutMs = 10000;
    int m_maxIncomingMessageSize = 1024 * 1024;
    int m_maxIncomingFrameSize = 1024 * 1024;
    int m_closeCode = 1000;
    QString m_closeReason;
    QTimer m_pingTimer;
    QTimer m_answerTimer;
    QTimer m_handshakeTimer;
};
