import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest 1.0

// The QML side of MovementAnimation: it finds the application's scheduler, takes
// points and numbers, and undefined unsets a limit.
TestCase {
    id: testCase
    name: "MovementAnimation"

    Component {
        id: mover
        Item {
            property alias animation: animation
            MovementAnimation {
                id: animation
                target: parent
                property: "pos"
                velocity: Qt.point(10, -5)
                maxPropertyValue: Qt.point(100, 100)
                running: true
            }
        }
    }

    function test_findsTheScheduler() {
        LogMessages.clear()
        const item = createTemporaryObject(mover, testCase)
        const log = LogMessages.texts.join("\n")
        verify(!log.includes("MovementAnimation"), log)
        verify(item.animation.running)
        compare(item.animation.velocity, Qt.point(10, -5))
    }

    function test_undefinedUnsetsALimit() {
        const item = createTemporaryObject(mover, testCase)
        compare(item.animation.maxPropertyValue, Qt.point(100, 100))
        item.animation.maxPropertyValue = undefined
        compare(item.animation.maxPropertyValue, undefined)
    }

    function test_stopAndStartSignal() {
        const item = createTemporaryObject(mover, testCase)
        const order = []
        item.animation.started.connect(() => order.push("started"))
        item.animation.stopped.connect(() => order.push("stopped"))
        item.animation.stop()
        item.animation.start()
        compare(order, ["stopped", "started"])
    }
}
