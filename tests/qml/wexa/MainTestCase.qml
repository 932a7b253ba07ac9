import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../../app/qml" as Wexa

// Base of the tests that run the whole application: its root document made from its
// file as the program loads it, against the Jira emulator, with a stand-in for the web
// view of the Jira Cloud sign-in. The window gets the keyboard focus.
WexaTestCase {
    id: mainFixture

    property var main: null
    Component {
        id: mainComponent
        Wexa.Main {
            authorizationBrowser: browserStandIn
        }
    }

    Component {
        id: browserStandIn
        AuthorizationStandIn {}
    }

    // A new application window on the current store, initialised and focused; its data
    // model talks to the emulator.
    function createMain() {
        main = createTemporaryObject(mainComponent, mainFixture)
        verify(main)
        main.dataModel.cloudApiHost = emulator.host
        main.dataModel.cloudAuthHost = emulator.host
        main.dataModel.oauthClientId = emulator.clientId
        main.dataModel.oauthClientSecret = emulator.clientSecret
        main.requestActivate()
        tryVerify(() => main.active, 5000, "the application window has the focus")
        tryCompare(main.dataModel, "initialized", true, 15000)
        return main
    }

    // Signs in to the emulated Jira Server through the sign-in page's form.
    function signInThroughForm() {
        const page = loginPage()
        mouseClick(findChild(page, "_AppTabBar").itemAt(1))
        compare(page.isCloudLogin, false)
        findChild(page, "siteInput").text = emulator.address
        findChild(page, "usernameInput").text = "anna"
        findChild(page, "passwordInput").text = password
        NativeDialogAnswers.answerNext(true) // the emulator's address is an http one
        mouseClick(findChild(page, "loginButton"))
        tryVerify(() => navigation().visible, 15000, "the navigation is shown after the sign-in")
        // The warning took the focus from the window.
        main.requestActivate()
        tryVerify(() => main.active, 5000, "the application window has the focus again")
    }

    function navigation() {
        return childNamed(main.contentItem, "_Navigation")
    }

    // The sign-in page, while it is shown.
    function loginPage() {
        const loader = Array.from(main.contentItem.children).find(item => !!item.item && item.item.isCloudLogin !== undefined)
        return loader ? loader.item : null
    }

    function childNamed(item, name) {
        return Array.from(item.children).find(child => child.objectName === name) || null
    }
}
