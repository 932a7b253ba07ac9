import QtQuick
import QtQuick.Controls
import QtQuick.Window
import "../multiplayer/view"
import "../ZMGNAPILogic.js" as RequestText

// A sign-in screen of its own: which sign-in methods the player's account has, signing
// in with e-mail and password, and dropping the sign-in to start anew with another
// account. Its colours are read by name from the view that encloses it.
Item {
    id: authenticationView

    property alias name: navbar.titleText
    property var gameNetworkItem

    anchors.fill: parent && parent.gameWindowAnchorItem ? parent.gameWindowAnchorItem : parent

    // The scene that holds the screen: its back handling is the bar's back action.
    function enclosingScene() {
        for (let item = parent; item; item = item.parent) {
            if (item.gameWindowAnchorItem !== undefined)
                return item
        }
        return null
    }

    function hasMethod(method) {
        const user = gameNetwork.user
        // authenticationMethods is read so that the selections follow its changes.
        return !!user && user.authenticationMethods !== undefined && user.getAuthenticationMethod(method)
    }

    function login() {
        gameNetwork.api.connectWithEmail(usernameField.text, passwordField.text, "", (request, response) => {
            // The reply carries the new session token: it is logged without it.
            console.debug("email connect returned with " + RequestText.redactedText(response))
            console.debug("email connect returned with " + (response.status === "success"))
            console.debug("auth methos " + JSON.stringify(gameNetwork.user.authenticationMethods))
            if (response.status === "success") {
                console.debug("SUCCESSSS")
                emailDialog.close()
                emailCell.selected = true
            }
        })
    }

    function switchUser() {
        gameNetwork.api.switchUser(() => {
            facebookCell.selected = false
            emailCell.selected = false
            switchDialog.close()
            // A game without a window object keeps its state.
            if (typeof window !== "undefined" && window)
                window.state = "menu"
        })
    }

    // The message follows the account's sign-in methods at each opening.
    function showSwitchDialog() {
        switchMessageText.text = switchMessage()
        switchDialog.show()
    }

    function switchMessage() {
        const email = hasMethod("email")
        const facebook = hasMethod("facebook")
        if (email && facebook)
            return qsTr("You can use your regiseterd email or facebook account to recover your account.")
        if (email)
            return qsTr("You can use your regiseterd email to recover your account.")
        if (facebook)
            return qsTr("You can use your facebook account to recover your account.")
        return qsTr("Please connnect with...")
    }

    component BlueSkyDialog: Window {
        modality: Qt.ApplicationModal
        title: "Blue sky dialog"
        color: "#eee"
    }

    component DialogButton: ActionButton {
        width: 100
        height: 25
        color: "#88ff0000"
    }

    component DialogField: TextField {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 300
        font.pixelSize: 20
        color: "black"
        background: Rectangle {
            color: "white"
            border.width: 1
            border.color: "#333"
            radius: 2
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#eee"
    }

    Navbar {
        id: navbar

        titleText: qsTr("Authentication")
        actions: [{"text": qsTr("Switch"), "backgroundColor": "#88555555", "action": showSwitchDialog}]
        onBackAction: {
            const scene = authenticationView.enclosingScene()
            if (scene)
                scene.backButtonPressed()
        }
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 10
        width: 200
        spacing: 10

        Cell {
            id: facebookCell

            objectName: "facebookCell"
            width: parent.width
            text: qsTr("Facebook")
            selectable: true
            toggleChecked: false
            selected: authenticationView.hasMethod("facebook")
        }

        Cell {
            id: emailCell

            objectName: "emailCell"
            width: parent.width
            text: qsTr("Email")
            selectable: true
            toggleChecked: false
            selected: authenticationView.hasMethod("email")
            onPressed: {
                if (selected)
                    selected = false
                else
                    emailDialog.show()
            }
        }
    }

    BlueSkyDialog {
        id: emailDialog

        objectName: "emailDialog"
        width: 500
        height: 400

        DialogField {
            id: usernameField

            objectName: "usernameField"
            y: 40
            placeholderText: qsTr("Username")
        }

        DialogField {
            id: passwordField

            objectName: "passwordField"
            anchors.top: usernameField.bottom
            anchors.topMargin: 10
            placeholderText: qsTr("Password")
            echoMode: TextInput.Password
        }

        Row {
            anchors.top: passwordField.bottom
            anchors.topMargin: 40
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40

            DialogButton {
                objectName: "emailCancelButton"
                text: qsTr("Cancel")
                onClicked: emailDialog.close()
            }

            DialogButton {
                objectName: "loginButton"
                text: qsTr("Login")
                onClicked: authenticationView.login()
            }
        }
    }

    BlueSkyDialog {
        id: switchDialog

        objectName: "switchDialog"
        width: 600
        height: 300

        Text {
            id: warning

            y: 40
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Warning")
            font.pixelSize: 40
        }

        Text {
            id: switchMessageText

            objectName: "switchMessage"
            anchors.top: warning.bottom
            anchors.topMargin: 20
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 80
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 20
        }

        Row {
            anchors.top: switchMessageText.bottom
            anchors.topMargin: 40
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40

            DialogButton {
                objectName: "switchCancelButton"
                text: qsTr("Cancel")
                onClicked: switchDialog.close()
            }

            DialogButton {
                objectName: "switchButton"
                text: qsTr("Ok,Switch")
                onClicked: authenticationView.switchUser()
            }
        }
    }
}
