import QtQuick
import Daxum
import "../components"
import "../logic"

// The sign-in screen in front of the application while nobody is signed in: the
// Jira Cloud authorization view on the first tab, the Jira Server form on the second.
// It raises the sign-in and shows what the data model reports back.
AppPage {
    id: loginPage

    property bool isCloudLogin: true
    // Builds that are not published start with the local Jira emulator's address.
    readonly property string developmentSite: "http://127.0.0.1:8080"
    readonly property string _modeName: isCloudLogin ? "cloud" : "server"
    // A sign-in raised here has no answer yet: the button shows it.
    property bool _signingIn: false

    useSafeArea: false

    // Enables the sign-in button exactly when every field holds at least one character.
    function validateForm() {
        const valid = [siteInput, usernameInput, passwordInput].every(field => field.text !== null && field.text.length > 0)
        loginButton.enabled = valid
        return valid
    }

    function setLoginFailed(failed, errorMessage) {
        if (!failed) {
            inputIncorrectDisplay.shown = false
            inputIncorrectDisplay.kept = false
            return
        }
        if (errorMessage) {
            logic.logEvent("Shown CustomFailedLoginMessage", { error: errorMessage })
            inputIncorrectDisplay.customErrorMessage = errorMessage
        } else {
            inputIncorrectDisplay.customErrorMessage = ""
        }
        inputIncorrectDisplay.shown = true
        errorFadeoutTimer.restart()
    }

    // Whether the address is that of a Jira Cloud site, which takes API tokens.
    function isJiraCloudAddress(site) {
        const host = String(site).replace(/^[A-Za-z][A-Za-z0-9+.-]*:\/\//, "").split(/[\/:?#]/)[0].toLowerCase()
        return dataModel.cloudBaseUrl !== "" && host.endsWith(dataModel.cloudBaseUrl.toLowerCase())
    }

    // The other tab starts the sign-in anew: a fresh Jira Cloud authorization page, or the
    // form. A sign-in under way from the tab left is given up.
    function _selectMode(cloud) {
        if (cloud !== isCloudLogin) {
            logic.abandonLogin()
            _signingIn = false
            validateForm()
        }
        isCloudLogin = cloud
        logic.logEvent("Clicked SwitchJiraTypeButton", { type: _modeName })
    }

    function _formChanged() {
        if (!inputIncorrectDisplay.kept)
            setLoginFailed(false)
        validateForm()
    }

    // The Jira Server address of a typed one: "https://" in front unless it begins with
    // an http or https scheme, written in any case (kept in small letters).
    function _serverAddress(typed) {
        const scheme = /^(https?):\/\//i.exec(typed)
        return scheme ? scheme[1].toLowerCase() + typed.substring(scheme[1].length) : "https://" + typed
    }

    // A password for an http address would cross the network unencrypted: the user
    // is told and decides.
    function _signIn() {
        logic.logEvent("Clicked LoginButton", { page: "LoginPage", type: _modeName })
        // A reason kept from the last run goes with the next attempt.
        if (inputIncorrectDisplay.kept)
            setLoginFailed(false)
        Qt.inputMethod.hide()
        passwordVisibilityToggle.selected = false
        const typedSite = siteInput.text
        const site = isCloudLogin ? typedSite : _serverAddress(typedSite)
        loginButton.enabled = false
        if (isCloudLogin || !site.startsWith("http://")) {
            _sendSignIn(typedSite, site)
            return
        }
        NativeDialog.alert(qsTr("Unencrypted Connection"),
                           qsTr("%1 is not an https address: your password would be sent unencrypted and could be read on the way. Sign in anyway?").arg(site),
                           accepted => {
                               if (accepted)
                                   loginPage._sendSignIn(typedSite, site)
                               else
                                   loginPage.validateForm()
                           }, qsTr("Sign In Anyway"), qsTr("Cancel"))
    }

    function _sendSignIn(typedSite, site) {
        logic.logEvent("Started Login", { type: _modeName, loginUrl: typedSite, loginUser: usernameInput.text })
        _signingIn = true
        logic.login(isCloudLogin, site, usernameInput.text, passwordInput.text)
    }

    Component.onCompleted: {
        if (!system.publishBuild)
            siteInput.text = developmentSite
        logic.logEvent("Opened LoginPage")
    }

    Connections {
        target: dataModel

        function onUserLoggedIn(isCloudLogin, site, email) {
            loginPage._signingIn = false
            loginPage.validateForm()
            loginPage.setLoginFailed(false)
        }

        function onLoginFailed(error, isCloudLogin, site, email) {
            loginPage._signingIn = false
            // Jira Server refused the sign-in stored at the last run (none is typed on the
            // Jira Cloud tab): the form offers it again, and the reason stays until the
            // next attempt.
            const storedRefused = !isCloudLogin && loginPage.isCloudLogin
            if (storedRefused) {
                loginPage.isCloudLogin = false
                tabBar.currentIndex = 1
                siteInput.text = site
                usernameInput.text = email
                // Before the help opens: it gives the keyboard back to where it was.
                passwordInput.forceActiveFocus()
            }
            loginPage.validateForm()
            loginPage.setLoginFailed(true, error)
            if (storedRefused) {
                errorFadeoutTimer.stop()
                inputIncorrectDisplay.kept = true
            }
            // The server refused the user name and password (Qt's text, in the language shown).
            if (error === "Error: " + qsTranslate("QHttp", "Host requires authentication")) {
                jiraApiTokenInfoDialog.jiraCloud = isCloudLogin || loginPage.isJiraCloudAddress(site)
                jiraApiTokenInfoDialog.open()
            }
        }
    }

    AppTabBar {
        id: tabBar
        y: Theme.statusBarHeight
        width: parent.width

        AppTabButton {
            text: qsTr("Jira Cloud")
            onClicked: loginPage._selectMode(true)
        }

        AppTabButton {
            text: qsTr("Jira Server")
            onClicked: loginPage._selectMode(false)
        }
    }

    // Leaving the Jira Cloud tab destroys the authorization view; coming back starts anew.
    Loader {
        anchors.fill: parent
        anchors.topMargin: tabBar.y + tabBar.height
        active: loginPage.isCloudLogin
        sourceComponent: OAuthLoginPage {}
    }

    AppFlickable {
        id: formFlickable
        anchors.fill: parent
        anchors.topMargin: tabBar.y
        anchors.bottomMargin: app.keyboardHeight
        visible: !loginPage.isCloudLogin
        contentWidth: width
        contentHeight: formColumn.height + formColumn.anchors.topMargin + dp(40)
        interactive: contentHeight > height

        Column {
            id: formColumn
            width: loginPage.width * 0.8
            anchors.top: parent.top
            anchors.topMargin: dp(80) + inputIncorrectDisplay.formSpace
            anchors.horizontalCenter: parent.horizontalCenter
            state: app.keyboardVisible ? "up" : ""

            states: State {
                name: "up"
                PropertyChanges {
                    target: formColumn
                    anchors.topMargin: dp(10) + inputIncorrectDisplay.formSpace
                }
            }

            transitions: Transition {
                NumberAnimation {
                    property: "anchors.topMargin"
                    duration: 300
                    easing.type: Easing.InOutQuad
                }
            }

            AppText {
                text: qsTr("Welcome,")
                color: Theme.colors.textColor
                font.bold: true
                font.pixelSize: sp(Theme.listItem.fontSizeText + 10)
            }

            Item {
                width: 1
                height: dp(10)
            }

            AppText {
                width: parent.width
                text: qsTr("Sign in to your %1 Account to continue:").arg(qsTr("Jira Server"))
                color: Theme.colors.secondaryTextColor
                font.pixelSize: sp(Theme.listItem.fontSizeDetailText)
                wrapMode: Text.WordWrap
            }

            Item {
                width: 1
                height: dp(40)
            }

            LoginTextField {
                id: siteInput
                objectName: "siteInput"
                width: parent.width
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhPreferLowercase | Qt.ImhNoPredictiveText | Qt.ImhUrlCharactersOnly
                placeholderText: qsTr("%1 URL").arg(qsTr("Jira Server"))
                EnterKey.type: Qt.EnterKeyNext
                onAccepted: usernameInput.forceActiveFocus()
                onTextChanged: loginPage._formChanged()
            }

            Item {
                width: 1
                height: dp(20)
            }

            LoginTextField {
                id: usernameInput
                objectName: "usernameInput"
                width: parent.width
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhPreferLowercase | Qt.ImhNoPredictiveText
                placeholderText: qsTr("Username")
                EnterKey.type: Qt.EnterKeyNext
                onAccepted: passwordInput.forceActiveFocus()
                onTextChanged: loginPage._formChanged()
            }

            Item {
                width: 1
                height: dp(20)
            }

            LoginTextField {
                id: passwordInput
                objectName: "passwordInput"
                width: parent.width
                echoMode: passwordVisibilityToggle.selected ? TextInput.Normal : TextInput.Password
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhPreferLowercase | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                placeholderText: qsTr("Password / Token")
                EnterKey.type: Qt.EnterKeySend
                rightPadding: dp(30)
                onAccepted: {
                    if (loginPage.validateForm())
                        loginPage._signIn()
                }
                onTextChanged: loginPage._formChanged()

                IconButton {
                    id: passwordVisibilityToggle
                    anchors.right: parent.right
                    anchors.rightMargin: -dp(10)
                    anchors.verticalCenter: parent.verticalCenter
                    toggle: true
                    iconType: selected ? IconType.eyeslash : IconType.eye
                }
            }

            Item {
                width: 1
                height: dp(20)
            }

            AppButton {
                id: loginButton
                objectName: "loginButton"
                text: qsTr("Sign In")
                flat: false
                minimumWidth: formColumn.width
                anchors.horizontalCenter: parent.horizontalCenter
                enabled: false
                onClicked: loginPage._signIn()
                rightItem: AppActivityIndicator {
                    objectName: "signingInIndicator"
                    width: dp(24)
                    height: dp(24)
                    visible: loginPage._signingIn
                    color: loginButton.currentTextColor
                    Accessible.name: qsTr("Signing in")
                }
            }

            Item {
                width: 1
                height: dp(20)
            }

            AppButton {
                text: qsTr("Problems signing in?")
                flat: true
                anchors.horizontalCenter: parent.horizontalCenter
                onClicked: {
                    logic.logEvent("Clicked LoginIssueButton", { page: "LoginPage", type: loginPage._modeName })
                    logic.contactUs("Login Issue")
                }
            }
        }
    }

    Rectangle {
        id: inputIncorrectDisplay
        objectName: "inputIncorrectDisplay"

        property string customErrorMessage: ""
        property bool shown: false
        // Shown until the next sign-in attempt, whatever is typed meanwhile: below the
        // tabs, which stay usable, on the Jira Server tab, whose form gives way to it.
        property bool kept: false
        readonly property real formSpace: kept && shown ? height : 0
        readonly property real topSpace: kept ? 0 : Theme.statusBarHeight

        z: 99
        width: parent.width
        height: errorText.height + dp(26) + topSpace
        color: viewHelper.jiraRed
        opacity: shown ? 1 : 0
        visible: opacity > 0 && !(kept && loginPage.isCloudLogin)
        y: !shown ? -height : kept ? tabBar.y + tabBar.height : 0

        Behavior on opacity {
            NumberAnimation { duration: 250 }
        }

        Behavior on y {
            enabled: Theme.isInitialized
            NumberAnimation { duration: 250 }
        }

        AppText {
            id: errorText
            objectName: "errorText"
            y: inputIncorrectDisplay.topSpace + dp(13)
            width: parent.width - dp(40)
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            color: "white"
            font.pixelSize: sp(14)
            wrapMode: Text.WordWrap
            // The error text may carry the server's words.
            textFormat: Text.PlainText
            // The fillers are not translated.
            text: qsTr("There was an error signing in%1").arg(inputIncorrectDisplay.customErrorMessage !== ""
                                                             ? ":\n" + viewHelper.errorText(inputIncorrectDisplay.customErrorMessage)
                                                             : ", please try again.")
        }
    }

    Timer {
        id: errorFadeoutTimer
        objectName: "errorFadeoutTimer"
        interval: 3000
        onTriggered: loginPage.setLoginFailed(false)
    }

    Dialog {
        id: jiraApiTokenInfoDialog
        objectName: "jiraApiTokenInfoDialog"

        // Jira Cloud sites take API tokens; a Jira Server takes its own passwords.
        property bool jiraCloud: false

        title: qsTr("Password or API Token?")
        positiveActionLabel: qsTr("Got it")
        negativeAction: false
        autoSize: true
        onAccepted: close()

        Column {
            width: jiraApiTokenInfoDialog.contentWidth
            spacing: dp(16)

            Item {
                width: 1
                height: 1
            }

            AppText {
                objectName: "credentialsHintText"
                width: jiraApiTokenInfoDialog.contentWidth - dp(32)
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                textFormat: Text.RichText
                font.pixelSize: sp(14)
                text: jiraApiTokenInfoDialog.jiraCloud
                      ? qsTr("There was an error signing in. Please make sure to enter correct login credentials.\n<br/><br/><b>Note:</b> Login with password is available only for older Jira accounts. New accounts require to enter an API token instead. You can manage tokens with your atlassian account here: <a href='https://id.atlassian.com/manage/api-tokens'>https://id.atlassian.com/manage/api-tokens</a>")
                      : qsTr("There was an error signing in. Please make sure to enter correct login credentials.\n<br/><br/><b>Note:</b> Jira Server accepts the user name and password of your account on that server. If they work in the browser but not here, please ask your Jira administrator.")
                onLinkActivated: link => NativeUtils.openUrl(link)
            }

            Item {
                width: 1
                height: 1
            }
        }
    }
}
