import QtQuick

// A set of GameSprite animations of which one plays at a time: the sprite engine
// switches by weighted random `to` transitions, towards `goalSprite`, or at once by
// jumpTo(). Sizes are logical units; the inner sequence draws the images at their
// density. Other sequences may share the sprites by taking this one's `sprites`.
Item {
    id: sequence

    readonly property alias spriteSequence: inner
    property url defaultSource: spriteSheetSource
    property url spriteSheetSource
    property list<Item> sprites
    property real contentScaleFactor: typeof internalContentScaleFactorForImages !== "undefined"
                                      ? internalContentScaleFactorForImages : 1
    property alias goalSprite: inner.goalSprite
    property alias running: inner.running
    property alias interpolate: inner.interpolate
    readonly property alias currentSprite: inner.currentSprite
    property Item currentSpriteObject: null
    property bool mirror: false
    property bool mirrorX: mirror
    property bool mirrorY: false

    width: currentSpriteObject ? currentSpriteObject.frameWidth : 0
    height: currentSpriteObject ? currentSpriteObject.frameHeight : 0
    transform: SpriteMirroring {
        mirrorX: sequence.mirrorX
        mirrorY: sequence.mirrorY
        width: sequence.width
        height: sequence.height
    }

    function jumpTo(sprite) {
        inner.jumpTo(sprite)
    }

    // A sprite destroyed before its sequence leaves an empty entry in `sprites`.
    function isGameSprite(item) {
        return item !== null && item.objectName === "spriteMipso"
    }

    // Other children, such as a MouseArea, are no sprites.
    onChildrenChanged: sprites = Array.from(children).filter(isGameSprite)
    onSpritesChanged: inner.sprites = Array.from(sprites).filter(isGameSprite).map(sprite => sprite.sprite)

    // With two sprites of one name the later one wins; without a match the former stays.
    onCurrentSpriteChanged: {
        for (let i = 0; i < sprites.length; ++i) {
            if (isGameSprite(sprites[i]) && sprites[i].name === currentSprite)
                currentSpriteObject = sprites[i]
        }
    }

    SpriteSequence {
        id: inner

        transformOrigin: Item.TopLeft
        interpolate: false
        scale: sequence.contentScaleFactor
        width: sequence.width / sequence.contentScaleFactor
        height: sequence.height / sequence.contentScaleFactor
    }
}
