import QtQuick
import "contentscale.js" as ContentScale

// One frame animation cut from a sprite sheet, with frames in logical units read from
// the image at the density of its folder, and frame-by-frame control.
Item {
    id: animatedSprite

    readonly property alias sprite: inner
    property int frameX: (startFrameColumn - 1) * frameWidth
    property int frameY: (startFrameRow - 1) * frameHeight
    property int frameWidth: 0
    property int frameHeight: 0
    property int startFrameColumn: 1
    property int startFrameRow: 1
    property real contentScaleFactor: typeof internalContentScaleFactorForImages !== "undefined"
                                      ? internalContentScaleFactorForImages : 1
    property bool mirror: false
    property bool mirrorX: mirror
    property bool mirrorY: false
    property alias currentFrame: inner.currentFrame
    property alias frameCount: inner.frameCount
    property alias frameDuration: inner.frameDuration
    property alias frameRate: inner.frameRate
    property alias frameSync: inner.frameSync
    property alias interpolate: inner.interpolate
    property alias loops: inner.loops
    property alias paused: inner.paused
    property alias reverse: inner.reverse
    property alias running: inner.running
    property alias source: inner.source

    width: frameWidth
    height: frameHeight
    transform: SpriteMirroring {
        mirrorX: animatedSprite.mirrorX
        mirrorY: animatedSprite.mirrorY
        width: animatedSprite.width
        height: animatedSprite.height
    }

    function advance() {
        return inner.advance()
    }

    function pause() {
        return inner.pause()
    }

    function restart() {
        return inner.restart()
    }

    function resume() {
        return inner.resume()
    }

    // A stopped AnimatedSprite takes a new frame rectangle only when it starts.
    function showMovedFrame() {
        if (!running) {
            running = true
            running = false
        }
    }

    onFrameXChanged: showMovedFrame()
    onFrameYChanged: showMovedFrame()

    AnimatedSprite {
        id: inner

        transformOrigin: Item.TopLeft
        interpolate: false
        scale: animatedSprite.contentScaleFactor
        width: animatedSprite.width / animatedSprite.contentScaleFactor
        height: animatedSprite.height / animatedSprite.contentScaleFactor
        frameX: animatedSprite.frameX / animatedSprite.contentScaleFactor
        frameY: animatedSprite.frameY / animatedSprite.contentScaleFactor
        frameWidth: animatedSprite.frameWidth / animatedSprite.contentScaleFactor
        frameHeight: animatedSprite.frameHeight / animatedSprite.contentScaleFactor

        onSourceChanged: animatedSprite.contentScaleFactor = ContentScale.forSource(source)
    }
}
