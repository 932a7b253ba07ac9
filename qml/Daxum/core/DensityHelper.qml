import QtQuick
import QtQuick.Window

// Density-independent units: 160 dp make one inch on every screen. The root item
// owns one and re-exports its members; the window re-exports them again.
Item {
    id: density
    anchors.fill: parent

    // Inputs: the screen's dots per inch (already multiplied by the pixel ratio) and
    // the device pixel ratio of the screen that shows the item.
    property real _screenDpi: typeof screenDpi !== "undefined" ? screenDpi : Screen.pixelDensity * 25.4 * Screen.devicePixelRatio
    property real _devicePixelRatio: Screen.devicePixelRatio

    readonly property real devicePixelRatio: _devicePixelRatio
    readonly property real devicePixelRatioInverse: 1 / devicePixelRatio

    property real uiScale: 1
    property real spScale: 1
    property real dpScale: 1
    // Extra content scale of game scenes: applies to dp and sp results only.
    property real uiScale2: 1
    property real densityScaleFactor: _screenDpi / 160 * uiScale * devicePixelRatioInverse

    property bool landscape: width > height
    property bool portrait: !landscape
    property real widthInInches: pixelToInches(width)
    property real heightInInches: pixelToInches(height)
    property real diameterInInches: Math.sqrt(widthInInches * widthInInches + heightInInches * heightInInches)
    property bool tablet: diameterInInches >= 6.9

    function dp(value) {
        return value <= 0 ? 0 : value * densityScaleFactor * dpScale * uiScale2
    }

    function sp(value) {
        return value <= 0 ? 0 : value * densityScaleFactor * spScale * uiScale2
    }

    function px(value) {
        return value / devicePixelRatio
    }

    function pixelToInches(pixel) {
        return pixel * devicePixelRatio / _screenDpi / uiScale2 / uiScale
    }

    function physicalPixels(pixel) {
        return pixel * devicePixelRatio * uiScale2 * uiScale
    }
}
