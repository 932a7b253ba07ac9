import QtQuick
import "spineimagetint.js" as Tint

// An image of a converted skeleton, from a file of its own: centred on its origin,
// posed by the skeleton's animations through rot, trans and scale, and tinted with
// its slot's colour.
Image {
    id: image

    property Rotation rot: Rotation {}
    property Translate trans: Translate {}
    property Scale scale: Scale {}
    property Translate center: Translate {
        x: -image.width / 2
        y: -image.height / 2
    }
    property color color: Tint.slotColor(image)

    opacity: color.a
    transform: [center, scale, rot, trans]
    layer.enabled: Tint.isTinted(color)
    layer.effect: SpineColorShader {
        color: image.color
    }
}
