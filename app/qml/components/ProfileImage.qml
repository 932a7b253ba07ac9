import QtQuick
import Qt5Compat.GraphicalEffects
import Daxum

// The signed-in user's avatar as a circle, with a drawn silhouette until the picture
// has loaded.
RoundedImage {
    id: profileImage

    property real size: dp(48)

    implicitWidth: size
    implicitHeight: implicitWidth
    radius: width
    fillMode: Image.PreserveAspectCrop
    // The same avatar in a larger size than the listed 48 × 48 one.
    source: dataModel.userProfile && dataModel.userProfile.avatarUrls
            ? String(dataModel.userProfile.avatarUrls["48x48"] || "").replace("s=48", "s=120") : ""

    Item {
        id: placeholder
        anchors.fill: parent
        visible: profileImage.img.status !== Image.Ready

        Rectangle {
            id: silhouette
            anchors.fill: parent
            color: viewHelper.jiraNeutral
            visible: false

            Rectangle {
                width: 0.5 * parent.width
                height: width
                radius: width / 2
                x: (parent.width - width) / 2
                y: (parent.height - height) / 2 - height / 4
                color: "white"
            }

            Rectangle {
                width: 0.8 * parent.width
                height: width
                radius: width / 2
                x: (parent.width - width) / 2
                y: (parent.height - height) / 2 + height / 2
                color: "white"
            }
        }

        Rectangle {
            id: circle
            anchors.fill: parent
            radius: width / 2
            visible: false
        }

        OpacityMask {
            anchors.fill: parent
            source: silhouette
            maskSource: circle
            opacity: 0.25
        }
    }
}
