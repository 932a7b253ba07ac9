import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Daxum

// The application window. It initialises the Theme before it shows itself, chooses
// the window mode per platform, restores and stores the desktop window geometry,
// carries the development menu bar and is the global anchor of the frame: reachable
// as getApplication(), re-emitting the global key signals and holding the stack of
// open modal overlays.
ApplicationWindow {
    id: app

    property alias settings: appItem.settings
    property alias utils: appItem.utils
    property real screenWidth: contentItem.width
    property real screenHeight: contentItem.height
    property bool isCompleted: false
    property bool _appIsDestructing: false
    readonly property bool menuBarDaxumEnabled: System.desktopPlatform && !System.publishBuild
                                                && !System.isPlatform(System.Wasm)
    property bool storeWindowGeometry: menuBarDaxumEnabled

    // The open modal overlays, oldest first. Overlays change the array in place and
    // emit modalStackChanged() themselves; the window never changes it.
    property var modalStack: []
    readonly property int modalCount: modalStack.length
    readonly property bool modalVisible: modalStack.length > 0

    property bool themeInitialized: false
    property var activeStack: null
    property alias backButtonAutoAcceptGlobally: appItem.backButtonAutoAcceptGlobally
    property alias shutdownAppWithEscapeKeyEnabled: appItem.shutdownAppWithEscapeKeyEnabled
    readonly property alias tablet: appItem.tablet
    readonly property alias portrait: appItem.portrait
    readonly property alias landscape: appItem.landscape
    readonly property alias widthInInches: appItem.widthInInches
    readonly property alias heightInInches: appItem.heightInInches
    readonly property alias diameterInInches: appItem.diameterInInches
    property alias uiScale: appItem.uiScale
    property bool disableDesktopUiScaling: false
    property alias spScale: appItem.spScale
    property alias dpScale: appItem.dpScale
    readonly property alias isOnline: appItem.isOnline
    property alias keyboardVisible: appItem.keyboardVisible
    property alias keyboardHeight: appItem.keyboardHeight
    property alias webObjects: appItem.webObjects
    property alias webObject: appItem.webObject
    property var inputDialogSingleton: typeof InputDialog !== "undefined" ? InputDialog : null

    readonly property var _geometry: appItem.debugWindowGeometry

    signal initTheme()
    signal applicationPaused()
    signal applicationResumed()
    signal appLinkUrlReceived(url appLinkUrl)
    signal backButtonPressedGlobally(var event)
    signal keyPressedGlobally(var event)

    title: _configTitle()
    width: storeWindowGeometry && _geometry.width ? _geometry.width : 480
    height: storeWindowGeometry && _geometry.height ? _geometry.height : 854
    visible: false
    minimumWidth: 5
    minimumHeight: 5
    flags: Qt.Window | Qt.WindowTitleHint | Qt.WindowSystemMenuHint | Qt.WindowMinMaxButtonsHint
           | Qt.WindowCloseButtonHint | Qt.WindowFullscreenButtonHint
    color: Theme.isIos ? "#000" : "#fff"
    menuBar: null

    function getApplication() {
        return app
    }

    function dp(value) { return appItem.dp(value) }
    function sp(value) { return appItem.sp(value) }
    function px(value) { return appItem.px(value) }
    function pixelToInches(pixel) { return appItem.pixelToInches(pixel) }
    function physicalPixels(pixel) { return appItem.physicalPixels(pixel) }

    // Resizes the window so that its content area gets the given size (desktop only).
    function setScreenSize(newWidth, newHeight) {
        if (!System.desktopPlatform) {
            console.debug("Changing the screen size is only possible on desktop platforms.")
            return
        }
        const target = appItem.targetForResolutionChanges || appItem
        target.width = newWidth + (width - contentItem.width)
        target.height = newHeight + (height - contentItem.height)
        screenWidth = Qt.binding(() => contentItem.width)
        screenHeight = Qt.binding(() => contentItem.height)
    }

    function doInitTheme() {
        if (themeInitialized)
            return
        if (storeWindowGeometry && _geometry.platform)
            Theme.platform = _geometry.platform
        const platform = System.platform
        if (platform === System.IOS)
            Theme.colors.statusBarStyle = Theme.colors.statusBarStyleBlack
        if (_hasNativeUtils()) {
            nativeUtils.setWindowColor(color)
            nativeUtils.displaySleepEnabled = true
            Qt.callLater(() => { if (_hasNativeUtils()) nativeUtils.setStatusBarTapEnabled(true) })
        }
        Theme.app = app
        initTheme()
        if (platform === System.IOS)
            showFullScreen()
        else if (platform === System.Android)
            showMaximized()
        else
            showNormal()
        themeInitialized = true
    }

    function _configTitle() {
        const configured = System.getConfigValue("title")
        return configured ? String(configured) : "No Title Set In ConfigFile"
    }

    function _hasNativeUtils() {
        return typeof nativeUtils !== "undefined" && !!nativeUtils
    }

    // Runs on every change of the flag, its first evaluation included, and again at
    // completion: a bar made once stays, one that is no longer wanted goes.
    function _updateMenuBar() {
        if (menuBarDaxumEnabled && menuBar)
            return
        const previous = menuBar
        menuBar = menuBarDaxumEnabled ? menuBarComponent.createObject(app) : null
        if (previous && previous.rootItem === appItem)
            previous.destroy()
    }

    function _scheduleSizeStore() {
        if (storeWindowGeometry && !geometryStoreTimer.running)
            Qt.callLater(_restartGeometryStoreTimer)
    }

    function _restartGeometryStoreTimer() {
        geometryStoreTimer.restart()
    }

    // A move changes x and y within one turn; both are stored together.
    function _scheduleMoveStore() {
        if (storeWindowGeometry && !geometryStoreTimer.running)
            Qt.callLater(_storePosition)
    }

    function _storePosition() {
        appItem.storeDebugWindowGeometry({ x: x, y: y })
    }

    onMenuBarDaxumEnabledChanged: _updateMenuBar()
    onWidthChanged: _scheduleSizeStore()
    onHeightChanged: _scheduleSizeStore()
    onXChanged: _scheduleMoveStore()
    onYChanged: _scheduleMoveStore()

    onScreenWidthChanged: {
        if (screenWidth === contentItem.width)
            return
        if (!isCompleted) {
            contentItem.implicitWidth = screenWidth
            screenWidth = Qt.binding(() => contentItem.width)
        } else {
            setScreenSize(screenWidth, screenHeight)
        }
    }

    onScreenHeightChanged: {
        if (screenHeight === contentItem.height)
            return
        if (!isCompleted) {
            contentItem.implicitHeight = screenHeight
            screenHeight = Qt.binding(() => contentItem.height)
        } else {
            setScreenSize(screenWidth, screenHeight)
        }
    }

    onVisibilityChanged: visibility => {
        if (themeInitialized && storeWindowGeometry)
            appItem.storeDebugWindowGeometry({ visibility: visibility })
        if (visibility !== Window.Minimized && visibility !== Window.Hidden)
            Theme.app = app
    }

    onWindowStateChanged: windowState => {
        if (windowState !== Qt.WindowMinimized)
            Theme.app = app
    }

    onColorChanged: {
        if (_hasNativeUtils())
            nativeUtils.setWindowColor(color)
    }

    Component.onCompleted: {
        _updateMenuBar()
        doInitTheme()
        for (let i = 0; i < contentItem.children.length; i++) {
            if (contentItem.children[i].objectName === "_NavigationStack") {
                activeStack = contentItem.children[i]
                break
            }
        }
        isCompleted = true
        if (!storeWindowGeometry)
            return
        if (_geometry.visibility === Window.Maximized || _geometry.visibility === Window.FullScreen) {
            visibility = _geometry.visibility
            return
        }
        if (!appItem.fullscreen) {
            if (_geometry.x !== undefined)
                x = _geometry.x
            if (_geometry.y !== undefined)
                y = _geometry.y
        }
        resolutionRestoreTimer.start()
    }

    Component.onDestruction: _appIsDestructing = true

    Connections {
        target: Theme
        function onDidReset() {
            app.initTheme()
        }
    }

    AppItem {
        id: appItem
        uiScale: app.storeWindowGeometry && app._geometry.uiScale
                 ? app._geometry.uiScale
                 : (System.desktopPlatform && !app.disableDesktopUiScaling ? 2 : 1)
        restoreWindowGeometry: app.storeWindowGeometry
        targetForResolutionChanges: app

        onBackButtonPressedGlobally: event => app.backButtonPressedGlobally(event)
        onKeyPressedGlobally: event => app.keyPressedGlobally(event)
        onApplicationPaused: app.applicationPaused()
        onApplicationResumed: app.applicationResumed()
        onAppLinkUrlReceived: appLinkUrl => app.appLinkUrlReceived(appLinkUrl)
    }

    Timer {
        id: geometryStoreTimer
        interval: 200
        onTriggered: appItem.storeDebugWindowGeometry({ width: app.width, height: app.height, uiScale: appItem.uiScale })
    }

    // The menu lists the resolution rows in reverse order.
    Timer {
        id: resolutionRestoreTimer
        interval: 100
        onTriggered: {
            const index = app._geometry.activeResolutionItem
            if (index === undefined || !app.menuBar || !app.menuBar.resolutionMenu)
                return
            app.menuBar.makeResolutionRows()
            const position = appItem.resolutionMenuItems.length - 1 - index
            const menu = app.menuBar.resolutionMenu
            if (position >= 0 && menu.count > position)
                menu.actionAt(position).trigger()
        }
    }

    Component {
        id: menuBarComponent
        DaxumMenuBar {
            window: app
            rootItem: appItem
        }
    }
}
