import QtQuick
import QtTest
import "../../../../qml/DaxumGames/gamenetwork/multiplayer/view"

// The default in-game notification bar: what a notification shows, when the bar hides
// itself, and what a tap reports.
TestCase {
    id: testCase
    name: "NotificationBarDefault"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: barComponent
        NotificationBarDefault {}
    }

    SignalSpy {
        id: dismissSpy
        signalName: "dismiss"
    }

    property var bar: null
    readonly property var invitation: ({"title": "Ada", "sender": 42, "sender_name": "ada", "type": "invite"})

    function init() {
        bar = createTemporaryObject(barComponent, testCase)
        dismissSpy.target = bar
        dismissSpy.clear()
    }

    function texts() {
        return Array.prototype.filter.call(bar.children, child => child.text !== undefined).map(child => child.text)
    }

    function test_defaults() {
        compare(bar.tintColor, Qt.color("#f05352"))
        compare(bar.duration, 3000)
        verify(!bar.visible)
        verify(!bar.enabled)
        compare(bar.width, testCase.width)
    }

    function test_displayShowsTheNotificationAndHidesItselfLater() {
        bar.duration = 300
        bar.display("Let's play", invitation, true)
        verify(bar.visible)
        verify(bar.enabled)
        compare(texts(), ["Ada", "Let's play"])
        tryCompare(bar, "visible", false, 2000)
        compare(texts(), ["", ""])
        compare(dismissSpy.count, 0)
    }

    function test_aSecondNotificationKeepsTheTimeOfTheFirst() {
        bar.duration = 1000
        bar.display("first", invitation, false)
        wait(500)
        bar.display("second", {"title": "Bo"}, false)
        compare(texts(), ["Bo", "second"])
        // Restarted, the bar would stay 1000 ms after the second call.
        tryCompare(bar, "visible", false, 900)
    }

    function test_aTapHidesTheBarAndReportsTheNotificationShown() {
        bar.display("Let's play", invitation, true)
        mouseClick(bar)
        verify(!bar.visible)
        compare(dismissSpy.count, 1)
        compare(dismissSpy.signalArguments[0][0], "Let's play")
        compare(dismissSpy.signalArguments[0][1], invitation)
        compare(dismissSpy.signalArguments[0][2], true)
        // A hidden bar takes no taps.
        mouseClick(testCase, 10, 10)
        compare(dismissSpy.count, 1)
    }
}
