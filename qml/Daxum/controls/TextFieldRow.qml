import QtQuick
import QtQuick.Layouts
import "../styles"
import "../styles/listview"

// One line of an input form: a label and a text field over the list-row background,
// with a list-row divider.
Rectangle {
    id: cell

    property alias label: textItem.text
    property alias value: textFieldItem.text
    property alias placeHolder: textFieldItem.placeholderText
    property alias clickEnabled: textFieldItem.clickEnabled
    property real labelWidth: Math.max(textItem.contentWidth, width * 0.2)
    property StyleSimpleRow style: StyleSimpleRow {}
    readonly property alias textItem: textItem
    readonly property alias textFieldItem: textFieldItem

    signal clicked()

    width: parent ? parent.width : 0
    height: Math.max(dp(style.minimumHeight), contentRow.height)
    color: Theme.listItem.backgroundColor

    RowLayout {
        id: contentRow
        width: cell.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * dp(Theme.contentPadding)

        AppText {
            id: textItem
            Layout.preferredWidth: cell.labelWidth
            Layout.leftMargin: dp(Theme.contentPadding)
            font.pixelSize: sp(cell.style.fontSizeText)
            color: cell.style.textColor
        }

        AppTextField {
            id: textFieldItem
            Layout.fillWidth: true
            Layout.rightMargin: dp(Theme.contentPadding)
            font.pixelSize: sp(cell.style.fontSizeText)
            onClicked: cell.clicked()
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        x: cell.style.dividerLeftSpacing > 0 ? dp(cell.style.dividerLeftSpacing) : 0
        width: cell.width - x
        height: px(cell.style.dividerHeight)
        color: cell.style.dividerColor
    }
}
