import QtQuick
import Daxum

// The conversation of the signed-in user with one other user, as a page of a social view.
SocialPage {
    id: chatPage

    property GameNetworkUser gameNetworkUser
    readonly property string userId: gameNetworkUser ? String(gameNetworkUser.userId) : "-1"
    readonly property bool canHandlePush: !!multiplayerItem && multiplayerItem.handleNotificationInternal
                                          && isCurrentStackPage && visible

    title: gameNetworkUser && gameNetworkItem ? gameNetworkItem.getDisplayNameFromUserName(gameNetworkUser.name) : ""
}
