import QtQuick
import Daxum

// What a list shows while it has no rows: an illustration, a heading and an
// explanation, kept centred above an open on-screen keyboard.
Rectangle {
    id: emptyView

    property url imageSource: "../../assets/images/empty.png"
    property string headerText
    property string detailText

    readonly property real spacing: dp(20)
    // Room for the picture beside the texts; below the full picture height a spacer
    // (with its spacing) goes above the picture and the picture gives up that room.
    readonly property real _imageRoom: height - heading.height - explanation.height - 3 * spacing
    readonly property bool _shortOfRoom: _imageRoom < dp(120)

    x: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height - app.keyboardHeight - y : 0
    color: "white"

    Behavior on height {
        NumberAnimation { duration: 250 }
    }

    Column {
        id: content
        anchors.centerIn: parent
        width: emptyView.width - dp(40)
        spacing: emptyView.spacing

        Item {
            width: parent.width
            height: dp(20)
            visible: emptyView._shortOfRoom
        }

        // The picture shrinks first when space runs short; its height stays reserved
        // even without a picture.
        Image {
            id: image
            width: parent.width
            height: emptyView._shortOfRoom ? Math.max(0, emptyView._imageRoom - dp(20) - emptyView.spacing) : dp(120)
            source: emptyView.imageSource
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }

        AppText {
            id: heading
            width: parent.width
            text: emptyView.headerText
            font.bold: true
            fontSize: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.AutoText
        }

        AppText {
            id: explanation
            width: parent.width
            text: emptyView.detailText
            fontSize: 14
            lineHeight: 1.2
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.AutoText
        }
    }
}
