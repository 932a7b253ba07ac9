import QtQuick
import QtQuick.Window
import QtTest
import Daxum
import "../fixture/warnings.js" as Warnings
import "../fixture/gamenetwork"

// The game window of a development build: the stored geometry record (size, position,
// visibility, resolution entry) with the real settings store, full screen and
// maximised per platform, theme set-up, the forwarded signals and density units.
TestCase {
    id: testCase
    name: "GameWindow"
    when: windowShown

    property var startLog: []

    Component {
        id: windowComponent
        GameWindow {
            id: window
            property alias scene: scene
            onInitTheme: testCase.startLog.push("initTheme app=" + (Theme.app === window))
            onMenuBarChanged: if (menuBar)
                                  testCase.startLog.push("menu bar")

            Scene {
                id: scene
            }
        }
    }

    Component {
        id: declaredScreenSizeComponent
        GameWindow {
            screenWidth: 480
            screenHeight: 320
        }
    }

    // A game that names its own objects as the SDK's documents name theirs.
    Component {
        id: gameWithCommonIdsComponent
        GameWindow {
            id: gameWindow
            property alias gameScene: scene
            property alias manager: entityManager

            EntityManager {
                id: entityManager
                entityContainer: scene
            }

            Scene {
                id: scene

                Item {
                    id: system
                }

                EntityBase {
                    entityType: "box"
                }
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // A game at the default 960 × 640 with an active scene drawn for 480 × 320, which the
    // window scales up: the ready-made views inside the scene and beside it, on the window.
    Component {
        id: gameWithViewsComponent
        GameWindow {
            id: gameWindow
            property alias scene: scene
            property alias insideMultiplayerView: insideMultiplayerView
            property alias insideNetworkView: insideNetworkView
            property alias besideMultiplayerView: besideMultiplayerView
            property alias besideNetworkView: besideNetworkView
            property alias socialView: socialView
            // A row that the game declares for a social page, sized in density units.
            property Component gameRow: Component {
                SocialUserDelegate {
                    Text {
                        objectName: "gameText"
                        x: dp(15)
                        font.pixelSize: sp(20)
                    }
                }
            }

            activeScene: scene

            FakeGameNetwork {
                id: gameNetwork
                multiplayerItem: multiplayer
            }

            FakeMultiplayer {
                id: multiplayer
                gameNetworkItem: gameNetwork
            }

            Scene {
                id: scene
                width: 480
                height: 320

                MultiplayerView {
                    id: insideMultiplayerView
                    visible: false
                }

                GameNetworkView {
                    id: insideNetworkView
                    visible: false
                }
            }

            MultiplayerView {
                id: besideMultiplayerView
                visible: false
            }

            GameNetworkView {
                id: besideNetworkView
                visible: false
            }

            SocialView {
                id: socialView
            }
        }
    }

    function cleanup() {
        Theme.app = null
        Theme.reset(true)
        Theme.platform = Qt.platform.os
    }

    // A window once it has been shown (its first visibility change comes on a later turn).
    function createWindow(properties) {
        const window = createTemporaryObject(windowComponent, null, properties)
        tryVerify(() => window.themeInitialized)
        return window
    }

    function recordKey(title) {
        return "__zml_debug_window_geometry_" + title
    }

    // The stored record of a title, or an empty object.
    function record(window, title) {
        const text = window.settings.getValue(recordKey(title))
        return text ? JSON.parse(text) : {}
    }

    function writeRecord(title, value) {
        const probe = createWindow({ title: "GameWindowProbe" })
        probe.settings.setValue(recordKey(title), JSON.stringify(value))
        probe.settings.clearValue(recordKey("GameWindowProbe"))
        probe.destroy()
        wait(0)
    }

    function clearRecords(window, titles) {
        for (const title of titles)
            window.settings.clearValue(recordKey(title))
    }

    function test_firstStartStoresGeometry() {
        startLog = []
        const window = createWindow({ title: "GameCoreFirst" })
        compare(startLog, ["menu bar", "initTheme app=true"])
        verify(window.themeInitialized)
        compare(Theme.colors.statusBarStyle, Theme.colors.statusBarStyleHidden)
        verify(window.isCompleted)
        verify(window.menuBar !== null, "development menu bar")
        compare(window.menuBar.menuAt(0).title, "File")
        compare(window.menuBar.resolutionMenu.count, 19 + 2)
        compare(window.width, 960)
        compare(window.height, 640)
        compare(window.uiScale, 2)
        compare(window.color, Qt.color("black"))
        compare(window.getApplication(), window)
        compare(window.gameWindow.debugWindowGeometryDatabaseKey, recordKey("GameCoreFirst"))

        window.width = 700
        window.height = 500
        tryVerify(() => record(window, "GameCoreFirst").width === 700)
        compare(record(window, "GameCoreFirst").height, 500)
        compare(record(window, "GameCoreFirst").uiScale, 2)
        window.x = 31
        window.y = 42
        tryVerify(() => record(window, "GameCoreFirst").x === 31 && record(window, "GameCoreFirst").y === 42)
        Theme.reset()
        compare(startLog, ["menu bar", "initTheme app=true", "initTheme app=true"], "a theme reset runs initTheme again")
        clearRecords(window, ["GameCoreFirst"])
    }

    // Every entry of the resolution menu shows whole, and all of them fit under the bar of
    // a window of the default size, Fullscreen and Maximize at the end included.
    function test_resolutionMenuShowsEveryEntry() {
        const window = createWindow({ title: "GameCoreMenu" })
        const menu = window.menuBar.resolutionMenu
        menu.open()
        tryVerify(() => menu.opened)
        compare(menu.itemAt(menu.count - 1).text, "Maximize")
        for (let index = 0; index < menu.count; ++index) {
            const item = menu.itemAt(index)
            verify(item.width >= item.implicitWidth, item.text + ": " + item.width + " < " + item.implicitWidth)
        }
        verify(menu.implicitHeight <= window.height - window.menuBar.height,
               menu.implicitHeight + " > " + (window.height - window.menuBar.height))
        menu.close()
        clearRecords(window, ["GameCoreMenu"])
    }

    function test_restoredSizeAndScale() {
        writeRecord("GameCoreRestore", { width: 500, height: 400, uiScale: 1.5, x: 12, y: 13 })
        const window = createWindow({ title: "GameCoreRestore" })
        compare(window.width, 500)
        compare(window.height, 400)
        compare(window.uiScale, 1.5)
        tryCompare(window, "x", 12)
        compare(window.y, 13)
        clearRecords(window, ["GameCoreRestore"])
    }

    // Stored zeros and unreadable records give the defaults.
    function test_unusableRecords_data() {
        return [
            { tag: "zeros", text: JSON.stringify({ width: 0, height: 0, uiScale: 0 }) },
            { tag: "unreadable", text: "{not json" }
        ]
    }

    function test_unusableRecords(data) {
        const probe = createWindow({ title: "GameWindowProbe" })
        probe.settings.setValue(recordKey("GameCoreBad"), data.text)
        probe.destroy()
        wait(0)
        const window = createWindow({ title: "GameCoreBad" })
        compare(window.width, 960)
        compare(window.height, 640)
        compare(window.uiScale, 2)
        clearRecords(window, ["GameCoreBad", "GameWindowProbe"])
    }

    function test_storedMaximisedRestoresNothingElse() {
        writeRecord("GameCoreMaximised", { visibility: Window.Maximized, x: 11, y: 12, activeResolutionItem: 18 })
        const window = createWindow({ title: "GameCoreMaximised" })
        tryVerify(() => window.maximized)
        compare(window.visibility, Window.Maximized)
        wait(150)
        compare(window.gameWindow.activeResolutionMenuItem, null)
        verify(window.x !== 11 || window.y !== 12)
        clearRecords(window, ["GameCoreMaximised"])
    }

    // The menu lists the rows bottom-up: row i is at position (row count - 1 - i).
    function test_storedResolutionEntryTriggered() {
        writeRecord("GameCoreResolution", { activeResolutionItem: 18 })
        const window = createWindow({ title: "GameCoreResolution" })
        compare(window.gameWindow.activeResolutionMenuItem, null)
        tryVerify(() => window.gameWindow.activeResolutionMenuItem !== null, 1000)
        const active = window.gameWindow.activeResolutionMenuItem
        compare(active.text, "960 x 640 (iPhone 4/4S)")
        compare(window.menuBar.resolutionMenu.actionAt(0), active)
        tryCompare(window.contentItem, "width", active.scaledWidth)
        clearRecords(window, ["GameCoreResolution"])
    }

    function test_titlesKeepSeparateRecords() {
        const first = createWindow({ title: "GameCoreOne" })
        const second = createWindow({ title: "GameCoreTwo" })
        first.width = 601
        second.width = 602
        tryVerify(() => record(first, "GameCoreOne").width === 601 && record(second, "GameCoreTwo").width === 602)
        clearRecords(first, ["GameCoreOne", "GameCoreTwo"])
    }

    function test_titleWithoutConfiguration() {
        const window = createWindow({})
        compare(window.title, "No Title Set In ConfigFile")
        compare(window.gameWindow.debugWindowGeometryDatabaseKey, recordKey("No Title Set In ConfigFile"))
        clearRecords(window, ["No Title Set In ConfigFile"])
    }

    // The menu entries follow the window's visibility, which is reported on a later turn.
    function test_fullscreenAndMaximisedOnDesktop() {
        const window = createWindow({ title: "GameCoreFullscreen" })
        const fullscreenEntry = window.menuBar.resolutionMenu.actionAt(19)
        const maximizeEntry = window.menuBar.resolutionMenu.actionAt(20)
        compare(fullscreenEntry.text, "Fullscreen")
        compare(maximizeEntry.text, "Maximize")
        window.fullscreen = true
        tryVerify(() => fullscreenEntry.checked)
        compare(window.visibility, Window.FullScreen)
        verify(!maximizeEntry.enabled)
        tryVerify(() => record(window, "GameCoreFullscreen").visibility === Window.FullScreen)
        window.fullscreen = false
        tryVerify(() => !fullscreenEntry.checked)
        compare(window.visibility, Window.Windowed)
        window.maximized = true
        tryVerify(() => maximizeEntry.checked)
        compare(window.visibility, Window.Maximized)
        fullscreenEntry.trigger()
        tryVerify(() => !maximizeEntry.checked)
        verify(window.fullscreen)
        verify(!window.maximized)
        compare(window.visibility, Window.FullScreen)
        clearRecords(window, ["GameCoreFullscreen"])
    }

    function test_mobilePlatformKeepsModes() {
        const window = createWindow({ title: "GameCoreMobile" })
        window._desktopPlatform = false
        window.fullscreen = true
        window.fullscreen = false
        verify(window.fullscreen)
        window.maximized = true
        verify(!window.maximized)
        const width = window.width
        window.setScreenSize(300, 200)
        compare(window.width, width)
        clearRecords(window, ["GameCoreMobile"])
    }

    function test_screenSizeAfterCompletion() {
        const window = createWindow({ title: "GameCoreScreen" })
        window.screenWidth = 400
        window.screenHeight = 300
        tryCompare(window.contentItem, "width", 400)
        tryCompare(window.contentItem, "height", 300)
        compare(window.height - window.contentItem.height, window.menuBar.height)
        compare(window.gameWindow.width, 400)
        clearRecords(window, ["GameCoreScreen"])
    }

    // Declared in the game's document, the size of the content area replaces the default.
    function test_declaredScreenSize() {
        const window = createTemporaryObject(declaredScreenSizeComponent, null, { title: "GameCoreDeclaredScreen" })
        tryVerify(() => window.themeInitialized)
        tryCompare(window.contentItem, "width", 480)
        tryCompare(window.contentItem, "height", 320)
        compare(window.screenWidth, 480)
        compare(window.screenHeight, 320)
        compare(window.height - window.contentItem.height, window.menuBar.height)
        compare(window.gameWindow.width, 480)
        clearRecords(window, ["GameCoreDeclaredScreen"])
    }

    // The system object comes from its singleton whatever the game calls its objects;
    // the window, scene and entity manager found by name are the game's own.
    function test_gameIdsLikeTheSdkNames() {
        failOnWarning(Warnings.unexpected)
        const window = createTemporaryObject(gameWithCommonIdsComponent, null, { title: "GameCoreIds" })
        tryVerify(() => window.themeInitialized)
        verify(window.menuBar !== null, "development menu bar")
        verify(window.gameWindow.shutdownAppWithEscapeKeyEnabled)
        compare(window.gameScene.sceneGameWindow, window)
        verify(window.gameScene.backButtonSimulationEnabled)
        verify(window.gameScene.xScaleForScene !== 1)
        compare(window.manager.getEntityArrayByType("box").length, 1)
        compare(window.settings.setValue("GameCoreIdsKey", 7), 1)
        compare(window.settings.getValue("GameCoreIdsKey"), 7)
        window.settings.clearValue("GameCoreIdsKey")
        clearRecords(window, ["GameCoreIds"])
    }

    function test_densityFollowsActiveScene() {
        const window = createWindow({ title: "GameCoreDensity" })
        compare(window.dp(10), window.gameWindow.dp(10))
        compare(window.sp(10), window.gameWindow.sp(10))
        window.activeScene = window.scene
        verify(window.scene.activeFocus)
        verify(window.scene.xScaleForScene !== 1)
        compare(window.dp(10), window.scene.dp(10))
        fuzzyCompare(window.dp(10), window.gameWindow.dp(10) / window.scene.xScaleForScene, 1e-9)
        clearRecords(window, ["GameCoreDensity"])
    }

    // Views inside the scene make up for its scale; views beside it take the window's own
    // density, down to the parts a game declares for them.
    function test_viewsTakeTheDensityOfTheirPlace() {
        const window = createTemporaryObject(gameWithViewsComponent, null, { title: "GameCoreViews" })
        tryVerify(() => window.themeInitialized && window.scene.xScaleForScene > 1.5)
        const inScene = window.scene
        const onWindow = window.gameWindow
        const expected = [
            [window.socialView, onWindow],
            [window.besideMultiplayerView, onWindow],
            [window.besideNetworkView, onWindow],
            [window.insideMultiplayerView, inScene],
            [window.insideNetworkView, inScene]
        ]
        for (const [view, density] of expected) {
            compare(view.dp(48), density.dp(48), view)
            compare(view.sp(20), density.sp(20), view)
        }
        verify(onWindow.dp(48) > inScene.dp(48))
        tryVerify(() => !!window.socialView.currentPage)
        const page = window.socialView.currentPage
        compare(page.dp(48), onWindow.dp(48))
        const title = findChild(window.socialView.navigationBar, "_DefaultTitleItem")
        fuzzyCompare(title.font.pixelSize, onWindow.dp(Theme.navigationBar.titleTextSize), 1)
        const row = createTemporaryObject(window.gameRow, page)
        const text = findChild(row, "gameText")
        fuzzyCompare(text.font.pixelSize, onWindow.sp(20), 1)
        compare(text.x, onWindow.dp(15))
        clearRecords(window, ["GameCoreViews"])
    }

    function test_forwardedSignals() {
        const window = createWindow({ title: "GameCoreSignals" })
        const back = createTemporaryObject(spyComponent, testCase, { target: window, signalName: "backButtonPressedGlobally" })
        const keys = createTemporaryObject(spyComponent, testCase, { target: window, signalName: "keyPressedGlobally" })
        const event = { key: Qt.Key_Back, accepted: false }
        window.gameWindow.backButtonPressedGlobally(event)
        compare(back.count, 1)
        compare(back.signalArguments[0].length, 0)
        const other = { key: Qt.Key_A, accepted: false }
        window.gameWindow.keyPressedGlobally(other)
        compare(keys.signalArguments[0][0], other)
        clearRecords(window, ["GameCoreSignals"])
    }
}
