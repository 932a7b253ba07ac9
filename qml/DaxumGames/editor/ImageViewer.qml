import QtQuick
import "ImageViewerStorage.js" as ThumbnailStorage
import "GUIScript.js" as GUIScript

// Shows the chosen image and its file name and, below a separator, a thumbnail of
// each offered image; clicking a thumbnail chooses that image.
Item {
    id: viewer

    property url fileUrl
    property var imageSources
    property color separatorColor: "#534f4e"
    property alias text: fileName
    property int spacing: 6
    property int seperatorSize: 2
    property int textureDisplaySize: 64
    property int leftMargin: 10
    property int rightMargin: 10
    property Component __imageRepeaterModelComponent: Component {
        ImageRepeaterModel {}
    }

    // A thumbnail of the image at `imageData`, placed below the others; 0 on failure.
    function addRepeaterModel(imageData) {
        if (__imageRepeaterModelComponent.status === Component.Error) {
            console.debug("[ImageViewer] ERROR: loading repeater object failed:",
                          __imageRepeaterModelComponent.errorString())
            return 0
        }
        const thumbnail = __imageRepeaterModelComponent.createObject(column, {
            imageData: imageData,
            width: 64,
            height: 64
        })
        if (!thumbnail) {
            console.debug("[ImageViewer] ERROR: creating repeater object failed!")
            return 0
        }
        return thumbnail
    }

    // Keeps `toProp` of `target` equal to the chosen image; false when `target` is
    // bound already.
    function addBinding(target, toProp) {
        return GUIScript.addBinding(target, toProp, "fileUrl")
    }

    function removeBinding(target) {
        return GUIScript.removeBinding(target)
    }

    width: 100
    height: column.height

    onImageSourcesChanged: {
        ThumbnailStorage.removeAll(true)
        if (!imageSources)
            return
        for (const source of imageSources) {
            const thumbnail = addRepeaterModel(source)
            if (thumbnail)
                ThumbnailStorage.push(thumbnail)
        }
    }

    Column {
        id: column

        // Offered to the thumbnails, which set it when clicked.
        property alias fileUrl: viewer.fileUrl

        x: viewer.leftMargin
        width: viewer.width - viewer.leftMargin - viewer.rightMargin
        spacing: viewer.spacing

        Item {
            width: viewer.textureDisplaySize
            height: viewer.textureDisplaySize
            anchors.horizontalCenter: column.horizontalCenter

            Image {
                anchors.centerIn: parent
                source: viewer.fileUrl
            }
        }

        Text {
            id: fileName
            width: column.width
            horizontalAlignment: Text.AlignHCenter
            text: utils.cropPath(viewer.fileUrl)
        }

        Rectangle {
            width: column.width
            height: viewer.seperatorSize
            color: viewer.separatorColor
        }
    }
}
