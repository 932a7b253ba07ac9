// A chat of 1,000 messages: from a get_messages reply until the frame that shows the list in
// ChatView, against a plain Repeater of Text over the same texts in the same window, and a
// refresh whose reply is unchanged against the full one (its handling; nothing is to be
// shown). Every reply is a new copy of the same messages, as the transport hands them over.
// Medians of the rounds. Aims: 2x at most; an unchanged refresh under 5% of a full one.
#include "benchsupport.h"
#include "frametime.h"
#include "runtime/daxumapplication.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Fills every %1 in kDocument, so the reply, the check in bothShown and the timestamps all follow
// it. For example, 1000 messages start 1000 × 600000 ms (ten minutes each) before now.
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
    // The next reply handed to the chat, made before the clock starts.
    property var nextReply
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
        chat = chatComponent.createObject(chatSide, {"gameNetworkItem": network})
        chat.userId = "7"
        chat.visible = true
    }

    function prepareReply() {
        nextReply = JSON.parse(JSON.stringify(reply))
    }

    function answer() {
        network.api.callback(null, nextReply)
    }

    function showPlain() {
        plainTexts = texts
    }

    function clearPlain() {
        plainTexts = []
    }

    // The bubbles' list holds every message and the plain list every text.
    function bothShown() {
        return chat.shownMessages.length === %1 && plainRows.count === %1
    }

    function refresh() {
        chat.refreshMessages()
    }

    function closeChat() {
        chat.destroy()
        chat = null
    }

    width: 960
    height: 800

    Item {
        id: chatSide

        y: navbar.height
        width: 480
        height: root.height - y
    }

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
            width: chatSide.width
            height: chatSide.height
            visible: false
        }
    }

    Column {
        x: 480
        width: 480

        Repeater {
            id: plainRows

            model: root.plainTexts

            Text {
                text: modelData
                color: root.bodyColor
            }
        }
    }
}
)";

// Wall time of one synchronous invokeMethod of a QML function, with no wait for a frame. This
// suits a reply whose handling should change nothing on screen.
double timed(QObject* root, const char* function)
{
    QElapsedTimer timer;
    timer.start();
    QMetaObject::invokeMethod(root, function);
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    // Declared first, so the temporary home is removed only after the engine and the application
    // are gone.
    QTemporaryDir home;
    bench::enterPrivateHome(home);
    bench::silenceDebugLines();
    QGuiApplication application(argc, argv);
    DaxumApplication daxum;
    QQmlEngine engine;
    // initialize runs on the engine before any document is created from it.
    daxum.initialize(&engine);
    const std::unique_ptr<QObject> root
        = bench::createFromDocument(engine, QString::fromUtf8(kDocument).arg(kMessages).toUtf8());
    if (!root)
        return 1;

    QQuickWindow window;
    window.resize(960, 800);
    // The root is placed under the window's content item, so the chat and the plain list render in
    // the same frames.
    qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    window.show();

    const QStringList arguments = application.arguments();
    // The first argument gives the rounds, 5 by default. A non-number gives 0, and std::max raises
    // that to 1.
    const int rounds = std::max(1, arguments.size() > 1 ? arguments.at(1).toInt() : 5);
    std::vector<double> plain, full, unchanged;
    // The first round warms the caches of both and is not counted.
    for (int round = 0; round <= rounds; ++round) {
        // Each round builds a fresh ChatView with the stub network, so no chat state carries over
        // between rounds.
        QMetaObject::invokeMethod(root.get(), "openChat");
        // A deep copy through JSON, so each answer hands the chat new objects even though their
        // contents are the same.
        QMetaObject::invokeMethod(root.get(), "prepareReply");
        // Time from calling the transport's kept callback until the frame that shows the list. A
        // negative value counts below as not shown.
        const double fullMs = bench::untilShown(window, root.get(), "answer");
        // The plain list is filled only after the chat's frame, so the two measures never overlap.
        const double plainMs = bench::untilShown(window, root.get(), "showPlain");
        QVariant shown;
        // Checked once both are on screen: every message in the chat's list and every row of the
        // Repeater.
        QMetaObject::invokeMethod(root.get(), "bothShown", Q_RETURN_ARG(QVariant, shown));
        // answer below calls whatever callback the transport kept last, now with a fresh copy of a
        // reply equal to the one shown.
        QMetaObject::invokeMethod(root.get(), "refresh");
        QMetaObject::invokeMethod(root.get(), "prepareReply");
        // Timed without waiting for a frame, since the reply matches what is already shown.
        const double unchangedMs = timed(root.get(), "answer");
        // closeChat and clearPlain empty both sides, so the next round starts with nothing shown.
        QMetaObject::invokeMethod(root.get(), "closeChat");
        QMetaObject::invokeMethod(root.get(), "clearPlain");
        bench::settle();
        // A failing round ends the whole bench with exit code 1, and this includes the warm-up
        // round.
        if (!shown.toBool() || fullMs < 0 || plainMs < 0) {
            fprintf(stderr, "the chat or the plain list did not show the %d messages\n", kMessages);
            return 1;
        }
        // Round 0 is checked above but not recorded. With 5 rounds there are 6 passes and 5
        // samples of each measure.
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
    // Each row measures against the baseline passed second: the plain list for the full reply with
    // aim 2, and the full reply for the unchanged refresh with aim 0.05.
    bench::printRatioRow(what + QStringLiteral("reply to list shown (median of %1), ms").arg(rounds), fullMs, plainMs,
                         1, 2, QStringLiteral("baseline: Repeater of Text"));
    bench::printRatioRow(what + QStringLiteral("unchanged refresh (median of %1), ms").arg(rounds), unchangedMs, fullMs,
                         1, 0.05, QStringLiteral("baseline: full reply"));
    return 0;
}
