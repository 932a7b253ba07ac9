import QtQuick
import QtTest
import Daxum
import DaxumTest

// Atlas frames by name in logical units: without a size the frame's, at the density
// of the atlas's folder; with one, the frame drawn at it. Broken atlases leave only
// the native item's warnings.
TestCase {
    id: testCase
    name: "TexturePackerAnimatedSprite"
    when: windowShown
    visible: true
    width: 200
    height: 200

    readonly property url hdAtlas: Qt.resolvedUrl("spritesheets/+hd/atlas.json")

    Component {
        id: spriteComponent
        TexturePackerAnimatedSprite {
            frameNames: ["f0", "f1"]
        }
    }

    function test_frameSizeInLogicalUnits() {
        const sprite = createTemporaryObject(spriteComponent, testCase, { source: hdAtlas })
        compare(sprite.sprite.textureScale, 0.5)
        tryCompare(sprite, "width", 32)
        compare(sprite.height, 32)
        compare(sprite.implicitWidth, 32)
        // The inner item counts atlas pixels.
        compare(sprite.sprite.width, 64)
    }

    function test_givenSizeIsDrawnSize() {
        const sprite = createTemporaryObject(spriteComponent, testCase, { source: hdAtlas })
        sprite.width = 100
        tryCompare(sprite, "height", 32)
        compare(sprite.width, 100)
        compare(sprite.sprite.width, 200)
        compare(sprite.sprite.getWidthScaled(), 100)

        sprite.height = 10
        compare(sprite.sprite.height, 20)
        compare(sprite.implicitHeight, 32)
    }

    function test_sizeGivenBeforeTheAtlas() {
        const sprite = createTemporaryObject(spriteComponent, testCase)
        sprite.width = 48
        sprite.source = hdAtlas
        compare(sprite.sprite.width, 96)
        tryCompare(sprite, "height", 32)
        compare(sprite.width, 48)
    }

    function test_scaleIsTheInnerItems() {
        const sprite = createTemporaryObject(spriteComponent, testCase, { source: hdAtlas, scale: 2 })
        tryCompare(sprite, "width", 32)
        compare(sprite.sprite.scale, 2)
        compare(sprite.mapToItem(testCase, 32, 32), Qt.point(32, 32))
    }

    function test_mirroringStaysInPlace() {
        const sprite = createTemporaryObject(spriteComponent, testCase, { source: hdAtlas, x: 10, mirrorY: true })
        tryCompare(sprite, "height", 32)
        compare(sprite.mapToItem(testCase, 0, 0), Qt.point(10, 32))
        sprite.mirrorX = true
        verify(sprite.mirror)
        compare(sprite.mapToItem(testCase, 0, 0), Qt.point(42, 32))
    }

    function test_animationControlIsTheInnerItems() {
        const sprite = createTemporaryObject(spriteComponent, testCase, { source: hdAtlas })
        verify(sprite.running)
        compare(sprite.loops, TexturePackerSpriteInternal.Infinite)
        sprite.pause()
        verify(sprite.sprite.paused)
        sprite.advance()
        compare(sprite.currentFrame, 1)
        sprite.restart()
        compare(sprite.currentFrame, 0)
        sprite.stop()
        verify(!sprite.sprite.running)
    }

    function test_brokenAtlasWarnsOnlyThroughTheNativeItem_data() {
        return [
            { tag: "missing file", source: Qt.resolvedUrl("spritesheets/none/atlas.json"), frames: ["f0"] },
            { tag: "broken JSON", source: Qt.resolvedUrl("spritesheets/broken/atlas.json"), frames: ["f0"] },
            { tag: "unknown frame", source: hdAtlas, frames: ["f0", "nothing"] }
        ]
    }

    function test_brokenAtlasWarnsOnlyThroughTheNativeItem(data) {
        LogMessages.clear()
        const sprite = createTemporaryObject(spriteComponent, testCase, { source: data.source })
        sprite.frameNames = data.frames
        waitForRendering(sprite)
        const texts = LogMessages.texts
        verify(texts.length > 0, "the native item warns")
        for (const text of texts)
            verify(text.startsWith("Warning: TexturePackerSpriteInternal "), text)
    }
}
