import QtQuick
import Daxum

// Edits a text property with a text field. Only what the user types is written back:
// showing a value never changes it. A value longer than the field holds is shown cut,
// dimmed and marked read-only (laying out a field of a million characters takes about a
// second for every key), so it stays whole until the user clears it to type a new one;
// the caption shows the start of any value.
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

    // Replaces a value too long for the field by an empty one, which the field then takes
    // typing into.
    function __clear() {
        modelWrite = ""
        control.forceActiveFocus()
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
            opacity: readOnly ? 0.5 : 1
            placeholderText: "< Click here and enter text >"
            onTextEdited: {
                if (delegate.modelWrite === text)
                    return
                delegate.modelWrite = text
                delegate.__showCaption(text)
            }
        }
        Row {
            visible: control.readOnly
            spacing: 4

            SimpleButton {
                id: clearButton
                objectName: "clearButton"
                height: 25
                text: "Clear"
                pixelSize: 12
                onClicked: delegate.__clear()
            }
            DelegateCaption {
                objectName: "cutNote"
                delegate: column.delegate
                width: column.width - clearButton.width - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: "cut, read-only"
            }
        }
    }
}
