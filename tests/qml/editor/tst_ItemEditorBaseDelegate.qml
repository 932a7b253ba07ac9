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
