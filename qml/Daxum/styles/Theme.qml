pragma Singleton
import QtQuick
import DaxumInternal 4

// The app-wide style object: chooses the platform look and holds the global colours,
// fonts, measures and one style part per control family. Defaults are live
// expressions over the platform flags, so assigning `platform` restyles at once.
Item {
    id: theme
    visible: false

    property string platform: _private.detectedPlatform()

    readonly property bool isAndroid: platform === "android"
    readonly property bool isWinPhone: platform === "winphone"
    readonly property bool isIos: platform === "ios"
    readonly property bool isWindows: platform === "windows"
    readonly property bool isOSX: platform === "osx"
    readonly property bool isLinux: platform === "linux"
    readonly property bool isWasm: platform === "wasm"
    // Read from `platform` itself: over the other flags a change between two desktop
    // platforms would pass through false while the flags update one by one.
    readonly property bool isDesktop: ["windows", "osx", "linux", "wasm"].indexOf(platform) >= 0
    readonly property bool isPortrait: !!app && !!app.portrait

    property real contentPadding: isAndroid ? 16 : 15
    property real defaultIconSize: isAndroid ? 20 : 16
    property real stackViewTransitionDuration: _private.defaultTransitionDuration

    readonly property color tintColor: colors.tintColor
    readonly property color tintLightColor: colors.tintLightColor
    readonly property color textColor: colors.textColor
    readonly property color secondaryTextColor: colors.secondaryTextColor
    readonly property color placeholderTextColor: colors.placeholderTextColor
    readonly property color inputCursorColor: colors.inputCursorColor
    readonly property color inputSelectionColor: colors.inputSelectionColor
    readonly property color backgroundColor: colors.backgroundColor
    readonly property color selectedBackgroundColor: colors.selectedBackgroundColor
    readonly property color secondaryBackgroundColor: colors.secondaryBackgroundColor
    readonly property color dividerColor: colors.dividerColor
    readonly property color disclosureColor: colors.disclosureColor
    readonly property color disabledColor: colors.disabledColor
    readonly property color controlBackgroundColor: colors.controlBackgroundColor
    readonly property color scrollbarColor: colors.scrollbarColor

    readonly property int statusBarStyle: colors.statusBarStyle
    readonly property real statusBarOpacity: colors.statusBarOpacity
    readonly property int statusBarHeight: _private.statusBarHeight
    readonly property int safeAreaTop: _private.safeAreaTop
    readonly property bool _nativeUtilsAvailable: typeof nativeUtils !== "undefined" && !!nativeUtils
                                                  && nativeUtils.safeAreaInsets !== undefined

    property ThemeColors colors: ThemeColors {}
    property ThemeNavigationBar navigationBar: ThemeNavigationBar {}
    property ThemeTabControl tabBar: ThemeTabControl {}
    property ThemeNavigationTabControl navigationTabBar: ThemeNavigationTabControl {}
    property ThemeAppButton appButton: ThemeAppButton {}
    property ThemeAppCheckBox appCheckBox: ThemeAppCheckBox {}
    property ThemeAppRadio appRadio: ThemeAppRadio {}
    property ThemeDialog dialog: ThemeDialog {}
    property ThemeNavigationAppDrawer navigationAppDrawer: ThemeNavigationAppDrawer {}
    // The list parts import this folder for the Theme, so they are created from their
    // files once the Theme itself exists (a static reference would be a cycle).
    property QtObject listItem: null
    property QtObject listSection: null
    property QtObject listSectionCompact: null

    property var normalFont: _private.defaultFont
    property var boldFont: _private.defaultFont
    property var iconFont: _private.defaultFont
    property var androidIconFont: _private.androidIconFontLoader

    property var app: null
    readonly property bool isInitialized: !!app && !!app.themeInitialized

    signal didReset()

    function dp(value) {
        return app ? app.dp(value) : value
    }

    // Throws every customisation away and rebuilds the defaults. A full reset also
    // restores the detected platform and lets the window run its initTheme again.
    function reset(softReset) {
        if (!softReset)
            platform = _private.detectedPlatform()
        colors = _private.renew(colors, _private.colorsComponent)
        navigationBar = _private.renew(navigationBar, _private.navigationBarComponent)
        tabBar = _private.renew(tabBar, _private.tabBarComponent)
        navigationTabBar = _private.renew(navigationTabBar, _private.navigationTabBarComponent)
        normalFont = _private.defaultFont
        boldFont = _private.defaultFont
        // Before the first initTheme the loader has no source yet and is not handed out.
        iconFont = _private.defaultFontInitialized ? _private.iconFontLoader : _private.defaultFont
        androidIconFont = _private.androidIconFontLoader
        // Back to the platform's default, and following later platform changes again.
        stackViewTransitionDuration = Qt.binding(() => _private.defaultTransitionDuration)
        navigationAppDrawer = _private.renew(navigationAppDrawer, _private.navigationAppDrawerComponent)
        appButton = _private.renew(appButton, _private.appButtonComponent)
        dialog = _private.renew(dialog, _private.dialogComponent)
        appCheckBox = _private.renew(appCheckBox, _private.appCheckBoxComponent)
        appRadio = _private.renew(appRadio, _private.appRadioComponent)
        listItem = _private.renew(listItem, _private.listItemComponent)
        listSection = _private.renew(listSection, _private.listSectionComponent)
        listSectionCompact = _private.renew(listSectionCompact, _private.listSectionCompactComponent)
        if (!softReset)
            didReset()
    }

    Component.onCompleted: {
        listItem = _private.renew(null, _private.listItemComponent)
        listSection = _private.renew(null, _private.listSectionComponent)
        listSectionCompact = _private.renew(null, _private.listSectionCompactComponent)
    }

    Connections {
        target: theme.app
        ignoreUnknownSignals: true

        // Runs after the application's own handlers: an application that installed
        // its own icon font keeps it, and the SDK's file is never loaded then.
        function onInitTheme() {
            if (_private.defaultFontInitialized || theme.iconFont !== _private.defaultFont)
                return
            _private.iconFontLoader.source = _private.iconFontSource
            _private.defaultFontInitialized = true
            theme.iconFont = _private.iconFontLoader
        }
    }

    Text {
        id: dummyText
        visible: false
    }

    QtObject {
        id: _private

        readonly property string iconFontSource: "../resources/fa.ttf"
        readonly property string androidIconFontSource: "../resources/materialicons.ttf"
        readonly property string defaultFontName: dummyText.font.family
        readonly property real defaultTransitionDuration: theme.isIos ? 500 : 250
        property bool defaultFontInitialized: false
        // Parts the Theme created itself; only these are destroyed when replaced.
        property var createdParts: []

        readonly property int statusBarHeight: {
            const style = theme.colors.statusBarStyle
            if (style === theme.colors.statusBarStyleHidden || !theme._nativeUtilsAvailable)
                return 0
            if (style === theme.colors.statusBarStyleSystem && theme.platform === "android")
                return 0
            return nativeUtils.statusBarHeight
        }
        readonly property int safeAreaTop: {
            if (!theme._nativeUtilsAvailable)
                return 0
            if (theme.isAndroid && theme.colors.statusBarStyle === theme.colors.statusBarStyleSystem)
                return 0
            return nativeUtils.safeAreaInsets.top
        }

        property QtObject defaultFont: QtObject {
            readonly property string name: _private.defaultFontName
        }
        property FontLoader iconFontLoader: FontLoader {}
        property FontLoader androidIconFontLoader: FontLoader {
            source: _private.androidIconFontSource
        }

        property Component colorsComponent: Component { ThemeColors {} }
        property Component navigationBarComponent: Component { ThemeNavigationBar {} }
        property Component tabBarComponent: Component { ThemeTabControl {} }
        property Component navigationTabBarComponent: Component { ThemeNavigationTabControl {} }
        property Component appButtonComponent: Component { ThemeAppButton {} }
        property Component dialogComponent: Component { ThemeDialog {} }
        property Component appCheckBoxComponent: Component { ThemeAppCheckBox {} }
        property Component appRadioComponent: Component { ThemeAppRadio {} }
        property Component navigationAppDrawerComponent: Component { ThemeNavigationAppDrawer {} }
        readonly property Component listItemComponent: Qt.createComponent("listview/ThemeSimpleRow.qml")
        readonly property Component listSectionComponent: Qt.createComponent("listview/ThemeSimpleSection.qml")
        readonly property Component listSectionCompactComponent: Qt.createComponent("listview/ThemeSimpleSectionCompact.qml")

        function detectedPlatform() {
            if (System.isPlatform(System.Wasm))
                return "wasm"
            return Qt.platform.os
        }

        // A new part from the component; the old one goes with the event loop, so a
        // part is never missing in between.
        function renew(oldPart, component) {
            const part = component.createObject(_private)
            const index = createdParts.indexOf(oldPart)
            if (index >= 0) {
                createdParts.splice(index, 1)
                oldPart.destroy()
            }
            createdParts.push(part)
            return part
        }
    }
}
