import QtQuick
import Daxum

// Edits a text property with a text field. Only what the user types is written back:
// showing a value never changes it. A value longer than the field holds is shown cut
// and cannot be typed into (laying out a field of a million characters takes about a
// second for every key), so it stays whole; the caption shows the start of any value.
ItemEditorBaseDelegate {
    id: delegate
    height: column.height

    // The most of a value the caption, and the field of a value too long for it, show.
    readonly property int shownLength: 100

    function __cut(text) {
        return text.length > shownLength ? text.substring(0, shownLength) + "\u2026" : text
    }

    function __showCaption(text) {
        caption.text = captionName() + ": " + __cut(text)
    }

    function __show(value) {
        const text = String(value)
        control.readOnly = text.length > control.maximumLength
        control.text = control.readOnly ? __cut(text) : text
        // A cut value is read from its start.
        if (control.readOnly)
            control.cursorPosition = 0
        __showCaption(text)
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
            onTextEdited: {
                if (delegate.modelWrite === text)
                    return
                delegate.modelWrite = text
                delegate.__showCaption(text)
            }
        }
    }
}
