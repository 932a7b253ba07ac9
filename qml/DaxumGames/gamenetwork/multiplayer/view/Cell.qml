import QtQuick

// A row of a list with a title and a line below it. A selectable cell shows a toggle at
// its right end and is tinted while selected; a click toggles it unless its user decides
// the selection itself (toggleChecked false).
Rectangle {
    id: cell

    property alias text: title.text
    property bool selected: false
    property bool selectable: false
    property bool toggleChecked: true

    signal pressed()
    signal clicked()

    implicitHeight: title.implicitHeight + dp(16)
    // Views without a transparent tint (the game network view) get the tint at half strength.
    color: selected && selectable
           ? (typeof tintTransparentColor !== "undefined" ? tintTransparentColor
                                                         : Qt.rgba(tintColor.r, tintColor.g, tintColor.b, 0.5))
           : "white"

    onSelectableChanged: {
        if (!selectable)
            selected = false
    }

    Text {
        id: title

        x: dp(16)
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: sp(16)
        color: bodyColor
    }

    Image {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: dp(24)
        height: dp(24)
        visible: cell.selectable
        source: cell.selected ? "img/toggle_on.png" : "img/toggle_off.png"
    }

    MouseArea {
        anchors.fill: parent
        onPressed: cell.pressed()
        onClicked: {
            if (cell.selectable && cell.toggleChecked)
                cell.selected = !cell.selected
            cell.clicked()
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: separatorColor
    }
}
