import QtQuick
import Daxum 4.0
import "../common"
import "../../gnView/FacebookFriendsConnection.js" as FacebookFriendsConnection

// The signed-in user's account on the profile page: the Facebook connection and its
// permissions, synchronisation and account deletion. It shows what the client reports
// and asks the client to act; the page's dialog flags route the answers.
Column {
    id: account

    // The profile page: its client, view, state, spacing and dialog flags.
    property Item page

    readonly property var client: page.gameNetworkItem
    readonly property string connectionState: page.state
    readonly property bool hasFacebookItem: !!client && !!client.facebookItem
    readonly property real sectionWidth: width - 2 * page.indent

    spacing: page.indent
    visible: page.isLocalUser

    function showOnlyOnPhonesMessage() {
        if (system.isPlatform(System.IOS) || system.isPlatform(System.Android))
            return
        NativeUtils.displayMessageBox(qsTr("Facebook Connection"),
            qsTr("Connecting with Facebook is only possible on iOS or Android. You can sync your game data across platforms and devices on these supported platforms."))
    }

    function connectOrAskToDisconnect(buttonText) {
        console.debug("ProfileView: fb-button clicked with text:", buttonText)
        showOnlyOnPhonesMessage()
        if (connectionState === "facebookNotConnected") {
            FacebookFriendsConnection.connectAskingForFriends(client)
            return
        }
        page.shownConfirmFacebookDisconnectDialog = true
        NativeUtils.displayMessageBox(qsTr("Disconnect Facebook Confirmation"),
            qsTr("Are you sure you want to disconnect this device from your Facebook account?\n\nIf you disconnect, your app state like highscores and achievements will not be available any more on this device, until you connect with the same Facebook account again."), 2)
    }

    function askForPermission(buttonText) {
        console.debug("ProfileView: fb-permission-button clicked with text:", buttonText)
        if (connectionState === "facebookNoReadPermissions") {
            FacebookFriendsConnection.connectAskingForFriends(client)
        } else if (connectionState === "facebookNoWritePermissions") {
            if (!client.showWritePermissionDialogIfNotGrantedYet(true))
                client.authenticateLocalPlayer(true)
        } else {
            console.debug("ERROR: ProfileView: unknown state of fbPermissionButton:", connectionState)
        }
    }

    function askToDeleteAccount() {
        console.debug("ProfileView: Delete account clicked")
        page.shownDeleteAccountDialog = true
        NativeUtils.displayAlertDialog(qsTr("Really Delete Account?"), qsTr("Warning: This can't be undone!"),
                                       qsTr("Delete Account"), qsTr("Cancel"))
    }

    Connections {
        target: NativeUtils

        function onMessageBoxFinished(accepted) {
            if (!account.page.shownConfirmFacebookDisconnectDialog)
                return
            account.page.shownConfirmFacebookDisconnectDialog = false
            if (accepted)
                account.client.disconnectFacebookUser(true)
        }

        function onAlertDialogFinished(accepted) {
            if (!account.page.shownDeleteAccountDialog)
                return
            account.page.shownDeleteAccountDialog = false
            if (accepted)
                account.client.deleteUser()
        }
    }

    component Section: Column {
        x: account.page.indent
        width: account.sectionWidth
        spacing: account.page.topSpacingOfHeader
    }

    component Description: Text {
        width: account.sectionWidth
        wrapMode: Text.WordWrap
        font.family: account.page.socialViewItem.bodyFontName
        font.pixelSize: sp(14)
        color: account.page.socialViewItem.bodyColor
    }

    // Made only while the client has a social-network item: without one neither section shows.
    Loader {
        objectName: "socialNetworkSections"
        width: account.width
        visible: active
        active: account.hasFacebookItem

        sourceComponent: Column {
            id: socialNetwork

            // The button and description texts of the connection state; all empty for an unknown one.
            readonly property var texts: {
                const disconnectDescription = qsTr("By disconnecting from Facebook you cannot see your friends scores any more and cannot challenge them.\nYou also cannot sync your app state between multiple devices.\nHowever, if you give your device to somebody else, you then should disconnect so other Facebook users can play with this device.")
                switch (account.connectionState + translation.language) {
                case "facebookNotConnected":
                    return {"connect": qsTr("Connect with Facebook"),
                            "connectDescription": qsTr("Connecting with Facebook allows you to see your friends scores and to challenge them!\nYou can also sync your app state between multiple devices."),
                            "permission": "", "permissionDescription": ""}
                case "facebookConnected":
                    return {"connect": qsTr("Disconnect Facebook"), "connectDescription": disconnectDescription,
                            "permission": "", "permissionDescription": ""}
                case "facebookNoReadPermissions":
                    return {"connect": qsTr("Disconnect Facebook"), "connectDescription": disconnectDescription,
                            "permission": qsTr("Allow Facebook Friendlist"),
                            "permissionDescription": qsTr("By allowing to access your friends, you can compare your highscore with your friends and can challenge them.")}
                case "facebookNoWritePermissions":
                    return {"connect": qsTr("Disconnect Facebook"), "connectDescription": disconnectDescription,
                            "permission": qsTr("Allow Facebook Successes"),
                            "permissionDescription": qsTr("By allowing to publish your achievements and highscore successes to Facebook, you can see which achievements you have unlocked and which of your friends highscores you have beaten.")}
                }
                return {"connect": "", "connectDescription": "", "permission": "", "permissionDescription": ""}
            }

            width: account.width
            spacing: account.page.indent

            Section {
                objectName: "connectionSection"

                SocialViewButton {
                    objectName: "connectButton"
                    text: socialNetwork.texts.connect
                    onClicked: account.connectOrAskToDisconnect(text)
                }

                Description {
                    objectName: "connectDescription"
                    text: socialNetwork.texts.connectDescription
                }
            }

            HeaderBottomSeparator {}

            Section {
                id: permission

                objectName: "permissionSection"
                visible: account.connectionState === "facebookNoReadPermissions"
                         || (account.connectionState === "facebookNoWritePermissions" && permissionButton.publishPermissionSpecified)

                SocialViewButton {
                    id: permissionButton

                    // The permission lists announce no change: read when the item changes.
                    property bool publishPermissionSpecified: false

                    function checkFbPermissions() {
                        const facebookItem = account.client ? account.client.facebookItem : null
                        publishPermissionSpecified = !!facebookItem && (facebookItem.publishPermissions || []).indexOf("publish_actions") >= 0
                    }

                    objectName: "permissionButton"
                    text: socialNetwork.texts.permission
                    Component.onCompleted: checkFbPermissions()
                    onClicked: account.askForPermission(text)

                    Connections {
                        target: account.client

                        function onFacebookItemChanged() {
                            permissionButton.checkFbPermissions()
                        }
                    }
                }

                Description {
                    objectName: "permissionDescription"
                    width: account.sectionWidth - account.page.indent
                    text: socialNetwork.texts.permissionDescription
                }
            }

            HeaderBottomSeparator {
                visible: permission.visible
            }
        }
    }

    Section {
        objectName: "syncSection"

        SocialViewButton {
            objectName: "syncButton"
            text: qsTr("Synchronize") + translation.language
            onClicked: {
                console.debug("ProfileView: synchronize clicked")
                account.client.sync()
            }
        }

        Description {
            text: qsTr("Syncs your app state, highscores, achievements and challenges between devices.") + translation.language
        }
    }

    HeaderBottomSeparator {
        visible: deletion.visible
    }

    Section {
        id: deletion

        objectName: "deletionSection"
        visible: account.page.socialViewItem.deleteAccountEnabled

        SocialViewButton {
            objectName: "deleteAccountButton"
            text: qsTr("Delete Account") + translation.language
            onClicked: account.askToDeleteAccount()
        }

        Description {
            objectName: "deleteAccountDescription"
            text: qsTr("Logout of all social services and delete data associated with that account. Warning: This can't be undone!")
                  + translation.language
        }
    }
}
