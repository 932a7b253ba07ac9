import QtQuick
import Daxum

// Edits a point with an x and a y slider, 0 to 100 in steps of 1 unless the
// metadata gives "min", "max" and "stepsize" (or "stepSize") as {x, y}.
ItemEditorBaseDelegate {
    id: delegate
    height: column.height

    readonly property alias sliderX: sliderX
    readonly property alias sliderY: sliderY
    property bool pointChangeInProgress: false

    function __both(value) {
        return value !== undefined && value !== null && value.x !== undefined && value.y !== undefined
    }

    function __showCaption(point) {
        caption.text = captionName() + ": (" + Number(point.x).toFixed(utils.decimals(sliderX.stepSize))
                + "," + Number(point.y).toFixed(utils.decimals(sliderY.stepSize)) + ")"
    }

    function __show(point) {
        pointChangeInProgress = true
        sliderX.value = point.x
        sliderY.value = point.y
        pointChangeInProgress = false
        __showCaption(point)
    }

    onPropMetaDataChanged: {
        if (!propMetaData)
            return
        if (__both(propMetaData.min)) {
            sliderX.from = propMetaData.min.x
            sliderY.from = propMetaData.min.y
        }
        if (__both(propMetaData.max)) {
            sliderX.to = propMetaData.max.x
            sliderY.to = propMetaData.max.y
        }
        const step = propMetaData.stepsize !== undefined ? propMetaData.stepsize : propMetaData.stepSize
        if (__both(step)) {
            sliderX.stepSize = step.x
            sliderY.stepSize = step.y
        }
    }
    onInitialValueChanged: {
        if (__both(initialValue))
            __show(initialValue)
    }
    onModelChanged: {
        if (!__both(model))
            return
        if (!__both(modelWrite) || modelWrite.x !== model.x || modelWrite.y !== model.y)
            modelWrite = Qt.point(model.x, model.y)
        __show(model)
    }

    DelegateColumn {
        id: column
        DelegateCaption { id: caption }
        GameSlider {
            id: sliderX
            width: parent.width
            from: 0
            to: 100
            stepSize: 1
            onValueChanged: {
                if (delegate.pointChangeInProgress || (delegate.__both(delegate.modelWrite) && delegate.modelWrite.x === value))
                    return
                delegate.modelWrite = Qt.point(value, sliderY.value)
            }
            onPressedChanged: delegate.reportPressed(pressed)
        }
        GameSlider {
            id: sliderY
            width: parent.width
            from: 0
            to: 100
            stepSize: 1
            onValueChanged: {
                if (delegate.pointChangeInProgress || (delegate.__both(delegate.modelWrite) && delegate.modelWrite.y === value))
                    return
                delegate.modelWrite = Qt.point(sliderX.value, value)
            }
            onPressedChanged: delegate.reportPressed(pressed)
        }
    }
}
