import QtQuick
import QtTest
import Daxum

// Frames in logical units read from the image at its folder's density, and the
// parent's sprite engine rebuilt when a frame or image changes at run time.
TestCase {
    id: testCase
    name: "GameSprite"
    when: windowShown
    visible: true
    width: 200
    height: 200

    readonly property url sdStrip: Qt.resolvedUrl("spritesheets/strip.png")
    readonly property url hdStrip: Qt.resolvedUrl("spritesheets/+hd/strip.png")
    readonly property url hd2Strip: Qt.resolvedUrl("spritesheets/+hd2/strip.png")

    Component {
        id: sequenceComponent
        GameSpriteSequence {
            property alias first: first
            property alias second: second
            GameSprite {
                id: first
                name: "first"
                frameWidth: 32
                frameHeight: 32
            }
            GameSprite {
                id: second
                name: "second"
                frameWidth: 32
                frameHeight: 32
                startFrameColumn: 2
            }
        }
    }

    Component {
        id: sharingComponent
        GameSpriteSequence {}
    }

    function test_contentScaleFromFolder_data() {
        return [
            { tag: "+hd2", source: hd2Strip, factor: 0.25 },
            { tag: "+hd", source: hdStrip, factor: 0.5 },
            { tag: "plain", source: sdStrip, factor: 1 }
        ]
    }

    function test_contentScaleFromFolder(data) {
        const sequence = createTemporaryObject(sequenceComponent, testCase, { defaultSource: data.source })
        compare(sequence.first.contentScaleFactor, data.factor)
        compare(sequence.contentScaleFactor, data.factor)
        compare(sequence.spriteSequence.scale, data.factor)
    }

    function test_frameByColumnInImagePixels_data() {
        return [
            { tag: "+hd", source: hdStrip, pixelX: 128, pixelWidth: 64 },
            { tag: "+hd2", source: hd2Strip, pixelX: 256, pixelWidth: 128 },
            { tag: "plain", source: sdStrip, pixelX: 64, pixelWidth: 32 }
        ]
    }

    function test_frameByColumnInImagePixels(data) {
        const sequence = createTemporaryObject(sequenceComponent, testCase, { defaultSource: data.source })
        sequence.first.startFrameColumn = 3
        compare(sequence.first.frameX, 64)
        compare(sequence.first.sprite.frameX, data.pixelX)
        compare(sequence.first.sprite.frameWidth, data.pixelWidth)
        compare(sequence.first.sprite.frameHeight, data.pixelWidth)
        // Shown in logical units: the inner sequence is as many pixels wide, drawn at the image's scale.
        tryCompare(sequence, "width", 32)
        compare(sequence.spriteSequence.width, data.pixelWidth)
        compare(sequence.spriteSequence.width * sequence.spriteSequence.scale, 32)
    }

    function test_ownSourceReplacesTheDefault() {
        const sequence = createTemporaryObject(sequenceComponent, testCase, { defaultSource: sdStrip })
        sequence.second.source = hdStrip
        compare(sequence.first.source, sdStrip)
        compare(sequence.second.sprite.source, hdStrip)
        compare(sequence.second.sprite.frameX, 64)
        // The sequence draws at the density of the sprite whose image changed last.
        compare(sequence.contentScaleFactor, 0.5)
    }

    // The engine starts again at the first sprite when it is rebuilt: a sequence that
    // shares the sprite but is not its parent plays on.
    function test_runTimeChangeRebuildsTheParentsEngine_data() {
        return [
            { tag: "frameX", change: sprite => sprite.frameX = 96 },
            { tag: "frameY", change: sprite => sprite.frameY = 32 },
            { tag: "source", change: sprite => sprite.source = testCase.hdStrip }
        ]
    }

    function test_runTimeChangeRebuildsTheParentsEngine(data) {
        const sequence = createTemporaryObject(sequenceComponent, testCase, { defaultSource: sdStrip })
        const sharing = createTemporaryObject(sharingComponent, testCase, { x: 100, sprites: sequence.sprites })
        tryCompare(sequence, "currentSprite", "first")
        tryCompare(sharing, "currentSprite", "first")
        sequence.jumpTo("second")
        sharing.jumpTo("second")
        tryCompare(sequence, "currentSprite", "second")
        tryCompare(sharing, "currentSprite", "second")

        data.change(sequence.first)
        tryCompare(sequence, "currentSprite", "first")
        // Both sequences are synchronised in the same frame of the window.
        compare(sharing.currentSprite, "second")
    }
}
