// Arbitrary bytes as what a server sends after the opening handshake, read by the
// real-time socket item over loopback: the connection always ends, Closed or in
// Error, and no message larger than the item allows reaches it.
#include "runtime/realtime/websocketitem.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdint>
#include <cstdlib>

namespace {

// One limit serves both the whole message and each frame; a text message that reaches the item
// with more UTF-8 bytes than this ends the run.
constexpr int MaximumMessage = 4096;

// Installed as the message handler once, so the warnings that malformed frames cause stay out of
// the fuzzer's output.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Answers one opening handshake, then sends `frames` and ends the connection.
class FrameServer : public QObject
{
public:
    // Listens on a loopback port that the system picks; if it cannot listen, no input could be
    // tried, so the run ends.
    FrameServer()
    {
        if (!m_server.listen(QHostAddress::LocalHost))
            abort();
        // Each accepted socket deletes itself once it disconnects, and answers its own request as
        // its bytes arrive.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    // What is sent right after the handshake reply; each run sets it before the item connects.
    QByteArray frames;

private:
    void answer(QTcpSocket* socket)
    {
        // A request can arrive over several reads, so the bytes so far are kept as a property of
        // the socket until the blank line that ends the header has arrived.
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n"))
            return;
        socket->disconnect(this);
        // The key runs from just after "Sec-WebSocket-Key: " (19 characters) up to the next
        // carriage return.
        const int start = request.indexOf("Sec-WebSocket-Key: ") + 19;
        const QByteArray key = request.mid(start, request.indexOf('\r', start) - start);
        // The accept value the client checks: the SHA-1 of the key joined to the protocol's fixed
        // GUID, in Base64.
        const QByteArray accept = QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11",
                                                           QCryptographicHash::Sha1).toBase64();
        socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Accept: " + accept + "\r\n\r\n" + frames);
        // Ending the connection right after the frames means each run reaches Closed or Error,
        // even when the frames stop partway through.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The application, the message handler and the server are made for the first input and kept
    // for all later ones; argc and argv are static because the application keeps them.
    static FrameServer* server = [] {
        static int argc = 1;
        static char name[] = "fuzz_websocketframes";
        static char* argv[] = { name, nullptr };
        new QCoreApplication(argc, argv);
        qInstallMessageHandler(quiet);
        return new FrameServer;
    }();
    server->frames = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));

    WebSocketItem item;
    item.setMaxIncomingMessageSize(MaximumMessage);
    item.setMaxIncomingFrameSize(MaximumMessage);
    QEventLoop loop;
    // loop.exec() returns only once the item reaches Closed or Error; otherwise the run stays
    // waiting.
    QObject::connect(&item, &WebSocketItem::statusChanged, &loop, [&loop](WebSocketItem::Status status) {
        if (status == WebSocketItem::Closed || status == WebSocketItem::Error)
            loop.quit();
    });
    QObject::connect(&item, &WebSocketItem::textMessageReceived, &loop, [](const QString& message) {
        if (message.toUtf8().size() > MaximumMessage)
            abort();
    });
    // A plain ws URL on loopback, so no TLS takes part.
    item.setUrl(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server->port())));
    item.setActive(true);
    loop.exec();
    return 0;
}
