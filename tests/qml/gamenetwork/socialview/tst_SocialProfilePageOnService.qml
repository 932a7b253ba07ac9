import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../fixture"
import "../../../../qml/DaxumGames/gamenetwork/socialview/pages"

// The profile page in a social view over the real game network client and the game
// network emulator: the seeded profile of this device, a name change and a country
// choice as they reach the service, and no country sent before the first sync.
AppTestCase {
    id: testCase
    name: "SocialProfilePageOnService"

    property var host
    // The pages declared here find the view's separator colour by name, as the view's
    // own page components do.
    readonly property color separatorColor: host ? host.socialView.separatorColor : "transparent"
    property var page

    GameNetworkEmulator {
        id: emulator
    }

    // The client's user store, cleared so that the client starts as a new install.
    Storage {
        id: userStore

        databaseName: "zmgn"
    }

    Component {
        id: hostComponent

        Item {
            property alias gameNetwork: client
            property alias socialView: view

            anchors.fill: parent

            DaxumGameNetwork {
                id: client

                autoLogin: false
            }

            SocialView {
                id: view

                gameNetworkItem: client
            }
        }
    }

    Component {
        id: profileComponent

        SocialProfilePage {}
    }

    function updates() {
        return emulator.control("GET", "requests").map(entry => entry.request)
                       .filter(request => request && request.action === "update_user")
    }

    // Waits until every request made so far has its reply.
    function settle() {
        let done = false
        host.gameNetwork.getUsers([host.gameNetwork.user.userId], () => done = true)
        tryVerify(() => done, 10000)
    }

    function initTestCase() {
        Theme.stackViewTransitionDuration = 10
        userStore.clearAll()
        verify(emulator.start(false, true))
        host = createTemporaryObject(hostComponent, app.contentItem)
        const client = host.gameNetwork
        emulator.control("POST", "seed", {"users": [{"ref": "sam", "deviceIds": [client.user.deviceId],
                                                     "screenName": "Seeded Sam"}]})
        client.gameId = emulator.demoGameId
        client.secret = emulator.demoSecret
        client.hostingUrl = emulator.address + "/api/"
        client.user.allowAutoLocaleDetection = false
        host.socialView.push(profileComponent, {"socialViewItem": host.socialView})
        tryCompare(host.socialView, "transitioning", false)
        page = host.socialView.currentPage
    }

    function cleanupTestCase() {
        emulator.stop()
    }

    // One road, in order: a choice before the first sync stays on this device.
    function test_profile_against_the_service() {
        const client = host.gameNetwork
        const comboBox = findChild(page, "countryComboBox")
        verify(comboBox.visible)
        comboBox.currentIndex = comboBox.find("Spain")
        compare(client.userInitiallyInSync, false)

        client.authenticateLocalPlayer(true)
        tryVerify(() => client.authenticated && client.userInitiallyInSync && !client.waitingForResponse, 10000)
        settle()
        compare(findChild(page, "name").text, "Seeded Sam")
        compare(updates().filter(update => /ES$/.test(update.locale)), [])

        comboBox.currentIndex = comboBox.find("Spain")
        NativeDialogAnswers.answerNext(true, "Skyrunner")
        mouseClick(findChild(page, "changeNameButton"))
        settle()
        const last = updates().pop()
        compare(last.screen_name, "Skyrunner")
        verify(/_ES$/.test(last.locale), last.locale)
        compare(findChild(page, "name").text, "Skyrunner")
        compare(comboBox.currentText, "Spain")
    }
}
