import QtQuick
import QtTest
import "../../../fixture/gamenetwork"
import "../../../../../qml/DaxumGames/gamenetwork/multiplayer/view"

// The search part of the new-friends screen: when and with which text it searches, the
// private copy of the result taken in only while shown, the paging record seen by the
// embedding view, and "Show more..." for the query whose result is shown.
SearchScope {
    id: scope

    FakeGameNetwork {
        id: network
    }

    Component {
        id: viewComponent

        UserSelectorView {
            // What the embedding view saw at each change of `users`: the paging record then.
            property var seen: []

            width: scope.width
            height: scope.height
            visible: false
            gameNetworkItem: network
            userItemDelegate: Text {
                text: modelData
            }
            onUsersChanged: seen = seen.concat([pageMetaData])
        }
    }

    TestCase {
        name: "UserSelectorView"
        when: windowShown

        property var view

        function init() {
            network.userSearchResult = undefined
            network.pageForRequestMetaData = undefined
            network.calls = []
            view = createTemporaryObject(viewComponent, scope)
        }

        function cleanup() {
            translation.selectLanguage("en_EN")
        }

        function searches() {
            return network.callsOf("searchUser").map(args => args[0])
        }

        function loadMoreButton() {
            return findChild(view, "loadMoreButton")
        }

        // The client's reply to a search: its paging record first, then the result.
        function reply(users, more) {
            network.pageForRequestMetaData = {"search_user": {"page": 1, "perPage": 30, "showLoadMoreButton": more}}
            network.userSearchResult = users
        }

        function test_searches_with_the_field_text() {
            view.visible = true
            compare(searches(), [""])
            const query = findChild(view, "query")
            query.text = "bo"
            mouseClick(findChild(view, "sendButton"))
            query.forceActiveFocus()
            query.text = "cai"
            keyClick(Qt.Key_Return)
            view.visible = false
            view.visible = true
            compare(searches(), ["", "bo", "cai", "cai"])
        }

        function test_takes_a_private_copy_only_while_shown() {
            reply([{"id": 1, "name": "Early"}], false)
            compare(view.users, undefined)
            view.visible = true
            const found = [{"id": 2, "name": "Bo", "data": {"level": 3}}]
            reply(found, false)
            compare(view.users, found)
            view.users[0].name = "Changed"
            compare(found[0].name, "Bo")
            network.userSearchResult = undefined
            compare(view.users, undefined)
            view.visible = false
            reply(found, false)
            compare(view.users, undefined)
        }

        function test_paging_record_is_set_before_users_change() {
            view.visible = true
            reply([{"id": 2}], true)
            compare(view.seen.map(record => record.showLoadMoreButton), [true])
            // Without any paging record at the client the last one stays.
            network.pageForRequestMetaData = undefined
            network.userSearchResult = [{"id": 3}]
            compare(view.pageMetaData.showLoadMoreButton, true)
            // A client without a record for the search has none.
            network.pageForRequestMetaData = {}
            network.userSearchResult = [{"id": 4}]
            compare(view.pageMetaData, undefined)
        }

        function test_show_more_continues_the_shown_query() {
            view.visible = true
            const query = findChild(view, "query")
            query.text = "bo"
            mouseClick(findChild(view, "sendButton"))
            compare(loadMoreButton(), null)
            reply([{"id": 2}], true)
            query.text = "cai"
            mouseClick(loadMoreButton())
            compare(network.callsOf("loadMore"), [[{"action": "search_user", "query": "bo"}]])
            reply([{"id": 2}, {"id": 3}], false)
            tryVerify(() => loadMoreButton() === null)
        }

        function test_field_and_button() {
            const query = findChild(view, "query")
            const button = findChild(view, "sendButton")
            compare(query.placeholderText, "Search...")
            compare(query.font.pixelSize, scope.sp(16))
            compare(button.text, "Search")
            compare(button.textSize, scope.sp(20))
            compare(button.color, scope.tintColor)
            compare(button.x + button.width, view.width - scope.dp(16))
            compare(query.x, scope.dp(16))
            compare(query.y, scope.dp(16))
            translation.selectLanguage("de_DE")
            compare([query.placeholderText, button.text], ["Suchen...", "Suchen"])
        }
    }
}
