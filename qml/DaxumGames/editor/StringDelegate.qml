import QtQuick
import Daxum

// Edits a text property with a text field.
ItemEditorBaseDelegate {
    id: delegate
    height: column.height

    function __show(value) {
        control.text = value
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
        GameTextField {
            id: control
            width: parent.width
            placeholderText: "< Click here and enter text >"
            onTextChanged: {
                if (delegate.modelWrite === text)
                    return
                delegate.modelWrite = text
                caption.text = delegate.captionName() + ": " + text
            }
        }
    }
}
