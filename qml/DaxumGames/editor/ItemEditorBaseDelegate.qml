import QtQuick
import DaxumInternal

// The base of every property delegate: reads one property from its read target and,
// while the bindings are active, writes `modelWrite` into every bound object (natively,
// see PropertyDelegateBase).
PropertyDelegateBase {
    id: delegate
    width: parent ? parent.width : 0

    property var propMetaData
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
}
