import QtQuick
import Daxum
import DaxumInternal

// Edits a number with a slider, 0 to 100 in steps of 1 unless the metadata gives
// "min", "max" and "stepsize" (or "stepSize"). A value outside the range is
// clamped by the slider and written back clamped.
ItemEditorBaseDelegate {
    id: row
    height: control.y + control.height

    readonly property alias slider: control
    // Slider values waiting for the next turn to be written.
    property int __pendingWrites: 0
    // Counts the target values that were not the echo of the delegate's own write.
    property int __outsideValues: 0
    // The value that the caption shows; none (NaN) before the first value.
    property real __captionValue: NaN

    onPropMetaDataChanged: {
        if (!propMetaData)
            return
        if (propMetaData.min !== undefined)
            control.from = propMetaData.min
        if (propMetaData.max !== undefined)
            control.to = propMetaData.max
        if (propMetaData.stepsize !== undefined)
            control.stepSize = propMetaData.stepsize
        if (propMetaData.stepSize !== undefined)
            control.stepSize = propMetaData.stepSize
    }
    onInitialValueChanged: {
        if (!isDefined(initialValue))
            return
        control.value = initialValue
        __captionValue = control.value
    }
    onModelChanged: {
        if (!isDefined(model))
            return
        if (model !== modelWrite)
            ++__outsideValues
        // The targets echo the delegate's own write: slider and caption show it already,
        // unless an older slider value is still to be written.
        if (model === modelWrite && model === control.value && __pendingWrites === 0)
            return
        // The delegate may be gone when the call comes. The value is read then: an
        // echo of an older slider value must not win over a newer one written since.
        Qt.callLater(function () {
            if (!row || !row.isDefined(row.model))
                return
            const value = row.model
            if (row.modelWrite !== value)
                row.modelWrite = value
            control.value = value
            row.__captionValue = control.value
        })
    }

    // Caption and slider placed by hand: a column per row costs more than it does. The
    // caption's text is a binding: a row that the editor binds while making it shows the
    // value from its first layout on.
    DelegateCaption {
        id: caption
        delegate: row
        text: isNaN(row.__captionValue) ? row.propName + ": -"
              : row.captionName() + ": " + row.__captionValue.toFixed(utils.decimals(control.stepSize))
    }
    EditorSlider {
        id: control
        y: caption.height + 2
        colors: settings.style
        width: parent.width
        from: 0
        to: 100
        stepSize: 1
        onValueChanged: {
            if (row.modelWrite === value)
                return
            const captured = value
            const outsideBefore = row.__outsideValues
            ++row.__pendingWrites
            Qt.callLater(function () {
                if (!row)
                    return
                --row.__pendingWrites
                // The targets took a value from elsewhere since (item JSON loaded, say)
                // and the slider shows it: that one is newer and stays.
                if (row.__outsideValues !== outsideBefore && control.value !== captured)
                    return
                row.modelWrite = captured
                row.__captionValue = captured
            })
        }
        onPressedChanged: row.reportPressed(pressed)
    }
}
