import QtQuick
import QtQuick.Window
import QtTest
import Daxum

// The application window: start order, the modal stack and back key, Escape, and the
// window geometry stored by one run and restored by the next.
TestCase {
    id: testCase
    name: "App"
    when: windowShown

    property var startLog: []

    Component {
        id: appComponent
        App {
            title: "FrameTest"
            onInitTheme: testCase.startLog.push("initTheme visible=" + visible + " themeInitialized=" + themeInitialized
                                                + " app=" + (Theme.app === this))
            onThemeInitializedChanged: testCase.startLog.push("themeInitialized visible=" + visible)
        }
    }

    // A minimal overlay that keeps the modal-stack protocol of the window.
    Component {
        id: overlayComponent
        Item {
            id: overlay
            property var window
            property bool isOpen: false
            function open() {
                isOpen = true
                window.modalStack.push(this)
                window.modalStackChanged()
            }
            function close() {
                isOpen = false
                window.modalStack.splice(window.modalStack.indexOf(this), 1)
                window.modalStackChanged()
            }
            Connections {
                target: window
                function onBackButtonPressedGlobally(event) {
                    if (event.accepted || !isOpen || window.modalStack[window.modalStack.length - 1] !== overlay)
                        return
                    close()
                    event.accepted = true
                }
            }
        }
    }

    readonly property string geometryKey: "__zml_debug_window_geometry_FrameTest"

    AppSettings {
        id: storedSettings
    }

    // A case's windows go in the next turn of the event loop, and until then they still
    // store their geometry (whole records, 200 ms after a change): each case starts after
    // they went, with no stored record.
    function init() {
        wait(0)
        storedSettings.clearValue(geometryKey)
    }

    function cleanup() {
        Theme.app = null
        Theme.reset(true)
        Theme.platform = Qt.platform.os
    }

    function test_startOrder() {
        startLog = []
        const app = createTemporaryObject(appComponent, null)
        compare(startLog, ["initTheme visible=false themeInitialized=false app=true", "themeInitialized visible=true"])
        verify(app.isCompleted)
        verify(Theme.isInitialized)
        compare(app.visibility, Window.Windowed)
        compare(app.getApplication(), app)
        compare(app.title, "FrameTest")
        verify(app.menuBar !== null, "development menu bar in the test stage")
        compare(app.uiScale, 2)
        app.Theme.reset()
        compare(startLog.length, 3, "a full reset runs initTheme again")
    }

    function themeMenu(app) {
        for (let i = 0; i < app.menuBar.count; i++) {
            const menu = app.menuBar.menuAt(i)
            if (menu.title.startsWith("Theme: "))
                return menu
        }
        return null
    }

    // A platform set in code is the platform read back, with exactly its own flag, even
    // with the development menu, whose check marks follow the flags.
    function test_platformSetInCodeStays_data() {
        return [
            { tag: "wasm", platform: "wasm", flag: "isWasm", desktop: true },
            { tag: "windows", platform: "windows", flag: "isWindows", desktop: true },
            { tag: "osx", platform: "osx", flag: "isOSX", desktop: true },
            { tag: "ios", platform: "ios", flag: "isIos", desktop: false },
            { tag: "android", platform: "android", flag: "isAndroid", desktop: false },
        ]
    }

    function test_platformSetInCodeStays(data) {
        failOnWarning(/[Bb]inding loop/)
        const app = createTemporaryObject(appComponent, null)
        verify(app.menuBar !== null)
        Theme.platform = "linux"
        Theme.platform = data.platform
        wait(0)
        compare(Theme.platform, data.platform)
        for (const flag of ["isAndroid", "isWinPhone", "isIos", "isWindows", "isOSX", "isLinux", "isWasm"])
            compare(Theme[flag], flag === data.flag, flag)
        compare(Theme.isDesktop, data.desktop)
        Theme.platform = "linux"
        wait(0)
        compare(Theme.platform, "linux")
        verify(!Theme.isWasm && Theme.isLinux)
    }

    // The menu's actions still choose the platform when the user triggers them.
    function test_themeMenuSelectsPlatform() {
        const app = createTemporaryObject(appComponent, null)
        Theme.platform = Qt.platform.os
        const menu = themeMenu(app)
        const actions = {}
        for (let i = 0; i < menu.count; i++)
            actions[menu.actionAt(i).text] = menu.actionAt(i)
        verify(actions["Desktop"].checked && !actions["Desktop"].enabled)
        actions["iOS"].trigger()
        compare(Theme.platform, "ios")
        verify(actions["iOS"].checked && !actions["Desktop"].checked)
        compare(menu.title, "Theme: iOS")
        actions["Desktop"].trigger()
        compare(Theme.platform, "linux")
        verify(actions["Desktop"].checked && !actions["iOS"].checked)
        Theme.platform = "android"
        verify(actions["Android"].checked && !actions["iOS"].checked, "the marks follow a platform set in code")
    }

    // Choosing an entry of the open menu with the mouse switches the platform, stores
    // it, and leaves exactly that entry ticked (and disabled); every entry in turn.
    function test_themeMenuChosenWithTheMouse() {
        const app = createTemporaryObject(appComponent, null)
        Theme.platform = Qt.platform.os
        const menu = themeMenu(app)
        const choices = [
            { text: "iOS", platform: "ios" },
            { text: "Android", platform: "android" },
            { text: "Desktop", platform: Qt.platform.os },
            { text: "Android", platform: "android" },
            { text: "iOS", platform: "ios" },
            { text: "Desktop", platform: Qt.platform.os },
        ]
        for (const choice of choices) {
            menu.open()
            tryVerify(() => menu.opened)
            const items = Array.from({ length: menu.count }, (_, i) => menu.itemAt(i))
            mouseClick(items.find(item => item.text === choice.text))
            tryVerify(() => !menu.visible, 5000, "the menu closes after " + choice.text)
            compare(Theme.platform, choice.platform, choice.text)
            const stored = JSON.parse(app.settings.getValue(geometryKey))
            compare(stored.platform, choice.platform)
            const actions = Array.from({ length: menu.count }, (_, i) => menu.actionAt(i))
            compare(actions.filter(action => action.checked).map(action => action.text), [choice.text])
            compare(actions.filter(action => !action.enabled).map(action => action.text), [choice.text])
        }
    }

    // A check mark is an image: the menu's items carry one only while the menu shows,
    // so that a start loads none.
    function test_checkMarksOnlyWhileTheMenuShows() {
        const app = createTemporaryObject(appComponent, null)
        Theme.platform = Qt.platform.os
        const menu = themeMenu(app)
        const checkMarks = () => {
            const sources = []
            for (let i = 0; i < menu.count; i++) {
                const indicator = menu.itemAt(i).indicator
                if (indicator && String(indicator.source) !== "")
                    sources.push(menu.itemAt(i).text)
            }
            return sources
        }
        compare(checkMarks(), [])
        menu.open()
        tryVerify(() => menu.opened)
        compare(checkMarks().length, menu.count)
        const desktopItem = Array.from({ length: menu.count }, (_, i) => menu.itemAt(i)).find(item => item.text === "Desktop")
        verify(desktopItem.checked)
        menu.close()
        tryVerify(() => !menu.visible)
        compare(checkMarks(), [])
        verify(desktopItem.checked, "the action keeps its state")
    }

    // The development menu bar is kept from creation on and its shortcuts answer. The
    // resolution rows come after the first frame, listed bottom-up.
    function test_developmentMenuBarAndShortcuts() {
        const app = createTemporaryObject(appComponent, null)
        const bar = app.menuBar
        verify(bar !== null)
        compare(Array.from({ length: bar.count }, (_, i) => bar.menuAt(i).title.split(":")[0]),
                ["File", "Resolution", "Theme", "Features"])
        const menu = bar.resolutionMenu
        tryCompare(menu, "count", 19)
        compare(app.menuBar, bar, "the bar made at creation stays")
        const rows = [
            { position: 0, text: "960 x 640 (iPhone 4/4S)", shortcut: "Ctrl+1" },
            { position: 1, text: "480 x 320 (iPhone 3GS)", shortcut: "Ctrl+2" },
            { position: 18, text: "2048 x 1536 (iPad 3, Nexus 9)", shortcut: "Ctrl+19" },
        ]
        for (const row of rows) {
            compare(menu.actionAt(row.position).text, row.text)
            compare(String(menu.actionAt(row.position).shortcut), row.shortcut)
        }
        const rootItem = app.contentItem.children[0]
        app.requestActivate()
        tryVerify(() => app.active)
        keyClick(Qt.Key_2, Qt.ControlModifier)
        tryVerify(() => rootItem.activeResolutionMenuItem === menu.actionAt(1))
        verify(menu.actionAt(1).checked)
    }

    // The menu asks for its rows when it opens, even before the first frame made them.
    function test_resolutionRowsWhenTheMenuOpens() {
        const app = createTemporaryObject(appComponent, null)
        const menu = app.menuBar.resolutionMenu
        menu.open()
        compare(menu.count, 19)
        menu.close()
    }

    // A row chosen in one run is chosen again about 100 ms into the next.
    function test_storedResolutionRestored() {
        storedSettings.setValue(geometryKey, JSON.stringify({ activeResolutionItem: 17 }))
        const app = createTemporaryObject(appComponent, null)
        const rootItem = app.contentItem.children[0]
        tryVerify(() => rootItem.activeResolutionMenuItem !== null)
        compare(rootItem.activeResolutionMenuItem.text, "480 x 320 (iPhone 3GS)")
        compare(app.menuBar.resolutionMenu.actionAt(1), rootItem.activeResolutionMenuItem)
        verify(rootItem.activeResolutionMenuItem.checked)
    }

    function test_modalStackBackClosesTopOnly() {
        const app = createTemporaryObject(appComponent, null)
        const first = overlayComponent.createObject(app.contentItem, { window: app })
        const second = overlayComponent.createObject(app.contentItem, { window: app })
        first.open()
        second.open()
        compare(app.modalCount, 2)
        verify(app.modalVisible)
        const event = { key: Qt.Key_Back, accepted: false }
        app.backButtonPressedGlobally(event)
        verify(event.accepted)
        verify(!second.isOpen)
        verify(first.isOpen)
        compare(app.modalCount, 1)
        compare(app.modalStack[0], first)
    }

    function test_escapeQuitsInTestStage() {
        const app = createTemporaryObject(appComponent, null)
        verify(app.shutdownAppWithEscapeKeyEnabled, "test stage default")
        const other = { key: Qt.Key_A, accepted: false }
        app.contentItem.children[0].handleKeyPressEventForResolutionChange(other)
        verify(!other.accepted)
        const quitting = { key: Qt.Key_Escape, accepted: false }
        app.contentItem.children[0].handleKeyPressEventForResolutionChange(quitting)
        verify(quitting.accepted)
        app.shutdownAppWithEscapeKeyEnabled = false
        const escape = { key: Qt.Key_Escape, accepted: false }
        app.contentItem.children[0].handleKeyPressEventForResolutionChange(escape)
        verify(!escape.accepted, "publish builds do not quit on Escape")
    }

    function test_geometryRestoredByNextRun() {
        let app = createTemporaryObject(appComponent, null)
        app.width = 333
        app.height = 444
        tryVerify(() => {
            const stored = app.settings.getValue(geometryKey)
            return stored && JSON.parse(stored).width === 333 && JSON.parse(stored).height === 444
        })
        app.destroy()
        wait(0)
        app = createTemporaryObject(appComponent, null)
        compare(app.width, 333)
        compare(app.height, 444)
        compare(app.uiScale, 2)
    }

    function test_storedPlatformAppliedBeforeInitTheme() {
        storedSettings.setValue(geometryKey, JSON.stringify({ platform: "android" }))
        startLog = []
        const app = createTemporaryObject(appComponent, null)
        verify(Theme.isAndroid)
        Theme.platform = Qt.platform.os
    }
}
