// An inbox of 200 conversations (InboxView with its rows) against 200 plain rows that
// show the same: a background, a round placeholder picture with its glyph, the name, the
// last message, the time with the unread count, the unread marker and the line below,
// and take presses; side by side in one window and run: the time from handing the
// conversations over until the frame that shows them, median of the rounds (aim: 2x at
// most).
#include "benchsupport.h"
#include "frametime.h"
#include "runtime/daxumapplication.h"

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

// Fills both %1 places in the document: how many conversations it builds and how many plain rows
// bothShown expects.
const int kConversations = 200;

// The names the inbox reads from its container and client, and both kinds of list;
// `kind` picks the one built.
const char* const kDocument = R"(
import QtQuick
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view/PrettyDate.js" as PrettyDate

Item {
    id: multiplayerView

    property color tintColor: "#f05352"
    property color tintTransparentColor: "#80f05352"
    property color bodyColor: "#484848"
    property color separatorColor: "#f4f4f4"
    property string iconFontName: iconFont.name
    // "inbox", "plain" or both, the lists that show the conversations.
    property string kind
    readonly property var conversations: {
        const list = []
        const now = Date.now()
        for (let index = 0; index < %1; ++index)
            list.push({"user": {"id": index + 1, "name": index % 3 ? "Player name " + index : String(index + 1),
                                "profile_picture": null, "locale": ""},
                       "last_message": {"id": index, "type": "text", "status": "unread",
                                        "timestamp": new Date(now - index * 3600000).toISOString(),
                                        "data": {"text": "The last message number " + index}},
                       "unread_count": index % 4})
        return list
    }

    function dp(value) { return value }
    function sp(value) { return value }

    function getPrettyDateAndTimeFromUtc(utcDateStr) {
        return PrettyDate.prettyDateAndTime(utcDateStr, new Date(), "MultiplayerView")
    }

    function showInbox() {
        kind = "inbox"
    }

    function showPlain() {
        kind = "inbox plain"
    }

    function clear() {
        kind = ""
    }

    // The inbox shows the row of the first conversation and the plain list a row for each.
    function bothShown() {
        return hasFirstRow(inbox) && plainRows.count === %1
    }

    function hasFirstRow(item) {
        if (item.suffixText !== undefined && item.text === "Player 1" && item.visible)
            return true
        for (let index = 0; index < item.children.length; ++index) {
            if (hasFirstRow(item.children[index]))
                return true
        }
        return false
    }

    width: 960
    height: 800

    FontLoader {
        id: iconFont

        source: "qrc:/qml/Daxum/resources/fa.ttf"
    }

    QtObject {
        id: client

        readonly property var inboxEntries: multiplayerView.kind.indexOf("inbox") >= 0
                                            ? multiplayerView.conversations : undefined
        readonly property QtObject api: QtObject {
            signal requestDropped(var request)
            signal error(var errorData)

            function inbox(handler) {}
        }

        function getDisplayNameFromUserName(userName) {
            return /^[0-9\s]/.test(userName) ? "Player " + userName : userName
        }
    }

    InboxView {
        id: inbox

        width: 480
        height: multiplayerView.height
        gameNetworkItem: client
    }

    Column {
        x: 480
        width: 480
        spacing: 2

        Repeater {
            id: plainRows

            model: multiplayerView.kind.indexOf("plain") >= 0 ? multiplayerView.conversations : 0

            Rectangle {
                required property var modelData

                width: 480
                height: 48

                Rectangle {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    radius: 16
                    color: "#eee"

                    Text {
                        anchors.centerIn: parent
                        text: "\uf007"
                        font.family: multiplayerView.iconFontName
                        color: "#bbb"
                    }
                }

                Column {
                    x: 63
                    anchors.verticalCenter: parent.verticalCenter

                    Text {
                        text: modelData.user.name
                    }

                    Text {
                        text: modelData.last_message.data.text
                    }
                }

                Text {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.last_message.timestamp.substring(11, 16) + "\n" + modelData.unread_count + " unread"
                }

                Rectangle {
                    x: 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 2
                    height: 16
                    color: multiplayerView.tintColor
                    opacity: modelData.unread_count ? 1 : 0
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: multiplayerView.separatorColor
                }

                MouseArea {
                    anchors.fill: parent
                }
            }
        }
    }
}
)";

} // namespace

