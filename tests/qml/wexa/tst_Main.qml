import QtQuick
import QtTest
import Daxum

// The application's root: the sign-in gate, the back keys of the desktop and the
// first-use hints.
MainTestCase {
    name: "Main"
    mode: "server"

    function signInThroughForm() {
        const page = loginPage()
        mouseClick(findChild(page, "_AppTabBar").itemAt(1))
        compare(page.isCloudLogin, false)
        findChild(page, "siteInput").text = emulator.address
        findChild(page, "usernameInput").text = "anna"
        findChild(page, "passwordInput").text = password
        mouseClick(findChild(page, "loginButton"))
        tryVerify(() => navigation().visible, 15000, "the navigation is shown after the sign-in")
    }

    function test_gate() {
        createMain()
        verify(loginPage(), "nobody signed in: the sign-in page")
        verify(!navigation().visible)
        compare(Theme.colors.statusBarStyle, Theme.colors.statusBarStyleBlack)
        navigation().currentIndex = 3
        signInThroughForm()
        compare(navigation().currentIndex, 0, "the worklogs come first")
        tryCompare(main.dataModel, "loggedIn", true)
        verify(!loginPage())
        compare(Theme.colors.statusBarStyle, Theme.colors.statusBarStyleWhite)
    }

    function test_backKeys() {
        createMain()
        signInThroughForm()
        navigation().currentIndex = 2
        keyClick(Qt.Key_Escape)
        compare(navigation().currentIndex, 0)
        navigation().currentIndex = 2
        keyClick(Qt.Key_Backspace)
        compare(navigation().currentIndex, 0)
    }

    function test_backspaceInTextField() {
        createMain()
        const page = loginPage()
        mouseClick(findChild(page, "_AppTabBar").itemAt(1))
        const field = findChild(page, "usernameInput")
        field.text = "annax"
        field.forceActiveFocus()
        field.cursorPosition = field.text.length
        keyClick(Qt.Key_Backspace)
        compare(field.text, "anna")
    }
}
