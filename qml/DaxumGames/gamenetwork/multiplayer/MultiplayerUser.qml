import QtQml
import ".."

// One player slot of a multiplayer room. Slots are reused when a player leaves, so
// the game's references to them stay valid.
GameNetworkUser {
    // The remote user who last left this slot; 0 when none.
    property int oldUserId: 0
    // The auto id this slot had before a remote user took it; 0 when none.
    property int autoUserId: 0
    property bool invited: false
    property bool leader: false
    property bool connected: false
    property bool activeTurn: false
    property bool enabled: true
}
