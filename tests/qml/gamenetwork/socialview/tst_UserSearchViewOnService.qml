import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../fixture"
import "qrc:/qml/DaxumGames/gamenetwork/socialview/delegates"

// The user search page in a social view over the real game network client, signed in to
// the game network emulator: the queries of the first search and of a typed "abc" as
// they reach the service, and a seeded player found by name.
AppTestCase {
    id: testCase
    name: "UserSearchViewOnService"

    property var host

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

                gameId: emulator.demoGameId
                secret: emulator.demoSecret
                hostingUrl: emulator.address + "/api/"
            }

            SocialView {
                id: view

                gameNetworkItem: client
            }
        }
    }

    Component {
        id: searchPageComponent

        SocialUserSearchPage {
            id: searchPage

            userSearchUserDelegate: Component {
                UserSearchUserDelegate {
                    socialViewItem: searchPage.socialViewItem
                }
            }
        }
    }

    // The queries of the user searches the service received, oldest first.
    function searchQueries() {
        return emulator.control("GET", "requests").map(entry => entry.request)
                       .filter(request => request && request.action === "search_user")
                       .map(request => request.query)
    }

    function init() {
        Theme.stackViewTransitionDuration = 10
        userStore.clearAll()
        NativeUtils.clearKeychainValue("zmgn_authenticationToken")
        verify(emulator.start(false, true))
        // In the test's own window, which has the keyboard focus.
        host = createTemporaryObject(hostComponent, testCase)
        tryVerify(() => host.gameNetwork.authenticated && !host.gameNetwork.waitingForResponse, 10000)
    }

    function cleanup() {
        host.destroy()
        host = null
        emulator.stop()
    }

    function test_queries_as_they_arrive() {
        const view = host.socialView
        view.push(searchPageComponent, {"socialViewItem": view})
        tryCompare(view, "transitioning", false)
        tryVerify(() => searchQueries().length === 1, 10000)
        compare(searchQueries(), [" "])

        const field = findChild(view.currentPage, "query")
        mouseClick(field)
        typeText("abc")
        keyClick(Qt.Key_Return)
        tryVerify(() => searchQueries().length === 2, 10000)
        const query = searchQueries()[1]
        compare(query, "\"{\\\"filter\\\":\\\"abc\\\"}\"")
        compare(query.length, 22)

        emulator.control("POST", "seed", {"users": [{"ref": "quinn", "firstName": "Quinn", "lastName": "Seeker"}]})
        field.text = "quinn"
        view.currentPage.searchUsers()
        const list = findChild(view.currentPage, "userListView")
        tryVerify(() => list.count === 1, 10000)
        list.forceLayout()
        const row = Array.from(list.contentItem.children).find(item => item.text !== undefined)
        compare(row.text, "Quinn Seeker")
    }

    // Search texts reach the service as typed, inside the query's JSON text.
    function test_search_texts_arrive_exactly_data() {
        return [
            {"tag": "quotes", "text": "Ann \"The\" O'Neil"},
            {"tag": "backslashes", "text": "a\\b\\\\c\\"},
            {"tag": "percent", "text": "100% %20 %s %"},
            {"tag": "emoji", "text": "\u{1F3AE} gamer \u{1F47E}"},
        ]
    }

    function test_search_texts_arrive_exactly(data) {
        const view = host.socialView
        view.push(searchPageComponent, {"socialViewItem": view})
        tryCompare(view, "transitioning", false)
        tryVerify(() => searchQueries().length === 1, 10000)
        const field = findChild(view.currentPage, "query")
        mouseClick(field)
        field.text = data.text
        keyClick(Qt.Key_Return)
        tryVerify(() => searchQueries().length === 2, 10000)
        compare(JSON.parse(JSON.parse(searchQueries()[1])), {"filter": data.text})
    }
}
