import QtQuick
import QtTest
import Daxum
import Daxum.impl

// A delegate made bound to its first object: bound before it completes, so that it
// completes showing the object's value, and placed and destroyable as createObject()
// makes it.
EditorFixture {
    id: testCase
    name: "EditorDelegates"

    Component {
        id: numberDelegate
        NumberDelegate {
            property var completedModel
            property string completedCaption
            property real completedWidth: -1
            Component.onCompleted: {
                completedModel = model
                completedWidth = width
                for (let i = 0; i < children.length; ++i) {
                    if (children[i].objectName === "delegateCaption")
                        completedCaption = children[i].text
                }
            }
        }
    }

    Component {
        id: targetComponent
        QtObject {
            property real count: 12
        }
    }

    function test_completesBoundAndPlaced() {
        const target = createTemporaryObject(targetComponent, testCase)
        const delegate = EditorDelegates.createBound(numberDelegate, delegateArea,
                                                     { propName: "count", propMetaData: { "stepsize": 0.5 } }, target)
        verify(delegate)
        compare(delegate.completedModel, 12)
        compare(delegate.completedCaption, "count: 12.0")
        compare(delegate.completedWidth, delegateArea.width)
        compare(delegate.parent, delegateArea)
        // Bound already: binding it again changes nothing.
        verify(delegate.addBindingTarget(target))
        delegate.slider.value = 20
        tryCompare(target, "count", 20)
        const placed = delegateArea.children.length
        delegate.destroy()
        tryVerify(() => delegateArea.children.length === placed - 1)
    }
}
