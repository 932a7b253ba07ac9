import QtQuick
import QtTest
import Daxum
import "../../fixture"
import "../../fixture/gamenetwork"

// The row base: the page it finds above it, the one initialisation it asks that page
// for with its record, its own user, and the clients it reaches.
AppTestCase {
    id: testCase
    name: "SocialUserDelegate"

    Component {
        id: pageComponent

        InitializingPage {}
    }

    Component {
        id: hostComponent

        SocialViewHost {}
    }

    Component {
        id: listComponent

        ListView {
            width: 200
            height: 400
            delegate: SocialUserDelegate {
                height: 20
            }
        }
    }

    Component {
        id: loaderComponent

        Loader {
            property var modelData

            sourceComponent: SocialUserDelegate {}
        }
    }

    Component {
        id: plainLoaderComponent

        Loader {
            sourceComponent: SocialUserDelegate {}
        }
    }

    Component {
        id: delegateComponent

        SocialUserDelegate {}
    }

    FakeGameNetwork {
        id: gameNetwork
    }

    function createPage() {
        return createTemporaryObject(pageComponent, app.contentItem)
    }

    function test_a_list_row_asks_its_page_once_with_its_entry() {
        const page = createPage()
        const entries = [{"user": {"id": 1}}, {"user": {"id": 2}}]
        const list = createTemporaryObject(listComponent, page, {"model": entries})
        list.forceLayout()
        compare(page.initializations.length, 2)
        const rows = page.initializations.map(entry => entry.socialUser)
        compare(page.initializations.map(entry => entry.data), entries)
        compare(rows[0].parentPage, page)
        compare(rows[0].width, list.width)
    }

    function test_the_record_of_a_loader_data() {
        return [
            {"tag": "loader with a record", "component": loaderComponent, "properties": {"modelData": {"pos": 3}},
             "data": {"pos": 3}},
            {"tag": "loader without a record", "component": plainLoaderComponent, "properties": {}, "data": undefined},
        ]
    }

    function test_the_record_of_a_loader(data) {
        const page = createPage()
        createTemporaryObject(data.component, page, data.properties)
        compare(page.initializations.length, 1)
        compare(page.initializations[0].data, data.data)
    }

    function test_moved_to_another_page_it_finds_that_page_without_asking_again() {
        const first = createPage()
        const second = createPage()
        const row = createTemporaryObject(delegateComponent, first)
        compare(row.parentPage, first)
        row.parent = second
        compare(row.parentPage, second)
        compare(first.initializations.length, 1)
        compare(second.initializations.length, 0)
        row.parent = app.contentItem
        compare(row.parentPage, null)
    }

    function test_outside_a_page_it_shows_a_new_user() {
        const row = createTemporaryObject(delegateComponent, app.contentItem)
        compare(row.parentPage, null)
        compare(row.gameNetworkItem, gameNetwork)
        compare(row.gameNetworkUser.userId, 0)
        compare(row.gameNetworkUser.name, "Player 0")
        gameNetwork.defaultUserName = "Gamer %1"
        compare(row.gameNetworkUser.name, "Gamer 0")
        gameNetwork.defaultUserName = "Player %1"
    }

    function test_the_view_gives_the_clients() {
        const host = createTemporaryObject(hostComponent, app.contentItem)
        const row = createTemporaryObject(delegateComponent, app.contentItem, {"socialViewItem": host.socialView})
        compare(row.gameNetworkItem, host.gameNetwork)
        compare(row.multiplayerItem, host.multiplayer)
        host.socialView.multiplayerItem = null
        compare(row.multiplayerItem, null, "the view's, also where it has none")
        row.socialViewItem = undefined
        compare(row.gameNetworkItem, gameNetwork)
    }
}
