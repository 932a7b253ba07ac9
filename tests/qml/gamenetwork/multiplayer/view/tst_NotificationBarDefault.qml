import QtQuick
import QtTest
import DaxumTest
import "../../../fixture/gamenetwork"
import "../../../../../qml/DaxumGames/gamenetwork/multiplayer/view"

// The default in-game notification bar: its size, the slide in and out, what a
// notification shows, when the bar hides itself, and what a tap reports. Time moves
// only by the test's animation clock.
MultiplayerScope {
    id: scope

    Component {
        id: barComponent

        NotificationBarDefault {}
    }

    SignalSpy {
        id: dismissSpy

        signalName: "dismiss"
    }

    TestCase {
        id: testCase

        name: "NotificationBarDefault"
        when: windowShown

        property var bar: null
        readonly property var invitation: ({"title": "Ada", "sender": 42, "sender_name": "ada", "type": "invite"})

        function initTestCase() {
            AnimationClock.install()
        }

        function init() {
            bar = createTemporaryObject(barComponent, scope)
            dismissSpy.target = bar
            dismissSpy.clear()
        }

        function texts() {
            return [findChild(bar, "title").text, findChild(bar, "message").text]
        }

        function test_defaults() {
            compare(bar.tintColor, Qt.color("#f05352"))
            // Opaque, so that the title bar under it does not show through its texts.
            compare(bar.backgroundColor, bar.tintColor)
            compare(bar.duration, 3000)
            verify(!bar.visible)
            verify(!bar.enabled)
            compare(bar.z, 1)
            compare(bar.width, scope.width)
            compare(bar.height, scope.dp(60))
            compare(bar.y, -bar.height)
        }

        function test_sizes_in_density_units() {
            bar.display("Let's play", invitation, true)
            const title = findChild(bar, "title")
            const message = findChild(bar, "message")
            compare([title.x, title.y], [scope.dp(8), scope.dp(8)])
            compare(title.font.pixelSize, scope.sp(18))
            verify(title.font.bold)
            compare(message.x, scope.dp(8))
            compare(message.y, title.y + title.height)
            compare(message.font.pixelSize, scope.sp(15))
            compare(title.color, Qt.color("white"))
        }

        // Moves the test clock on frame by frame, as a display would.
        function run(milliseconds) {
            for (let passed = 0; passed < milliseconds; passed += 10)
                AnimationClock.advance(10)
        }

        function sliding() {
            return bar.visible && bar.y < 0 && bar.y > -bar.height
        }

        function gone() {
            return !bar.visible && bar.y === -bar.height && texts().join("") === ""
        }

        function test_slides_in_shows_and_slides_out() {
            bar.display("Let's play", invitation, true)
            verify(bar.visible)
            verify(bar.enabled)
            compare(texts(), ["Ada", "Let's play"])
            run(300)
            verify(sliding())
            run(310)
            compare(bar.y, 0)
            run(2370)
            compare(bar.y, 0)
            // 3000 ms after the call the bar slides out, then it is gone with its texts.
            run(320)
            verify(sliding())
            compare(texts(), ["Ada", "Let's play"])
            run(320)
            verify(gone())
            compare(dismissSpy.count, 0)
        }

        function test_a_second_notification_keeps_the_time_of_the_first() {
            bar.display("first", invitation, false)
            run(2000)
            bar.display("second", {"title": "Bo"}, false)
            compare(texts(), ["Bo", "second"])
            compare(bar.y, 0)
            // Restarted, the bar would stay 3000 ms after the second call.
            run(1300)
            verify(sliding())
            run(320)
            verify(gone())
        }

        function test_duration() {
            bar.duration = 5000
            bar.display("Let's play", invitation, true)
            run(4980)
            compare(bar.y, 0)
            run(340)
            verify(sliding())
            run(320)
            verify(gone())
        }

        // Shown again while it slides out, the bar comes back and gets its full time.
        function test_display_while_sliding_out() {
            bar.display("first", invitation, false)
            run(3300)
            verify(sliding())
            bar.display("again", {"title": "Cy"}, false)
            run(620)
            compare(bar.y, 0)
            compare(texts(), ["Cy", "again"])
            run(2300)
            compare(bar.y, 0)
            run(1000)
            verify(gone())
        }

        function test_a_tap_slides_the_bar_out_and_reports_the_notification() {
            bar.display("Old", {"title": "Bo"}, false)
            bar.display("Let's play", invitation, true)
            run(620)
            mouseClick(bar)
            compare(dismissSpy.count, 1)
            compare(dismissSpy.signalArguments[0][0], "Let's play")
            compare(dismissSpy.signalArguments[0][1], invitation)
            compare(dismissSpy.signalArguments[0][2], true)
            run(300)
            verify(sliding())
            run(320)
            verify(gone())
            // A hidden bar takes no taps.
            mouseClick(scope, 10, 10)
            compare(dismissSpy.count, 1)
        }

        // Hidden before it has moved in, the bar has no slide out to wait for.
        function test_hidden_before_it_moved() {
            bar.display("Let's play", invitation, true)
            bar.hide()
            verify(gone())
            run(620)
            verify(gone())
        }

        function test_service_texts_show_as_plain_text() {
            bar.display("<b>hi</b>", {"title": "<i>Ada</i>"}, false)
            compare(findChild(bar, "title").textFormat, Text.PlainText)
            compare(findChild(bar, "message").textFormat, Text.PlainText)
            compare(texts(), ["<i>Ada</i>", "<b>hi</b>"])
        }

        function test_a_payload_without_a_title() {
            bar.display("Let's play", {"sender": 7}, false)
            compare(texts(), ["", "Let's play"])
        }
    }
}
