import QtQuick
import "../styles"
import "../styles/listview"

// The header of a list section: the section's value (or a title) in one line over a
// themed background, with an optional bottom divider; clickable when its style allows.
Item {
    id: cell

    property string title: typeof section !== "undefined" ? section : ""
    property StyleSimpleSection style: StyleSimpleSection {}
    readonly property alias textItem: textLabel

    signal selected(string section)

    width: parent ? parent.width : 0
    height: visible || (parent && !parent.visible) ? dp(style.totalHeight) : 0
    enabled: style.enabled

    // Reaches one divider height below the section, under the first row's edge.
    Rectangle {
        width: parent.width
        height: cell.height + px(cell.style.dividerHeight)
        color: cell.style.backgroundColor

        Rectangle {
            anchors.fill: parent
            color: cell.style.selectedBackgroundColor
            opacity: cellArea.pressed ? 1 : 0
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation {
                    duration: 150
                    easing.type: Easing.InOutQuad
                }
            }
        }
    }

    Text {
        id: textLabel
        x: dp(cell.style.indent)
        width: cell.width - 2 * x
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: dp(cell.style.textBottomMargin)
        text: cell.title
        Accessible.name: text
        visible: text !== ""
        elide: Text.ElideRight
        maximumLineCount: 1
        color: cell.style.textColor
        font.bold: cell.style.fontBold
        font.family: cell.style.fontBold ? Theme.boldFont.name : Theme.normalFont.name
        font.pixelSize: sp(cell.style.fontSize)
        font.capitalization: cell.style.fontCapitalization
        horizontalAlignment: cell.style.textHorizontalAlignment
        verticalAlignment: cell.style.textVerticalAlignment
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: px(cell.style.dividerHeight)
        color: cell.style.dividerColor
        visible: cell.style.showDividers
    }

    MouseArea {
        id: cellArea
        anchors.fill: parent
        enabled: cell.enabled
        onClicked: cell.selected(typeof section !== "undefined" ? section : "")
    }
}
