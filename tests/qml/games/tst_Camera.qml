import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest 1.0

// The camera drives a level container: the free camera within the level limits, its
// zoom range and the zoom floor the limits impose, the glide after a drag (timed by
// the test's animation clock), and following an object.
TestCase {
    id: testCase
    name: "Camera"
    when: windowShown
    visible: true
    width: 480
    height: 320

    Component {
        id: levelComponent
        Item {
            property alias camera: camera
            property alias container: container
            property alias player: player

            width: 480
            height: 320

            Item {
                id: container
                Rectangle {
                    id: player
                    x: 40
                    y: 100
                    width: 20
                    height: 20
                }
            }

            Camera {
                id: camera
                gameWindowSize: Qt.point(480, 320)
                entityContainer: container
            }
        }
    }

    function initTestCase() {
        AnimationClock.install()
    }

    function createLevel() {
        return createTemporaryObject(levelComponent, testCase)
    }

    // A fast drag to the left, from x 300 to 200 in two moves.
    function dragLeft(camera) {
        mousePress(camera, 300, 100)
        mouseMove(camera, 250, 100)
        mouseMove(camera, 200, 100)
        mouseRelease(camera, 200, 100)
    }

    function test_freeCameraStaysWithinTheLimits_data() {
        return [
            { tag: "zoom 1", zoom: 1, right: 120 },
            { tag: "zoom 2", zoom: 2, right: 720 }
        ]
    }

    function test_freeCameraStaysWithinTheLimits(data) {
        const level = createLevel()
        const camera = level.camera
        camera.limitLeft = 0
        camera.limitRight = 600
        camera.zoom = data.zoom
        camera.moveFreeCamera(-5000, 0)
        compare(camera.freePosition.x, 0)
        compare(level.container.x, 0)
        camera.moveFreeCamera(5000, 0)
        compare(camera.freePosition.x, data.right)
        compare(level.container.x, -data.right)
        compare(level.container.scale, data.zoom)
    }

    function test_withoutLimitsTheCameraMovesFreely() {
        const level = createLevel()
        level.camera.moveFreeCamera(-5000, 7000)
        compare(level.camera.freePosition, Qt.point(-5000, 7000))
        compare(level.container.x, 5000)
        compare(level.container.y, -7000)
    }

    function test_zoomingOutStops_data() {
        return [
            { tag: "at the horizontal limits", limits: true, floor: 0.8 },
            { tag: "at minZoom without limits", limits: false, floor: 0.25 }
        ]
    }

    function test_zoomingOutStops(data) {
        const camera = createLevel().camera
        if (data.limits) {
            camera.limitLeft = 0
            camera.limitRight = 600
        }
        for (let i = 0; i < 60; ++i)
            camera.applyZoom(1 / 1.05)
        fuzzyCompare(camera.zoom, data.floor, 1e-9)
    }

    function test_zoomIsClampedToItsRange_data() {
        return [
            { tag: "above maxZoom", zoom: 3, clamped: 2 },
            { tag: "below minZoom", zoom: 0.1, clamped: 0.25 },
            { tag: "inside", zoom: 1.5, clamped: 1.5 }
        ]
    }

    function test_zoomIsClampedToItsRange(data) {
        const camera = createLevel().camera
        camera.zoom = data.zoom
        compare(camera.zoom, data.clamped)
    }

    function test_smallZoomFactorsAreIgnored_data() {
        return [
            { tag: "1.002", factor: 1.002, zoom: 1 },
            { tag: "1 / 1.002", factor: 1 / 1.002, zoom: 1 },
            { tag: "1.05", factor: 1.05, zoom: 1.05 },
            { tag: "1 / 1.05", factor: 1 / 1.05, zoom: 1 / 1.05 }
        ]
    }

    function test_smallZoomFactorsAreIgnored(data) {
        const camera = createLevel().camera
        camera.applyZoom(data.factor)
        fuzzyCompare(camera.zoom, data.zoom, 1e-9)
    }

    function test_zoomKeepsTheCentre() {
        const level = createLevel()
        const camera = level.camera
        camera.applyZoom(2)
        // The level point at the window's centre (240, 160) stays there.
        fuzzyCompare(240 * 2 + level.container.x, 240, 1e-9)
        fuzzyCompare(160 * 2 + level.container.y, 160, 1e-9)
    }

    function test_wheel_data() {
        return [
            { tag: "up zooms in", dx: 0, dy: 120, zoom: 1.05 },
            { tag: "down zooms out", dx: 0, dy: -120, zoom: 1 / 1.05 },
            { tag: "horizontal zooms out", dx: 120, dy: 0, zoom: 1 / 1.05 }
        ]
    }

    function test_wheel(data) {
        const camera = createLevel().camera
        mouseWheel(camera, 240, 160, data.dx, data.dy)
        fuzzyCompare(camera.zoom, data.zoom, 1e-9)
    }

    function test_dragMovesTheLevelWithThePointer() {
        const level = createLevel()
        dragLeft(level.camera)
        compare(level.camera.freePosition, Qt.point(100, 0))
        compare(level.container.x, -100)
    }

    function test_glideAfterReleaseStopsAtTheThreshold() {
        const camera = createLevel().camera
        dragLeft(camera)
        const steps = []
        let last = camera.freePosition.x
        for (let tick = 0; tick < 100; ++tick) {
            AnimationClock.advance(20)
            steps.push(camera.freePosition.x - last)
            last = camera.freePosition.x
        }
        const moving = steps.filter(step => step !== 0)
        // 100 px in two moves give a velocity of 20 px per tick, lowered by 0.9 a tick.
        fuzzyCompare(moving[0], 18, 1e-9)
        verify(moving.length > 1, JSON.stringify(steps))
        verify(moving.slice(0, -1).every(step => step > 0.4), JSON.stringify(moving))
        const lastStep = moving[moving.length - 1]
        verify(lastStep <= 0.4 && lastStep > 0.36, "the last step " + lastStep)
        verify(steps.slice(steps.indexOf(lastStep) + 1).every(step => step === 0), JSON.stringify(steps))
        compare(camera.__freeVelocity, Qt.point(0, 0))
    }

    function test_aNewDragStopsTheGlide() {
        const camera = createLevel().camera
        dragLeft(camera)
        AnimationClock.advance(20)
        mousePress(camera, 100, 100)
        mouseMove(camera, 101, 100)
        const held = camera.freePosition.x
        for (let tick = 0; tick < 10; ++tick)
            AnimationClock.advance(20)
        compare(camera.freePosition.x, held)
        mouseRelease(camera, 101, 100)
    }

    function test_followingAnObject_data() {
        return [
            { tag: "centred", playerX: 1000, limitLeft: undefined, containerX: -(1010 - 240) },
            { tag: "near the left limit", playerX: 40, limitLeft: 0, containerX: 0 },
            { tag: "at a quarter", playerX: 1000, limitLeft: 0, offset: 0.25, containerX: -(1010 - 120) }
        ]
    }

    function test_followingAnObject(data) {
        const level = createLevel()
        const camera = level.camera
        camera.limitLeft = data.limitLeft
        if (data.offset !== undefined)
            camera.focusOffset = Qt.point(data.offset, 0.5)
        level.player.x = data.playerX
        camera.focusedObject = level.player
        compare(level.container.x, data.containerX)
        compare(level.container.y, -(110 - 160))
    }

    function test_focusedObjectWithoutZoomIgnoresInput() {
        const level = createLevel()
        const camera = level.camera
        camera.focusedObject = level.player
        const containerX = level.container.x
        mouseWheel(camera, 240, 160, 0, 120)
        dragLeft(camera)
        compare(camera.zoom, 1)
        compare(camera.freePosition, Qt.point(0, 0))
        compare(level.container.x, containerX)
    }

    function test_freeModeResumesWhereItWas() {
        const level = createLevel()
        const camera = level.camera
        camera.moveFreeCamera(30, 40)
        camera.focusedObject = level.player
        camera.focusedObject = null
        compare(level.container.x, -30)
        compare(level.container.y, -40)
    }

    function test_centerFreeCameraOnLeavesRoomForTheOffset() {
        const level = createLevel()
        const camera = level.camera
        camera.freeOffset = Qt.point(80, 0)
        camera.centerFreeCameraOn(1000, 500)
        compare(camera.freePosition, Qt.point(1000 - 200, 500 - 160))
        compare(level.container.x, -(1000 - 200) + 80)
    }
}
