import QtQuick
import Daxum

// One state of a TexturePackerSpriteSequence, its parent: a named atlas animation
// with the relative weights of the sprites that may follow a played cycle. The
// sequence shows and runs it.
TexturePackerAnimatedSprite {
    property string name
    // Next sprite name to relative weight; without it the sprite repeats itself.
    property var to

    objectName: "texturePackerSpriteMipso"
    visible: false
    running: false
    loops: TexturePackerSpriteInternal.Infinite
}
