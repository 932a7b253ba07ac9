import QtQuick
import Daxum
import ".."

// Frames of a texture atlas (a JSON description beside its image) by name: an
// animation, or one still frame. Its size is logical: without one it takes the
// current frame's size, with one the frame is drawn at it, whatever the density of
// the atlas's folder.
Item {
    id: animatedSprite

    readonly property alias sprite: inner
    property alias frameNames: inner.frameNames
    property alias source: inner.source
    property alias fillMode: inner.fillMode
    property alias frameRate: inner.frameRate
    property alias loops: inner.loops
    property alias running: inner.running
    property alias paused: inner.paused
    property alias reverse: inner.reverse
    property alias currentFrame: inner.currentFrame
    property alias interpolate: inner.interpolate
    property alias smooth: inner.smooth
    property alias scale: inner.scale
    property bool mirror: false
    property alias mirrorX: animatedSprite.mirror
    property bool mirrorY: false

    // Makes the inner item drop its cached atlas data.
    signal clearCache()

    implicitWidth: inner.implicitWidth
    implicitHeight: inner.implicitHeight
    width: inner.implicitWidth
    height: inner.implicitHeight
    transform: SpriteMirroring {
        mirrorX: animatedSprite.mirrorX
        mirrorY: animatedSprite.mirrorY
        width: animatedSprite.width
        height: animatedSprite.height
    }

    function start() {
        inner.start()
    }

    function stop() {
        inner.stop()
    }

    function restart() {
        inner.restart()
    }

    function pause() {
        inner.pause()
    }

    function resume() {
        inner.resume()
    }

    function advance() {
        inner.advance()
    }

    // The inner item counts in atlas pixels.
    function updateWidth() {
        inner.setWidthScaled(width)
    }

    function updateHeight() {
        inner.setHeightScaled(height)
    }

    onClearCache: inner.clearCache()
    onWidthChanged: updateWidth()
    onHeightChanged: updateHeight()

    TexturePackerSpriteInternal {
        id: inner

        transformOrigin: Item.TopLeft
        antialiasing: animatedSprite.antialiasing

        onSourceChanged: {
            animatedSprite.updateWidth()
            animatedSprite.updateHeight()
        }
        // A size of its own follows the outer one; one that followed the frame hands it out.
        onWidthChanged: {
            if (widthExplicitlySet())
                setWidthScaled(animatedSprite.width)
            else
                animatedSprite.width = getWidthScaled()
        }
        onHeightChanged: {
            if (heightExplicitlySet())
                setHeightScaled(animatedSprite.height)
            else
                animatedSprite.height = getHeightScaled()
        }
    }
}
