import QtQuick
import Daxum.impl

// The caption of a property delegate, in the item editor's label font and colour
// unless the property's metadata gives a colour; assistive technology reads it as
// static text.
AccessibleText {
    objectName: "delegateCaption"
    property var delegate: parent ? parent.delegate : undefined
    readonly property var labelStyle: delegate && delegate.currentItemEditor
                                      ? delegate.currentItemEditor.itemEditorStyle.label : null

    width: parent ? parent.width : 0
    wrapMode: Text.Wrap
    text: delegate ? delegate.propName + ": -" : ""
    font: labelStyle ? labelStyle.font : Qt.font({})
    color: delegate && delegate.propMetaData && delegate.propMetaData.color !== undefined
           ? delegate.propMetaData.color : (labelStyle ? labelStyle.color : "white")
}
