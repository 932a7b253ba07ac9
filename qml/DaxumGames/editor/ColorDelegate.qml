import QtQuick
import Daxum

// Edits a colour with a colour picker; "showAlpha" false hides the picker's alpha
// slider, the colour's alpha is still written.
ItemEditorBaseDelegate {
    id: delegate
    height: column.height

    readonly property alias picker: picker
    property bool colorChangeInProgress: false

    function __showCaption(value) {
        caption.text = captionName() + ": " + value
    }

    function __setPicker(value) {
        const editor = currentItemEditor
        const hsl = picker.rgbToHsl(editor.readColorPropertyWithRed(value) * 255,
                                    editor.readColorPropertyWithGreen(value) * 255,
                                    editor.readColorPropertyWithBlue(value) * 255)
        picker.hue = hsl[0]
        picker.saturation = hsl[1]
        picker.lightness = hsl[2]
        picker.alpha = editor.readColorPropertyWithAlpha(value)
    }

    function __sameColor(first, second) {
        return isDefined(first) && isDefined(second) && Qt.colorEqual(first, second)
    }

    onPropMetaDataChanged: {
        if (propMetaData && propMetaData.showAlpha !== undefined)
            picker.showAlphaSlider = propMetaData.showAlpha
    }
    onInitialValueChanged: {
        if (!isDefined(initialValue))
            return
        __setPicker(initialValue)
        __showCaption(initialValue)
    }
    onModelChanged: {
        if (!isDefined(model) || __sameColor(model, modelWrite))
            return
        modelWrite = model
        colorChangeInProgress = true
        __setPicker(model)
        colorChangeInProgress = false
        __showCaption(model)
    }

    DelegateColumn {
        id: column
        DelegateCaption { id: caption }
        ColorPicker {
            id: picker
            onColorChanged: {
                if (delegate.colorChangeInProgress || delegate.__sameColor(delegate.modelWrite, color))
                    return
                delegate.modelWrite = color
                delegate.__showCaption(color)
            }
        }
    }
}
