import QtQuick
import QtQuick.Controls
import Daxum 4.0
import "FacebookFriendsConnection.js" as FacebookFriendsConnection
import "../SupportIds.js" as SupportIds

// The player's account in the game network view: picture, name, country, the Facebook
// connection and its permissions, synchronisation, account deletion and the about
// message. The native dialogs are shared by the whole application: each dialog's
// result is taken only while this screen's own flag for it is raised.
Item {
    id: profileView

    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : undefined
    property bool shownInputNameDialog: false
    property bool shownConfirmFacebookDisconnectDialog: false
    property bool shownEditPhotoDialog: false
    property bool shownDeleteAccountDialog: false
    property bool shownImagePickerDialog: false
    property bool shownCameraDialog: false
    property int topSpacingOfHeader: 1

    readonly property var player: gameNetworkItem ? gameNetworkItem.user : null
    readonly property bool hasFacebookItem: !!(gameNetworkItem && gameNetworkItem.facebookItem)
    readonly property int indent: 10

    state: gameNetworkItem ? gameNetworkItem.facebookConnectionState : ""

    function showAboutView() {
        NativeUtils.displayMessageBox(qsTr("About Daxum Game Network"),
            qsTr("Daxum Game Network is a cross-platform gaming service that allows players around the world to compare game highscores and achievements and challenge each other across multiple platforms.")
            + "\n\n"
            + qsTr("The Daxum Game Network can be used with games made with Daxum (https://daxum.net), a Qt-based SDK specialized for mobile apps and 2D games.")
            + "\n\n"
            + qsTr("If you experience issues with the game services, please contact the developer of this game and provide these ids: ")
            + SupportIds.of(player))
    }

    function showPlayerNameChangeDialog(title, description, placeholder) {
        shownInputNameDialog = true
        NativeUtils.displayTextInput(title, description || "", placeholder || "", gameNetworkItem.user.nickName)
    }

    function displayImagePicker() {
        shownImagePickerDialog = true
        NativeUtils.displayImagePicker(qsTr("Profile Image"))
    }

    function displayCameraPicker() {
        shownCameraDialog = true
        NativeUtils.displayCameraPicker()
    }

    function showOnlyOnPhonesMessage() {
        if (System.isPlatform(System.IOS) || System.isPlatform(System.Android))
            return
        NativeUtils.displayMessageBox(qsTr("Facebook Connection"),
            qsTr("Connecting with Facebook is only possible on iOS or Android. You can sync your game data across platforms and devices on these supported platforms."))
    }

    function countryIndexOfLocale() {
        const index = countrySelection.model.indexOf(gameNetworkItem.getCountryNameFromLocale(player.locale))
        return index > 0 ? index : 0
    }

    function toggleAutoCountry() {
        player.allowAutoLocaleDetection = !player.allowAutoLocaleDetection
        if (player.allowAutoLocaleDetection)
            player.locale = Qt.locale().name
        gameNetworkItem.storeUserData()
    }

    Connections {
        target: NativeUtils

        function onTextInputFinished(accepted, enteredText) {
            if (!profileView.shownInputNameDialog)
                return
            profileView.shownInputNameDialog = false
            if (accepted && !profileView.gameNetworkItem.updateUserName(enteredText)) {
                NativeUtils.displayMessageBox("",
                    qsTr("You entered an invalid username, please try a different one. The username must not start with a number or contain any swearwords."))
            }
        }

        function onAlertSheetFinished(index) {
            if (!profileView.shownEditPhotoDialog)
                return
            profileView.shownEditPhotoDialog = false
            if (index === 0)
                profileView.displayImagePicker()
            else if (index === 1)
                profileView.displayCameraPicker()
            else if (index === 2)
                profileView.gameNetworkItem.resetUserImage()
        }

        function onImagePickerFinished(accepted, path) {
            if (!profileView.shownImagePickerDialog)
                return
            profileView.shownImagePickerDialog = false
            if (accepted)
                profileView.gameNetworkItem.updateUserImage(path)
        }

        function onCameraPickerFinished(accepted, path) {
            if (!profileView.shownCameraDialog)
                return
            profileView.shownCameraDialog = false
            if (accepted)
                profileView.gameNetworkItem.updateUserImage(path)
        }

        function onMessageBoxFinished(accepted) {
            if (!profileView.shownConfirmFacebookDisconnectDialog)
                return
            profileView.shownConfirmFacebookDisconnectDialog = false
            if (accepted)
                profileView.gameNetworkItem.disconnectFacebookUser(true)
        }

        function onAlertDialogFinished(accepted) {
            if (!profileView.shownDeleteAccountDialog)
                return
            profileView.shownDeleteAccountDialog = false
            if (accepted)
                gameNetwork.deleteUser()
        }
    }

    Connections {
        target: profileView.gameNetworkItem

        function onUserInitiallyInSyncChanged() {
            console.debug("ProfileView: gameNetworkItem.userInitiallyInSyncChanged to",
                          profileView.gameNetworkItem.userInitiallyInSync)
            countrySelection.currentIndex = profileView.countryIndexOfLocale()
        }
    }

    component Separator: Rectangle {
        width: content.width
        height: 1
        color: separatorColor
    }

    component Spacer: Item {
        width: 1
        height: profileView.topSpacingOfHeader
    }

    component Description: Text {
        width: content.width - 2 * profileView.indent
        font.family: bodyFont.name
        font.pixelSize: 14
        color: bodyColor
        wrapMode: Text.WordWrap
    }

    Flickable {
        id: flickable

        anchors.fill: parent
        contentHeight: content.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.DragOverBounds
        rebound: Transition {
            NumberAnimation {
                property: "y"
                duration: 350
                easing.type: Easing.OutQuad
            }
        }

        Column {
            id: content

            x: profileView.indent
            width: profileView.width - profileView.indent
            spacing: 5

            Item {
                width: 1
                height: 5
            }

            Row {
                id: nameRow

                spacing: 15

                UserImage {
                    id: picture

                    objectName: "profilePicture"
                    width: nameColumn.height
                    height: nameColumn.height
                    editable: true
                    placeholderImage: "\uf007"
                    editBackgroundColor: tintColor
                    source: gameNetwork.user.profileImageUrl
                    onEditClicked: {
                        if (System.desktopPlatform) {
                            profileView.displayImagePicker()
                            return
                        }
                        profileView.shownEditPhotoDialog = true
                        NativeUtils.displayAlertSheet("", [qsTr("Choose Photo"), qsTr("Take Photo"), qsTr("Reset Photo")], true)
                    }
                }

                Column {
                    id: nameColumn

                    spacing: profileView.topSpacingOfHeader

                    Text {
                        objectName: "playerName"
                        text: gameNetwork.user.name
                        textFormat: Text.PlainText
                        font.family: bodyFont.name
                        font.pixelSize: 25
                        color: bodyColor
                    }

                    GnViewButton {
                        objectName: "changeNameButton"
                        text: qsTr("Change Name") + translation.language
                        onClicked: profileView.showPlayerNameChangeDialog(qsTr("Change Name"), "", "")
                    }
                }
            }

            Separator {
                visible: countryBlock.visible
            }

            Row {
                id: countryBlock

                objectName: "countryBlock"
                visible: countryCodeEnabled
                spacing: nameRow.spacing

                Item {
                    width: picture.width
                    height: flag.height

                    Image {
                        id: flag

                        objectName: "countryFlag"
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: 0.4 * nameRow.height
                        fillMode: Image.PreserveAspectFit
                        source: profileView.player ? profileView.gameNetworkItem.getFlagUrlFromLocale(profileView.player.locale) : ""
                        visible: source.toString() !== ""
                        onSourceChanged: countrySelection.currentIndex = profileView.countryIndexOfLocale()
                    }
                }

                Column {
                    spacing: profileView.topSpacingOfHeader

                    Description {
                        readonly property string countryName: profileView.player
                            ? profileView.gameNetworkItem.getCountryNameFromLocale(profileView.player.locale) : ""

                        objectName: "countryText"
                        width: content.width - picture.width - nameRow.spacing - 2 * profileView.indent
                        text: qsTr("Your country%1 is shown in the leaderboard.").arg(countryName ? ", " + countryName + "," : "")
                    }

                    ComboBox {
                        id: countrySelection

                        objectName: "countrySelection"
                        width: 150
                        scale: 2 / (typeof contentScaleFactorDefault !== "undefined" ? contentScaleFactorDefault : 2)
                        transformOrigin: Item.TopLeft
                        visible: profileView.player ? !profileView.player.allowAutoLocaleDetection : false
                        model: profileView.gameNetworkItem ? profileView.gameNetworkItem.getCountriesArrayForComboBox() : []
                        onCurrentIndexChanged: {
                            if (!countryCodeEnabled || !profileView.gameNetworkItem.userInitiallyInSync)
                                return
                            const code = currentIndex > 0 ? profileView.gameNetworkItem.getCountriesArray()[currentIndex - 1].code : ""
                            // Following the locale is no choice of the player's: nothing to send.
                            if (code !== profileView.gameNetworkItem.getCountryCodeFromLocale(profileView.player.locale))
                                profileView.gameNetworkItem.updateUserCountryCode(code)
                        }
                    }

                    GnViewButton {
                        objectName: "autoCountryButton"
                        text: (profileView.player && profileView.player.allowAutoLocaleDetection
                               ? qsTr("Disable Auto Country") : qsTr("Enable Auto Country")) + translation.language
                        onClicked: profileView.toggleAutoCountry()
                    }
                }
            }

            Separator {}

            Column {
                objectName: "facebookBlock"
                visible: profileView.hasFacebookItem
                spacing: content.spacing

                Spacer {}

                GnViewButton {
                    id: connectButton

                    objectName: "facebookConnectButton"
                    text: (profileView.state === "facebookNotConnected" ? qsTr("Connect with Facebook")
                                                                         : qsTr("Disconnect Facebook")) + translation.language
                    onClicked: {
                        console.debug("ProfileView: fb-button clicked with text:", text)
                        profileView.showOnlyOnPhonesMessage()
                        if (profileView.state === "facebookNotConnected") {
                            FacebookFriendsConnection.connectAskingForFriends(profileView.gameNetworkItem)
                            return
                        }
                        profileView.shownConfirmFacebookDisconnectDialog = true
                        NativeUtils.displayMessageBox(qsTr("Disconnect Facebook Confirmation"),
                            qsTr("Are you sure you want to disconnect this device from your Facebook account?\n\nIf you disconnect, your app state like highscores and achievements will not be available any more on this device, until you connect with the same Facebook account again."), 2)
                    }
                }

                Description {
                    width: content.width - 4.5 * profileView.indent
                    text: profileView.state === "facebookNotConnected"
                          ? qsTr("Connecting with Facebook allows you to see your friends scores and to challenge them!\nYou can also sync your app state between multiple devices.")
                          : qsTr("By disconnecting from Facebook you cannot see your friends scores any more and cannot challenge them.\nYou also cannot sync your app state between multiple devices.\nHowever, if you give your device to somebody else, you then should disconnect so other Facebook users can play with this device.")
                }

                Separator {}
            }

            Column {
                objectName: "permissionBlock"
                visible: (profileView.hasFacebookItem && profileView.state === "facebookNoReadPermissions")
                         || (profileView.state === "facebookNoWritePermissions" && permissionButton.publishPermissionSpecified)
                spacing: content.spacing

                Spacer {}

                GnViewButton {
                    id: permissionButton

                    property bool publishPermissionSpecified: false

                    // The permission list announces no changes: read when the item changes.
                    function readPublishPermission() {
                        const facebookItem = profileView.gameNetworkItem ? profileView.gameNetworkItem.facebookItem : null
                        publishPermissionSpecified = !!facebookItem && (facebookItem.publishPermissions || []).indexOf("publish_actions") >= 0
                    }

                    objectName: "facebookPermissionButton"
                    text: (profileView.state === "facebookNoReadPermissions" ? qsTr("Allow Facebook Friendlist")
                                                                              : qsTr("Allow Facebook Successes")) + translation.language
                    Component.onCompleted: readPublishPermission()
                    onClicked: {
                        console.debug("ProfileView: fb-permission-button clicked with text:", text)
                        if (profileView.state === "facebookNoReadPermissions") {
                            profileView.showOnlyOnPhonesMessage()
                            FacebookFriendsConnection.connectAskingForFriends(profileView.gameNetworkItem)
                        } else if (profileView.state === "facebookNoWritePermissions") {
                            if (!profileView.gameNetworkItem.showWritePermissionDialogIfNotGrantedYet(true))
                                profileView.gameNetworkItem.authenticateLocalPlayer(true)
                        } else {
                            console.debug("ERROR: ProfileView: unknown state of fbPermissionButton:", profileView.state)
                        }
                    }

                    Connections {
                        target: profileView.gameNetworkItem

                        function onFacebookItemChanged() {
                            permissionButton.readPublishPermission()
                        }
                    }
                }

                Description {
                    width: content.width - 4.5 * profileView.indent
                    text: profileView.state === "facebookNoReadPermissions"
                          ? qsTr("By allowing to access your friends, you can compare your highscore with your friends and can challenge them.")
                          : qsTr("By allowing to publish your achievements and highscore successes to Facebook, you can see which achievements you have unlocked and which of your friends highscores you have beaten.")
                }

                Separator {}
            }

            Spacer {}

            GnViewButton {
                objectName: "synchronizeButton"
                text: qsTr("Synchronize") + translation.language
                onClicked: {
                    console.debug("ProfileView: synchronize clicked")
                    gameNetwork.sync()
                }
            }

            Description {
                text: qsTr("Syncs your app state, highscores, achievements and challenges between devices.")
            }

            Column {
                objectName: "deleteAccountBlock"
                visible: deleteAccountEnabled
                spacing: content.spacing

                Separator {}

                Spacer {}

                GnViewButton {
                    objectName: "deleteAccountButton"
                    text: qsTr("Delete Account") + translation.language
                    onClicked: {
                        console.debug("ProfileView: Delete account clicked")
                        profileView.shownDeleteAccountDialog = true
                        NativeUtils.displayAlertDialog(qsTr("Really Delete Account?"), qsTr("Warning: This can't be undone!"),
                                                       qsTr("Delete Account"), qsTr("Cancel"))
                    }
                }

                Description {
                    text: qsTr("Logout of all social services and delete data associated with that account. Warning: This can't be undone!")
                }
            }
        }
    }
}
