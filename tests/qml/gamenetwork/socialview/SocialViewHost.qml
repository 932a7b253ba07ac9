import QtQuick
import Daxum
import "../../fixture/gamenetwork"

// A game's content around a social view: fake game network and multiplayer clients, a
// notification bar that records what it shows, and the view over them. The ids are
// the names a game gives them, so pages declared here find them by name.
Item {
    id: host

    property alias gameNetwork: fakeNetwork
    property alias multiplayer: fakeMultiplayer
    property alias socialView: view
    // One entry {message, additionalData, isActive} per notification shown, oldest first.
    property var shownNotifications: []

    anchors.fill: parent

    FakeGameNetwork {
        id: fakeNetwork

        multiplayerItem: fakeMultiplayer
    }

    FakeMultiplayer {
        id: fakeMultiplayer

        gameNetworkItem: fakeNetwork
        notificationBar: bar
    }

    QtObject {
        id: bar

        function display(message, additionalData, isActive) {
            host.shownNotifications = host.shownNotifications.concat(
                        [{"message": message, "additionalData": additionalData, "isActive": isActive}])
        }
    }

    SocialView {
        id: view
    }
}
