import QtQuick

// An image laid out in logical units while drawing the variant of its file that the
// file selectors chose: files from "+hd" folders are drawn at half, from "+hd2" at a
// quarter of their pixel size. Without a size of its own the item takes the file's
// logical size; with one, the file is stretched to it.
Item {
    id: root

    property alias source: inner.source
    property real contentScaleFactor: typeof internalContentScaleFactorForImages !== "undefined"
                                      ? internalContentScaleFactorForImages : 1
    readonly property alias image: inner
    property alias asynchronous: inner.asynchronous
    property alias cache: inner.cache
    property alias fillMode: inner.fillMode
    property alias horizontalAlignment: inner.horizontalAlignment
    property alias verticalAlignment: inner.verticalAlignment
    property alias smooth: inner.smooth
    property alias sourceSize: inner.sourceSize
    readonly property alias paintedWidth: inner.paintedWidth
    readonly property alias paintedHeight: inner.paintedHeight
    readonly property alias progress: inner.progress
    readonly property alias status: inner.status
    property alias mirror: inner.mirror
    property alias mirrorX: inner.mirror
    property bool mirrorY: false
    property bool translateToCenterAnchor: false

    width: -1
    height: -1
    x: translateToCenterAnchor ? -width / 2 : 0
    y: translateToCenterAnchor ? -height / 2 : 0
    transform: [
        Scale {
            yScale: root.mirrorY ? -1 : 1
        },
        Translate {
            y: root.mirrorY ? root.height : 0
        }
    ]

    function updateImageWidth() {
        if (width !== -1 && width !== inner.width * contentScaleFactor)
            inner.width = width / contentScaleFactor
    }

    function updateImageHeight() {
        if (height !== -1 && height !== inner.height * contentScaleFactor)
            inner.height = height / contentScaleFactor
    }

    onWidthChanged: updateImageWidth()
    onHeightChanged: updateImageHeight()

    Image {
        id: inner
        transformOrigin: Item.TopLeft
        antialiasing: root.antialiasing
        scale: root.contentScaleFactor

        onSourceChanged: {
            const path = String(source)
            root.contentScaleFactor = path.indexOf("+hd2") >= 0 ? 0.25 : path.indexOf("+hd") >= 0 ? 0.5 : 1
            root.updateImageWidth()
            root.updateImageHeight()
        }

        onWidthChanged: {
            if (root.width === -1)
                root.width = width * root.contentScaleFactor
            else
                width = root.width / root.contentScaleFactor
        }

        onHeightChanged: {
            if (root.height === -1)
                root.height = height * root.contentScaleFactor
            else
                height = root.height / root.contentScaleFactor
        }
    }
}
