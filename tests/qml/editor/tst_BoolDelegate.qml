import QtQuick
import QtTest
import Daxum

// A switch that shows a boolean and writes the toggled value to its targets.
EditorFixture {
    id: testCase
    name: "BoolDelegate"

    Component {
        id: boolDelegate
        BoolDelegate {}
    }

    Component {
        id: targetComponent
        QtObject {
            property bool shown: true
        }
    }

    function test_switchFollowsAndWritesTheValue() {
        const delegate = createDelegate(boolDelegate, { propName: "shown", propMetaData: { "label": "Shown" } })
        const first = createTemporaryObject(targetComponent, testCase)
        const second = createTemporaryObject(targetComponent, testCase)
        delegate.addBindingTarget(first)
        delegate.addBindingTarget(second)
        const control = findChild(delegate, "delegateCaption").parent.children[1]
        verify(control.checked)
        compare(findChild(delegate, "delegateCaption").text, "Shown: true")
        mouseClick(control)
        compare(first.shown, false)
        compare(second.shown, false)
        compare(findChild(delegate, "delegateCaption").text, "Shown: false")
    }
}
