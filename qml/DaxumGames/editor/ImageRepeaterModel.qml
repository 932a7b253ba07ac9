import QtQuick

// One thumbnail of an image viewer: the image at its own size; a click makes it the
// viewer's chosen image through the `fileUrl` that the enclosing column offers.
Item {
    id: thumbnail

    property var imageData

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined

    Image {
        id: image
        anchors.centerIn: thumbnail
        source: thumbnail.imageData
    }

    MouseArea {
        anchors.fill: thumbnail
        onClicked: thumbnail.parent.fileUrl = image.source
    }
}
