import QtQuick
import Daxum.impl

// The base of every property delegate: reads one property from its read target and,
// while the bindings are active, writes `modelWrite` into every bound object; tells the
// item editor when its control is held (natively, see PropertyDelegateBase).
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
}
