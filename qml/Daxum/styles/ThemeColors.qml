import QtQuick

// The app-wide colour set of the Theme. Defaults follow the Theme's platform flags
// until a colour is assigned; status-bar changes are forwarded to the native side.
QtObject {
    property color tintColor: Theme.isIos ? "#007aff" : (Theme.isAndroid ? "#3f51b5" : _daxumBlueColor)
    property color tintLightColor: Qt.lighter(Theme.tintColor, Theme.isAndroid ? 1.5 : 1.3)
    property color textColor: "black"
    property color secondaryTextColor: "#6C6C6C"
    property color placeholderTextColor: Theme.isIos ? "#999999" : secondaryTextColor
    property color inputCursorColor: tintColor
    property color inputSelectionColor: tintLightColor
    property color backgroundColor: "#FFF"
    property color secondaryBackgroundColor: Theme.isIos ? "#EFEFF4" : "#E8E8E8"
    property color selectedBackgroundColor: "#e5e5e9"
    property color dividerColor: "#C8C7CD"
    property color disclosureColor: "#C5C5CA"
    property color disabledColor: Theme.isAndroid ? "#BDBDBD" : "#9E9E9E"
    property color controlBackgroundColor: Theme.isAndroid ? "#9E9E9E" : "#C2C2C2"
    property color scrollbarColor: Theme.isAndroid ? "#664B4B4B" : "#994B4B4B"

    readonly property color _daxumOrangeColor: "#F04E26"
    readonly property color _daxumBlueColor: "#1C77C3"
    readonly property color _daxumBlackColor: "#22262E"

    readonly property int statusBarStyleHidden: 0
    readonly property int statusBarStyleWhite: 1
    readonly property int statusBarStyleBlack: 2
    readonly property int statusBarStyleSystem: 3
    readonly property int statusBarStyleCustom: 4
    readonly property int statusBarStyleLast: 4

    property int statusBarStyle: statusBarStyleBlack
    property real statusBarOpacity: Theme.isAndroid ? 0.2 : 1

    onStatusBarStyleChanged: {
        if (typeof nativeUtils === "undefined" || !nativeUtils)
            return
        const valid = statusBarStyle >= 0 && statusBarStyle <= statusBarStyleLast
        nativeUtils.setStatusBarStyle(valid ? statusBarStyle : statusBarStyleBlack)
    }
    onStatusBarOpacityChanged: {
        if (typeof nativeUtils !== "undefined" && nativeUtils)
            nativeUtils.setStatusBarOpacity(statusBarOpacity)
    }
}
