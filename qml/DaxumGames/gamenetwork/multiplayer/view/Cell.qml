import QtQuick

// A row of a list with a title, an optional suffix, an unread marker and a line below it.
// A selectable cell shows a toggle at its right end and is tinted while selected; a click
// toggles it unless its user decides the selection itself (toggleChecked false).
Rectangle {
    id: cell

    property alias text: title.text
    property alias textWidth: title.width
    property alias textColor: title.color
    property alias suffixText: suffix.text
    property bool selected: false
    property bool selectable: false
    property bool toggleChecked: true
    property bool unread: false
    // The line below the cell.
    property bool seperator: true
    // Whatever the holder attaches to the cell.
    property var value

    signal pressed()
    signal clicked()

    // A click on the cell, by pointer or by an assistive tool.
    function click() {
        if (selectable && toggleChecked)
            selected = !selected
        clicked()
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: text
    Accessible.description: suffixText
    Accessible.onPressAction: click()

    implicitHeight: title.implicitHeight + dp(16)
    // Views without a transparent tint (the game network view) get the tint at half strength.
    color: selected && selectable
           ? (typeof tintTransparentColor !== "undefined" ? tintTransparentColor
                                                         : Qt.rgba(tintColor.r, tintColor.g, tintColor.b, 0.5))
           : "#ffffffff"

    onSelectableChanged: {
        if (!selectable)
            selected = false
    }

    Text {
        id: title

        x: dp(16)
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        font.pixelSize: sp(16)
        color: bodyColor
    }

    Text {
        id: suffix

        anchors.right: cell.selectable ? toggle.left : parent.right
        anchors.rightMargin: dp(16)
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        font.pixelSize: sp(12)
        color: bodyColor
    }

    // Laid out also while hidden, so the suffix keeps its place.
    Image {
        id: toggle

        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: dp(24)
        height: dp(24)
        opacity: cell.selectable ? 1 : 0
        source: cell.selected ? "img/toggle_on.png" : "img/toggle_off.png"
    }

    Rectangle {
        x: 2
        anchors.verticalCenter: parent.verticalCenter
        width: dp(2)
        height: dp(12)
        color: tintColor
        opacity: cell.unread ? 1 : 0
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            cell.pressed()
            if (!cell.selectable)
                cell.opacity = 0.75
        }
        onReleased: cell.opacity = 1
        onCanceled: cell.opacity = 1
        onClicked: cell.click()
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: separatorColor
        visible: cell.seperator
    }
}
