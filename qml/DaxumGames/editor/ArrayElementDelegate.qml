import QtQuick
import DaxumInternal 4

// One element of an edited list: a titled panel with a slider per field of its entry,
// placed in the element area by its index. Its record (`writeModel`) holds the
// fields' current values.
Rectangle {
    id: panel

    property int waveIndex
    property int spacing: 0
    property var propMetaData
    property var model
    property var writeModel
    property var currentModelData
    // Setting it puts every field back to the entry's value.
    property bool defaultValueIsSet
    property var repeater
    property Component fieldComponent: Component {
        ArrayFieldRow {}
    }
    property var __fieldRows: []

    // Sets field `id` of the record and has the whole list written.
    function changedValue(id, value) {
        const record = Object.assign({}, writeModel)
        record[id] = value
        writeModel = record
        repeater.writeData = true
    }

    function __createFieldRows() {
        const record = {}
        const names = Object.keys(model)
        for (let i = 0; i < names.length; i++) {
            const name = names[i]
            const fieldRow = fieldComponent.createObject(fields, {
                nameOfNumber: name,
                type: System.typeOf(model[name]),
                receiver: panel,
                value: model[name],
                propMetaData: propMetaData ? propMetaData[i] : undefined
            })
            if (!fieldRow) {
                console.debug("[ArrayElementDelegate] Error creating object")
                continue
            }
            __fieldRows.push(fieldRow)
            record[name] = model[name]
        }
        writeModel = record
    }

    y: waveIndex * (height + spacing)
    height: fields.height
    color: "blue"

    // The fields take the values of `values` that it has.
    function __takeValues(values) {
        const record = Object.assign({}, writeModel)
        for (const fieldRow of __fieldRows) {
            const value = values[fieldRow.nameOfNumber]
            if (value === undefined)
                continue
            fieldRow.value = value
            record[fieldRow.nameOfNumber] = value
        }
        writeModel = record
    }

    onCurrentModelDataChanged: __takeValues(currentModelData)
    // Made with it, the panel has no fields yet: they start at the entry's values anyway.
    onDefaultValueIsSetChanged: {
        if (__fieldRows.length === 0)
            return
        __takeValues(model)
        repeater.writeData = true
    }

    Component.onCompleted: __createFieldRows()

    MouseArea {
        anchors.fill: panel
        onClicked: panel.repeater.selectedItem = panel.waveIndex
    }

    Column {
        id: fields
        width: panel.width

        Text {
            text: "Item " + panel.waveIndex
            color: "white"
        }

        Rectangle {
            width: panel.width
            height: 2
            color: "grey"
        }
    }
}
