// 500 chat message bubbles with one action button each against 500 delegates of a
// Rectangle and a Text with one button of the same two types, in the same window and
// run: the time from asking for them until the frame that shows them (median of the
// rounds) and the growth of peak memory over a child process that builds nothing (one
// child process each). Aim: 2x at most.
#include "benchsupport.h"
#include "frametime.h"
#include "runtime/daxumapplication.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const int kMessages = 500;

// The names a bubble reads from its view, and both kinds of list; `kind` picks the one built.
const char* const kDocument = R"(
import QtQuick
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"

Item {
    id: root

    property color tintColor: "#f05352"
    property color tintUltraLightColor: "#fcd2d1"
    property color bodyColor: "#484848"
    property string iconFontName: "FontAwesome"
    property string kind
    readonly property var play: [{"name": "Play", "type": "play", "param": 1}]

    function dp(value) { return value }
    function sp(value) { return value }

    function showBubbles() {
        kind = "bubbles"
    }

    function showPlain() {
        kind = "plain"
    }

    function clear() {
        kind = ""
    }

    width: 480
    height: 800

    Column {
        width: root.width

        Repeater {
            model: root.kind === "bubbles" ? %1 : 0

            MessageBubble {
                required property int index

                text: "Message number " + index
                author: index % 2 ? "me" : 7
                approved: true
                time: "15:37"
                actions: root.play
            }
        }

        Repeater {
            model: root.kind === "plain" ? %1 : 0

            Rectangle {
                required property int index

                width: label.width + 20
                height: label.height + button.height + 12
                radius: 8
                color: index % 2 ? root.tintUltraLightColor : "white"

                Text {
                    id: label

                    x: 10
                    y: 4
                    text: "Message number " + index
                    color: root.bodyColor
                }

                Rectangle {
                    id: button

                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: buttonLabel.width + 32
                    height: buttonLabel.height + 8
                    color: root.tintColor

                    Text {
                        id: buttonLabel

                        anchors.centerIn: parent
                        text: root.play[0].name
                        color: "white"
                    }
                }
            }
        }
    }
}
)";

// Runs this program again to build only one kind of list; its peak memory in KiB.
long peakMemoryOfChild(const char* kind)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory"), QString::fromLatin1(kind)});
    child.waitForFinished(-1);
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    return lines.last().toLong();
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
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--memory")) {
        root->setProperty("kind", arguments.at(2));
        std::printf("%ld\n", bench::peakResidentKb());
        return 0;
    }

    QQuickWindow window;
    window.resize(480, 800);
    qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    window.show();

    const int rounds = std::max(1, arguments.size() > 1 ? arguments.at(1).toInt() : 5);
    std::vector<double> plain, bubbles;
    // The first round warms the caches of both and is not counted.
    for (int round = 0; round <= rounds; ++round) {
        const double plainMs = bench::untilShown(window, root.get(), "showPlain");
        QMetaObject::invokeMethod(root.get(), "clear");
        bench::settle();
        const double bubblesMs = bench::untilShown(window, root.get(), "showBubbles");
        QMetaObject::invokeMethod(root.get(), "clear");
        bench::settle();
        if (plainMs < 0 || bubblesMs < 0) {
            fprintf(stderr, "no frame showed the lists\n");
            return 1;
        }
        if (round == 0)
            continue;
        plain.push_back(plainMs);
        bubbles.push_back(bubblesMs);
    }

    const QString what = QStringLiteral("%1 MessageBubbles with one action, ").arg(kMessages);
    const double plainMs = bench::median(plain);
    const double bubblesMs = bench::median(bubbles);
    bench::printRatioRow(what + QStringLiteral("until shown (median of %1), ms").arg(rounds), bubblesMs, plainMs, 1, 2,
                         QStringLiteral("baseline: Rectangle and Text"));
    const long baseKb = peakMemoryOfChild("");
    const double plainMiB = (peakMemoryOfChild("plain") - baseKb) / 1024.0;
    const double bubblesMiB = (peakMemoryOfChild("bubbles") - baseKb) / 1024.0;
    bench::printRatioRow(what + QStringLiteral("peak memory over an empty document (one process each), MiB"),
                         bubblesMiB, plainMiB, 1, 2, QStringLiteral("baseline: Rectangle and Text"));
    return 0;
}
