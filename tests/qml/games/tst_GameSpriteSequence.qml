import QtQuick
import QtTest
import Daxum

// The sprites of a sequence: its GameSprite children or another sequence's, the
// current one by name, its frame size as the sequence's, and mirroring in place.
TestCase {
    id: testCase
    name: "GameSpriteSequence"
    when: windowShown
    visible: true
    width: 200
    height: 200

    readonly property url strip: Qt.resolvedUrl("spritesheets/strip.png")

    Component {
        id: sequenceComponent
        GameSpriteSequence {
            spriteSheetSource: testCase.strip
            property alias area: area
            property alias follower: follower
            MouseArea {
                id: area
                anchors.fill: parent
            }
            GameSprite {
                name: "small"
                frameWidth: 16
                frameHeight: 8
            }
            GameSprite {
                name: "large"
                frameWidth: 32
                frameHeight: 32
            }
            Item {
                id: follower
                anchors.fill: parent
            }
        }
    }

    Component {
        id: emptyComponent
        GameSpriteSequence {}
    }

    function test_onlyGameSpritesAreSprites() {
        const sequence = createTemporaryObject(sequenceComponent, testCase)
        compare(Array.from(sequence.sprites).map(sprite => sprite.name), ["small", "large"])
        compare(sequence.spriteSequence.sprites.length, 2)
        compare(sequence.spriteSequence.sprites[1], sequence.sprites[1].sprite)
    }

    function test_sizeFollowsTheCurrentSprite() {
        const sequence = createTemporaryObject(sequenceComponent, testCase)
        tryCompare(sequence, "currentSprite", "small")
        compare(sequence.currentSpriteObject, sequence.sprites[0])
        compare(sequence.width, 16)
        compare(sequence.height, 8)
        compare(sequence.follower.width, 16)

        sequence.jumpTo("large")
        tryCompare(sequence, "currentSprite", "large")
        compare(sequence.currentSpriteObject, sequence.sprites[1])
        compare(sequence.width, 32)
        compare(sequence.area.height, 32)
    }

    function test_explicitSizeScalesTheSprite() {
        const sequence = createTemporaryObject(sequenceComponent, testCase)
        tryCompare(sequence, "currentSprite", "small")
        sequence.width = 64
        sequence.height = 16
        compare(sequence.spriteSequence.width, 64)
        compare(sequence.spriteSequence.height, 16)
    }

    function test_noSpritesNoSize() {
        const sequence = createTemporaryObject(emptyComponent, testCase)
        compare(sequence.sprites.length, 0)
        compare(sequence.width, 0)
        compare(sequence.height, 0)
    }

    function test_sharedSpritesPlayWithoutChildrenOfTheirOwn() {
        const sequence = createTemporaryObject(sequenceComponent, testCase)
        const sharing = createTemporaryObject(emptyComponent, testCase, { sprites: sequence.sprites })
        compare(sharing.spriteSequence.sprites.length, 2)
        compare(sharing.spriteSequence.sprites[0], sequence.sprites[0].sprite)
        tryCompare(sharing, "currentSprite", "small")
        sharing.jumpTo("large")
        tryCompare(sharing, "currentSprite", "large")
        compare(sharing.width, 32)
        compare(sequence.currentSprite, "small")
    }

    // Where the corners of the sprite land in the test's coordinates.
    function test_mirroringStaysInPlace_data() {
        return [
            { tag: "none", mirrorX: false, mirrorY: false, topLeft: Qt.point(10, 20) },
            { tag: "x", mirrorX: true, mirrorY: false, topLeft: Qt.point(26, 20) },
            { tag: "y", mirrorX: false, mirrorY: true, topLeft: Qt.point(10, 28) },
            { tag: "both", mirrorX: true, mirrorY: true, topLeft: Qt.point(26, 28) }
        ]
    }

    function test_mirroringStaysInPlace(data) {
        const sequence = createTemporaryObject(sequenceComponent, testCase,
                                               { x: 10, y: 20, mirrorX: data.mirrorX, mirrorY: data.mirrorY })
        tryCompare(sequence, "currentSprite", "small")
        compare(sequence.mapToItem(testCase, 0, 0), data.topLeft)
        const bottomRight = sequence.mapToItem(testCase, 16, 8)
        compare(Math.min(bottomRight.x, data.topLeft.x), 10)
        compare(Math.min(bottomRight.y, data.topLeft.y), 20)
    }

    function test_mirrorSetsMirrorX() {
        const sequence = createTemporaryObject(sequenceComponent, testCase, { mirror: true })
        verify(sequence.mirrorX)
    }
}
