import QtQml

// The states of the multiplayer item, as the texts its "state" holds.
QtObject {
    readonly property string uninitialized: "0"
    readonly property string init: "1"
    readonly property string game: "2"
    readonly property string lobby: "3"
    readonly property string failed: "4"
    readonly property string room: "5"
}
