import QtQuick
import QtTest
import Daxum

// A text field that shows a text property and writes what is typed to its targets.
EditorFixture {
    id: testCase
    name: "StringDelegate"

    Component {
        id: stringDelegate
        StringDelegate {}
    }

    Component {
        id: targetComponent
        QtObject {
            property string title: "ab"
        }
    }

    function test_typedTextReachesTheTargets() {
        const delegate = createDelegate(stringDelegate, { propName: "title" })
        const first = createTemporaryObject(targetComponent, testCase)
        const second = createTemporaryObject(targetComponent, testCase)
        delegate.addBindingTarget(first)
        delegate.addBindingTarget(second)
        const field = findChild(delegate, "delegateCaption").parent.children[1]
        compare(field.text, "ab")
        compare(field.placeholderText, "< Click here and enter text >")
        field.forceActiveFocus()
        field.cursorPosition = field.text.length
        keyClick(Qt.Key_C)
        compare(first.title, "abc")
        compare(second.title, "abc")
        compare(findChild(delegate, "delegateCaption").text, "title: abc")
    }
}
