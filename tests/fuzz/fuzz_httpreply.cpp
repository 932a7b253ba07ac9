// Sends one request of the HTTP request kit to a server on 127.0.0.1 that answers
// with the fuzzed bytes as its raw HTTP reply, and checks the values handed to the
// callback: `res` with a status, text, body and header object; `err` set exactly
// when the reply failed. Requests carry credentials, so that the kit refuses every
// redirect away from the loopback server and nothing leaves the machine.
//
// Input: one flag byte (method, callback or promise form), then the reply.
#include "outgoingrequest.h"
#include "request.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJSEngine>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdint>

namespace {

// Loopback server that, once a connection's request head has arrived, writes the current fuzzed
// bytes back as the whole raw reply and then closes that connection.
class ReplyServer : public QTcpServer
{
public:
    // Read when a request head completes, so each connection gets whatever value was set before
    // its request was sent.
    QByteArray reply;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // A head can arrive over several reads, so the bytes are collected per socket until
            // the blank line that ends the head appears; any request body after it is not waited
            // for.
            QByteArray& head = m_received[socket];
            head += socket->readAll();
            if (!head.contains("\r\n\r\n"))
                return;
            m_received.remove(socket);
            socket->write(reply);
            socket->disconnectFromHost();
        });
    }

private:
    QHash<QTcpSocket*, QByteArray> m_received;
};

struct Fixture
{
    Fixture()
    {
        // Without a proxy, the request goes straight to the loopback port.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // The system picks the port, so the URL below can only be built after listening has
        // started.
        server.listen(QHostAddress::LocalHost);
        url = QStringLiteral("http://127.0.0.1:%1/rest/api/2/thing?x=1").arg(server.serverPort());
        client = new HttpKit::Request(&engine);
        engine.globalObject().setProperty(QStringLiteral("done"), false);
        // Each callback stores its arguments in the globals done, error and result, which the fuzz
        // entry polls and then checks.
        onReply = engine.evaluate(QStringLiteral(
            "(function(err, res) { done = true; error = err; result = res; })"));
        onFulfilled = engine.evaluate(QStringLiteral("(function(res) { done = true; error = undefined; result = res; })"));
        // On rejection, result is the error's response, so the same response checks apply to the
        // callback form and the promise form.
        onRejected = engine.evaluate(QStringLiteral(
            "(function(err) { done = true; error = err; result = err && err.response; })"));
    }

    QJSEngine engine;
    ReplyServer server;
    QString url;
    HttpKit::Request* client = nullptr;
    QJSValue onReply;
    QJSValue onFulfilled;
    QJSValue onRejected;
};

Fixture& fixture()
{
    static int argc = 1;
    static char name[] = "fuzz_httpreply";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // Created after the application object and kept static, so the engine, server and client are
    // shared by every run.
    static Fixture instance;
    return instance;
}

void check(bool condition, const char* what)
{
    if (!condition)
        qFatal("%s", what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fixture& f = fixture();
    if (size < 1)
        return 0;
    const uint8_t flags = data[0];
    f.server.reply = QByteArray(reinterpret_cast<const char*>(data + 1), int(size - 1));

    QJSValue global = f.engine.globalObject();
    // Reset so that the wait below ends on this run's callback and not on the previous run's.
    global.setProperty(QStringLiteral("done"), false);
    HttpKit::OutgoingRequest* request = nullptr;
    // The low two flag bits pick the method: 0 GET, 1 POST, 2 PUT, 3 DELETE.
    switch (flags & 3) {
    case 0: request = f.client->get(f.url); break;
    case 1: request = f.client->post(f.url); break;
    case 2: request = f.client->put(f.url); break;
    default: request = f.client->del(f.url); break;
    }
    request->set(QStringLiteral("Authorization"), QStringLiteral("Bearer fuzz"));
    request->accept(QStringLiteral("application/json"));
    request->timeout(5000);
    // Only POST and PUT carry a body, the object {a: 1}.
    if ((flags & 3) == 1 || (flags & 3) == 2)
        request->send(f.engine.toScriptValue(QVariantMap{{QStringLiteral("a"), 1}}));
    // Flag bit 2 picks the promise form over the callback form.
    if (flags & 4)
        request->then(f.onFulfilled, f.onRejected);
    else
        request->end(f.onReply);

    const QDeadlineTimer deadline(15000);
    // The events run both the server and the request; the 15 s limit is longer than the request's
    // 5 s timeout, so a request that times out still reaches a callback before the limit.
    while (!global.property(QStringLiteral("done")).toBool() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    check(global.property(QStringLiteral("done")).toBool(), "the reply was never delivered");

    const QJSValue error = global.property(QStringLiteral("error"));
    const QJSValue result = global.property(QStringLiteral("result"));
    check(result.isObject(), "no response object");
    const int status = result.property(QStringLiteral("status")).toInt();
    check(result.property(QStringLiteral("text")).isString(), "the text is not a string");
    check(result.property(QStringLiteral("header")).isObject(), "the headers are not an object");
    check(!result.property(QStringLiteral("body")).isUndefined(), "no body");
    // Without an error the status must be between 100 and 399; with an error, it must be an Error
    // whose status equals the response's status.
    if (error.isUndefined()) {
        check(status >= 100 && status < 400, "a failed or invalid status without an error");
    } else {
        check(error.isError(), "the error is not an Error");
        check(error.toString().startsWith(QLatin1String("Error: ")), "the error text does not begin with \"Error: \"");
        check(error.property(QStringLiteral("status")).toInt() == status, "the error's status differs");
    }
    return 0;
}
