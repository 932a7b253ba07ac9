// The web video player from loading its page to `playerReady`, against the moment a
// stand-in player script (served on 127.0.0.1) reports its player ready in the page:
// the overhead of the readiness poll, at most one poll interval (100 ms) plus a
// script round trip. Prints the median overhead of a few loads. Needs a display (run
// it under xvfb-run) and, as root, QTWEBENGINE_DISABLE_SANDBOX=1.
#include "benchsupport.h"
#include "runtime/daxumapplication.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtWebView>

#include <vector>

namespace {

constexpr int loads = 5;

// A player that reports ready 300 ms after it is created and notes when it did.
const char* const kFakePlayer = R"(
window.YT = { Player: function (id, options) {
    var player = this;
    ["playVideo", "pauseVideo", "stopVideo", "seekTo", "loadVideoById"].forEach(function (name) {
        player[name] = function () {};
    });
    setTimeout(function () { window.readyAt = Date.now(); options.events.onReady({ target: player }); }, 300);
} };
onYouTubeIframeAPIReady();
)";

const char* const kDocument = R"(
import QtQuick
import QtQuick.Window
import Daxum

Window {
    width: 320
    height: 200
    visible: true

    property var player: null
    property real readySeen: 0
    property real readyInPage: 0

    Component {
        id: playerComponent
        YouTubeWebPlayer {
            anchors.fill: parent
            _webOrigin: scriptServer + "/"
            _apiScriptUrl: scriptServer + "/iframe_api.js"
            onPlayerReady: {
                readySeen = Date.now()
                runJavaScript("window.readyAt", at => readyInPage = at)
            }
        }
    }

    function load() {
        if (player)
            player.destroy()
        readySeen = 0
        readyInPage = 0
        player = playerComponent.createObject(contentItem)
    }
}
)";

// Answers every request with the stand-in player script.
class ScriptServer : public QTcpServer
{
public:
    ScriptServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    const QByteArray body(kFakePlayer);
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/javascript\r\nConnection: close\r\n"
                                  "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QT_WEBVIEW_PLUGIN", "webengine");
    QtWebView::initialize();
    QGuiApplication application(argc, argv);
    ScriptServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 1;
    QQmlApplicationEngine engine;
    DaxumApplication daxum;
    daxum.initialize(&engine);
    engine.rootContext()->setContextProperty(QStringLiteral("scriptServer"),
                                             QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()));
    engine.loadData(kDocument);
    if (engine.rootObjects().isEmpty())
        return 1;
    QObject* window = engine.rootObjects().first();

    std::vector<double> overheads;
    for (int load = 0; load < loads; ++load) {
        QMetaObject::invokeMethod(window, "load");
        if (!bench::waitUntil([window] { return window->property("readyInPage").toDouble() > 0; }, 60000))
            return 1;
        overheads.push_back(window->property("readySeen").toDouble() - window->property("readyInPage").toDouble());
    }
    bench::printRow(QStringLiteral("web video: page ready to playerReady (ms)"),
                    QString::number(bench::median(overheads), 'f', 0), QStringLiteral("0"),
                    QStringLiteral("aim <= 100 + a script round trip"));
    return 0;
}
