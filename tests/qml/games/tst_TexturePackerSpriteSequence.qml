import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../../qml/DaxumGames/sprites/texturepacker/weightedchoice.js" as WeightedChoice

// Sprites as states: the first named one plays, after each of its cycles the next
// is drawn by its weights; only the current one shows and runs. Cycles end here
// by the inner item's loopFinished, as after its last frame.
TestCase {
    id: testCase
    name: "TexturePackerSpriteSequence"
    when: windowShown
    visible: true
    width: 200
    height: 200

    readonly property url atlas: Qt.resolvedUrl("spritesheets/+hd/atlas.json")

    Component {
        id: sequenceComponent
        TexturePackerSpriteSequence {
            property alias jump: jump
            property alias walk: walk
            Rectangle {
                width: 5
                height: 5
            }
            TexturePackerSprite {
                id: jump
                name: "jump"
                source: testCase.atlas
                frameNames: ["f0", "f1"]
                to: { "jump": 0, "walk": 1 }
            }
            TexturePackerSprite {
                id: walk
                name: "walk"
                source: testCase.atlas
                frameNames: ["f1", "f0"]
            }
        }
    }

    Component {
        id: unnamedComponent
        TexturePackerSpriteSequence {
            TexturePackerSprite {
                source: testCase.atlas
                frameNames: ["f0", "f1"]
            }
            TexturePackerSprite {
                source: testCase.atlas
                frameNames: ["f1"]
            }
        }
    }

    function finishCycle(sprite) {
        sprite.sprite.loopFinished()
    }

    function test_firstNamedSpritePlays() {
        const sequence = createTemporaryObject(sequenceComponent, testCase)
        compare(sequence.sprites.length, 2)
        verify(sequence.sprites[0] === sequence.jump && sequence.sprites[1] === sequence.walk)
        compare(sequence.currentSprite, "jump")
        verify(sequence.jump.visible)
        verify(sequence.jump.running)
        compare(sequence.jump.loops, 1)
        verify(!sequence.walk.visible)
        verify(!sequence.walk.running)
        tryCompare(sequence, "width", 32)
        compare(sequence.height, 32)
    }

    function test_cycleEndDrawsTheNext() {
        const sequence = createTemporaryObject(sequenceComponent, testCase)
        // A weight of 0 is never drawn.
        for (let cycle = 0; cycle < 20; ++cycle) {
            finishCycle(sequence.jump)
            compare(sequence.currentSprite, "walk")
            sequence.jumpTo("jump")
        }
        finishCycle(sequence.jump)
        verify(sequence.walk.visible)
        verify(sequence.walk.running)
        compare(sequence.walk.loops, 1)
        verify(!sequence.jump.visible)
        verify(!sequence.jump.running)

        // Without `to` a sprite plays itself again.
        sequence.walk.running = false
        finishCycle(sequence.walk)
        compare(sequence.currentSprite, "walk")
        verify(sequence.walk.running)
        compare(sequence.walk.loops, 1)
    }

    function test_weightsAreRelative() {
        const weights = { "jump": 1, "walk": 3 }
        compare(WeightedChoice.total(weights), 4)
        // A fixed-seed linear congruential generator in place of Math.random().
        let seed = 12345
        const counts = { "jump": 0, "walk": 0 }
        for (let draw = 0; draw < 4000; ++draw) {
            seed = (seed * 1103515245 + 12345) % 2147483648
            counts[WeightedChoice.pick(weights, seed / 2147483648 * 4)]++
        }
        verify(Math.abs(counts.walk / 4000 - 0.75) < 0.03, JSON.stringify(counts))
        compare(counts.jump + counts.walk, 4000)
    }

    function test_weightsInWrittenOrder_data() {
        return [
            { tag: "first share", value: 0, name: "jump" },
            { tag: "end of first share", value: 0.999, name: "jump" },
            { tag: "second share", value: 1, name: "walk" },
            { tag: "zero weight skipped", value: 1, name: "walk", weights: { "jump": 1, "idle": 0, "walk": 3 } },
            { tag: "beyond the total", value: 4, name: "" },
            { tag: "all zero", value: 0, name: "", weights: { "jump": 0, "walk": 0 } },
            { tag: "empty", value: 0, name: "", weights: {} }
        ]
    }

    function test_weightsInWrittenOrder(data) {
        compare(WeightedChoice.pick(data.weights || { "jump": 1, "walk": 3 }, data.value), data.name)
    }

    function test_allWeightsZeroReportsAndHides() {
        const sequence = createTemporaryObject(sequenceComponent, testCase)
        sequence.jump.to = { "jump": 0, "walk": 0 }
        LogMessages.clear()
        finishCycle(sequence.jump)
        compare(LogMessages.texts, ["TexturePackerSpriteSequenceItem Error: finding the right sprite for the given "
                                    + "probabilities did not work. possible values: 0-0 chosen value: 0"])
        compare(sequence.currentSprite, "")
        verify(!sequence.jump.visible)
        verify(!sequence.walk.visible)
        // The former sprite cycles on hidden, so that the choice is made again.
        verify(sequence.jump.running)
        compare(sequence.jump.loops, 1)
        sequence.jump.to = { "walk": 1 }
        finishCycle(sequence.jump)
        compare(sequence.currentSprite, "walk")
        verify(sequence.walk.visible)
    }

    function test_jumpToTheCurrentSpriteDoesNotRestart() {
        const sequence = createTemporaryObject(sequenceComponent, testCase)
        for (const sprite of [sequence.jump, sequence.walk]) {
            sprite.pause()
            sprite.currentFrame = 1
        }
        sequence.jumpTo("jump")
        compare(sequence.jump.currentFrame, 1)
        sequence.jumpTo("walk")
        compare(sequence.walk.currentFrame, 0)
        verify(sequence.walk.visible)
        verify(!sequence.jump.visible)
    }

    function test_writingCurrentSpriteSwitches() {
        const sequence = createTemporaryObject(sequenceComponent, testCase)
        sequence.currentSprite = "walk"
        verify(sequence.walk.visible)
        verify(sequence.walk.running)
        sequence.currentSprite = "none"
        verify(!sequence.walk.visible)
        verify(!sequence.jump.visible)
    }

    function test_runningStopsAndContinuesTheCurrentSprite() {
        const sequence = createTemporaryObject(sequenceComponent, testCase)
        sequence.running = false
        verify(!sequence.jump.running)
        verify(sequence.jump.visible)
        sequence.running = true
        verify(sequence.jump.running)
    }

    function test_sizeGoesToTheCurrentSprite() {
        const sequence = createTemporaryObject(sequenceComponent, testCase)
        sequence.width = 100
        sequence.height = 50
        compare(sequence.jump.width, 100)
        compare(sequence.jump.height, 50)
        sequence.jumpTo("walk")
        compare(sequence.walk.width, 100)
        sequence.width = 60
        compare(sequence.walk.width, 60)
    }

    function test_unnamedSpritesAreAllCurrent() {
        const sequence = createTemporaryObject(unnamedComponent, testCase)
        compare(sequence.currentSprite, "")
        for (const sprite of sequence.sprites) {
            verify(sprite.visible)
            verify(sprite.running)
        }
        finishCycle(sequence.sprites[0])
        verify(sequence.sprites[0].running)
        compare(sequence.sprites[0].loops, 1)
    }

    function test_mirroringStaysInPlace() {
        const sequence = createTemporaryObject(sequenceComponent, testCase, { x: 10, mirror: true })
        tryCompare(sequence, "width", 32)
        verify(sequence.mirrorX)
        compare(sequence.mapToItem(testCase, 0, 0), Qt.point(42, 0))
    }
}
