import QtQuick
import Daxum 4.0
import "view"

// The push side of the multiplayer item: the internal push item (when the game gave a
// push key and no push item of its own), the forwarding of its notifications, the default
// notification bar and the device tags of the signed-in user.
QtObject {
    id: push

    required property Item multiplayerItem

    property var internalPushItem: null
    property var defaultBar: null
    property bool userIdTagged: false

    readonly property var user: multiplayerItem.gameNetworkItem ? multiplayerItem.gameNetworkItem.user : null

    property Component pushItemComponent: Component {
        OneSignal {}
    }

    property Component barComponent: Component {
        NotificationBarDefault {}
    }

    // The device tags that address push notifications to this user.
    function deviceTags() {
        const tags = {"_zmgnuid": user.userId}
        if (user.nickName !== "")
            tags["_zmgnnickname"] = user.nickName
        if (multiplayerItem.brand !== "")
            tags["_zmgnbrand"] = multiplayerItem.brand
        return tags
    }

    // Tags the device with the signed-in user; only a push item the game configured, or
    // the one made for its push key, learns them.
    function initPush() {
        const pushItem = multiplayerItem.pushItem
        if (!pushItem || !user || !(user.userId > 0) || typeof pushItem.sendTags !== "function")
            return
        console.debug("ZMGN: updating user tags in initPush")
        if (multiplayerItem.brand === "" && typeof pushItem.deleteTag === "function")
            pushItem.deleteTag("_zmgnbrand")
        pushItem.sendTags(deviceTags())
        userIdTagged = true
    }

    function createPushItem() {
        if (multiplayerItem.pushItem || multiplayerItem.pushKey === "")
            return
        // No project number is built in; a game that needs one sets it on the push item.
        internalPushItem = pushItemComponent.createObject(multiplayerItem, {"appId": multiplayerItem.pushKey})
        internalPushItem.notificationWhenActive = Qt.binding(() => !multiplayerItem.notificationBar)
        multiplayerItem.pushItem = internalPushItem
    }

    function createDefaultBar() {
        if (multiplayerItem.notificationBar !== undefined || !multiplayerItem.handleNotificationInternal)
            return
        defaultBar = barComponent.createObject(multiplayerItem.parent)
        defaultBar.tintColor = Qt.binding(() => {
            const view = multiplayerItem.multiplayerView
            return view && view.tintColor !== undefined ? view.tintColor : "#f05352"
        })
        defaultBar.dismiss.connect((message, additionalData) => {
            const data = additionalData || {}
            multiplayerItem.showChat(data.sender, data.sender_name)
        })
        multiplayerItem.notificationBar = defaultBar
    }

    // An item the game put in place of the created one replaces it for good.
    function dropReplaced() {
        if (internalPushItem && multiplayerItem.pushItem !== internalPushItem) {
            internalPushItem.destroy()
            internalPushItem = null
        }
        if (defaultBar && multiplayerItem.notificationBar !== defaultBar) {
            defaultBar.destroy()
            defaultBar = null
        }
    }

    property list<QtObject> connections: [
        Connections {
            target: push.multiplayerItem

            function onPushItemChanged() {
                push.dropReplaced()
            }

            function onNotificationBarChanged() {
                push.dropReplaced()
            }
        },
        Connections {
            target: push.multiplayerItem.pushItem
            ignoreUnknownSignals: true

            function onNotificationReceived(message, additionalData, actionId, actionButtons, isActive) {
                push.multiplayerItem.notificationReceived(message, additionalData, isActive)
            }
        },
        Connections {
            target: push.user

            function onUserIdChanged() {
                if (!push.userIdTagged)
                    push.initPush()
            }

            function onNickNameChanged() {
                push.initPush()
            }
        },
        Connections {
            target: push.multiplayerItem.gameNetworkItem
            ignoreUnknownSignals: true

            function onFacebookSuccessfullyConnected() {
                push.initPush()
            }

            function onFacebookSuccessfullyDisconnected() {
                push.initPush()
            }
        }
    ]

    Component.onCompleted: {
        createPushItem()
        createDefaultBar()
    }
    // The bar lives in the multiplayer item's parent, but only as long as the item.
    Component.onDestruction: {
        if (defaultBar)
            defaultBar.destroy()
    }
}
