import QtQuick
import Daxum

// A first-use hint: one button, an optional (animated) image above a centred text.
// It stays open on a tap outside, which may be a slip; its owner closes it on
// `accepted`. Escape, which is meant, dismisses it.
Dialog {
    id: hintDialog

    property url imageSource
    property alias text: hintText.text
    property alias textFormat: hintText.textFormat

    negativeAction: false
    outsideTouchable: false
    autoSize: true

    Keys.onEscapePressed: close()

    Column {
        width: hintDialog.contentWidth
        spacing: dp(16)

        AnimatedImage {
            objectName: "hintPicture"
            width: parent.width
            fillMode: Image.PreserveAspectFit
            // Read only while the hint is shown: most hints never are.
            source: hintDialog.visible ? hintDialog.imageSource : ""
            visible: hintDialog.imageSource.toString() !== ""
            playing: hintDialog.isOpen
        }

        // Above a text without an image.
        Item {
            width: 1
            height: 1
            visible: hintDialog.imageSource.toString() === ""
        }

        AppText {
            id: hintText
            width: hintDialog.contentWidth - dp(32)
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.pixelSize: sp(14)
        }

        Item {
            width: 1
            height: 1
        }
    }
}
