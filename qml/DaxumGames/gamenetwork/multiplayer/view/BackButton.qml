import QtQuick

// An action button with a back chevron at its left edge and a label in the view's tint,
// as high as its parent. Here `color` names the label colour; the background stays
// transparent.
ActionButton {
    id: backButton

    property string color: tintColor

    height: parent ? parent.height : implicitHeight
    paddingHorizontal: dp(24)
    textColor: backButton.color

    Image {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        source: "img/back-chevron.png"
    }
}
