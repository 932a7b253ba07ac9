import QtQuick
import Daxum 4.0
import "../common"
import "../../SupportIds.js" as SupportIds

// The profile of one game network user, by default the signed-in one. The signed-in
// user changes picture, name and country here and finds the account sections below;
// another user's profile shows the friendship and offers a chat and a friend request.
// The native dialogs answer the whole program: each answer is taken only while this
// page's own flag for that dialog is raised.
SocialPage {
    id: profilePage

    property var gameNetworkUser: gameNetworkItem ? gameNetworkItem.user : null
    // Empty (none), "pending" (a request from this user), "requested" (a request to this
    // user) or "confirmed".
    property string friendStatus: gameNetworkUser && gameNetworkUser.isFriend ? "confirmed" : ""
    readonly property bool friendOrRequested: ["pending", "requested", "confirmed"].indexOf(friendStatus) >= 0
    readonly property bool isFriend: friendStatus === "confirmed"
    property bool isLocalUser: !!gameNetworkUser && !!gameNetworkItem && gameNetworkUser.userId === gameNetworkItem.user.userId
    property Component profilePageDelegate: socialViewItem && socialViewItem.profileUserDelegate || null
    property int topSpacingOfHeader: dp(2)
    property bool shownInputNameDialog: false
    property bool shownEditPhotoDialog: false
    property bool shownImagePickerDialog: false
    property bool shownCameraDialog: false
    property bool shownConfirmFacebookDisconnectDialog: false
    property bool shownDeleteAccountDialog: false

    readonly property real indent: dp(Theme.navigationBar.defaultBarItemPadding)

    title: "User Profile"
    state: gameNetworkItem ? gameNetworkItem.facebookConnectionState : ""

    // A copy of the own user (a leaderboard row) shows the full own profile.
    onPushed: {
        const ownUser = gameNetworkItem.user
        if (gameNetworkUser !== ownUser && (!gameNetworkUser || gameNetworkUser.userId === ownUser.userId))
            gameNetworkUser = ownUser
    }

    function getTextFromFriendStatus() {
        switch (friendStatus) {
        case "confirmed":
            return qsTr("You are friends")
        case "pending":
            return qsTr("You received a friend request from this user, approve it in the chat")
        case "requested":
            return qsTr("You sent a friend request to this user, waiting for approval")
        }
        return ""
    }

    function initializeSocialUserDelegate(socialUser) {
        socialUser.gameNetworkUser = Qt.binding(() => profilePage.gameNetworkUser)
    }

    function showPlayerNameChangeDialog(title, description, placeholder) {
        shownInputNameDialog = true
        NativeUtils.displayTextInput(title, description || "", placeholder || "", gameNetworkUser.nickName)
    }

    function displayImagePicker() {
        shownImagePickerDialog = true
        NativeUtils.displayImagePicker(qsTr("Profile Image"))
    }

    function displayCameraPicker() {
        shownCameraDialog = true
        NativeUtils.displayCameraPicker()
    }

    function startChat() {
        socialViewItem.pushChatPage(gameNetworkUser, navigationStack)
    }

    function showAboutView() {
        NativeUtils.displayMessageBox(qsTr("About Daxum Game Network"),
            "Daxum Game Network is a cross-platform gaming service that allows players around the world to compare game highscores and achievements and challenge each other across multiple platforms."
            + "\n\n"
            + "The Daxum Game Network can be used with games made with Daxum (https://daxum.net), a Qt-based SDK specialized for mobile apps and 2D games."
            + "\n\n"
            + "If you experience issues with the game services, please contact the developer of this game and provide these ids: "
            + SupportIds.of(gameNetworkItem.user))
    }

    // The status and the chat follow only a request the service took.
    function sendFriendRequest() {
        NativeDialog.inputText(qsTr("Send Friend Request"), qsTr("Introduce yourself and why you want to become friends:"),
                               "", "", (accepted, enteredText) => {
            if (!accepted)
                return
            gameNetworkItem.sendFriendRequest(gameNetworkUser.userId, enteredText, success => {
                console.debug("Friend request sent, success is:", success)
                if (!success) {
                    NativeUtils.displayMessageBox("", qsTr("The friend request could not be sent."))
                    return
                }
                friendStatus = "requested"
                startChat()
            })
        })
    }

    function editPicture() {
        if (system.desktopPlatform) {
            displayImagePicker()
            return
        }
        shownEditPhotoDialog = true
        NativeUtils.displayAlertSheet("", ["Choose Photo", "Take Photo", "Reset Photo"], true)
    }

    // The client logs a missing file or a refused upload itself.
    function takePicture(accepted, path) {
        if (accepted)
            gameNetworkItem.updateUserImage(path, () => {})
    }

    Connections {
        target: NativeUtils

        function onTextInputFinished(accepted, enteredText) {
            if (!profilePage.shownInputNameDialog)
                return
            profilePage.shownInputNameDialog = false
            if (accepted && !profilePage.gameNetworkItem.updateUserName(enteredText))
                NativeUtils.displayMessageBox(qsTr(""),
                    qsTr("You entered an invalid username, please try a different one. The username must not start with a number or contain any swearwords."))
        }

        function onAlertSheetFinished(index) {
            if (!profilePage.shownEditPhotoDialog)
                return
            profilePage.shownEditPhotoDialog = false
            if (index === 0)
                profilePage.displayImagePicker()
            else if (index === 1)
                profilePage.displayCameraPicker()
            else if (index === 2)
                profilePage.gameNetworkItem.resetUserImage(() => {})
        }

        function onImagePickerFinished(accepted, path) {
            if (!profilePage.shownImagePickerDialog)
                return
            profilePage.shownImagePickerDialog = false
            profilePage.takePicture(accepted, path)
        }

        function onCameraPickerFinished(accepted, path) {
            if (!profilePage.shownCameraDialog)
                return
            profilePage.shownCameraDialog = false
            profilePage.takePicture(accepted, path)
        }
    }

    AppFlickable {
        id: flickable

        property Item scrollIndicator: null

        anchors.fill: parent
        contentHeight: column.height
        onContentHeightChanged: makeScrollIndicatorWhenScrollable()
        onHeightChanged: makeScrollIndicatorWhenScrollable()
        // Flicks only when the content is taller than the page.
        flickableDirection: Flickable.AutoFlickIfNeeded
        rebound: Transition {
            NumberAnimation {
                property: "y"
                duration: 350
                easing.type: Easing.OutQuad
            }
        }

        function makeScrollIndicatorWhenScrollable() {
            if (!scrollIndicator && height > 0 && contentHeight > height)
                scrollIndicator = scrollIndicatorComponent.createObject(parent, {"flickable": flickable})
        }

        Column {
            id: column

            width: profilePage.width
            spacing: profilePage.indent

            Item {
                width: 1
                height: 1
            }

            Row {
                x: profilePage.indent
                spacing: profilePage.indent

                SocialUserImage {
                    id: picture

                    objectName: "picture"
                    anchors.verticalCenter: parent.verticalCenter
                    width: nameBlock.height
                    height: width
                    placeholderImage: "\uf007"
                    source: profilePage.gameNetworkUser && profilePage.gameNetworkUser.profileImageUrl
                            ? profilePage.gameNetworkUser.profileImageUrl : ""
                    editable: profilePage.isLocalUser
                    editBackgroundColor: socialViewItem.tintColor
                    locale: !countrySection.shown && profilePage.gameNetworkUser ? profilePage.gameNetworkUser.locale : ""
                    onEditClicked: profilePage.editPicture()
                }

                Column {
                    id: nameBlock

                    anchors.verticalCenter: parent.verticalCenter

                    Text {
                        objectName: "name"
                        width: column.width - picture.width - 3 * profilePage.indent
                        text: profilePage.gameNetworkUser ? profilePage.gameNetworkUser.name : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: socialViewItem.bodyFontName
                        font.pixelSize: sp(22)
                        color: socialViewItem.bodyColor
                    }

                    SocialViewButton {
                        objectName: "changeNameButton"
                        visible: profilePage.isLocalUser
                        text: qsTr("Change Name") + translation.language
                        onClicked: profilePage.showPlayerNameChangeDialog(qsTr("Change Name"), "", "")
                    }
                }
            }

            HeaderBottomSeparator {
                visible: countrySection.visible
            }

            ProfileCountrySection {
                id: countrySection

                x: profilePage.indent
                width: column.width - 2 * profilePage.indent
                page: profilePage
                boxWidth: picture.width
            }

            HeaderBottomSeparator {}

            Loader {
                id: customContent

                objectName: "customContent"
                width: column.width
                sourceComponent: profilePage.profilePageDelegate
            }

            HeaderBottomSeparator {
                visible: !!customContent.item && customContent.item.visible && customContent.item.height > 0
            }

            // Made only for another user's profile.
            Loader {
                id: otherUserSection

                x: profilePage.indent
                width: column.width - profilePage.indent
                visible: active
                active: !profilePage.isLocalUser && !!profilePage.multiplayerItem

                sourceComponent: Column {
                    objectName: "otherUserSection"
                    spacing: profilePage.topSpacingOfHeader

                    Text {
                        objectName: "friendStatusText"
                        width: column.width
                        visible: profilePage.friendOrRequested
                        text: profilePage.getTextFromFriendStatus() + translation.language
                        wrapMode: Text.WordWrap
                        font.family: socialViewItem.bodyFontName
                        font.pixelSize: 12
                        color: socialViewItem.bodyColor
                    }

                    SocialViewButton {
                        objectName: "sendMessageButton"
                        text: qsTr("Send Message") + translation.language
                        onClicked: profilePage.startChat()
                    }

                    SocialViewButton {
                        objectName: "sendFriendRequestButton"
                        visible: !profilePage.friendOrRequested
                        text: qsTr("Send Friend Request") + translation.language
                        onClicked: profilePage.sendFriendRequest()
                    }
                }
            }

            HeaderBottomSeparator {
                visible: otherUserSection.active
            }

            ProfileAccountSections {
                width: column.width
                page: profilePage
            }

            Item {
                width: 1
                height: 1
            }
        }
    }

    // The indicator shows only while the content moves, which it can only once it is taller
    // than the page: made then, not with the page.
    Component {
        id: scrollIndicatorComponent

        AppScrollIndicator {
            objectName: "scrollIndicator"
            z: 1
        }
    }
}
