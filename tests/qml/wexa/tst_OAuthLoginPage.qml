import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../../app/qml/components"
import "../../../app/qml/pages"

// The Jira Cloud authorization view with a stand-in browser: only a failed load of our
// own redirect address for the current authorization signs in.
WexaTestCase {
    id: testCase
    name: "OAuthLoginPage"
    mode: "cloud"

    property var page: null
    property var browser: null
    property SignalSpy codeSpy: SignalSpy { signalName: "oAuthLogin" }

    Component {
        id: authorizationBrowser
        AuthorizationStandIn {}
    }

    Component {
        id: pageComponent
        Item {
            width: 400
            height: 600
            OAuthLoginPage {}
        }
    }

    function createPage() {
        createModel()
        codeSpy.clear()
        codeSpy.target = dispatcher
        const container = createTemporaryObject(pageComponent, testCase)
        page = container.children[0]
        browser = findChild(page, "webView").browserItem
        verify(browser)
    }

    function failLoad(address) {
        browser.loadEvent(AuthorizationView.Failed, address, "Connection refused")
    }

    function redirect(query) {
        return model.redirectUri + "/?" + query
    }

    function currentState() {
        return dispatcher.getUrlParameter(model.authorizationUrl, "state")
    }

    function test_start() {
        createPage()
        compare(browser.cookieRemovals, 1, "every visit starts without cookies")
        compare(browser.url, model.authorizationUrl)
        const overlay = findChild(page, "loadingArea")
        verify(overlay.loading)
        browser.loadEvent(AuthorizationView.Started, model.authorizationUrl, "")
        verify(overlay.loading)
        browser.loadEvent(AuthorizationView.Succeeded, model.authorizationUrl, "")
        verify(!overlay.loading)
        verify(findChild(page, "webView").visible)
    }

    function test_redirectSignsIn() {
        createPage()
        failLoad(authorizationRedirect())
        compare(codeSpy.count, 1)
        waitForEvent("userLoggedIn")
        verify(model.loggedIn)
    }

    // The redirect is logged without its query: neither its code nor its state.
    function test_redirectQueryStaysOutOfTheLog() {
        createPage()
        const state = currentState()
        const address = redirect("code=Q0DE-FROM-JIRA&state=" + state)
        LogMessages.clear()
        browser.loadEvent(AuthorizationView.Started, address, "")
        failLoad(address)
        compare(codeSpy.count, 1)
        const log = LogMessages.texts.join("\n")
        verify(log.indexOf("-- FAILED: " + model.redirectUri) >= 0, log)
        verify(log.indexOf("Q0DE-FROM-JIRA") < 0, log)
        verify(log.indexOf(state) < 0, log)
    }

    function test_codeIsDecoded() {
        createPage()
        failLoad(redirect("code=A%2BB&state=" + currentState()))
        compare(codeSpy.count, 1)
        compare(codeSpy.signalArguments[0][0], "A+B")
        verify(!findChild(page, "webView").visible, "no error page is shown")
    }

    function test_accessDeniedStartsOver() {
        createPage()
        browser.loadEvent(AuthorizationView.Succeeded, model.authorizationUrl, "")
        failLoad(redirect("error=access_denied&state=" + currentState()))
        compare(codeSpy.count, 0)
        compare(browser.cookieRemovals, 2)
        compare(browser.addresses.slice(-2), ["", String(model.authorizationUrl)], "the authorization page loads again")
    }

    // A redirect that does not belong to the current authorization fails the sign-in.
    function test_foreignStateIsRefused() {
        createPage()
        failLoad(redirect("code=stolen&state=forged"))
        compare(codeSpy.count, 1)
        compare(codeSpy.signalArguments[0][0], "")
        compare(waitForEvent("loginFailed").args[0], "Error: No authorization code")
        verify(!model.loggedIn)
    }

    function test_otherAddressesAreIgnored_data() {
        return [
            { tag: "other port", address: "https://localhost:13370/?code=X&state=S" },
            { tag: "longer host", address: "https://localhost:1337.example.com/?code=X&state=S" },
            { tag: "other path", address: "https://localhost:1337/elsewhere?code=X&state=S" },
            { tag: "plain http", address: "http://localhost:1337/?code=X&state=S" },
            { tag: "redirect in the query", address: "https://auth.example/?next=https://localhost:1337/?code=X" },
        ]
    }

    function test_otherAddressesAreIgnored(data) {
        createPage()
        browser.loadEvent(AuthorizationView.Succeeded, model.authorizationUrl, "")
        failLoad(data.address)
        verify(!findChild(page, "webView").visible, "the view only hides")
        compare(codeSpy.count, 0)
        compare(browser.cookieRemovals, 1)
    }

    // When the page cannot come, the tab says why instead of turning its wheel.
    function test_unreachableAuthorizationPageOffersRetry() {
        createPage()
        const overlay = findChild(page, "loadingArea")
        const message = findChild(page, "unavailableMessage")
        verify(!message.visible)
        failLoad(model.authorizationUrl)
        verify(!overlay.loading)
        tryCompare(overlay, "visible", false)
        verify(message.visible)
        compare(findChild(page, "unavailableText").text,
                "The Jira Cloud sign-in page could not be loaded:\nConnection refused")
        const retry = findChild(page, "retryButton")
        verify(retry.visible)
        mouseClick(retry)
        verify(!message.visible)
        verify(overlay.loading)
        compare(browser.cookieRemovals, 2)
        compare(browser.addresses.slice(-2), ["", String(model.authorizationUrl)], "the page is asked for again")
        browser.loadEvent(AuthorizationView.Succeeded, model.authorizationUrl, "")
        verify(!overlay.loading)
        verify(findChild(page, "webView").visible)
    }

    function test_withoutClientIdTheTabSaysSo() {
        createModel()
        model.oauthClientId = ""
        const container = createTemporaryObject(pageComponent, testCase)
        page = container.children[0]
        browser = findChild(page, "webView").browserItem
        compare(browser.cookieRemovals, 0, "no authorization is started")
        verify(!findChild(page, "loadingArea").visible)
        verify(findChild(page, "unavailableMessage").visible)
        compare(findChild(page, "unavailableText").text,
                "Jira Cloud sign-in is not set up in this build: it has no OAuth client id.")
        verify(!findChild(page, "retryButton").visible)
    }
}
