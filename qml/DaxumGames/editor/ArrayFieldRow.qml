import QtQuick
import Daxum

// One numeric field of an array element: its caption above a slider. A move of the
// slider hands the new value to the element panel (`receiver`).
Item {
    id: row

    property string nameOfNumber: "NoName"
    property string type
    property var receiver
    property alias value: slider.value
    property alias defaultValue: slider.value
    property var propMetaData
    readonly property alias slider: slider

    function metaData(key) {
        return propMetaData ? propMetaData[key] : undefined
    }

    width: parent ? parent.width : 0
    height: column.height

    Column {
        id: column
        width: row.width

        Text {
            readonly property string name: row.metaData("label") !== undefined ? String(row.metaData("label"))
                                                                                 : row.nameOfNumber
            width: column.width
            text: name + ": " + slider.value.toFixed(utils.decimals(slider.stepSize))
            color: row.metaData("color") !== undefined ? row.metaData("color") : "white"
            elide: Text.ElideRight
        }

        GameSlider {
            id: slider
            width: column.width
            from: row.metaData("min") !== undefined ? row.metaData("min") : 0
            to: row.metaData("max") !== undefined ? row.metaData("max") : 2000
            stepSize: row.metaData("stepsize") !== undefined ? row.metaData("stepsize")
                                                             : row.type === "number" ? 1 : 0.1
            onMoved: row.receiver.changedValue(row.nameOfNumber, value)
            onPressedChanged: {
                if (pressed)
                    row.receiver.repeater.fieldPressed()
                else
                    row.receiver.repeater.fieldReleased()
            }
        }
    }
}
