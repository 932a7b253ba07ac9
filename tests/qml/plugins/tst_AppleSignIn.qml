import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest 1.0

// The signed-in user kept between starts, checked again at each start. The inner
// item's credential answer comes from the seams; on the desktop there is none.
TestCase {
    id: testCase
    name: "AppleSignIn"

    readonly property string disabled: 'Warning: Plugin "applesignin" disabled: Plugin not supported on this platform'

    Component {
        id: signInComponent
        AppleSignIn {
            property int loaded: 0
            Component.onCompleted: children[0].pluginLoaded.connect(() => loaded++)
        }
    }

    Component {
        id: buttonComponent
        AppleSignInButton {}
    }


    SignalSpy { id: completed; signalName: "signInCompleted" }

    // Every settings file of the application, as text.
    function settingsText() {
        const folder = FileUtils.storageLocation(FileUtils.GenericConfigLocation) + Qt.application.organization
        return FileUtils.listFiles("file://" + folder, ["*.conf"])
                .map(name => FileUtils.readFile(folder + "/" + name)).join("\n")
    }

    function initTestCase() {
        // Settings need to know whose they are; the test runner has no configuration.
        Qt.application.organization = "DaxumTest"
    }

    function cleanup() {
        PluginSeams.credentialState = -1
    }

    function startedSignIn() {
        ignoreWarning(disabled)
        const signIn = createTemporaryObject(signInComponent, testCase)
        tryCompare(signIn, "loaded", 1)
        return signIn
    }

    // A completed sign-in, as the inner item reports it.
    function signInAnn() {
        const signIn = startedSignIn()
        completed.target = signIn
        completed.clear()
        signIn.children[0].appleSignInCompleted("u1", "Ann", "ann@example.org", "identity-1", "code-1", ["email"])
        compare(completed.count, 1)
        compare(signIn.isSignedIn, true)
        signIn.destroy()
        wait(0)
    }

    function test_buttonOnTheDesktop() {
        ignoreWarning(disabled)
        const button = createTemporaryObject(buttonComponent, testCase)
        wait(0)
        compare(button.isAvailable, false)
        compare(button.enabled, false)
        compare(button.text, "Sign in with Apple unavailable.")
    }

    function test_storedUserStaysUnconfirmedOnTheDesktop() {
        signInAnn()
        const signIn = startedSignIn()
        wait(10)
        compare(signIn.isSignedIn, false)
        compare(signIn.userId, "u1")
        compare(signIn.identityToken, "identity-1")
        compare(signIn.authorizationCode, "code-1")
        compare(signIn.authorizedScopes, ["email"])
    }

    function test_credentialAnswer_data() {
        return [
            { tag: "authorized", state: AppleSignInItem.CredentialAuthorized, signedIn: true, userId: "u1" },
            { tag: "revoked", state: AppleSignInItem.CredentialRevoked, signedIn: false, userId: "" },
            { tag: "not found", state: AppleSignInItem.CredentialNotFound, signedIn: false, userId: "" }
        ]
    }

    function test_credentialAnswer(data) {
        signInAnn()
        PluginSeams.credentialState = data.state
        const signIn = startedSignIn()
        tryCompare(signIn, "isSignedIn", data.signedIn)
        compare(signIn.userId, data.userId)
        if (data.signedIn)
            return
        compare(signIn.userName, "")
        compare(signIn.email, "")
        compare(signIn.identityToken, "")
        compare(signIn.authorizationCode, "")
        compare(signIn.authorizedScopes, [])
        compare(NativeUtils.getKeychainValue("AppleSignIn_identityToken"), "")
    }

    // The identity token and the code are secrets: never in the settings.
    function test_secretsStayOutOfTheSettings() {
        signInAnn()
        const text = settingsText()
        verify(text.indexOf("u1") >= 0, text)
        verify(text.indexOf("identity-1") < 0, text)
        verify(text.indexOf("code-1") < 0, text)
    }
}
