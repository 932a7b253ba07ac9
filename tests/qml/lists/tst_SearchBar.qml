import QtQuick
import QtTest
import Daxum
import "../fixture"

// The search bar: signal order on Return, the iOS placeholder, the clear button and
// pull to search.
AppTestCase {
    id: testCase
    name: "SearchBar"

    Component {
        id: barComponent
        SearchBar {
            property var events: []
            width: 300
            onTextChanged: events.push("text " + text)
            onAccepted: text => events.push("accepted " + text)
            onEditingFinished: text => events.push("editingFinished " + text)
        }
    }

    Component {
        id: pullComponent
        Item {
            readonly property alias bar: bar
            readonly property alias list: list
            width: 300
            height: 400

            SearchBar {
                id: bar
                target: list
                pullEnabled: true
            }

            ListView {
                id: list
                width: parent.width
                height: parent.height - y
                model: 20
                delegate: Rectangle {
                    width: 300
                    height: 40
                }
            }
        }
    }

    function cleanup() {
        useLook("desktop")
    }

    function test_returnSignalSequence() {
        const bar = createTemporaryObject(barComponent, testCase)
        bar.textField.forceActiveFocus()
        tryVerify(() => bar.textField.activeFocus)
        typeText("ab")
        keyClick(Qt.Key_Return)
        const ends = bar.events.filter(event => event === "editingFinished ab")
        compare(bar.events.slice(0, 2), ["text a", "text ab"])
        compare(ends.length, 2)
        compare(bar.events.filter(event => event === "accepted ab").length, 1)
        compare(bar.events.length, 5)
        verify(!bar.textField.activeFocus)
    }

    function test_iosPlaceholderOverlay() {
        useLook("ios")
        const bar = createTemporaryObject(barComponent, testCase)
        compare(bar.textField.placeholderText, "")
        const overlay = bar.textField.parent.parent.children[1]
        verify(overlay.visible)
        bar.textField.forceActiveFocus()
        tryVerify(() => bar.textField.activeFocus)
        verify(!overlay.visible)
    }

    function test_clearButtonNeedsFocusAndText() {
        const bar = createTemporaryObject(barComponent, testCase, { text: "query" })
        const clearButton = bar.textField.parent.children[2]
        verify(!clearButton.visible)
        const unfocusedWidth = bar.textField.width
        bar.textField.forceActiveFocus()
        tryVerify(() => bar.textField.activeFocus)
        verify(clearButton.visible)
        verify(bar.textField.width < unfocusedWidth)
        mouseClick(clearButton)
        compare(bar.text, "")
        verify(!clearButton.visible)
    }

    function test_pullRelease_data() {
        return [
            { tag: "exactly the bar height", offset: 0, keepVisible: false, shown: true },
            { tag: "one pixel less", offset: -1, keepVisible: false, shown: false },
            { tag: "a little with keepVisible", offset: -30, keepVisible: true, shown: true }
        ]
    }

    function test_pullRelease(data) {
        const fixture = createTemporaryObject(pullComponent, testCase)
        fixture.bar.keepVisible = data.keepVisible
        fixture.list.y = fixture.bar.height + data.offset
        tryCompare(fixture.list, "y", data.shown ? fixture.bar.height : 0)
        tryCompare(fixture.bar, "visible", data.shown)
    }

    // A hide while the bar still moves in moves it out again instead of dropping it.
    function test_hideWhileShowing() {
        const fixture = createTemporaryObject(pullComponent, testCase)
        fixture.bar.opacity = 0
        fixture.bar.show()
        fixture.bar.hide()
        verify(fixture.bar.visible)
        tryCompare(fixture.list, "y", 0)
        tryCompare(fixture.bar, "visible", false)
    }

    function test_showAndHide() {
        const fixture = createTemporaryObject(pullComponent, testCase)
        fixture.bar.opacity = 0
        fixture.bar.show()
        verify(fixture.bar.visible)
        tryCompare(fixture.list, "y", fixture.bar.height)
        fixture.bar.textField.forceActiveFocus()
        tryVerify(() => fixture.bar.textField.activeFocus)
        fixture.bar.hide()
        verify(fixture.bar.visible)
        tryCompare(fixture.list, "y", 0)
        tryCompare(fixture.bar, "visible", false)
        verify(!fixture.bar.textField.activeFocus)
    }
}
