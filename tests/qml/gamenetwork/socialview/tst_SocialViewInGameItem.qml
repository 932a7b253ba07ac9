import QtQuick
import QtTest
import Daxum
import "../../fixture/gamenetwork"
import "../../fixture/warnings.js" as Warnings
import "qrc:/qml/DaxumGames/gamenetwork/socialview/delegates"

// A social view in a game's own item, outside an application window, as a game that
// shows it in a scene places it: its pages and rows find every name they use, ask for
// no picture without an address, and rows that outlive the view go quietly.
TestCase {
    id: testCase
    name: "SocialViewInGameItem"
    when: windowShown
    visible: true
    width: 480
    height: 800

    // The name by which a game's own rows find the view.
    property var socialView
    property Item lastRow

    // As a game that has not set its server address yet: the flags have no address.
    FakeGameNetwork {
        id: gameNetwork

        flagUrl: "https:///client/flags/v1/"
    }

    Component {
        id: viewComponent

        SocialView {
            gameNetworkItem: gameNetwork
        }
    }

    // A game's own search page, whose rows find the view by name.
    Component {
        id: searchPageComponent

        SocialUserSearchPage {
            userSearchUserDelegate: Component {
                UserSearchUserDelegate {}
            }
        }
    }

    function init() {
        failOnWarning(Warnings.unexpected)
    }

    function found(count) {
        const users = []
        for (let index = 0; index < count; ++index)
            users.push({"id": 1000 + index, "name": "Player " + index, "locale": "de_AT", "profile_picture": "",
                        "data": "{\"level\":" + index + "}", "status": index % 3 === 0 ? "confirmed" : undefined})
        return users
    }

    function createView() {
        socialView = createTemporaryObject(viewComponent, testCase)
        tryVerify(() => socialView.depth === 1)
        return socialView
    }

    function searchPageWithRows(view) {
        view.push(searchPageComponent, {"socialViewItem": view})
        tryVerify(() => view.depth === 2 && !view.transitioning)
        const searchView = findChild(view.currentPage, "userSearchView")
        // More pages to come: the list ends in "Show more...".
        gameNetwork.pageForRequestMetaData = {"search_user": {"page": 1, "perPage": 5, "showLoadMoreButton": true}}
        gameNetwork.userSearchResult = found(5)
        tryVerify(() => findChild(searchView, "userListView").count === 5)
        tryVerify(() => findChild(searchView, "loadMoreButton") !== null)
        waitForRendering(view)
        return searchView
    }

    function test_the_search_page_shows_its_rows() {
        const view = createView()
        const searchView = searchPageWithRows(view)
        compare(searchView.userItemModel.length, 5)
    }

    function test_rows_outlive_their_view_quietly() {
        const view = createView()
        const list = findChild(searchPageWithRows(view), "userListView")
        // A guarded reference: it turns null when the rows are deleted.
        lastRow = list.itemAtIndex(4)
        verify(lastRow)
        view.destroy()
        tryVerify(() => lastRow === null)
    }
}
