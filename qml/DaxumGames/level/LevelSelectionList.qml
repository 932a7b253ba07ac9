import QtQuick
import Daxum

// The levels of one storage location as a vertical column of buttons; picking one
// reports its metadata. The list is as wide as its column and never higher than its
// parent, so it catches no input outside its entries.
Flickable {
    id: list

    property alias levelMetaDataArray: repeater.model
    property alias levelColumn: column
    property Component levelItemDelegate: SimpleButton {
        // While the list has no width of its own it takes the widest entry's.
        width: list.width > 0 ? list.width : implicitWidth
        height: 20
        text: modelData.levelName
        onClicked: list.levelSelected(modelData)
    }

    signal levelSelected(var levelData)

    width: column.width
    height: parent && column.height >= parent.height ? parent.height : column.height
    contentWidth: column.width
    contentHeight: column.height
    flickableDirection: Flickable.VerticalFlick

    Column {
        id: column
        spacing: 2

        Repeater {
            id: repeater
            delegate: list.levelItemDelegate
        }
    }
}
