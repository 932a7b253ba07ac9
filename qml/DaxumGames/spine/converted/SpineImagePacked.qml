import QtQuick
import Daxum
import "spineimagetint.js" as Tint

// An image of a converted skeleton drawn from the skeleton's sprite sheet
// ("sprites.json" in the skeleton's image folder): the frame named after the
// image's file below that folder, its first "/" made "_". Posed and tinted like
// SpineImage.
Item {
    id: image

    property Rotation rot: Rotation {}
    property Translate trans: Translate {}
    property Scale scale: Scale {}
    property Translate center: Translate {
        x: -image.width / 2
        y: -image.height / 2
    }
    property color color: Tint.slotColor(image)

    property url source
    // The skeleton root: the image lies in an attachment of a slot.
    readonly property Item spineElement: parent && parent.parent ? parent.parent.parent : null
    // Taken once from the root document's imageFolderAndDash.
    property string spineFolder: ""
    readonly property string spriteSheetSource: spineFolder !== "" ? spineFolder + "sprites.json" : ""
    readonly property string fullSource: source.toString()
    readonly property string sourceFileName: fullSource.substring(fullSource.indexOf(spineFolder) + spineFolder.length)
                                             .replace("/", "_")

    opacity: color.a
    transform: [center, scale, rot, trans]
    layer.enabled: Tint.isTinted(color)
    layer.effect: SpineColorShader {
        color: image.color
    }

    function takeSpineFolder() {
        if (spineElement && spineFolder === "")
            spineFolder = spineElement.imageFolderAndDash ?? ""
    }

    onSpineElementChanged: takeSpineFolder()
    Component.onCompleted: takeSpineFolder()

    TexturePackerAnimatedSpriteMipso {
        anchors.fill: parent
        source: image.spriteSheetSource
        frameNames: [image.sourceFileName]
    }
}
