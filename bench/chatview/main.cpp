// A chat of 1,000 messages: from a get_messages reply to the list shown in ChatView against
// a plain Repeater of Text over the same texts, and a refresh whose reply is unchanged
// against the full one (medians of the rounds; bubbles made, not laid out). Aims: 2x at
// most; an unchanged refresh under 5% of a full one.
#include "benchsupport.h"
#include "runtime/daxumapplication.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const int kMessages = 1000;

// The names ChatView reads from its container, a transport that keeps the last callback of
// each request for the bench to answer, the reply and a plain list of the same texts.
const char* const kDocument = R"(
import QtQuick
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view/PrettyDate.js" as PrettyDate

Item {
    id: root

    property color tintColor: "#f05352"
    property color tintUltraLightColor: "#fcd2d1"
    property color bodyColor: "#484848"
    property color bodyLightColor: "#9a9a9a"
    property color separatorColor: "#f4f4f4"
    property string iconFontName: "FontAwesome"
    property Item navbar: Item { height: 54 }
    property QtObject system: QtObject { property bool desktopPlatform: false }
    property var plainTexts: []
    property ChatView chat
    readonly property var reply: {
        const messages = []
        const start = Date.now() - %1 * 600000
        for (let index = %1; index >= 1; --index) {
            const invite = index % 50 === 0
            messages.push({"id": index, "type": invite ? "invite" : "text", "status": "read",
                           "sent_by_me": index % 3 === 0, "timestamp": new Date(start + index * 600000).toISOString(),
                           "user": {"id": 7, "name": "Bob"},
                           "data": invite ? {"room": "r" + index, "closed": false, "inviteText": "Play with me " + index}
                                          : {"text": "Message number " + index}})
        }
        return {"status": "success", "data": {"messages": messages}}
    }
    readonly property var texts: reply.data.messages.map(message => message.data.text || message.data.inviteText).reverse()

    function dp(value) { return value }
    function sp(value) { return value }
    function getPrettyDateAndTimeFromUtc(utcDateStr) {
        return PrettyDate.prettyDateAndTime(utcDateStr, new Date(), "MultiplayerView")
    }

    function openChat() {
        chat = chatComponent.createObject(root, {"gameNetworkItem": network})
        chat.userId = "7"
        chat.visible = true
    }

    function answer() {
        network.api.callback(null, reply)
    }

    function refresh() {
        chat.refreshMessages()
    }

    function closeChat() {
        chat.destroy()
        chat = null
    }

    width: 480
    height: 800

    QtObject {
        id: network

        property var multiplayerItem
        readonly property QtObject api: QtObject {
            property var callback

            signal requestDropped(var request)
            signal error(var errorData)

            function getMessagesWithUser(user, handler) { callback = handler }
            function markMessagesRead(user, handler) {}
            function sendTextMessage(user, text, handler) {}
        }

        function getDisplayNameFromUserName(name) { return name }
    }

    Component {
        id: chatComponent

        ChatView {
            width: root.width
            height: root.height
            visible: false
        }
    }

    Column {
        width: root.width

        Repeater {
            model: root.plainTexts

            Text {
                text: modelData
                color: root.bodyColor
            }
        }
    }
}
)";

double timed(QObject* root, const char* function)
{
    QElapsedTimer timer;
    timer.start();
    QMetaObject::invokeMethod(root, function);
    return double(timer.nsecsElapsed()) / 1e6;
}

double plainList(QObject* root)
{
    const QVariant texts = root->property("texts");
    QElapsedTimer timer;
    timer.start();
    root->setProperty("plainTexts", texts);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    root->setProperty("plainTexts", QVariantList());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    bench::enterPrivateHome(home);
    bench::silenceDebugLines();
    QGuiApplication application(argc, argv);
    DaxumApplication daxum;
    QQmlEngine engine;
    daxum.initialize(&engine);
    const std::unique_ptr<QObject> root
        = bench::createFromDocument(engine, QString::fromUtf8(kDocument).arg(kMessages).toUtf8());
    if (!root)
        return 1;

    const QStringList arguments = application.arguments();
    const int rounds = std::max(1, arguments.size() > 1 ? arguments.at(1).toInt() : 5);
    std::vector<double> plain, full, unchanged;
    // The first round warms the caches of both and is not counted.
    for (int round = 0; round <= rounds; ++round) {
        const double plainMs = plainList(root.get());
        QMetaObject::invokeMethod(root.get(), "openChat");
        const double fullMs = timed(root.get(), "answer");
        QMetaObject::invokeMethod(root.get(), "refresh");
        const double unchangedMs = timed(root.get(), "answer");
        QMetaObject::invokeMethod(root.get(), "closeChat");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (round == 0)
            continue;
        plain.push_back(plainMs);
        full.push_back(fullMs);
        unchanged.push_back(unchangedMs);
    }

    const QString what = QStringLiteral("ChatView, %1 messages, ").arg(kMessages);
    const double plainMs = bench::median(plain);
    const double fullMs = bench::median(full);
    const double unchangedMs = bench::median(unchanged);
    bench::printRatioRow(what + QStringLiteral("reply to list shown (median of %1), ms").arg(rounds), fullMs, plainMs,
                         1, 2, QStringLiteral("baseline: Repeater of Text"));
    bench::printRatioRow(what + QStringLiteral("unchanged refresh (median of %1), ms").arg(rounds), unchangedMs, fullMs,
                         1, 0.05, QStringLiteral("baseline: full reply"));
    return 0;
}
