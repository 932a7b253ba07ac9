import QtQuick
import QtTest
import Daxum
import "../../fixture"
import "qrc:/qml/DaxumGames/gamenetwork/socialview/common"

// The search part of the social user search: the query sent for a field text, when it
// searches, the clear button, the private copy of the result taken in only while shown,
// and "Show more..." for the query whose result is shown.
AppTestCase {
    id: testCase
    name: "UserSearchView"

    property var host
    property var network
    // The name the view's parts read their view by.
    property var socialViewItem

    Component {
        id: hostComponent

        SocialViewHost {}
    }

    Component {
        id: viewComponent

        UserSearchView {
            width: 400
            height: 600
            userItemDelegate: Text {
                text: modelData.name
            }
        }
    }

    function init() {
        // In the test's own window, which has the keyboard focus.
        host = createTemporaryObject(hostComponent, testCase)
        network = host.gameNetwork
        socialViewItem = host.socialView
    }

    function cleanup() {
        translation.selectLanguage("en_EN")
    }

    function createView(properties) {
        return createTemporaryObject(viewComponent, host, properties || {})
    }

    function searches() {
        return network.callsOf("searchUser").map(args => args[0])
    }

    // The client's reply to a search: its paging record first, then the result.
    function reply(users, more) {
        network.pageForRequestMetaData = {"search_user": {"page": 1, "perPage": 30, "showLoadMoreButton": more}}
        network.userSearchResult = users
    }

    function loadMoreButton(view) {
        return findChild(view, "loadMoreButton")
    }

    function test_query_data() {
        return [
            {"tag": "empty", "text": "", "query": " "},
            {"tag": "empty, custom data only", "text": "", "customDataOnly": true, "query": "\"{\\\"filter\\\":\\\":\\\"}\""},
            {"tag": "abc", "text": "abc", "query": "\"{\\\"filter\\\":\\\"abc\\\"}\""},
            {"tag": "abc, custom data only", "text": "abc", "customDataOnly": true,
             "query": "\"{\\\"filter\\\":\\\"abc\\\"}\""},
        ]
    }

    function test_query(data) {
        const view = createView({"filterToUsersWithCustomData": !!data.customDataOnly})
        findChild(view, "query").text = data.text
        view.searchUsers()
        compare(searches(), [data.query])
    }

    function test_the_query_for_abc_has_22_characters() {
        const view = createView()
        findChild(view, "query").text = "abc"
        view.searchUsers()
        compare(searches()[0].length, 22)
        compare(searches()[0].slice(0, 4), "\"{\\\"")
    }

    // Whatever is typed, the query is JSON text of JSON text whose filter is the typed text.
    function test_typed_text_is_encoded_twice_data() {
        return [
            {"tag": "quotes", "text": "say \"hi\""},
            {"tag": "backslashes", "text": "a\\b\\\\"},
            {"tag": "percent", "text": "100%"},
            {"tag": "emoji", "text": "\u{1F600} smile"},
            {"tag": "all of them", "text": "\"\\%\u{1F600}"},
        ]
    }

    function test_typed_text_is_encoded_twice(data) {
        const view = createView()
        findChild(view, "query").text = data.text
        view.searchUsers()
        const query = searches()[0]
        compare(query[0], "\"")
        compare(query[query.length - 1], "\"")
        compare(JSON.parse(JSON.parse(query)), {"filter": data.text})
    }

    function test_searches_from_enter_and_the_buttons_and_gives_up_the_focus() {
        const view = createView()
        const query = findChild(view, "query")
        query.forceActiveFocus()
        query.text = "bo"
        keyClick(Qt.Key_Return)
        verify(!query.activeFocus, "Enter")
        query.forceActiveFocus()
        query.text = "cai"
        mouseClick(findChild(view, "sendButton"))
        verify(!query.activeFocus, "search button")
        query.forceActiveFocus()
        mouseClick(findChild(view, "cancelButton"))
        verify(!query.activeFocus, "clear button")
        compare(query.text, "")
        compare(searches().map(sent => sent === " " ? " " : JSON.parse(JSON.parse(sent)).filter), ["bo", "cai", " "])
    }

    function test_clear_button_while_focused_or_filled() {
        const view = createView()
        const query = findChild(view, "query")
        const clear = findChild(view, "cancelButton")
        verify(!clear.visible)
        query.forceActiveFocus()
        verify(clear.visible, "shown on focus")
        query.focus = false
        verify(!clear.visible)
        query.text = "x"
        verify(clear.visible, "shown with text")
    }

    function test_searches_on_becoming_visible_only_when_asked_to_data() {
        return [
            {"tag": "default", "auto": false, "searches": []},
            {"tag": "auto load", "auto": true, "searches": [" ", " "]},
        ]
    }

    function test_searches_on_becoming_visible_only_when_asked_to(data) {
        const view = createView({"autoLoadWhenVisible": data.auto})
        view.visible = false
        view.visible = true
        view.visible = false
        view.visible = true
        compare(searches(), data.searches)
    }

    function test_takes_a_private_copy_only_while_shown() {
        const view = createView()
        const found = [{"id": 2, "name": "Bo"}]
        reply(found, false)
        compare(view.users, found)
        view.users[0].name = "Changed"
        compare(found[0].name, "Bo")
        view.visible = false
        reply([{"id": 3, "name": "Cai"}], false)
        compare(view.users[0].name, "Changed")
    }

    function test_show_more_continues_the_shown_query() {
        const view = createView()
        const query = findChild(view, "query")
        query.text = "bo"
        view.searchUsers()
        compare(loadMoreButton(view), null)
        view.userItemModel = [{"name": "Bo"}]
        reply([{"id": 2}], true)
        tryVerify(() => loadMoreButton(view) !== null)
        query.text = "cai"
        mouseClick(loadMoreButton(view))
        compare(network.callsOf("loadMore"), [[{"action": "search_user", "query": "\"{\\\"filter\\\":\\\"bo\\\"}\""}]])
        reply([{"id": 2}, {"id": 3}], false)
        tryVerify(() => loadMoreButton(view) === null)
    }

    function test_look() {
        const view = createView()
        const query = findChild(view, "query")
        const send = findChild(view, "sendButton")
        const clear = findChild(view, "cancelButton")
        compare(query.font.pixelSize, sp(16))
        compare(query.color, host.socialView.bodyColor)
        compare(query.x, dp(24))
        compare(send.color, host.socialView.tintColor)
        compare(send.radius, send.width / 2)
        compare(send.text, IconType.search)
        compare(clear.text, IconType.remove)
        compare(clear.textSize, Math.round(sp(10)))
        compare(findChild(view, "fieldFrame").radius, send.radius)
    }
}
