import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Daxum

// The application root item: owns the settings store, utilities, density units and
// the shared browser object, turns global key presses into the back-button and key
// signals, the application state into pause and resume, and carries the desktop
// development tools (simulated resolutions, stored window geometry).
Item {
    id: appItem

    property string scaleMode: "letterbox"
    property var activeScene
    property bool activeSceneFocusForcingEnabled: true
    property bool resolutionChangingWithKeysEnabled: System.desktopPlatform
    property bool shutdownAppWithEscapeKeyEnabled: !System.publishBuild && System.desktopPlatform
    property var targetForResolutionChanges
    property bool fullscreen: !System.desktopPlatform
    property bool maximized: false
    property bool displayFpsEnabled: false
    property alias displayFpsColor: fpsDisplay.color
    readonly property var resolutionMenuItems: [
        { title: "2048 x 1536 (iPad 3, Nexus 9)", w: 2048, h: 1536, dppx: 3, dpi: 281 },
        { title: "1280 x 800 (Nexus 7, Galaxy Tab 4)", w: 1280, h: 800, dppx: 1.325, dpi: 216 },
        { title: "1024 x 768 (iPad 1, iPad 2)", w: 1024, h: 768, dppx: 1, dpi: 132 },
        { title: "2960 x 1440 (Galaxy Note/S 9, Pixel 3 XL)", w: 2960, h: 1440, dppx: 3, dpi: 440 },
        { title: "2560 x 1440 (Galaxy S8, Pixel 1/2 XL, Nexus 6P)", w: 2560, h: 1440, dppx: 3, dpi: 518 },
        { title: "1920 x 1080 (Nexus 5, Galaxy S5)", w: 1920, h: 1080, dppx: 3, dpi: 445 },
        { title: "3120 x 1440 (Pixel 6 Pro)", w: 3120, h: 1440, dppx: 2, dpi: 512 },
        { title: "2400 x 1080 (Pixel 6)", w: 2400, h: 1080, dppx: 2, dpi: 411 },
        { title: "1280 x 720 (HTC One Mini, Galaxy S3)", w: 1280, h: 720, dppx: 1, dpi: 306 },
        { title: "2778 x 1284 (iPhone 12 Pro Max/13 Pro Max)", w: 2778, h: 1284, dppx: 2, dpi: 458 },
        { title: "2688 x 1242 (iPhone XS Max/11 Pro Max)", w: 2688, h: 1242, dppx: 2, dpi: 458 },
        { title: "1792 x 828 (iPhone XR/11)", w: 1792, h: 828, dppx: 2, dpi: 326 },
        { title: "2532 x 1170 (iPhone 12/12 Pro/13/13 Pro)", w: 2532, h: 1170, dppx: 2, dpi: 460 },
        { title: "2340 x 1080 (iPhone 12 mini/13 mini)", w: 2340, h: 1080, dppx: 2, dpi: 476 },
        { title: "2436 x 1125 (iPhone X/XS/11 Pro)", w: 2436, h: 1125, dppx: 2, dpi: 458 },
        { title: "1334 x 750 (iPhone 6/6S/7/8)", w: 1334, h: 750, dppx: 2, dpi: 326 },
        { title: "1136 x 640 (iPhone 5/5S)", w: 1136, h: 640, dppx: 2, dpi: 326 },
        { title: "480 x 320 (iPhone 3GS)", w: 480, h: 320, dppx: 1, dpi: 163 },
        { title: "960 x 640 (iPhone 4/4S)", w: 960, h: 640, dppx: 2, dpi: 326 }
    ]
    property var activeResolutionMenuItem: null
    property Component resolutionMenuItemComponent: resolutionActionComponent
    property bool backButtonAutoAcceptGlobally: false

    property AppSettings settings: AppSettings {}
    property Utils utils: Utils {}

    property alias tablet: density.tablet
    property alias portrait: density.portrait
    property alias landscape: density.landscape
    property alias widthInInches: density.widthInInches
    property alias heightInInches: density.heightInInches
    property alias diameterInInches: density.diameterInInches
    property alias uiScale: density.uiScale
    property alias spScale: density.spScale
    property alias dpScale: density.dpScale

    readonly property bool isOnline: {
        if (System.isPlatform(System.IOS) || System.isPlatform(System.Android))
            return typeof nativeUtils !== "undefined" && !!nativeUtils
                   && nativeUtils.connectionType !== "none" && nativeUtils.connectionType !== "unknown"
        return simulateIsOnline
    }
    property bool simulateIsOnline: true

    property string title: Window.window ? Window.window.title : ""
    property string debugWindowGeometryDatabaseKey: "__zml_debug_window_geometry_" + title
    property bool restoreWindowGeometry: false
    property var debugWindowGeometry: restoreWindowGeometry ? _readGeometry(debugWindowGeometryDatabaseKey) : ({})
    property bool isCompleted: false

    property bool keyboardVisible: false
    property real keyboardHeight: 0

    property list<QtObject> webObjects
    property WebObject webObject: WebObject {
        objectName: "webObject"
        title: {
            const stack = _activeStack()
            if (stack && stack.currentPage)
                return stack.currentPage.title || ""
            return appItem.title || ""
        }
    }

    property bool wasPausedBefore: false

    readonly property var _target: targetForResolutionChanges

    signal backButtonPressedGlobally(var event)
    signal keyPressedGlobally(var event)
    signal applicationPaused()
    signal applicationResumed()
    signal appLinkUrlReceived(url appLinkUrl)

    z: 1000
    width: _targetSize("width")
    height: _targetSize("height")

    function dp(value) { return density.dp(value) }
    function sp(value) { return density.sp(value) }
    function px(value) { return density.px(value) }
    function pixelToInches(pixel) { return density.pixelToInches(pixel) }
    function physicalPixels(pixel) { return density.physicalPixels(pixel) }

    // Merges the members that differ into the stored geometry record.
    function storeDebugWindowGeometry(newPropertyMap) {
        if (!isCompleted)
            return
        let changed = false
        for (const name in newPropertyMap) {
            if (debugWindowGeometry[name] !== newPropertyMap[name]) {
                if (newPropertyMap[name] === undefined)
                    delete debugWindowGeometry[name]
                else
                    debugWindowGeometry[name] = newPropertyMap[name]
                changed = true
            }
        }
        if (changed)
            settings.setValue(debugWindowGeometryDatabaseKey, JSON.stringify(debugWindowGeometry))
    }

    function menuItemWindowScale(menuItem) {
        const wide = width > height
        const targetWidth = wide ? menuItem.resWidth : menuItem.resHeight
        const targetHeight = wide ? menuItem.resHeight : menuItem.resWidth
        const screen = (Window.window && Window.window.screen) || Qt.application.screens[0]
        return Math.min(Math.round(screen.desktopAvailableWidth * 0.8) / targetWidth,
                        Math.round(screen.desktopAvailableHeight * 0.8) / targetHeight, 1.0)
    }

    function menuItemIsChecked(menuItem) {
        if (maximized || fullscreen)
            return false
        const content = _target ? (_target.contentItem || _target) : appItem
        const sameSize = (content.width === menuItem.scaledWidth && content.height === menuItem.scaledHeight)
                         || (content.width === menuItem.scaledHeight && content.height === menuItem.scaledWidth)
        return sameSize && activeResolutionMenuItem === menuItem
    }

    function menuItemTriggered(menuItem) {
        menuItem.checked = Qt.binding(() => menuItemIsChecked(menuItem))
        if (menuItem.checked)
            return
        maximized = false
        menuItem.windowScale = menuItemWindowScale(menuItem)
        activeResolutionMenuItem = menuItem
        uiScale = menuItem.dpiFactor * menuItem.windowScale
        updateDeclarativeViewWindowSize(menuItem.scaledWidth, menuItem.scaledHeight)
        updateSimulatedSafeAreaInsets()
    }

    function updateDeclarativeViewWindowSize(biggerSide, smallerSide) {
        const wide = width > height
        let newWidth = Math.trunc(wide ? biggerSide : smallerSide)
        let newHeight = Math.trunc(wide ? smallerSide : biggerSide)
        console.debug("App: changing resolution to", newWidth, "x", newHeight)
        if (_target && _target.contentItem) {
            if (_target.height !== _target.contentItem.height)
                newHeight += _target.height - _target.contentItem.height
            if (_target.width !== _target.contentItem.width)
                newWidth += _target.width - _target.contentItem.width
        }
        if (fullscreen)
            fullscreen = false
        const resized = _target || appItem
        resized.width = newWidth
        resized.height = newHeight
    }

    function updateSimulatedSafeAreaInsets() {
        if (typeof nativeUtils === "undefined" || !nativeUtils)
            return
        const item = activeResolutionMenuItem
        const notched = !!item && item.text.indexOf("iPhone X") >= 0
        if (notched && portrait)
            nativeUtils.setSimulatedEdgeInset(dp(44), 0, dp(34), 0)
        else if (notched)
            nativeUtils.setSimulatedEdgeInset(0, dp(44), dp(21), dp(44))
        else
            nativeUtils.setSimulatedEdgeInset(0, 0, 0, 0)
    }

    // The Escape-quits rule.
    function handleKeyPressEventForResolutionChange(event) {
        if (event.key !== Qt.Key_Escape || !shutdownAppWithEscapeKeyEnabled)
            return
        console.log("GameWindow: Escape pressed, quit application")
        event.accepted = true
        Qt.quit()
    }

    function _targetSize(dimension) {
        if (!_target)
            return 0
        const content = _target.contentItem
        return content && content[dimension] !== 0 ? content[dimension] : _target[dimension]
    }

    function _readGeometry(key) {
        const text = settings.getValue(key)
        if (typeof text !== "string" || text === "")
            return {}
        try {
            const record = System.parseJson(text)
            return record && typeof record === "object" ? record : {}
        } catch (error) {
            console.warn("AppItem: ignoring an unreadable window geometry record")
            return {}
        }
    }

    function _activeStack() {
        const window = Window.window
        return window && window.activeStack ? window.activeStack : null
    }

    function _emitSafeAreaInsets() {
        if (typeof nativeUtils !== "undefined" && nativeUtils && nativeUtils.safeAreaInsets !== undefined)
            nativeUtils.safeAreaInsetsChanged(nativeUtils.safeAreaInsets)
    }

    onActiveSceneChanged: {
        if (activeScene && activeSceneFocusForcingEnabled)
            activeScene.forceActiveFocus()
    }

    onPortraitChanged: _emitSafeAreaInsets()

    Component.onCompleted: {
        isCompleted = true
        _emitSafeAreaInsets()
    }

    Connections {
        target: typeof globalKeyForwarder !== "undefined" ? globalKeyForwarder : null
        ignoreUnknownSignals: true

        function onPressed(event) {
            appItem.handleKeyPressEventForResolutionChange(event)
            if (event.key === Qt.Key_Back) {
                appItem.backButtonPressedGlobally(event)
                if (appItem.backButtonAutoAcceptGlobally)
                    event.accepted = true
            }
            appItem.keyPressedGlobally(event)
        }
    }

    Connections {
        target: Qt.application

        function onStateChanged() {
            const state = Qt.application.state
            const desktop = System.desktopPlatform
            if (state === Qt.ApplicationActive && appItem.wasPausedBefore) {
                appItem.applicationResumed()
                appItem.wasPausedBefore = false
            } else if ((state === Qt.ApplicationInactive && desktop) || (state === Qt.ApplicationSuspended && !desktop)) {
                appItem.applicationPaused()
                appItem.wasPausedBefore = true
            }
        }
    }

    Connections {
        target: Qt.inputMethod

        function onKeyboardRectangleChanged() {
            if (!Qt.inputMethod.visible)
                appItem.keyboardHeight = 0
            else if (System.isPlatform(System.Android))
                appItem.keyboardHeight = appItem.height - Qt.inputMethod.keyboardRectangle.y / Screen.devicePixelRatio
            else
                appItem.keyboardHeight = Qt.inputMethod.keyboardRectangle.height
        }

        function onVisibleChanged() {
            appItem.keyboardVisible = Qt.inputMethod.visible
            if (!Qt.inputMethod.visible)
                appItem.keyboardHeight = 0
        }
    }

    Connections {
        target: typeof nativeUtils !== "undefined" ? nativeUtils : null
        ignoreUnknownSignals: true

        function onAppLinkUrlReceived(appLinkUrl) {
            appItem.appLinkUrlReceived(appLinkUrl)
        }
    }

    DensityHelper {
        id: density
    }

    FPSDisplay {
        id: fpsDisplay
        enabled: appItem.displayFpsEnabled
    }

    Component {
        id: resolutionActionComponent

        Action {
            id: action

            required property int index
            required property var modelData
            property real windowScale: 1.0
            readonly property int resWidth: modelData.w
            readonly property int resHeight: modelData.h
            readonly property int scaledWidth: Math.round(resWidth * windowScale)
            readonly property int scaledHeight: Math.round(resHeight * windowScale)
            readonly property real dpiFactor: modelData.dpi / density._screenDpi * density.devicePixelRatio

            text: modelData.title
            checkable: true
            enabled: !appItem.maximized && !appItem.fullscreen
            checked: appItem.menuItemIsChecked(action)
            shortcut: appItem.resolutionChangingWithKeysEnabled ? "Ctrl+" + (appItem.resolutionMenuItems.length - index) : ""

            onTriggered: appItem.menuItemTriggered(action)
            onCheckedChanged: checked => appItem.storeDebugWindowGeometry({ activeResolutionItem: checked ? index : undefined })
        }
    }
}
