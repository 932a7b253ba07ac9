import QtQuick
import Daxum

// Edits a boolean property with a switch.
ItemEditorBaseDelegate {
    id: delegate
    height: column.height

    function __show(value) {
        control.checked = value
        caption.text = captionName() + ": " + value
    }

    onModelChanged: {
        if (!isDefined(model))
            return
        if (modelWrite !== model)
            modelWrite = model
        __show(model)
    }
    onInitialValueChanged: {
        if (isDefined(initialValue))
            __show(initialValue)
    }

    DelegateColumn {
        id: column
        DelegateCaption { id: caption }
        GameSwitch {
            id: control
            onCheckedChanged: {
                if (delegate.modelWrite === checked)
                    return
                delegate.modelWrite = checked
                caption.text = delegate.captionName() + ": " + checked
            }
            onPressedChanged: delegate.reportPressed(pressed)
        }
    }
}
