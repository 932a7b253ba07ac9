import QtQuick

// One conversation of an inbox: the partner's picture, name and last message, the date or
// time of that message with the unread count at the right edge, an unread marker at the
// left edge and a line below. Selectable rows (none in the inbox) toggle on a click.
Rectangle {
    id: row

    property alias text: userRow.text
    property alias subtext: userRow.subtext
    property alias userImageSource: userRow.userImageSource
    property alias locale: userRow.locale
    property alias suffixText: suffix.text
    property bool unread: false
    // The line below the row.
    property bool seperator: true
    // Whatever the holder attaches to the row; the inbox sets the partner's user id.
    property var value
    property bool selected: false
    property bool selectable: false
    property bool toggleChecked: true

    signal pressed()
    signal clicked()

    // A click on the row, by pointer or by an assistive tool.
    function click() {
        if (selectable && toggleChecked)
            selected = !selected
        clicked()
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: text
    Accessible.description: subtext + "\n" + suffixText
    Accessible.onPressAction: click()

    height: dp(48)
    color: selected && selectable ? tintTransparentColor : "#ffffffff"

    onSelectableChanged: {
        if (!selectable)
            selected = false
    }

    UserImageWithDoubleColumnText {
        id: userRow

        height: row.height
        // Never under the suffix.
        width: row.width - 2 * dp(16) - suffix.width - dp(16)
    }

    Text {
        id: suffix

        anchors.right: parent.right
        anchors.rightMargin: dp(16)
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        font.pixelSize: sp(12)
        color: bodyColor
    }

    Rectangle {
        x: 2
        anchors.verticalCenter: parent.verticalCenter
        width: dp(2)
        height: dp(16)
        color: tintColor
        opacity: row.unread ? 1 : 0
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            row.pressed()
            if (!row.selectable)
                row.opacity = 0.75
        }
        onReleased: row.opacity = 1
        onCanceled: row.opacity = 1
        onClicked: row.click()
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: separatorColor
        visible: row.seperator
    }
}
