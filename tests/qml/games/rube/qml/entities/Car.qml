import QtQuick
import Daxum

// A game's own body document, chosen by the custom property "qmlType"; it notes
// how many fixtures it had when the loader called it initialised.
RubeBody {
    readonly property bool isCar: true
    property int fixtureCountWhenInitialized: -1

    onInitialized: fixtureCountWhenInitialized = fixtures.length
}
