import QtQuick

// The root of a test document for the social view's parts: the names the parts read
// from their social view, with the view's defaults and fonts, and density units of
// twice the value, so that a length or font size given without dp() or sp() shows.
Item {
    id: scope

    readonly property Item socialViewItem: scope
    property color tintColor: "#f05352"
    property color tintLightColor: Qt.tint(Qt.lighter(tintColor, 1.2), "#50FFFFFF")
    property color tintUltraLightColor: Qt.lighter(tintLightColor, 1.2)
    property color bodyColor: "#484848"
    property color bodyLightColor: "#9a9a9a"
    property color separatorColor: "#f4f4f4"
    property string headerFontName: headerFont.name
    property string bodyFontName: bodyFont.name
    property string iconFontName: iconFont.name

    function dp(value) { return 2 * value }
    function sp(value) { return 2 * value }

    width: 480
    height: 320

    FontLoader {
        id: headerFont

        source: "qrc:/qml/DaxumGames/gamenetwork/gnView/fonts/Dosis-Regular.ttf"
    }

    FontLoader {
        id: bodyFont

        source: "qrc:/qml/DaxumGames/gamenetwork/gnView/fonts/Lato-Light.ttf"
    }

    FontLoader {
        id: iconFont

        source: "qrc:/qml/Daxum/resources/fa.ttf"
    }
}
