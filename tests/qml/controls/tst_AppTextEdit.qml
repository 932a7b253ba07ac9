import QtQuick
import QtTest
import Daxum
import "../fixture"

// The text edit keeps its cursor on screen by scrolling its flickable.
AppTestCase {
    id: testCase
    name: "AppTextEdit"

    Flickable {
        id: view
        width: 200
        height: 100
        contentWidth: width
        contentHeight: edit.height
        clip: true

        AppTextEdit {
            id: edit
            width: view.width
            height: Math.max(implicitHeight, view.height)
            bottomPadding: 5
            flickable: view
            cursorInView: true
            cursorInViewBottomPadding: 5
            cursorInViewTopPadding: 3
        }
    }

    Component {
        id: plainEdit
        AppTextEdit { cursorInView: true }
    }

    function init() {
        edit.text = ""
        view.contentY = 0
    }

    function test_typingNewLinesScrollsDown() {
        edit.forceActiveFocus()
        for (let i = 0; i < 12; i++) {
            typeText("line")
            keyClick(Qt.Key_Return)
        }
        const cursor = edit.cursorRectangle
        verify(view.contentY > 0)
        compare(view.contentY, cursor.y + cursor.height - view.height + 5)
    }

    function test_movingUpScrollsUp() {
        edit.text = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12"
        edit.forceActiveFocus()
        edit.cursorPosition = edit.length
        verify(view.contentY > 0)
        edit.cursorPosition = 0
        compare(view.contentY, 0)
    }

    function test_noScrollAtTop() {
        edit.text = "1\n2"
        edit.cursorPosition = 2
        compare(view.contentY, 0)
        // contentY 0 and a cursor above the top distance: no scrolling up
        edit.ensureVisible(Qt.rect(0, 1, 1, 10))
        compare(view.contentY, 0)
    }

    function test_flickableHeightChangeWithoutCursorInView() {
        edit.cursorInView = false
        edit.text = "1\n2\n3\n4\n5"
        edit.cursorPosition = edit.length
        compare(view.contentY, 0)
        view.height = 40
        const cursor = edit.cursorRectangle
        compare(view.contentY, cursor.y + cursor.height - 40 + 5)
        view.height = 100
        edit.cursorInView = true
    }

    // Without a flickable the edit writes its message and works as a plain edit.
    function test_withoutFlickable() {
        const lone = createTemporaryObject(plainEdit, testCase)
        lone.text = "a\nb"
        lone.cursorPosition = 3
        lone.ensureVisible(Qt.rect(0, 500, 1, 10))
        compare(lone.text, "a\nb")
    }
}
