import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Daxum

// The root window of a game. It hosts the root item for density units, settings and
// global keys, holds the scenes, the entity manager and other game objects, and
// publishes the names every game component reads (gameWindow, settings, dp, ...).
// Desktop development builds get a debug menu bar of simulated resolutions and keep
// the window geometry between runs.
ApplicationWindow {
    id: applicationWindow

    property alias gameWindow: gameWindowItem
    property real screenWidth: contentItem.width
    property real screenHeight: contentItem.height
    property bool isCompleted: false
    property bool _appIsDestructing: false
    property bool menuBarDaxumEnabled: System.desktopPlatform && !System.publishBuild && !System.isPlatform(System.Wasm)
    property bool storeWindowGeometry: menuBarDaxumEnabled
    property var modalStack: []
    property bool themeInitialized: false

    property alias state: gameWindowItem.state
    property alias states: gameWindowItem.states
    property alias settings: gameWindowItem.settings
    property alias utils: gameWindowItem.utils
    property alias backButtonAutoAcceptGlobally: gameWindowItem.backButtonAutoAcceptGlobally
    property alias scaleMode: gameWindowItem.scaleMode
    property alias activeScene: gameWindowItem.activeScene
    property alias resolutionChangingWithKeysEnabled: gameWindowItem.resolutionChangingWithKeysEnabled
    property alias shutdownAppWithEscapeKeyEnabled: gameWindowItem.shutdownAppWithEscapeKeyEnabled
    property alias displayFpsEnabled: gameWindowItem.displayFpsEnabled
    property alias displayFpsColor: gameWindowItem.displayFpsColor
    property alias tablet: gameWindowItem.tablet
    property alias portrait: gameWindowItem.portrait
    property alias landscape: gameWindowItem.landscape
    property alias widthInInches: gameWindowItem.widthInInches
    property alias heightInInches: gameWindowItem.heightInInches
    property alias diameterInInches: gameWindowItem.diameterInInches
    property alias uiScale: gameWindowItem.uiScale
    property alias spScale: gameWindowItem.spScale
    property alias dpScale: gameWindowItem.dpScale
    readonly property alias isOnline: gameWindowItem.isOnline
    property alias keyboardVisible: gameWindowItem.keyboardVisible
    property alias keyboardHeight: gameWindowItem.keyboardHeight
    property alias webObjects: gameWindowItem.webObjects
    property alias webObject: gameWindowItem.webObject
    property alias fullscreen: gameWindowItem.fullscreen
    property alias maximized: gameWindowItem.maximized

    // Whether the window runs on a desktop system; the platform rules of full screen,
    // maximising and resizing follow it.
    property bool _desktopPlatform: System.desktopPlatform
    readonly property var _geometry: gameWindowItem.debugWindowGeometry

    signal backButtonPressedGlobally()
    signal keyPressedGlobally(var event)
    signal initTheme()
    signal applicationPaused()
    signal applicationResumed()

    title: _configTitle()
    width: storeWindowGeometry && _geometry.width ? _geometry.width : 960
    height: storeWindowGeometry && _geometry.height ? _geometry.height : 640
    minimumWidth: 5
    minimumHeight: 5
    visible: true
    color: "black"
    menuBar: null

    function getApplication() {
        return applicationWindow
    }

    function dp(value) { return activeScene ? activeScene.dp(value) : gameWindowItem.dp(value) }
    function sp(value) { return activeScene ? activeScene.sp(value) : gameWindowItem.sp(value) }
    function px(value) { return gameWindowItem.px(value) }
    function pixelToInches(pixel) { return gameWindowItem.pixelToInches(pixel) }
    function physicalPixels(pixel) { return gameWindowItem.physicalPixels(pixel) }

    // Resizes the window so that its content area gets the given size (desktop only).
    function setScreenSize(newWidth, newHeight) {
        if (!_desktopPlatform) {
            console.debug("Changing the screen size is only possible on desktop platforms.")
            return
        }
        const target = gameWindowItem.targetForResolutionChanges || gameWindowItem
        target.width = newWidth + (width - contentItem.width)
        target.height = newHeight + (height - contentItem.height)
        screenWidth = Qt.binding(() => contentItem.width)
        screenHeight = Qt.binding(() => contentItem.height)
    }

    // A content size declared in the game's document was kept as the content item's
    // implicit size; it replaces the default window size, a stored geometry wins.
    function _applyDeclaredScreenSize() {
        const declaredWidth = contentItem.implicitWidth || contentItem.width
        const declaredHeight = contentItem.implicitHeight || contentItem.height
        if (_desktopPlatform && !(storeWindowGeometry && _geometry.width)
                && (declaredWidth !== contentItem.width || declaredHeight !== contentItem.height))
            setScreenSize(declaredWidth, declaredHeight)
    }

    function _configTitle() {
        const configured = System.getConfigValue("title")
        return configured ? String(configured) : "No Title Set In ConfigFile"
    }

    function _setWindowColor() {
        if (typeof nativeUtils !== "undefined" && nativeUtils)
            nativeUtils.setWindowColor(color)
    }

    function _updateMenuBar() {
        if (menuBar)
            menuBar.destroy()
        menuBar = menuBarDaxumEnabled ? menuBarComponent.createObject(applicationWindow) : null
    }

    function _startSizeStoreTimer() {
        if (!sizeStoreTimer.running)
            sizeStoreTimer.start()
    }

    function _scheduleSizeStore() {
        if (storeWindowGeometry && !sizeStoreTimer.running)
            Qt.callLater(_startSizeStoreTimer)
    }

    function _storeX() {
        gameWindowItem.storeDebugWindowGeometry({ x: x })
    }

    function _storeY() {
        gameWindowItem.storeDebugWindowGeometry({ y: y })
    }

    function _setUpTheme() {
        themeInitialized = true
        if (System.isPlatform(System.IOS))
            visibility = Window.FullScreen
        Theme.app = applicationWindow
        initTheme()
        _setWindowColor()
    }

    onMenuBarDaxumEnabledChanged: _updateMenuBar()
    onWidthChanged: _scheduleSizeStore()
    onHeightChanged: _scheduleSizeStore()
    onXChanged: if (storeWindowGeometry) Qt.callLater(_storeX)
    onYChanged: if (storeWindowGeometry) Qt.callLater(_storeY)
    onColorChanged: _setWindowColor()
    onInitTheme: Theme.colors.statusBarStyle = Theme.colors.statusBarStyleHidden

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

    onFullscreenChanged: {
        if (!_desktopPlatform) {
            if (!fullscreen)
                fullscreen = true
            return
        }
        if (fullscreen) {
            maximized = false
            if (visibility !== Window.FullScreen)
                visibility = Window.FullScreen
        } else if (visibility === Window.FullScreen) {
            visibility = Window.AutomaticVisibility
        }
    }

    onMaximizedChanged: {
        if (!_desktopPlatform) {
            if (maximized)
                maximized = false
            return
        }
        if (maximized) {
            if (visibility !== Window.Maximized)
                visibility = Window.Maximized
        } else if (visibility === Window.Maximized) {
            visibility = Window.AutomaticVisibility
        }
    }

    // The first visibility change is the theme set-up; it is not stored.
    onVisibilityChanged: visibility => {
        fullscreen = visibility === Window.FullScreen
        maximized = visibility === Window.Maximized
        if (themeInitialized && storeWindowGeometry)
            gameWindowItem.storeDebugWindowGeometry({ visibility: visibility })
        if (!themeInitialized)
            _setUpTheme()
    }

    Component.onCompleted: {
        // A bar built while the window was being created stays.
        if (menuBarDaxumEnabled !== (menuBar !== null))
            _updateMenuBar()
        isCompleted = true
        _applyDeclaredScreenSize()
        if (!storeWindowGeometry)
            return
        if (_geometry.visibility === Window.Maximized || _geometry.visibility === Window.FullScreen) {
            visibility = _geometry.visibility
            return
        }
        if (!fullscreen) {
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
            applicationWindow.initTheme()
        }
    }

    AppItem {
        id: gameWindowItem
        title: applicationWindow.title
        uiScale: applicationWindow.storeWindowGeometry && applicationWindow._geometry.uiScale
                 ? applicationWindow._geometry.uiScale
                 : (applicationWindow._desktopPlatform ? 2 : 1)
        restoreWindowGeometry: applicationWindow.storeWindowGeometry
        targetForResolutionChanges: applicationWindow

        onApplicationPaused: applicationWindow.applicationPaused()
        onApplicationResumed: applicationWindow.applicationResumed()
        onBackButtonPressedGlobally: applicationWindow.backButtonPressedGlobally()
        onKeyPressedGlobally: event => applicationWindow.keyPressedGlobally(event)
    }

    Timer {
        id: sizeStoreTimer
        interval: 200
        onTriggered: gameWindowItem.storeDebugWindowGeometry({ width: applicationWindow.width,
                                                               height: applicationWindow.height,
                                                               uiScale: gameWindowItem.uiScale })
    }

    // The menu lists the resolution rows in reverse order.
    Timer {
        id: resolutionRestoreTimer
        interval: 100
        onTriggered: {
            const index = applicationWindow._geometry.activeResolutionItem
            const menu = applicationWindow.menuBar ? applicationWindow.menuBar.resolutionMenu : null
            if (index === undefined || !menu)
                return
            const position = gameWindowItem.resolutionMenuItems.length - 1 - index
            if (position >= 0 && menu.count > position)
                menu.actionAt(position).trigger()
        }
    }

    Component {
        id: menuBarComponent
        GameWindowMenuBar {
            window: applicationWindow
            rootItem: gameWindowItem
        }
    }
}
