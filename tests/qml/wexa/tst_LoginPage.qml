import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../../app/qml/pages"

// The sign-in form: the address it completes, when it can be sent, and how it shows
// what the data model reports back.
WexaTestCase {
    id: testCase
    name: "LoginPage"
    mode: "server"

    property var page: null
    property SignalSpy loginSpy: SignalSpy { signalName: "login" }

    TestHttpServer {
        id: server
    }

    Component {
        id: authorizationBrowser
        AuthorizationStandIn {}
    }

    Component {
        id: pageComponent
        LoginPage {
            width: 400
            height: 700
        }
    }

    function createPage() {
        createModel()
        loginSpy.clear()
        loginSpy.target = dispatcher
        page = createTemporaryObject(pageComponent, testCase)
        mouseClick(findChild(page, "_AppTabBar").itemAt(1))
        verify(!page.isCloudLogin)
        return page
    }

    function field(name) {
        return findChild(page, name)
    }

    function fillForm(site, user, secret) {
        field("siteInput").text = site
        field("usernameInput").text = user
        field("passwordInput").text = secret
    }

    function banner() {
        return findChild(page, "inputIncorrectDisplay")
    }

    function bannerText() {
        return findChild(page, "errorText").text
    }

    function test_siteAddress_data() {
        return [
            { tag: "no scheme", typed: "jira.local:8080", sent: "https://jira.local:8080" },
            { tag: "http kept", typed: "http://jira.local:8080/jira/", sent: "http://jira.local:8080/jira/" },
            { tag: "https kept", typed: "https://jira.local/", sent: "https://jira.local/" },
            { tag: "host beginning with http", typed: "httpjira.local", sent: "https://httpjira.local" },
            { tag: "scheme in capitals", typed: "HTTPS://jira.local", sent: "https://jira.local" },
            { tag: "http in mixed case", typed: "Http://jira.local/Path", sent: "http://jira.local/Path" },
        ]
    }

    function test_siteAddress(data) {
        createPage()
        fillForm(data.typed, "anna", password)
        if (data.sent.startsWith("http:"))
            NativeDialogAnswers.answerNext(true)
        mouseClick(field("loginButton"))
        compare(NativeDialogAnswers.pendingCount, 0)
        compare(loginSpy.count, 1)
        compare(loginSpy.signalArguments[0][0], false)
        compare(loginSpy.signalArguments[0][1], data.sent)
        compare(loginSpy.signalArguments[0][2], "anna")
        compare(loginSpy.signalArguments[0][3], password)
        verify(!field("loginButton").enabled, "disabled while the sign-in runs")
    }

    // A password for an http address crosses the network unencrypted: the user is told
    // before anything is sent, and may go on.
    function test_unencryptedAddressWarns_data() {
        return [
            { tag: "cancelled", accept: false, sent: 0 },
            { tag: "confirmed", accept: true, sent: 1 },
        ]
    }

    function test_unencryptedAddressWarns(data) {
        createPage()
        fillForm("HTTP://jira.local:8080", "anna", password)
        const shown = []
        const record = dialog => shown.push(dialog.text + "|" + dialog.informativeText)
        NativeDialogAnswers.answering.connect(record)
        NativeDialogAnswers.answerNext(data.accept)
        mouseClick(field("loginButton"))
        NativeDialogAnswers.answering.disconnect(record)
        compare(shown.length, 1, "one warning")
        verify(shown[0].startsWith("Unencrypted Connection|http://jira.local:8080 "), shown[0])
        verify(shown[0].indexOf("unencrypted") > 0, shown[0])
        compare(loginSpy.count, data.sent)
        compare(field("loginButton").enabled, !data.accept, "a cancelled sign-in can be sent again")
        if (data.accept)
            compare(loginSpy.signalArguments[0][1], "http://jira.local:8080")
    }

    function test_formIsComplete() {
        createPage()
        verify(!field("loginButton").enabled, "user name and password are empty at start")
        fillForm("jira.local", "anna", "")
        verify(!field("loginButton").enabled)
        field("passwordInput").forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(loginSpy.count, 0, "Return in an incomplete form sends nothing")
        field("passwordInput").text = " "
        verify(field("loginButton").enabled, "blanks count as characters")
        keyClick(Qt.Key_Return)
        compare(loginSpy.count, 1, "Return in the password field signs in")
        compare(loginSpy.signalArguments[0][3], " ")
    }

    function test_refusedPassword() {
        createPage()
        fillForm(emulator.address, "anna", "wrong")
        NativeDialogAnswers.answerNext(true) // the emulator's address is an http one
        mouseClick(field("loginButton"))
        waitForEvent("loginFailed")
        tryCompare(banner(), "opacity", 1)
        compare(bannerText(), "There was an error signing in:\nHost requires authentication")
        const hint = findChild(page, "jiraApiTokenInfoDialog")
        verify(hint.isOpen, "the credentials hint opens")
        compare(hint.jiraCloud, false, "a Jira Server is not sent to Atlassian's API tokens")
        verify(field("loginButton").enabled, "the form can be sent again")
        const fadeout = findChild(page, "errorFadeoutTimer")
        verify(fadeout.running)
        compare(fadeout.interval, 3000)
        tryCompare(banner(), "opacity", 0, 10000, "the banner fades by itself")
    }

    function test_failureTexts_data() {
        return [
            { tag: "other error", error: "Error: Connection refused",
              text: "There was an error signing in:\nConnection refused" },
            { tag: "near miss", error: "Error: Host requires authentication.",
              text: "There was an error signing in:\nHost requires authentication." },
            { tag: "no text", error: "", text: "There was an error signing in, please try again." },
        ]
    }

    function test_failureTexts(data) {
        createPage()
        model.loginFailed(data.error, false, "", "")
        compare(bannerText(), data.text)
        tryCompare(banner(), "opacity", 1)
        verify(!findChild(page, "jiraApiTokenInfoDialog").isOpen, "only the exact refusal opens the hint")
        findChild(page, "errorFadeoutTimer").stop()
        field("usernameInput").text = "a"
        tryCompare(banner(), "opacity", 0, 5000, "typing hides the banner")
    }

    // The error text may carry the server's words: shown as written, nothing fetched.
    function test_errorTextIsPlain() {
        createPage()
        server.respond("/pixel.png", 200, "")
        const error = "<font size=7>Refused</font><img src='" + server.url("/pixel.png") + "' width=300 height=300>"
        model.loginFailed(error, false, "", "")
        const label = findChild(page, "errorText")
        waitForRendering(label)
        wait(500) // a picture named in markup would be asked for by now
        compare(server.requestCount, 0, "nothing is fetched")
        verify(label.height < 300, "no picture in the banner")
        compare(label.text, "There was an error signing in:\n" + error)
    }

    function test_signInHidesBanner() {
        createPage()
        fillForm(emulator.address, "anna", password)
        model.loginFailed("Error: Connection refused", false, "", "")
        tryCompare(banner(), "opacity", 1)
        findChild(page, "errorFadeoutTimer").stop()
        NativeDialogAnswers.answerNext(true) // the emulator's address is an http one
        mouseClick(field("loginButton"))
        waitForEvent("userLoggedIn")
        tryCompare(banner(), "opacity", 0)
    }

    // Atlassian's API tokens are named only for Jira Cloud sites.
    function test_credentialsHintByKindOfSite_data() {
        return [
            { tag: "Jira Server", site: "https://jira.example.com", cloud: false, link: false },
            { tag: "server named like a cloud site", site: "https://atlassian.net.example.com", cloud: false, link: false },
            { tag: "Jira Cloud site", site: "https://acme.atlassian.net", cloud: false, link: true },
            { tag: "Jira Cloud site with a path", site: "https://ACME.atlassian.net/jira", cloud: false, link: true },
            { tag: "Jira Cloud sign-in", site: "", cloud: true, link: true }
        ]
    }

    function test_credentialsHintByKindOfSite(data) {
        createPage()
        model.loginFailed("Error: Host requires authentication", data.cloud, data.site, "anna")
        const hint = findChild(page, "jiraApiTokenInfoDialog")
        verify(hint.isOpen)
        const text = findChild(hint, "credentialsHintText").text
        compare(text.indexOf("id.atlassian.com/manage/api-tokens") >= 0, data.link, text)
        compare(text.indexOf("Jira Server accepts the user name and password") >= 0, !data.link, text)
    }

    // A stored Jira Server sign-in that the server refuses at start brings the page
    // with its address and user name on the Jira Server tab; the reason stays, also
    // while the new password is typed, until the next attempt.
    function test_refusedStoredSignInIsOfferedAgain() {
        createModel()
        page = createTemporaryObject(pageComponent, testCase)
        verify(page.isCloudLogin)
        model.loginFailed("Error: Host requires authentication", false, emulator.address, "anna")
        verify(!page.isCloudLogin)
        compare(findChild(page, "_AppTabBar").currentIndex, 1)
        compare(field("siteInput").text, emulator.address)
        compare(field("usernameInput").text, "anna")
        compare(field("passwordInput").text, "")
        tryCompare(banner(), "opacity", 1)
        const hint = findChild(page, "jiraApiTokenInfoDialog")
        verify(hint.isOpen)
        hint.close()
        tryCompare(hint, "visible", false)
        compare(findChild(page, "errorFadeoutTimer").running, false, "the reason does not fade")
        field("passwordInput").text = password
        verify(field("loginButton").enabled)
        compare(banner().shown, true, "the reason stays while the password is typed")
        // The emulator speaks plain http: the warning is confirmed.
        NativeDialogAnswers.answerNext(true)
        mouseClick(field("loginButton"))
        compare(banner().shown, false, "the attempt takes the reason away")
        compare(NativeDialogAnswers.pendingCount, 0)
        waitForEvent("userLoggedIn")
    }
}
