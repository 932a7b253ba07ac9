import QtQuick
import QtTest
import Daxum

// One animation of a sprite sheet in logical units, at its image's density, with
// frame-by-frame control handed to the inner AnimatedSprite.
TestCase {
    id: testCase
    name: "GameAnimatedSprite"
    when: windowShown
    visible: true
    width: 200
    height: 200

    Component {
        id: spriteComponent
        GameAnimatedSprite {
            frameWidth: 32
            frameHeight: 32
            frameCount: 4
            frameRate: 10
        }
    }

    function test_frameInImagePixels_data() {
        return [
            { tag: "+hd2", source: "spritesheets/+hd2/strip.png", factor: 0.25 },
            { tag: "+hd", source: "spritesheets/+hd/strip.png", factor: 0.5 },
            { tag: "plain", source: "spritesheets/strip.png", factor: 1 }
        ]
    }

    function test_frameInImagePixels(data) {
        const sprite = createTemporaryObject(spriteComponent, testCase,
                                             { source: Qt.resolvedUrl(data.source), startFrameRow: 2 })
        compare(sprite.contentScaleFactor, data.factor)
        compare(sprite.sprite.frameY, 32 / data.factor)
        compare(sprite.sprite.frameWidth, 32 / data.factor)
        compare(sprite.width, 32)
        compare(sprite.sprite.width * sprite.sprite.scale, 32)
    }

    function test_explicitSizeScalesTheAnimation() {
        const sprite = createTemporaryObject(spriteComponent, testCase,
                                             { source: Qt.resolvedUrl("spritesheets/+hd/strip.png") })
        sprite.width = 100
        compare(sprite.sprite.width, 200)
        compare(sprite.sprite.frameWidth, 64)
        compare(sprite.height, 32)
    }

    function test_frameControlWhilePaused() {
        const sprite = createTemporaryObject(spriteComponent, testCase,
                                             { source: Qt.resolvedUrl("spritesheets/strip.png") })
        verify(sprite.running)
        compare(sprite.interpolate, false)
        waitForRendering(sprite)
        sprite.pause()
        verify(sprite.paused)
        const frame = sprite.currentFrame
        sprite.advance()
        compare(sprite.currentFrame, (frame + 1) % 4)
        sprite.resume()
        verify(!sprite.paused)
    }

    function test_mirroringStaysInPlace() {
        const sprite = createTemporaryObject(spriteComponent, testCase,
                                             { source: Qt.resolvedUrl("spritesheets/strip.png"), x: 10, mirror: true })
        verify(sprite.mirrorX)
        compare(sprite.mapToItem(testCase, 0, 0), Qt.point(42, 0))
        compare(sprite.mapToItem(testCase, 32, 0), Qt.point(10, 0))
    }
}
