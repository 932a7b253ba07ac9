import QtQuick

// A colour, with a picture over it where one is given, cut to a rounded outline by one
// shader: the look of an opacity mask over a layer, without the layer. The picture
// fills the item as Image.PreserveAspectCrop fills it: scaled to cover, centred, cut.
ShaderEffect {
    id: roundPicture

    // The Image whose picture is drawn; null for the colour alone.
    property Image picture: null
    property color color: "transparent"
    // The rounded outline that cuts the item, in its coordinates; it may reach beyond the
    // item, which then shows only its part of the outline (a strip of a circle).
    property rect outline: Qt.rect(0, 0, width, height)
    property real radius: Math.min(outline.width, outline.height) / 2

    readonly property Image source: picture
    readonly property size size: Qt.size(width, height)
    readonly property vector4d paint: Qt.vector4d(color.r * color.a, color.g * color.a, color.b * color.a, color.a)
    readonly property real pictureOpacity: picture && picture.status === Image.Ready ? 1 : 0
    readonly property rect sourceRect: {
        const pictureWidth = picture ? picture.implicitWidth : 0
        const pictureHeight = picture ? picture.implicitHeight : 0
        if (pictureWidth <= 0 || pictureHeight <= 0 || width <= 0 || height <= 0)
            return Qt.rect(0, 0, 1, 1)
        const scale = Math.max(width / pictureWidth, height / pictureHeight)
        const shownWidth = width / (pictureWidth * scale)
        const shownHeight = height / (pictureHeight * scale)
        return Qt.rect((1 - shownWidth) / 2, (1 - shownHeight) / 2, shownWidth, shownHeight)
    }

    // From the resources, also where the QML files are read from a folder on disk.
    fragmentShader: "qrc:/qml/DaxumGames/gamenetwork/gnView/shaders/roundmask.frag.qsb"
}
