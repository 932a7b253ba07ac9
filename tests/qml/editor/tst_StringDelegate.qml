import QtQuick
import QtTest
import Daxum

// A text field that shows a text property and writes what is typed to its targets;
// what is only shown is never written back, and a value too long for the field is shown cut,
// marked read-only, until it is cleared to type a new one.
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

    function test_shownValuesStayAsTheyAre_data() {
        const tooLong = "x".repeat(40000)
        const full = "y".repeat(32767)
        return [
            { tag: "as long as the field holds", value: full,
              field: full, caption: "title: " + "y".repeat(100) + "\u2026", readOnly: false },
            { tag: "longer than the field holds", value: tooLong,
              field: "x".repeat(100) + "\u2026", caption: "title: " + "x".repeat(100) + "\u2026", readOnly: true },
        ]
    }

    function test_shownValuesStayAsTheyAre(data) {
        const delegate = createDelegate(stringDelegate, { propName: "title" })
        const first = createTemporaryObject(targetComponent, testCase, { title: data.value })
        const second = createTemporaryObject(targetComponent, testCase, { title: data.value })
        delegate.addBindingTarget(first)
        delegate.addBindingTarget(second)
        const caption = findChild(delegate, "delegateCaption")
        const field = caption.parent.children[1]
        field.forceActiveFocus()
        keyClick(Qt.Key_End)
        verify(first.title === data.value, "the first target's value changed")
        verify(second.title === data.value, "the second target's value changed")
        verify(field.text === data.field, "the field shows " + field.text.length + " characters")
        compare(field.readOnly, data.readOnly)
        // Marked: dimmed, with a note and the button that replaces the value.
        compare(field.opacity < 1, data.readOnly)
        compare(findChild(delegate, "cutNote").visible, data.readOnly)
        compare(findChild(delegate, "cutNote").text, "cut, read-only")
        compare(findChild(delegate, "clearButton").visible, data.readOnly)
        verify(caption.text === data.caption, "the caption shows " + caption.text.length + " characters")
    }

    function test_aValueTooLongForTheFieldIsNotTypedInto() {
        const delegate = createDelegate(stringDelegate, { propName: "title" })
        const value = "x".repeat(40000)
        const target = createTemporaryObject(targetComponent, testCase, { title: value })
        delegate.addBindingTarget(target)
        const field = findChild(delegate, "delegateCaption").parent.children[1]
        compare(field.cursorPosition, 0)
        field.forceActiveFocus()
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_C)
        verify(target.title === value, "the value changed")
    }

    function test_aCutValueIsReplacedByClearingIt() {
        const delegate = createDelegate(stringDelegate, { propName: "title" })
        const value = "x".repeat(40000)
        const first = createTemporaryObject(targetComponent, testCase, { title: value })
        const second = createTemporaryObject(targetComponent, testCase, { title: value })
        delegate.addBindingTarget(first)
        delegate.addBindingTarget(second)
        const caption = findChild(delegate, "delegateCaption")
        const field = caption.parent.children[1]
        const clear = findChild(delegate, "clearButton")
        mouseClick(clear)
        compare(first.title, "")
        compare(second.title, "")
        compare(field.text, "")
        verify(!field.readOnly)
        compare(field.opacity, 1)
        verify(!clear.visible)
        verify(!findChild(delegate, "cutNote").visible)
        compare(caption.text, "title: ")
        // The field has the focus: what is typed now is the new value.
        verify(field.activeFocus)
        keyClick(Qt.Key_C)
        compare(first.title, "c")
        compare(second.title, "c")
        compare(caption.text, "title: c")
    }
}
