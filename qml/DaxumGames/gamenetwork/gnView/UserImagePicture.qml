import QtQuick

// The picture of a round user picture: loaded from its address and drawn cut round over
// the background colour by one shader; made by the user picture only while it has an address.
Item {
    property alias address: picture.source
    property alias color: roundPicture.color
    property alias radius: roundPicture.radius
    readonly property bool shown: picture.status === Image.Ready

    anchors.fill: parent

    Image {
        id: picture

        objectName: "picture"
        // Drawn by the round picture below, which reads it as a texture.
        opacity: 0
        autoTransform: true
        smooth: true
    }

    RoundPicture {
        id: roundPicture

        anchors.fill: parent
        visible: parent.shown
        picture: picture
    }
}
