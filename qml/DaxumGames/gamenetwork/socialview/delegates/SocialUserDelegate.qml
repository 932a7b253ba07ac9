import QtQuick
import Daxum

// The base of every row that stands for one game network user on a social page. It
// reaches the social view and its clients, owns a user object for the row, finds the
// page that shows it, and once complete asks that page to fill the user from the row's
// record. It sends no request itself.
Item {
    id: socialUser

    property var socialViewItem: typeof socialView !== "undefined" ? socialView : undefined
    property var gameNetworkItem: socialViewItem ? socialViewItem.gameNetworkItem
                                                 : typeof gameNetwork !== "undefined" ? gameNetwork : undefined
    property var multiplayerItem: socialViewItem ? socialViewItem.multiplayerItem
                                                 : gameNetworkItem ? gameNetworkItem.multiplayerItem : undefined
    property GameNetworkUser gameNetworkUser: GameNetworkUser {
        defaultUserName: socialUser.gameNetworkItem ? socialUser.gameNetworkItem.defaultUserName : ""
    }
    // Lets a page that shows one delegate in several lists tell them apart.
    property var contextItem
    readonly property Item parentPage: _private.pageAbove(parent)

    width: parent ? parent.width : 0
    height: childrenRect.height

    // The view's density units, which fit where the view is placed; also for the contents
    // of a row that a game declares, which would otherwise reach the game window's.
    function dp(value) {
        return socialViewItem ? socialViewItem.dp(value) : value
    }

    function sp(value) {
        return socialViewItem ? socialViewItem.sp(value) : value
    }

    Component.onCompleted: {
        const page = parentPage
        if (page && typeof page.initializeSocialUserDelegate === "function")
            page.initializeSocialUserDelegate(socialUser, _private.record())
    }

    QtObject {
        id: _private

        function pageAbove(item) {
            for (let candidate = item; candidate; candidate = candidate.parent) {
                if (candidate.objectName === "_Page")
                    return candidate
            }
            return null
        }

        // The model entry of a list's or repeater's delegate, or of the loader that loaded it.
        function record() {
            if (typeof modelData !== "undefined")
                return modelData
            const loader = socialUser.parent
            return loader && loader.modelData !== undefined ? loader.modelData : undefined
        }
    }
}
