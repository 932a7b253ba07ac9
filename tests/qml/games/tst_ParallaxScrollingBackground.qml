import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest 1.0

// The endless background: its strip of images, the scrolling on the game loop (timed
// by the test's animation clock) and the jump that closes the loop.
TestCase {
    id: testCase
    name: "ParallaxScrollingBackground"

    readonly property url band480: Qt.resolvedUrl("images/band480.png")
    readonly property url band320: Qt.resolvedUrl("images/band320.png")

    Component {
        id: backgroundComponent
        ParallaxScrollingBackground {
            sourceImage: testCase.band480
        }
    }

    function initTestCase() {
        AnimationClock.install()
        // The game loop runs as in an application, which starts it with its main document.
        stepDriver.resume()
    }

    function strip(background) {
        return background.image.parent
    }

    // The strip's images in order: the first, the second and the first again.
    function images(background) {
        return strip(background).children
    }

    function run(milliseconds) {
        for (let elapsed = 0; elapsed < milliseconds; elapsed += 20)
            AnimationClock.advance(20)
    }

    function test_sizeOfTheFirstImage() {
        const background = createTemporaryObject(backgroundComponent, testCase, { sourceImage2: band320 })
        compare(background.width, 480)
        compare(background.height, 40)
    }

    function test_stripLayout_data() {
        return [
            { tag: "horizontal", velocity: Qt.point(-50, 0), positions: [Qt.point(0, 0), Qt.point(480, 0), Qt.point(800, 0)] },
            { tag: "vertical", velocity: Qt.point(0, 50), positions: [Qt.point(0, 0), Qt.point(0, 40), Qt.point(0, 80)] }
        ]
    }

    function test_stripLayout(data) {
        const background = createTemporaryObject(backgroundComponent, testCase,
                                                 { sourceImage2: band320, movementVelocity: data.velocity })
        compare(Array.from(images(background)).map(image => Qt.point(image.x, image.y)), data.positions)
    }

    function test_secondImageMirroring_data() {
        return [
            { tag: "no second image", properties: {}, horizontal: true },
            { tag: "a second image", properties: { sourceImage2: band320 }, horizontal: false },
            { tag: "a second image, mirrored", properties: { sourceImage2: band320, mirrorSecondImage: true }, horizontal: true },
            { tag: "vertical", properties: { movementVelocity: Qt.point(0, 10) }, horizontal: false, vertical: true }
        ]
    }

    function test_secondImageMirroring(data) {
        const background = createTemporaryObject(backgroundComponent, testCase, data.properties)
        const second = images(background)[1]
        compare(second.mirrorX, data.horizontal)
        compare(second.mirrorY, data.vertical === true)
        compare(images(background)[2].mirrorX, false)
    }

    // Compared with a background scrolling left at 50 units per second in the same run,
    // so that the game loop's step sizes do not matter.
    function test_scrollsAtTheTotalVelocity_data() {
        return [
            { tag: "left at half", velocity: Qt.point(-50, 0), ratio: Qt.point(0.5, 1), property: "x", start: -100, factor: 0.5 },
            { tag: "right", velocity: Qt.point(50, 0), ratio: Qt.point(1, 1), property: "x", start: -300, factor: -1 },
            { tag: "right, reversed ratio", velocity: Qt.point(-25, 0), ratio: Qt.point(-2, 1), property: "x", start: -300, factor: -1 },
            { tag: "up", velocity: Qt.point(0, -10), ratio: Qt.point(1, 1), property: "y", start: -10, factor: 0.2 }
        ]
    }

    function test_scrollsAtTheTotalVelocity(data) {
        const reference = createTemporaryObject(backgroundComponent, testCase, { movementVelocity: Qt.point(-50, 0) })
        const background = createTemporaryObject(backgroundComponent, testCase,
                                                 { movementVelocity: data.velocity, ratio: data.ratio })
        strip(reference).x = -100
        strip(background)[data.property] = data.start
        run(500)
        const referenceMoved = strip(reference).x + 100
        verify(referenceMoved < -20, "the reference moved by " + referenceMoved)
        fuzzyCompare(strip(background)[data.property] - data.start, referenceMoved * data.factor, 0.01)
    }

    function test_jumpsAtTheEndOfTheLoop_data() {
        return [
            { tag: "leftwards, -960 back to 0", velocity: Qt.point(-50, 0), start: -955, low: -30, high: 0 },
            { tag: "rightwards, 0 back to -960", velocity: Qt.point(50, 0), start: -5, low: -960, high: -930 }
        ]
    }

    function test_jumpsAtTheEndOfTheLoop(data) {
        const background = createTemporaryObject(backgroundComponent, testCase, { movementVelocity: data.velocity })
        strip(background).x = data.start
        run(200)
        const x = strip(background).x
        verify(x >= data.low && x <= data.high, "the strip stands at " + x)
    }

    function test_notRunningHoldsTheStrip() {
        const background = createTemporaryObject(backgroundComponent, testCase,
                                                 { movementVelocity: Qt.point(-50, 0), running: false })
        run(500)
        compare(strip(background).x, 0)
    }

    function test_directionChangeKeepsTheOffsetUntilReset() {
        const background = createTemporaryObject(backgroundComponent, testCase, { movementVelocity: Qt.point(-50, 0) })
        run(1000)
        background.movementVelocity = Qt.point(0, 0)
        compare(background.__direction, 0)
        background.movementVelocity = Qt.point(0, -40)
        const offset = strip(background).x
        verify(offset < -40, "the strip moved to " + offset)
        run(500)
        compare(strip(background).x, offset)
        verify(strip(background).y < -10, "the strip scrolls up: " + strip(background).y)
        background.resetBackgrounds()
        compare(Qt.point(strip(background).x, strip(background).y), Qt.point(0, 0))
    }
}
