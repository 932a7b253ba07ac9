// An event's round trip between two clients through the real-time room server
// (tools/realtime-emulator): client A raises an event, B answers with one, A receives
// it. Measured with the SDK's socket items, against two baselines in the same run on
// the same loopback: bare QWebSocket clients relayed by a bare QWebSocketServer (the
// cost of the Python room server shows here) and bare QWebSocket clients through the
// same room server (the cost of the socket item alone). p50 and p99 of each.
#include "benchsupport.h"
#include "runtime/realtime/websocketitem.h"
#include "realtimeemulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>
#include <vector>

namespace {

const int roundTrips = 1000;
const int warmUp = 50;
const QString ping = QStringLiteral(R"({"op":"raiseEvent","code":1,"content":{"move":[3,4]}})");
const QString pong = QStringLiteral(R"({"op":"raiseEvent","code":2,"content":{"move":[4,3]}})");

struct Percentiles
{
    double p50 = 0;
    double p99 = 0;
};

Percentiles percentilesOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&](double share) { return values[std::min(values.size() - 1, size_t(share * values.size()))]; };
    return {at(0.50), at(0.99)};
}

// Runs the event loop until `done` or 10 s; whether it came.
template <typename Signal, typename Sender>
bool waitFor(Sender* sender, Signal signal, const std::function<bool()>& done)
{
    QEventLoop loop;
    const auto connection = QObject::connect(sender, signal, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(10000);
    if (!done())
        loop.exec();
    QObject::disconnect(connection);
    return done();
}

// Sends a request of the room server's protocol and waits for its reply.
template <typename Socket>
bool request(Socket& socket, const QJsonObject& body)
{
    QString reply;
    const auto connection = QObject::connect(&socket, &Socket::textMessageReceived, &socket,
                                             [&](const QString& message) {
        if (QJsonDocument::fromJson(message.toUtf8()).object().value("op") == body.value("op"))
            reply = message;
    });
    socket.sendTextMessage(QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact)));
    const bool answered = waitFor(&socket, &Socket::textMessageReceived, [&] { return !reply.isEmpty(); });
    QObject::disconnect(connection);
    return answered && QJsonDocument::fromJson(reply.toUtf8()).object().value("errorCode").toInt() == 0;
}

QJsonObject connectRequest(const QString& name)
{
    return {{"op", "connect"}, {"appId", "bench"}, {"appVersion", "1"}, {"region", "eu"}, {"name", name},
            {"properties", QJsonObject()}};
}

// Both clients in one room of the room server.
template <typename Socket>
bool enterRoom(Socket& a, Socket& b, const QString& room)
{
    return request(a, connectRequest("A")) && request(b, connectRequest("B"))
        && request(a, QJsonObject{{"op", "createRoom"}, {"name", room}, {"maxPlayers", 2}})
        && request(b, QJsonObject{{"op", "joinRoom"}, {"name", room}});
}

// Milliseconds of each round trip: A sends `out`, B answers every message with `back`.
template <typename Socket>
std::vector<double> measure(Socket& a, Socket& b, const QString& out, const QString& back)
{
    // Join notices and the like that are still on their way.
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();

    const auto answer = QObject::connect(&b, &Socket::textMessageReceived, &b,
                                         [&](const QString&) { b.sendTextMessage(back); });
    int received = 0;
    const auto count = QObject::connect(&a, &Socket::textMessageReceived, &a, [&](const QString&) { ++received; });
    std::vector<double> times;
    for (int i = 0; i < warmUp + roundTrips; ++i) {
        QElapsedTimer timer;
        timer.start();
        const int expected = received + 1;
        a.sendTextMessage(out);
        if (!waitFor(&a, &Socket::textMessageReceived, [&] { return received >= expected; }))
            qFatal("a round trip got no answer");
        if (i >= warmUp)
            times.push_back(timer.nsecsElapsed() / 1e6);
    }
    QObject::disconnect(answer);
    QObject::disconnect(count);
    return times;
}

