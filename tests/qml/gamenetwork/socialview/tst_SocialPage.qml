import QtQuick
import QtTest
import Daxum
import "../../fixture"
import "../../fixture/gamenetwork"

// The page base: a game's page finds the social view and its clients by the names a
// game gives them, and spins its bar indicator exactly while that view waits for replies.
AppTestCase {
    id: testCase
    name: "SocialPage"

    FakeGameNetwork {
        id: gameNetwork

        multiplayerItem: multiplayer
    }

    FakeMultiplayer {
        id: multiplayer

        gameNetworkItem: gameNetwork
    }

    SocialView {
        id: socialView
    }

    Component {
        id: gamePageComponent

        SocialPage {
            title: "Scores of the week"
        }
    }

    Component {
        id: hostComponent

        SocialViewHost {}
    }

    function pushGamePage() {
        socialView.push(gamePageComponent)
        return socialView.currentPage
    }

    function cleanup() {
        while (socialView.depth > 1)
            socialView.pop()
        socialView._stackView.clear()
    }

    function test_a_game_page_finds_the_view_and_its_clients() {
        const page = pushGamePage()
        compare(page.socialViewItem, socialView)
        compare(page.gameNetworkItem, gameNetwork)
        compare(page.multiplayerItem, multiplayer)
        compare(socialView.navigationBar.rightBarItem, page.rightBarItem)
    }

    function test_the_indicator_spins_while_requests_are_pending() {
        const indicator = pushGamePage().rightBarItem
        verify(!indicator.animating)
        verify(!indicator.visible)
        gameNetwork.api.requestStarted()
        gameNetwork.api.requestStarted()
        verify(indicator.animating)
        verify(indicator.visible)
        gameNetwork.api.responseFinished({}, {})
        verify(indicator.visible, "one reply still out")
        gameNetwork.api.error({})
        verify(!indicator.animating)
        verify(!indicator.visible)
    }

    function test_a_page_set_to_another_view_follows_that_view() {
        const page = pushGamePage()
        const other = createTemporaryObject(hostComponent, app.contentItem)
        page.socialViewItem = other.socialView
        compare(page.gameNetworkItem, other.gameNetwork)
        compare(page.multiplayerItem, other.multiplayer)
        gameNetwork.api.requestStarted()
        verify(!page.rightBarItem.visible, "the first view's request")
        other.gameNetwork.api.requestStarted()
        verify(page.rightBarItem.visible)
        other.gameNetwork.api.responseFinished({}, {})
        verify(!page.rightBarItem.visible)
        gameNetwork.api.responseFinished({}, {})
    }
}
