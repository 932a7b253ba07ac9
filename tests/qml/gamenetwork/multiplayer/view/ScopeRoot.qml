import QtQuick

// The root of a test document for the multiplayer view's blocks: the names they read from
// their view, with distinct colours, and density units of dp(v) = sp(v) = 2v, so a size
// that skips them shows.
Item {
    property color tintColor: "#f05352"
    property color tintLightColor: "#f79a97"
    property color tintTransparentColor: "#80f79a97"
    property color tintContrastColor: "#34e643"
    property color tintUltraLightColor: "#fcd2d1"
    property color bodyColor: "#484848"
    property color bodyLightColor: "#9a9a9a"
    property color separatorColor: "#e0e0e1"
    property string iconFontName: "FontAwesome"
    readonly property FontLoader headerFont: FontLoader {}

    function dp(value) { return 2 * value }
    function sp(value) { return 2 * value }

    width: 480
    height: 640
}
