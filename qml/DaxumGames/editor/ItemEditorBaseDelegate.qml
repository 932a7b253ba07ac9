import QtQuick
import DaxumInternal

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

    // False for an object that cannot be bound (a plain script object).
    function addBindingTarget(additionalTarget) {
        if (!Qt.isQtObject(additionalTarget))
            return false
        if (boundTargets.hasTarget(additionalTarget))
            return true
        if (!__target) {
            __target = additionalTarget
            __initialize()
        }
        const added = boundTargets.addTarget(additionalTarget)
        if (isDefined(modelWrite) && __target[propName] !== modelWrite)
            __target[propName] = modelWrite
        bindingActive = true
        return added
    }

    function removeBinding(target) {
        const removed = boundTargets.removeTarget(target)
        if (target === __target)
            __target = boundTargets.firstTarget() || undefined
        return removed
    }

    // The bound objects in binding order; while the bindings are active each one's
    // property is kept equal to `modelWrite`.
    PropertyFanout {
        id: boundTargets
        property: delegate.propName
        value: delegate.modelWrite
        active: delegate.bindingActive
    }

    onVisibleChanged: {
        if (!visible) {
            bindingActive = false
            return
        }
        // A delegate shown before its control took the value has nothing to write yet.
        if (__target && isDefined(modelWrite) && __target[propName] !== modelWrite)
            __target[propName] = modelWrite
        bindingActive = true
    }
}
