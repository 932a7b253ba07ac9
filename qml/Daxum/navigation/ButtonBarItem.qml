import QtQuick
import Daxum

// A clickable bar item: shows its content item centred and plays a ripple from its
// centre. A press released anywhere counts as a click; a cancelled press does not.
NavigationBarItem {
    id: button

    property Item contentItem: null
    property bool overridePressedState: false
    readonly property alias mouseArea: area

    signal clicked()

    Accessible.role: Accessible.Button

    contentWidth: contentItem ? contentItem.width : 0
    width: contentItem ? contentWidth + 2 * padding : 0

    onContentItemChanged: {
        if (holder.shownItem && holder.shownItem !== contentItem && holder.shownItem.parent === holder)
            holder.shownItem.parent = null
        holder.shownItem = contentItem
        if (contentItem)
            contentItem.parent = holder
    }

    Item {
        id: holder
        property Item shownItem: null
        anchors.centerIn: parent
        width: 0
        height: 0
    }

    RippleMouseArea {
        id: area
        readonly property color rippleColor: Qt.rgba(button.itemColor.r, button.itemColor.g, button.itemColor.b, 0.1)
        anchors.fill: parent
        enabled: button.enabled
        radius: height * 0.75
        backgroundColor: rippleColor
        fillColor: rippleColor
        touchPoint: Qt.point(width / 2, height / 2)
        overridePressedState: button.overridePressedState
        onReleased: button.clicked()
    }
}
