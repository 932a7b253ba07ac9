import QtQuick
import "../../gnView" as GnView

// The content of a user row: the user's picture with its flag, and beside it the name
// over a smaller subtext; without a subtext the name alone is centred beside the picture.
Item {
    id: row

    property alias text: nameText.text
    property alias subtext: subtextText.text
    property alias userImageSource: userImage.source
    property alias locale: userImage.locale
    readonly property alias textItem: nameText
    readonly property alias subtextItem: subtextText
    property real spacing: dp(15)

    x: dp(16)
    width: parent ? parent.width - 2 * x : 0
    height: dp(40)
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined

    GnView.UserImage {
        id: userImage

        anchors.verticalCenter: parent.verticalCenter
        width: height
        height: 0.66 * row.height
    }

    Column {
        anchors.left: userImage.right
        anchors.leftMargin: row.spacing
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter

        Text {
            id: nameText

            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: sp(14)
        }

        Text {
            id: subtextText

            width: nameText.width
            visible: text !== ""
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: Math.round(0.8 * nameText.font.pixelSize)
        }
    }
}
