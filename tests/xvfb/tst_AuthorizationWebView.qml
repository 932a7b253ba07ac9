import QtQuick
import QtQuick.Window
import QtTest
import DaxumTest
import "../../app/qml/components"

// The real web view of the Jira Cloud sign-in against the emulated authorization
// server: the consent page loads, and accepting it ends in a failed load of the
// unreachable redirect address that carries the code in its query.
TestCase {
    id: testCase
    name: "AuthorizationWebView"
    when: windowShown

    property var events: []

    JiraEmulator {
        id: jira
    }

    Window {
        id: window
        width: 400
        height: 500
        visible: true

        AuthorizationView {
            id: view
            anchors.fill: parent
            onLoadEvent: (status, url, errorString) => testCase.events.push({ status: status, url: String(url) })
        }
    }

    function initTestCase() {
        verify(jira.start("cloud", false), "the Jira emulator starts")
        const reply = jira.control("POST", "seed", {
            users: [{ name: "anna", password: "secret", accountId: "acc-anna" }],
            sites: [{ name: "alpha" }]
        })
        verify(reply && reply.users, JSON.stringify(reply))
    }

    function cleanupTestCase() {
        jira.stop()
    }

    function eventFor(status, prefix) {
        return events.find(event => event.status === status && event.url.startsWith(prefix))
    }

    function test_consentEndsAtTheRedirect() {
        const redirect = "https://localhost:1337"
        const authorize = jira.address + "/authorize?audience=" + jira.host + "&client_id=" + jira.clientId
                          + "&scope=read%3Ajira-work&redirect_uri=" + encodeURIComponent(redirect)
                          + "&state=s1&response_type=code&prompt=consent"
        view.deleteAllCookies()
        view.url = authorize
        tryVerify(() => !!eventFor(AuthorizationView.Succeeded, jira.address + "/authorize"), 60000,
                  "the consent page loads")
        view.browserItem.runJavaScript("document.querySelector('button[value=accept]').click()")
        tryVerify(() => !!eventFor(AuthorizationView.Failed, redirect), 60000, "the redirect fails to load")
        const failed = eventFor(AuthorizationView.Failed, redirect).url
        verify(/[?&]code=[^&]+/.test(failed), failed)
        verify(/[?&]state=s1(&|$)/.test(failed), failed)
    }
}
