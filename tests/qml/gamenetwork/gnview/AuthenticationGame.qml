import QtQuick
import Daxum 4.0

// A game whose states are kept by an object with the id `window`, with the sign-in
// screen on top.
Item {
    id: window

    property alias authenticationView: authenticationView

    anchors.fill: parent
    state: "game"
    states: [
        State { name: "game" },
        State { name: "menu" }
    ]

    AuthenticationView {
        id: authenticationView
    }
}
