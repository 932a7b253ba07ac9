import QtQuick
import Daxum

// The base of every page of a social view: it reaches the view, the view's game network
// and multiplayer clients, and spins a busy indicator in the bar while the view waits
// for replies.
AppPage {
    id: socialPage

    property var socialViewItem: typeof socialView !== "undefined" ? socialView : undefined
    property var gameNetworkItem: socialViewItem ? socialViewItem.gameNetworkItem
                                                 : typeof gameNetwork !== "undefined" ? gameNetwork : undefined
    property var multiplayerItem: socialViewItem ? socialViewItem.multiplayerItem
                                                 : gameNetworkItem ? gameNetworkItem.multiplayerItem : undefined

    // The view's density units, which fit where the view is placed; also for the contents
    // of a page that a game declares, which would otherwise reach the game window's.
    function dp(value) {
        return socialViewItem ? socialViewItem.dp(value) : value
    }

    function sp(value) {
        return socialViewItem ? socialViewItem.sp(value) : value
    }

    // Device pixels of the application window; a view placed outside one (a game's own
    // item) draws its one-pixel lines with the value as it is.
    function px(value) {
        return typeof getApplication === "function" ? getApplication().px(value) : value
    }

    rightBarItem: ActivityIndicatorBarItem {
        animating: !!socialPage.socialViewItem && socialPage.socialViewItem.isLoading
        visible: animating
    }
}