bool open(WebSocketItem& socket, const QString& url)
{
    socket.setUrl(QUrl(url));
    socket.setActive(true);
    return waitFor(&socket, &WebSocketItem::statusChanged, [&] { return socket.status() == WebSocketItem::Open; });
}

bool open(QWebSocket& socket, const QString& url)
{
    socket.open(QUrl(url));
    return waitFor(&socket, &QWebSocket::connected, [&] { return socket.state() == QAbstractSocket::ConnectedState; });
}

// A bare relay: every text message of one client goes to the others. Its sockets send
// at once (no Nagle delay), as the room server's do; it runs in a thread of its own, as
// the room server runs in a process of its own.
class Relay : public QObject
{
public:
    Relay()
        : m_server(QStringLiteral("relay"), QWebSocketServer::NonSecureMode)
    {
        m_listener.listen(QHostAddress::LocalHost);
        connect(&m_listener, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
                socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                m_server.handleConnection(socket);
            }
        });
        connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
            QWebSocket* client = m_server.nextPendingConnection();
            m_clients << client;
            connect(client, &QWebSocket::textMessageReceived, this, [this, client](const QString& message) {
                for (QWebSocket* other : std::as_const(m_clients))
                    if (other != client)
                        other->sendTextMessage(message);
            });
        });
    }

    QString address() const { return QStringLiteral("ws://127.0.0.1:%1").arg(m_listener.serverPort()); }

private:
    QTcpServer m_listener;
    QWebSocketServer m_server;
    QList<QWebSocket*> m_clients;
};

// Round trips of two clients of type Socket in a room of the room server at `url`.
template <typename Socket>
Percentiles throughRoomServer(const QString& url, const QString& room)
{
    Socket a;
    Socket b;
    if (!open(a, url) || !open(b, url) || !enterRoom(a, b, room))
        qFatal("the clients could not enter a room of the room server");
    return percentilesOf(measure(a, b, ping, pong));
}

void compare(const QString& what, const Percentiles& measured, const Percentiles& baseline)
{
    for (const auto& [name, value, base] : {std::tuple{"p50", measured.p50, baseline.p50},
                                            std::tuple{"p99", measured.p99, baseline.p99}}) {
        bench::printRatioRow(what + " " + name + ", ms", value, base, 3);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    RealtimeEmulator server;
    if (!server.start())
        qFatal("the room server did not start");
    const QString url = server.address();

    // Once each to warm the server up, then measured.
    throughRoomServer<QWebSocket>(url, "warm-up bare");
    throughRoomServer<WebSocketItem>(url, "warm-up items");
    const Percentiles bareThroughServer = throughRoomServer<QWebSocket>(url, "bare");
    const Percentiles items = throughRoomServer<WebSocketItem>(url, "items");

    QThread relayThread;
    QObject relayContext;
    relayContext.moveToThread(&relayThread);
    relayThread.start();
    Relay* relay = nullptr;
    QMetaObject::invokeMethod(&relayContext, [&] { relay = new Relay; }, Qt::BlockingQueuedConnection);
    const QString relayAddress = relay->address();
    const auto stopRelay = qScopeGuard([&] {
        QMetaObject::invokeMethod(&relayContext, [&] { delete relay; }, Qt::BlockingQueuedConnection);
        relayThread.quit();
        relayThread.wait();
    });
    QWebSocket a;
    QWebSocket b;
    if (!open(a, relayAddress) || !open(b, relayAddress))
        qFatal("the bare relay could not be reached");
    // The relay passes the texts on as they are: A sends the event the room server would deliver.
    const QString event = QStringLiteral(R"({"event":"custom","code":1,"content":{"move":[3,4]},"actorNr":1})");
    const QString answer = QStringLiteral(R"({"event":"custom","code":2,"content":{"move":[4,3]},"actorNr":2})");
    const Percentiles bareRelay = percentilesOf(measure(a, b, event, answer));

    compare("realtime event round trip, socket items via room server vs bare QWebSocket relay", items, bareRelay);
    compare("realtime event round trip, socket items vs bare QWebSocket, both via room server", items,
            bareThroughServer);
    return 0;
}
