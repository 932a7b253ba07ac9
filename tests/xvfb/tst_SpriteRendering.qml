import QtQuick
import QtTest
import Daxum

// What the sprites draw in a real window: the frame of the right column and
// density at its logical size, a still frame that moved, and an atlas frame
// stretched over the size it was given.
TestCase {
    id: testCase
    name: "SpriteRendering"
    when: windowShown
    visible: true
    width: 200
    height: 100

    readonly property string sheets: "../qml/games/spritesheets/"

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: sequenceComponent
        GameSpriteSequence {
            defaultSource: Qt.resolvedUrl(testCase.sheets + "+hd/strip.png")
            GameSprite {
                frameWidth: 32
                frameHeight: 32
                startFrameColumn: 3
            }
        }
    }

    Component {
        id: stillComponent
        SingleSpriteFromSpriteSheet {
            source: Qt.resolvedUrl(testCase.sheets + "+hd2/strip.png")
            frameWidth: 32
            frameHeight: 32
        }
    }

    Component {
        id: atlasComponent
        TexturePackerAnimatedSprite {
            source: Qt.resolvedUrl(testCase.sheets + "+hd/atlas.json")
            frameNames: ["f1"]
        }
    }

    function colourAt(x, y) {
        return grabImage(testCase).pixel(x, y)
    }

    function verifyColour(x, y, expected) {
        const colour = colourAt(x, y)
        verify(Qt.colorEqual(colour, expected), "at " + x + ", " + y + ": " + colour + " instead of " + expected)
    }

    function test_columnThreeOfTheDenseImageAtLogicalSize() {
        const sequence = createTemporaryObject(sequenceComponent, testCase, { x: 10, y: 10 })
        waitForRendering(sequence)
        tryVerify(() => Qt.colorEqual(colourAt(11, 11), "blue"))
        verifyColour(41, 41, "blue")
        verifyColour(44, 20, "white")
        verifyColour(20, 44, "white")
    }

    function test_movedStillFrameIsShown() {
        const still = createTemporaryObject(stillComponent, testCase, { x: 10, y: 10 })
        tryVerify(() => Qt.colorEqual(colourAt(20, 20), "red"))
        still.frameX = 32
        tryVerify(() => Qt.colorEqual(colourAt(20, 20), "lime"))
        still.frameY = 32
        tryVerify(() => Qt.colorEqual(colourAt(20, 20), "magenta"))
        verifyColour(44, 20, "white")
    }

    function test_atlasFrameStretchedToItsSize() {
        const sprite = createTemporaryObject(atlasComponent, testCase, { x: 10, y: 10 })
        tryVerify(() => Qt.colorEqual(colourAt(41, 41), "lime"))
        verifyColour(44, 20, "white")
        sprite.width = 100
        tryVerify(() => Qt.colorEqual(colourAt(108, 20), "lime"))
        verifyColour(20, 44, "white")
    }

    function test_mirroredSequenceShowsTheSameFrameInPlace() {
        const sequence = createTemporaryObject(sequenceComponent, testCase, { x: 10, y: 10, mirror: true })
        tryVerify(() => Qt.colorEqual(colourAt(11, 11), "blue"))
        verifyColour(41, 41, "blue")
        verifyColour(44, 20, "white")
    }
}
