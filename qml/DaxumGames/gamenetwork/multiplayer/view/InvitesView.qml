import QtQuick
import "../../gnView" as GnView

// The game invitations other players sent to the signed-in player, below a heading; the
// rows follow the game network client's invites.
Item {
    id: invitesView

    property bool debugMode: false
    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : undefined
    property alias inviteItemDelegate: list.delegate
    property alias inviteHeaderDelegate: header.sourceComponent
    property alias invitesList: list

    signal inviteClicked(var inviteData)
    signal acceptInviteClicked(var inviteData)

    Column {
        anchors.fill: parent

        Loader {
            id: header

            sourceComponent: InviteListHeaderDelegate {}
        }

        GnView.ZMListView {
            id: list

            width: invitesView.width
            height: invitesView.height - header.height
            clip: true
            model: invitesView.gameNetworkItem ? invitesView.gameNetworkItem.invites : undefined
            backgroundRectVisible: invitesView.debugMode
            delegate: InviteListItemDelegate {}
        }
    }
}