int main(int argc, char** argv)
{
    // Declared before the application, so the temporary home outlives it.
    QTemporaryDir home;
    bench::enterPrivateHome(home);
    bench::silenceDebugLines();
    QGuiApplication application(argc, argv);
    DaxumApplication daxum;
    QQmlEngine engine;
    // The engine is initialized before the document is created from it, as the document imports
    // the qrc:/qml/DaxumGames views.
    daxum.initialize(&engine);
    // QString::arg replaces every %1 with 200. Of the conversations built, index 0 is named "1" (0
    // % 3 is falsy), which the client's getDisplayNameFromUserName turns into "Player 1", the text
    // hasFirstRow looks for; index 1 is "Player name 1", unread counts cycle 0 to 3 and timestamps
    // step back one hour each.
    const std::unique_ptr<QObject> root
        = bench::createFromDocument(engine, QString::fromUtf8(kDocument).arg(kConversations).toUtf8());
    // A null root means the document could not be created; the bench exits with 1.
    if (!root)
        return 1;

    // The window matches the root's 960 by 800: the inbox takes the left 480 pixels and the plain
    // column starts at x 480, so both lists are in view.
    QQuickWindow window;
    window.resize(960, 800);
    // setParentItem sets only the visual parent; the unique_ptr stays the owner of root.
    qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    window.show();

    const QStringList arguments = application.arguments();
    // The first argument gives the counted rounds, 15 by default; 0, a negative or a non-numeric
    // argument gives 1.
    const int rounds = std::max(1, arguments.size() > 1 ? arguments.at(1).toInt() : 15);
    std::vector<double> plain, inbox;
    // The first round warms the caches of both and is not counted.
    for (int round = 0; round <= rounds; ++round) {
        // The order matters: showInbox sets kind to "inbox", then showPlain sets "inbox plain",
        // which still selects the conversations for the inbox and adds the plain rows, so plainMs
        // is the time to add 200 plain rows next to an inbox already shown.
        const double inboxMs = bench::untilShown(window, root.get(), "showInbox");
        const double plainMs = bench::untilShown(window, root.get(), "showPlain");
        QVariant shown;
        // Checked after both steps and before clear: the inbox shows the row of "Player 1" and the
        // repeater holds all 200 rows.
        QMetaObject::invokeMethod(root.get(), "bothShown", Q_RETURN_ARG(QVariant, shown));
        // clear sets kind to "", which makes inboxEntries undefined and the repeater's model 0, so
        // the next round starts from empty lists; settle comes before the next timing.
        QMetaObject::invokeMethod(root.get(), "clear");
        bench::settle();
        // A list that did not show or a negative time in any round, the warm-up included, ends the
        // bench with 1.
        if (!shown.toBool() || inboxMs < 0 || plainMs < 0) {
            fprintf(stderr, "the inbox or the plain rows did not show the %d conversations\n", kConversations);
            return 1;
        }
        // Round 0 only warms up: its times are dropped after the check above.
        if (round == 0)
            continue;
        plain.push_back(plainMs);
        inbox.push_back(inboxMs);
    }

    // With the default, medians of 15 times each.
    const double plainMs = bench::median(plain);
    const double inboxMs = bench::median(inbox);
    // Inbox time against the plain rows' time; the label carries the conversation count and the
    // round count, and the 2 passed here is the 2x aim.
    bench::printRatioRow(
        QStringLiteral("InboxView of %1 conversations, until shown (median of %2), ms").arg(kConversations).arg(rounds),
        inboxMs, plainMs, 1, 2, QStringLiteral("baseline: plain rows"));
    return 0;
}
