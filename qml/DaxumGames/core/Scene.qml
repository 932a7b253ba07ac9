import QtQuick
import DaxumInternal 4
import "../../Daxum/core" as DaxumCore

// The root item of one game view. Content is written for one logical scene size; the
// scene scales itself into the game window's content area by its scale mode, places
// itself by its alignment inside the safe area, and offers anchor items for the real
// window area and density units corrected for its own scale.
Item {
    id: scene

    property bool backButtonAutoAccept: true
    property bool backButtonSimulationEnabled: System.desktopPlatform
    property real gridSize: 16
    property string sceneAlignmentX: "center"
    property string sceneAlignmentY: "center"
    property bool useSafeArea: true
    property var sceneGameWindow: typeof gameWindow !== "undefined" ? gameWindow : null
    property var sceneGameWindowContent: sceneGameWindow ? (sceneGameWindow.contentItem || sceneGameWindow) : null
    property string scaleMode: sceneGameWindow ? sceneGameWindow.scaleMode : ""
    property real xScaleForScene: 1
    property real yScaleForScene: 1
    property real contentScale: xScaleForScene
    readonly property alias gameWindowAnchorItem: gameWindowAnchorItem
    readonly property alias fullWindowAnchorItem: fullWindowAnchorItem
    property real uiScale: sceneGameWindow && sceneGameWindow.uiScale !== undefined
                           ? sceneGameWindow.uiScale : (System.desktopPlatform ? 2 : 1)
    property alias spScale: density.spScale
    property alias dpScale: density.dpScale

    readonly property bool _landscape: typeof landscape === "undefined" || landscape
    readonly property real _sceneLongSide: typeof defaultSceneWidth !== "undefined" ? defaultSceneWidth : 480
    readonly property real _sceneShortSide: typeof defaultSceneHeight !== "undefined" ? defaultSceneHeight : 320
    readonly property var _insets: typeof nativeUtils !== "undefined" && nativeUtils ? nativeUtils.safeAreaInsets : null
    readonly property real _insetLeft: _insets ? _insets.left : 0
    readonly property real _insetRight: _insets ? _insets.right : 0
    readonly property real _insetTop: _insets ? _insets.top : 0
    readonly property real _insetBottom: _insets ? _insets.bottom : 0
    property bool _recomputing: false

    signal backButtonPressed()

    width: _landscape ? _sceneLongSide : _sceneShortSide
    height: _landscape ? _sceneShortSide : _sceneLongSide
    visible: opacity !== 0
    enabled: visible
    transform: Scale {
        xScale: scene.xScaleForScene
        yScale: scene.yScaleForScene
    }

    function dp(value) { return density.dp(value) }
    function sp(value) { return density.sp(value) }
    function pixelToInches(pixel) { return density.pixelToInches(pixel) }
    function physicalPixels(pixel) { return density.physicalPixels(pixel) }
    function fromGameWindowPixel(pixel) { return pixel / xScaleForScene }
    function toGameWindowPixel(pixel) { return pixel * xScaleForScene }

    function _availableWidth() {
        const content = sceneGameWindowContent
        return content.width - (useSafeArea ? _insetLeft + _insetRight : 0)
    }

    function _availableHeight() {
        const content = sceneGameWindowContent
        return content.height - (useSafeArea ? _insetTop + _insetBottom : 0)
    }

    function _updateScale() {
        if (!sceneGameWindowContent) {
            xScaleForScene = 1
            yScaleForScene = 1
            return
        }
        const sx = _availableWidth() / width
        const sy = _availableHeight() / height
        switch (scaleMode) {
        case "letterbox":
            xScaleForScene = yScaleForScene = Math.min(sx, sy)
            break
        case "zoomToBiggerSide":
        case "zoomEven":
            xScaleForScene = yScaleForScene = Math.max(sx, sy)
            break
        case "zoomNonUniform":
        case "zoomStretch":
            xScaleForScene = sx
            yScaleForScene = sy
            break
        case "none":
        case "":
            xScaleForScene = yScaleForScene = 1
            break
        default:
            console.debug("ERROR: unknown scaleMode:", scaleMode)
        }
    }

    // The offset of an alignment along one axis: 0 at the start, all the room left
    // over at the end, half of it in the centre; undefined for an unknown alignment.
    function _offset(alignment, start, center, end, room) {
        if (alignment === start)
            return 0
        if (alignment === center)
            return room / 2
        if (alignment === end)
            return room
        return undefined
    }

    function _placeX() {
        if (!sceneGameWindowContent) {
            x = 0
            return
        }
        const room = _availableWidth() - width * xScaleForScene
        const offset = _offset(sceneAlignmentX, "left", "center", "right", room)
        if (offset === undefined) {
            console.debug("ASSERT: undefined sceneAlignmentX:", sceneAlignmentX)
            return
        }
        x = (useSafeArea ? _insetLeft : 0) + offset
    }

    function _placeY() {
        if (!sceneGameWindowContent) {
            y = 0
            return
        }
        const room = _availableHeight() - height * yScaleForScene
        const offset = _offset(sceneAlignmentY, "top", "center", "bottom", room)
        if (offset === undefined) {
            console.debug("ASSERT: undefined sceneAlignmentY:", sceneAlignmentY)
            return
        }
        y = (useSafeArea ? _insetTop : 0) + offset
    }

    // One scale and one position computation per change; the factor handlers below
    // place the scene only for factor changes from outside.
    function _recompute() {
        _recomputing = true
        _updateScale()
        _recomputing = false
        _placeX()
        _placeY()
    }

    onXScaleForSceneChanged: if (!_recomputing) _placeX()
    onYScaleForSceneChanged: if (!_recomputing) _placeY()
    onScaleModeChanged: _recompute()
    onWidthChanged: _recompute()
    onHeightChanged: _recompute()
    onSceneAlignmentXChanged: _recompute()
    onSceneAlignmentYChanged: _recompute()
    onUseSafeAreaChanged: _recompute()
    onSceneGameWindowContentChanged: _recompute()
    Component.onCompleted: _recompute()

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Backspace && backButtonSimulationEnabled) {
            event.accepted = true
            backButtonPressed()
        } else if (event.key === Qt.Key_Back && backButtonAutoAccept) {
            console.debug("Scene: now setting accepted property of the Qt.Key_Back key event to true, to prevent app shutdown on Android; you can disable this default behavior by setting backButtonAutoAccept to false")
            event.accepted = true
            backButtonPressed()
        }
    }

    Connections {
        target: scene.sceneGameWindowContent
        ignoreUnknownSignals: true
        function onWidthChanged() { scene._recompute() }
        function onHeightChanged() { scene._recompute() }
    }

    Connections {
        target: typeof nativeUtils !== "undefined" ? nativeUtils : null
        ignoreUnknownSignals: true
        function onSafeAreaInsetsChanged() {
            if (scene.useSafeArea)
                scene._recompute()
        }
    }

    DaxumCore.DensityHelper {
        id: density
        uiScale: scene.uiScale
        uiScale2: 1 / scene.xScaleForScene
    }

    Item {
        id: fullWindowAnchorItem
        readonly property var content: scene.sceneGameWindowContent
        x: -scene.x / scene.xScaleForScene
        y: -scene.y / scene.yScaleForScene
        width: content ? content.width / scene.xScaleForScene : scene.width
        height: content ? content.height / scene.yScaleForScene : scene.height
    }

    Item {
        id: gameWindowAnchorItem
        anchors.fill: fullWindowAnchorItem
        anchors.leftMargin: scene._insetLeft / scene.xScaleForScene
        anchors.rightMargin: scene._insetRight / scene.xScaleForScene
        anchors.topMargin: scene._insetTop / scene.yScaleForScene
        anchors.bottomMargin: scene._insetBottom / scene.yScaleForScene
    }
}
