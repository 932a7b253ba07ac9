import QtQuick
import "GUIScript.js" as GUIScript

// The base of every property delegate: reads one property from its read target and,
// while the bindings are active, writes `modelWrite` into every bound object.
Item {
    id: delegate
    width: parent ? parent.width : 0

    property string propName
    property var propMetaData
    // Null while nothing is bound.
    property var model: __target ? __target[propName] : null
    property var modelWrite
    property bool bindingActive: false
    property var initialValue
    property var __target
    property var currentItemEditor: parent ? parent.currentItemEditor : undefined

    // The bound objects in binding order; the first still bound becomes the read target.
    property var __boundTargets: []

    function isDefined(value) {
        return value !== undefined && value !== null
    }

    function __initialize() {
        initialValue = model
    }

    // The caption of the property: its label when the metadata gives one.
    function captionName() {
        return propMetaData && propMetaData.label !== undefined ? String(propMetaData.label) : propName
    }

    // Tells the item editor that the control is held or let go.
    function reportPressed(pressed) {
        if (!currentItemEditor)
            return
        if (pressed)
            currentItemEditor.propertyDelegatePressed(propName)
        else
            currentItemEditor.propertyDelegateReleased(propName)
    }

    function addBindingTarget(additionalTarget) {
        if (__boundTargets.indexOf(additionalTarget) >= 0)
            return true
        __boundTargets.push(additionalTarget)
        if (!__target) {
            __target = additionalTarget
            __initialize()
        }
        const added = GUIScript.addBindingFromComponent(additionalTarget, propName, targetBinding)
        if (isDefined(modelWrite) && __target[propName] !== modelWrite)
            __target[propName] = modelWrite
        bindingActive = true
        return added
    }

    function removeBinding(target) {
        const removed = GUIScript.removeBinding(target)
        __boundTargets = __boundTargets.filter(each => each !== target)
        if (target === __target)
            __target = __boundTargets.length > 0 ? __boundTargets[0] : undefined
        return removed
    }

    // Keeps a bound object's property equal to `modelWrite` while the bindings are
    // active; compiled once for all bound objects.
    Component {
        id: targetBinding
        Binding {
            restoreMode: Binding.RestoreNone
            value: delegate.modelWrite
            when: delegate.bindingActive && delegate.modelWrite !== undefined
        }
    }

    onVisibleChanged: {
        if (!visible) {
            bindingActive = false
            return
        }
        if (__target && __target[propName] && __target[propName] !== modelWrite)
            __target[propName] = modelWrite
        bindingActive = true
    }
}
