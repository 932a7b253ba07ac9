import QtQuick

// A stack of cells built from records, growing upwards from just above its parent's
// bottom edge. A press on a cell flips the selection of every record with the pressed
// record's value.
Column {
    id: cellList

    // Records {value, text, textColor, unread, suffixText, selected, onPressed}, each optional.
    property var cells
    property bool selectable: false
    // The cells made for cells, in record order.
    property var cellViews: []
    // The values of the selected records as of the last assignment of cells.
    readonly property var selectedValues: selectedValuesOf(cells)
    // Kept for holders; the list itself does not limit the selection.
    property int maxSelectionCount: -1

    // A cell was pressed; model is its record.
    signal pressed(var value, var model)

    // Selects the records whose value is one of values and deselects the others; an empty
    // array changes nothing. The cells on screen keep their look.
    function setSelectedValues(values) {
        if (!Array.isArray(values) || values.length === 0 || !Array.isArray(cells))
            return
        for (const record of cells) {
            if (record)
                record.selected = values.some(value => value === record.value)
        }
    }

    function selectedValuesOf(records) {
        if (!Array.isArray(records))
            return []
        return records.filter(record => record && record.selected).map(record => record.value)
    }

    function rebuildCells() {
        for (const view of cellViews || [])
            view.destroy()
        const created = []
        if (cells !== undefined && cells !== null) {
            if (!Array.isArray(cells))
                console.warn("CellList: cells is no array, no cells shown:", cells)
            else
                for (const record of cells)
                    created.push(createCell(record || {}))
        }
        cellViews = created
        selectableChanged()
    }

    function createCell(record) {
        const properties = {"selectable": selectable, "width": width}
        for (const field of ["value", "text", "selected", "textColor", "unread", "suffixText"]) {
            if (record[field] !== undefined)
                properties[field] = record[field]
        }
        const cell = cellComponent.createObject(cellList, properties)
        cell.pressed.connect(() => {
            if (typeof record.onPressed === "function")
                record.onPressed()
            cellList.pressed(record.value, record)
        })
        return cell
    }

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: 10
    spacing: 1

    onCellsChanged: rebuildCells()
    Component.onCompleted: {
        if (cells !== undefined && cellViews.length === 0)
            rebuildCells()
    }
    onSelectableChanged: {
        for (const cell of cellViews)
            cell.selectable = selectable
    }
    onPressed: (value, model) => {
        console.debug(value + " " + JSON.stringify(model))
        const wasSelected = !!model.selected
        for (const record of cells) {
            console.debug("Component " + JSON.stringify(record) + " selected " + wasSelected)
            if (record && record.value === value)
                record.selected = !wasSelected
        }
    }

    Component {
        id: cellComponent

        Cell {}
    }
}
