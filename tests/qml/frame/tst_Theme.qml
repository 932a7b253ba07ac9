import QtQuick
import QtTest
import Daxum
import "qrc:/qml/Daxum/styles/listview"

// The Theme singleton: one instance for the module and the styles' own import, the
// platform table and the run-time restyling by `platform`, resets and the icon font.
TestCase {
    id: testCase
    name: "Theme"

    // A part file reaches the Theme through the styles folder's own qmldir; its
    // value must follow the Theme of the module.
    ThemeSimpleRow { id: rowPart }

    Component {
        id: fakeApp
        QtObject {
            property bool themeInitialized: false
            property bool portrait: true
            signal initTheme()
            function dp(value) { return value * 2 }
        }
    }

    function cleanup() {
        Theme.app = null
        Theme.reset(true)
        Theme.platform = Qt.platform.os
    }

    function test_singleInstance() {
        Theme.platform = "ios"
        compare(rowPart.spacing, 11)
        compare(Theme.listItem.minimumHeight, 42)
        compare(Theme.colors.tintColor, Qt.color("#007aff"))
        Theme.platform = "android"
        compare(rowPart.spacing, 12)
        compare(Theme.colors.tintColor, Qt.color("#3f51b5"))
    }

    function test_detectedPlatform() {
        compare(Theme.platform, "linux")
        verify(Theme.isLinux)
        verify(Theme.isDesktop)
    }

    function test_platformTable_data() {
        return [
            { tag: "linux", platform: "linux", desktop: true, flag: "isLinux", tint: "#1C77C3", light: 1.3,
              padding: 15, icon: 16, duration: 250, barHeight: 44, tabHeight: 44 },
            { tag: "osx", platform: "osx", desktop: true, flag: "isOSX", tint: "#1C77C3", light: 1.3,
              padding: 15, icon: 16, duration: 250, barHeight: 44, tabHeight: 44 },
            { tag: "windows", platform: "windows", desktop: true, flag: "isWindows", tint: "#1C77C3", light: 1.3,
              padding: 15, icon: 16, duration: 250, barHeight: 44, tabHeight: 44 },
            { tag: "ios", platform: "ios", desktop: false, flag: "isIos", tint: "#007aff", light: 1.3,
              padding: 15, icon: 16, duration: 500, barHeight: 44, tabHeight: 44 },
            { tag: "android", platform: "android", desktop: false, flag: "isAndroid", tint: "#3f51b5", light: 1.5,
              padding: 16, icon: 20, duration: 250, barHeight: 48, tabHeight: 48 },
            { tag: "unknown", platform: "unix", desktop: false, flag: "", tint: "#1C77C3", light: 1.3,
              padding: 15, icon: 16, duration: 250, barHeight: 44, tabHeight: 44 }
        ]
    }

    function test_platformTable(data) {
        Theme.platform = data.platform
        const flags = ["isAndroid", "isWinPhone", "isIos", "isWindows", "isOSX", "isLinux", "isWasm"]
        for (const flag of flags)
            compare(Theme[flag], flag === data.flag, flag)
        compare(Theme.isDesktop, data.desktop)
        compare(Theme.tintColor, Qt.color(data.tint))
        compare(Theme.tintLightColor, Qt.lighter(data.tint, data.light))
        compare(Theme.contentPadding, data.padding)
        compare(Theme.defaultIconSize, data.icon)
        // A reset writes the transition duration of the platform in force.
        Theme.reset(true)
        compare(Theme.stackViewTransitionDuration, data.duration)
        compare(Theme.navigationBar.height, data.barHeight)
        compare(Theme.tabBar.height, data.tabHeight)
        compare(Theme.navigationTabBar.height, 50)
    }

    function test_androidPortraitFollowsApp() {
        Theme.platform = "android"
        compare(Theme.navigationBar.height, 48, "landscape values without a window")
        Theme.app = fakeApp.createObject(testCase)
        verify(Theme.isPortrait)
        compare(Theme.navigationBar.height, 56)
        compare(Theme.navigationBar.titleTextSize, 20)
        compare(Theme.dp(10), 20)
    }

    function test_assignedValuesSurvivePlatformChangeButNotReset() {
        Theme.navigationBar.backgroundColor = "red"
        Theme.colors.tintColor = "#123456"
        compare(Theme.colors.inputCursorColor, Qt.color("#123456"))
        compare(Theme.colors.tintLightColor, Qt.lighter("#123456", 1.3))
        Theme.platform = "ios"
        compare(Theme.navigationBar.backgroundColor, Qt.color("red"))
        let resets = 0
        Theme.didReset.connect(() => resets++)
        Theme.reset()
        compare(Theme.platform, "linux")
        compare(Theme.navigationBar.backgroundColor, Theme.tintColor)
        compare(Theme.tintColor, Qt.color("#1C77C3"))
        compare(resets, 1)
    }

    function test_softResetKeepsPlatform() {
        Theme.platform = "ios"
        const oldColors = Theme.colors
        let resets = 0
        Theme.didReset.connect(() => resets++)
        Theme.reset(true)
        compare(Theme.platform, "ios")
        verify(Theme.colors !== oldColors)
        compare(Theme.stackViewTransitionDuration, 500)
        compare(resets, 0)
        Theme.stackViewTransitionDuration = 100
        Theme.reset(true)
        compare(Theme.stackViewTransitionDuration, 500)
        Theme.platform = "android"
        compare(Theme.stackViewTransitionDuration, 250, "follows the platform after a reset")
    }

    function test_replacingColorsChangesAliases() {
        const colors = Qt.createQmlObject('import Daxum; ThemeColors { tintColor: "green"; textColor: "blue" }', testCase)
        Theme.colors = colors
        compare(Theme.tintColor, Qt.color("green"))
        compare(Theme.textColor, Qt.color("blue"))
        compare(Theme.navigationBar.backgroundColor, Qt.color("green"))
    }

    function test_iconFontInstalledOnFirstInitTheme() {
        verify(Theme.iconFont.name !== "FontAwesome")
        const app = fakeApp.createObject(testCase)
        Theme.app = app
        app.initTheme()
        compare(Theme.iconFont.name, "FontAwesome")
        tryCompare(Theme.androidIconFont, "name", "Material Icons")
        compare(Theme.androidIconFont.status, FontLoader.Ready)
        tryCompare(Theme.iconFont, "status", FontLoader.Ready)
        verify(!Theme.isInitialized)
        app.themeInitialized = true
        verify(Theme.isInitialized)
    }

    function test_listSectionsFollowListItem() {
        Theme.platform = "ios"
        compare(Theme.listSection.totalHeight, 56)
        compare(Theme.listSectionCompact.totalHeight, 28)
        compare(Theme.listSectionCompact.textVerticalAlignment, Text.AlignVCenter)
        Theme.navigationBar.defaultBarItemPadding = 30
        compare(Theme.listItem.indent, 30)
        compare(Theme.listSection.indent, 30)
        Theme.listItem.dividerColor = "orange"
        compare(Theme.listSection.dividerColor, Qt.color("orange"))
    }

    function test_statusBarWithoutNativeUtils() {
        compare(Theme.statusBarStyle, 2)
        compare(Theme.statusBarHeight, 0)
        compare(Theme.safeAreaTop, 0)
    }
}
