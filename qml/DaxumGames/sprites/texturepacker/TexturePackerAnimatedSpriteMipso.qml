import QtQuick

// One named frame of a texture atlas, stretched over the item: `source` is the
// atlas's description, `frameNames` the frame's name. A still picture, so its
// frame clock does not run.
TexturePackerAnimatedSprite {
    running: false
}
