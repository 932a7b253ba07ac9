import QtQuick
import Daxum
import "contentscale.js" as ContentScale

// One named animation of a GameSpriteSequence, its parent: frames of a sprite sheet
// given in logical units, read from the image at the density of its folder. Moving
// the frame or changing the image after creation rebuilds the parent's sprite engine.
Item {
    id: gameSprite

    objectName: "spriteMipso"

    readonly property alias sprite: inner
    property int frameX: (startFrameColumn - 1) * frameWidth
    property int frameY: (startFrameRow - 1) * frameHeight
    property int frameWidth: 0
    property int frameHeight: 0
    property int startFrameColumn: 1
    property int startFrameRow: 1
    property alias contentScaleFactor: inner.contentScaleFactor
    property url source: parent && parent.defaultSource !== undefined ? parent.defaultSource : ""
    property alias duration: inner.duration
    property alias durationVariation: inner.durationVariation
    property alias frameCount: inner.frameCount
    property alias frameDuration: inner.frameDuration
    property alias frameDurationVariation: inner.frameDurationVariation
    property alias frameRate: inner.frameRate
    property alias frameRateVariation: inner.frameRateVariation
    property alias frameSync: inner.frameSync
    property alias name: inner.name
    property alias randomStart: inner.randomStart
    property alias reverse: inner.reverse
    property alias to: inner.to

    Sprite {
        id: inner

        // Nothing is rebuilt before completion: the sequence builds its engine once at start.
        property bool initialized: false
        property real contentScaleFactor: typeof internalContentScaleFactorForImages !== "undefined"
                                          ? internalContentScaleFactorForImages : 1

        source: gameSprite.source
        frameX: gameSprite.frameX / contentScaleFactor
        frameY: gameSprite.frameY / contentScaleFactor
        frameWidth: gameSprite.frameWidth / contentScaleFactor
        frameHeight: gameSprite.frameHeight / contentScaleFactor

        // The sequence's engine reads the frames of its sprites only when it is built.
        function rebuildSequence() {
            if (initialized && gameSprite.parent && gameSprite.parent.spriteSequence)
                System.recreateSprite(gameSprite.parent.spriteSequence)
        }

        onSourceChanged: {
            contentScaleFactor = ContentScale.forSource(source)
            // The sequence draws all its sprites at the scale of their images.
            if (gameSprite.parent && gameSprite.parent.contentScaleFactor !== undefined)
                gameSprite.parent.contentScaleFactor = contentScaleFactor
            rebuildSequence()
        }
        onFrameXChanged: rebuildSequence()
        onFrameYChanged: rebuildSequence()
        Component.onCompleted: initialized = true
    }
}
