import QtQuick
import Daxum
import "../components"
import "../logic"

// The Jira Cloud tab of the sign-in page: the authorization server's pages in a web
// view, whose redirect back to the application carries the authorization code. Only
// our own redirect address with the state of the current authorization is taken.
Item {
    id: oAuthLoginPage

    anchors.fill: parent
    anchors.bottomMargin: NativeUtils.safeAreaInsets.bottom

    // Without the application's registration at the authorization server nothing can
    // be signed in to.
    readonly property bool configured: dataModel.oauthClientId !== ""
    // Run as root with the web engine's sandbox, the authorization page cannot be shown.
    readonly property bool webViewUnavailable: webView.webViewUnavailable
    // Why the authorization page is not shown ("" while nothing failed).
    property string loadFailure: ""

    // A fresh authorization page without the cookies of an earlier account.
    function reset() {
        webView.deleteAllCookies()
        webView.url = ""
        webView.url = dataModel.authorizationUrl
    }

    function retry() {
        loadFailure = ""
        loadingArea.loading = true
        reset()
    }

    // An address as it may be logged: the redirect's query holds the code and the state.
    function _loggable(address) {
        return String(address).replace(/[?#].*$/, "")
    }

    function _loadFailed(address, errorString) {
        console.debug("-- FAILED:", _loggable(address), errorString)
        // No error page of the web engine is ever shown.
        webView.visible = false
        if (!dataModel.isRedirectAddress(address)) {
            // The authorization server cannot be reached, or its page was refused.
            loadingArea.loading = false
            loadFailure = errorString !== "" ? errorString : qsTr("Unknown error")
            return
        }
        logic.logEvent("Clicked LoginButton", { page: "LoginPage", type: "cloud" })
        logic.logEvent("Started Login", { type: "cloud" })
        if (logic.getUrlParameter(address, "error") === "access_denied") {
            reset()
            return
        }
        // "" for a redirect that does not belong to the current authorization; the
        // sign-in then fails visibly.
        const code = dataModel.authorizationCode(address)
        console.debug("Got authorization code")
        logic.oAuthLogin(code)
    }

    Component.onCompleted: {
        if (configured && !dataModel.loggedIn)
            reset()
    }

    AuthorizationView {
        id: webView
        objectName: "webView"
        anchors.fill: parent
        url: dataModel.authorizationUrl
        browser: authorizationBrowser

        onLoadEvent: (status, url, errorString) => {
            if (status === AuthorizationView.Started) {
                console.debug("-- Loading:", oAuthLoginPage._loggable(url))
            } else if (status === AuthorizationView.Succeeded) {
                console.debug("-- Loaded:", oAuthLoginPage._loggable(url))
                visible = true
                loadingArea.loading = false
                oAuthLoginPage.loadFailure = ""
                // Tab and Return work on the page without a click into it first.
                focusPage()
            } else {
                oAuthLoginPage._loadFailed(String(url), errorString)
            }
        }
    }

    // Shown from creation until the first page has loaded.
    MouseArea {
        id: loadingArea
        objectName: "loadingArea"

        property bool loading: oAuthLoginPage.configured && !oAuthLoginPage.webViewUnavailable

        anchors.fill: parent
        enabled: loading
        opacity: loading ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: 300 }
        }

        Rectangle {
            anchors.centerIn: parent
            width: dp(140)
            height: width
            radius: dp(20)
            color: "#e0ffffff"

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: "#99ffffff"
            }

            AppActivityIndicator {
                anchors.fill: parent
                iconSize: parent.width * 0.3
                color: Theme.colors.textColor
                animationDuration: 1200
            }
        }
    }

    // Said on the tab instead of a spinner that never ends.
    Column {
        objectName: "unavailableMessage"
        anchors.centerIn: parent
        width: parent.width * 0.8
        spacing: dp(20)
        visible: !oAuthLoginPage.configured || oAuthLoginPage.webViewUnavailable || oAuthLoginPage.loadFailure !== ""

        AppText {
            objectName: "unavailableText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.colors.secondaryTextColor
            text: !oAuthLoginPage.configured
                  ? qsTr("Jira Cloud sign-in is not set up in this build: it has no OAuth client id.")
                  : oAuthLoginPage.webViewUnavailable
                    ? qsTr("The Jira Cloud sign-in page cannot be shown: its web view does not start inside its sandbox while the application runs as root or with --no-zygote. Start the application as a normal user without --no-zygote, or with QTWEBENGINE_DISABLE_SANDBOX=1 to run the web view without its sandbox.")
                    : qsTr("The Jira Cloud sign-in page could not be loaded:") + "\n" + oAuthLoginPage.loadFailure
        }

        AppButton {
            objectName: "retryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: oAuthLoginPage.configured && !oAuthLoginPage.webViewUnavailable
            text: qsTr("Try Again")
            onClicked: oAuthLoginPage.retry()
        }
    }
}
