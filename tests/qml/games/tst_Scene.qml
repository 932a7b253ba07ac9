import QtQuick
import QtQuick.Window
import QtTest
import Daxum
import DaxumTest

// Scene scaling and placement in a game window's content area, its anchor items,
// density units, visibility by opacity and the back key. The test root publishes
// `gameWindow` and `landscape` as a game window does.
TestCase {
    id: testCase
    name: "Scene"
    when: windowShown
    width: 1024
    height: 640
    visible: true

    property alias gameWindow: fakeWindow
    readonly property bool landscape: fakeWindow.width > fakeWindow.height

    Item {
        id: fakeWindow
        property string scaleMode: "letterbox"
        property real uiScale: 2
        width: 1024
        height: 640
    }

    Component {
        id: sceneComponent
        Scene {
            property int clicks: 0
            MouseArea {
                anchors.fill: parent
                onClicked: parent.clicks++
            }
        }
    }

    // The window's density units at uiScale 2, as the root item computes them.
    function windowDp(value) {
        return value * screenDpi / 160 * 2 / Screen.devicePixelRatio
    }

    function init() {
        fakeWindow.width = 1024
        fakeWindow.height = 640
        fakeWindow.scaleMode = "letterbox"
    }

    function cleanup() {
        if (typeof nativeUtils !== "undefined")
            nativeUtils.setSimulatedEdgeInset(0, 0, 0, 0)
    }

    function createScene(properties) {
        return createTemporaryObject(sceneComponent, fakeWindow, properties || {})
    }

    function test_scaleModes_data() {
        return [
            { tag: "letterbox", mode: "letterbox", sx: 2, sy: 2, x: 32, y: 0 },
            { tag: "zoomToBiggerSide", mode: "zoomToBiggerSide", sx: 1024 / 480, sy: 1024 / 480, x: 0, y: -320 / 15 },
            { tag: "zoomEven", mode: "zoomEven", sx: 1024 / 480, sy: 1024 / 480, x: 0, y: -320 / 15 },
            { tag: "zoomNonUniform", mode: "zoomNonUniform", sx: 1024 / 480, sy: 2, x: 0, y: 0 },
            { tag: "zoomStretch", mode: "zoomStretch", sx: 1024 / 480, sy: 2, x: 0, y: 0 },
            { tag: "none", mode: "none", sx: 1, sy: 1, x: 272, y: 160 }
        ]
    }

    function test_scaleModes(data) {
        fakeWindow.scaleMode = data.mode
        const scene = createScene()
        compare(scene.width, 480)
        compare(scene.height, 320)
        fuzzyCompare(scene.xScaleForScene, data.sx, 1e-9)
        fuzzyCompare(scene.yScaleForScene, data.sy, 1e-9)
        fuzzyCompare(scene.x, data.x, 1e-9)
        fuzzyCompare(scene.y, data.y, 1e-9)
        compare(scene.contentScale, scene.xScaleForScene)
        const mapped = scene.mapToItem(fakeWindow, 480, 320)
        fuzzyCompare(mapped.x, data.x + 480 * data.sx, 1e-6)
    }

    // An unknown mode or alignment keeps factors and position; the empty mode is 1, 1.
    function test_unknownModeAndAlignmentKeepValues() {
        const scene = createScene()
        LogMessages.clear()
        scene.scaleMode = "stretchy"
        verify(LogMessages.texts.indexOf("ERROR: unknown scaleMode: stretchy") >= 0, LogMessages.texts.join("\n"))
        compare(scene.xScaleForScene, 2)
        compare(scene.x, 32)
        scene.sceneAlignmentX = "middle"
        compare(scene.x, 32)
        verify(LogMessages.texts.indexOf("ASSERT: undefined sceneAlignmentX: middle") >= 0)
        fakeWindow.width = 1100
        compare(scene.x, 32)
        scene.sceneAlignmentX = "center"
        compare(scene.x, 32 + 76 / 2)
        scene.scaleMode = ""
        compare(scene.xScaleForScene, 1)
    }

    function test_alignments_data() {
        return [
            { tag: "left top", alignX: "left", alignY: "top", x: 0, y: 0 },
            { tag: "right bottom", alignX: "right", alignY: "bottom", x: 64, y: 0 },
            { tag: "center", alignX: "center", alignY: "center", x: 32, y: 0 }
        ]
    }

    function test_alignments(data) {
        const scene = createScene({ sceneAlignmentX: data.alignX, sceneAlignmentY: data.alignY })
        compare(scene.x, data.x)
        compare(scene.y, data.y)
        fakeWindow.height = 800
        const room = 800 - 320 * 1024 / 480
        fuzzyCompare(scene.y, { "top": 0, "center": room / 2, "bottom": room }[data.alignY], 1e-9)
    }

    function test_anchorItems() {
        const scene = createScene()
        const full = scene.fullWindowAnchorItem
        compare(Qt.rect(full.x, full.y, full.width, full.height), Qt.rect(-16, 0, 512, 320))
        const inner = scene.gameWindowAnchorItem
        compare(Qt.rect(inner.x, inner.y, inner.width, inner.height), Qt.rect(-16, 0, 512, 320))
        fakeWindow.width = 480
        fakeWindow.height = 320
        compare(Qt.rect(full.x, full.y, full.width, full.height), Qt.rect(0, 0, 480, 320))
    }

    function test_safeAreaInsets() {
        if (typeof nativeUtils === "undefined")
            skip("no native utilities in this runner")
        const scene = createScene({ sceneAlignmentX: "left" })
        nativeUtils.setSimulatedEdgeInset(0, 44, 0, 44)
        fuzzyCompare(scene.xScaleForScene, (1024 - 88) / 480, 1e-9)
        compare(scene.x, 44)
        scene.useSafeArea = false
        compare(scene.xScaleForScene, 2)
        compare(scene.x, 0)
        scene.sceneAlignmentX = "right"
        compare(scene.x, 64)
        const inner = scene.gameWindowAnchorItem
        compare(inner.anchors.leftMargin, 22, "the anchor margins stay without the safe area")
        compare(inner.width, 512 - 44)
        nativeUtils.setSimulatedEdgeInset(0, 100, 0, 100)
        compare(scene.xScaleForScene, 2, "insets are ignored without the safe area")
        scene.useSafeArea = true
        fuzzyCompare(scene.xScaleForScene, (1024 - 200) / 480, 1e-9)
        nativeUtils.setSimulatedEdgeInset(0, 0, 0, 0)
        compare(scene.xScaleForScene, 2)
        compare(scene.x, 64)
    }

    function test_portraitWindow() {
        fakeWindow.width = 640
        fakeWindow.height = 960
        const scene = createScene()
        compare(scene.width, 320)
        compare(scene.height, 480)
        compare(scene.xScaleForScene, 2)
        fakeWindow.width = 960
        fakeWindow.height = 640
        compare(scene.width, 480)
        compare(scene.height, 320)
        compare(scene.xScaleForScene, 2)
    }

    function test_densityCompensatesScale() {
        const scene = createScene()
        compare(scene.uiScale, 2)
        fuzzyCompare(scene.dp(48), windowDp(48) / 2, 1e-9)
        fuzzyCompare(scene.sp(48), windowDp(48) / 2, 1e-9)
        compare(scene.dp(0), 0)
        compare(scene.toGameWindowPixel(10), 20)
        compare(scene.fromGameWindowPixel(10), 5)
        fuzzyCompare(scene.physicalPixels(10), 10 * Screen.devicePixelRatio * 2 / 2, 1e-9)
        fuzzyCompare(scene.pixelToInches(10), 10 * Screen.devicePixelRatio / screenDpi * 2 / 2, 1e-9)
    }

    function test_visibilityFollowsOpacity() {
        const scene = createScene()
        scene.opacity = 0
        verify(!scene.visible)
        verify(!scene.enabled)
        mouseClick(fakeWindow, 512, 320)
        compare(scene.clicks, 0)
        scene.opacity = 0.01
        verify(scene.visible)
        verify(scene.enabled)
        mouseClick(fakeWindow, 512, 320)
        compare(scene.clicks, 1)
    }

    function test_backKeys() {
        compare(createScene().backButtonSimulationEnabled, system.desktopPlatform)
        const scene = createScene({ backButtonSimulationEnabled: true })
        const spy = createTemporaryObject(spyComponent, testCase, { target: scene, signalName: "backButtonPressed" })
        const outer = createTemporaryObject(spyComponent, testCase, { target: keyCatcher, signalName: "reached" })
        keyCatcher.forceActiveFocus()
        scene.parent = keyCatcher
        scene.forceActiveFocus()
        keyClick(Qt.Key_Backspace)
        compare(spy.count, 1)
        compare(outer.count, 0, "Backspace is accepted")
        keyClick(Qt.Key_Back)
        compare(spy.count, 2)
        compare(outer.count, 0, "Back is accepted")
        scene.backButtonAutoAccept = false
        scene.backButtonSimulationEnabled = false
        keyClick(Qt.Key_Back)
        keyClick(Qt.Key_Backspace)
        compare(spy.count, 2)
        compare(outer.count, 2, "both travel on")
    }

    Item {
        id: keyCatcher
        signal reached()
        Keys.onPressed: event => reached()
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Without a window: factors 1, position 0, anchor items of the scene's own size.
    function test_withoutWindow() {
        const scene = createTemporaryObject(sceneComponent, testCase, { sceneGameWindow: null, x: 5 })
        compare(scene.scaleMode, "")
        compare(scene.xScaleForScene, 1)
        compare(Qt.point(scene.x, scene.y), Qt.point(0, 0))
        const full = scene.fullWindowAnchorItem
        compare(Qt.size(full.width, full.height), Qt.size(480, 320))
    }
}
