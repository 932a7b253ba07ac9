import QtQuick
import QtTest
import Daxum

// The read target of a delegate: the first bound object, replaced when it is
// unbound, none after the last; bindings write only while active.
EditorFixture {
    id: testCase
    name: "ItemEditorBaseDelegate"

    Component {
        id: baseDelegate
        ItemEditorBaseDelegate {}
    }

    Component {
        id: targetComponent
        QtObject {
            property real size
        }
    }

    // A data object of the editor: its properties take any value.
    Component {
        id: dataComponent
        QtObject {
            property var size
        }
    }

    function createTarget(value) {
        return createTemporaryObject(targetComponent, testCase, { size: value })
    }

    function test_unbindingTheReadTargetPicksAnother() {
        const delegate = createDelegate(baseDelegate, { propName: "size" })
        const first = createTarget(1)
        const second = createTarget(2)
        verify(delegate.addBindingTarget(first))
        verify(delegate.addBindingTarget(second))
        verify(delegate.addBindingTarget(second))
        compare(delegate.initialValue, 1)
        compare(delegate.model, 1)
        verify(delegate.removeBinding(first))
        compare(delegate.model, 2)
        verify(delegate.removeBinding(second))
        compare(delegate.model, null)
        verify(!delegate.removeBinding(second))
    }

    // `model` follows the read target only: once it is replaced, the old one's changes
    // no longer arrive.
    function test_modelFollowsTheCurrentReadTarget() {
        const delegate = createDelegate(baseDelegate, { propName: "size" })
        const first = createTarget(1)
        const second = createTarget(2)
        delegate.addBindingTarget(first)
        delegate.addBindingTarget(second)
        delegate.bindingActive = false
        first.size = 3
        compare(delegate.model, 3)
        delegate.removeBinding(first)
        first.size = 4
        compare(delegate.model, 2)
        second.size = 5
        compare(delegate.model, 5)
    }

    // A list held by a data object reaches `model` as that very list.
    function test_modelKeepsTheScriptValue() {
        const delegate = createDelegate(baseDelegate, { propName: "size" })
        const list = [{ "x": 1 }]
        const data = createTemporaryObject(dataComponent, testCase)
        data.size = list
        delegate.addBindingTarget(data)
        verify(delegate.model === list)
        verify(delegate.initialValue === list)
    }

    function test_bindingsWriteOnlyWhileActive() {
        const delegate = createDelegate(baseDelegate, { propName: "size" })
        const first = createTarget(1)
        const second = createTarget(2)
        delegate.addBindingTarget(first)
        delegate.addBindingTarget(second)
        verify(delegate.bindingActive)
        delegate.modelWrite = 5
        compare(first.size, 5)
        compare(second.size, 5)
        delegate.bindingActive = false
        delegate.modelWrite = 6
        compare(second.size, 5)
        verify(delegate.removeBinding(second))
        delegate.bindingActive = true
        compare(first.size, 6)
        compare(second.size, 5)
    }

    // Shown again before its control took the value, a delegate leaves the value alone.
    function test_showingAgainBeforeTheControlHasAValueWritesNothing() {
        const delegate = createDelegate(baseDelegate, { propName: "size" })
        const data = createTemporaryObject(dataComponent, testCase, { size: 7 })
        delegate.addBindingTarget(data)
        delegate.visible = false
        delegate.visible = true
        compare(data.size, 7)
        delegate.modelWrite = 8
        compare(data.size, 8)
    }
}
