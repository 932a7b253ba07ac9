import QtQuick
import QtTest
import Daxum
import "../../fixture"
import "qrc:/qml/DaxumGames/gamenetwork/socialview/delegates"

// The social user search page on the view's stack: the first search when pushed, the
// rows made from the result, the users the rows get, the selection of a row and the
// friend-request dialog.
AppTestCase {
    id: testCase
    name: "SocialUserSearchPage"

    property var host
    property var network
    property var view

    Component {
        id: hostComponent

        SocialViewHost {}
    }

    // The rows of the view's user search.
    Component {
        id: pageComponent

        SocialUserSearchPage {
            id: searchPage

            userSearchUserDelegate: Component {
                UserSearchUserDelegate {
                    socialViewItem: searchPage.socialViewItem
                }
            }
        }
    }

    SignalSpy {
        id: selections

        signalName: "userSelected"
    }

    function init() {
        // In the test's own window, which takes the clicks.
        host = createTemporaryObject(hostComponent, testCase)
        network = host.gameNetwork
        view = host.socialView
        network.user.userId = 5
        network.defaultUserName = "Player %1"
    }

    function cleanup() {
        translation.selectLanguage("en_EN")
    }

    function pushPage(properties) {
        view.push(pageComponent, Object.assign({"socialViewItem": view}, properties || {}))
        tryCompare(view, "transitioning", false)
        const page = view.currentPage
        selections.target = page
        selections.clear()
        return page
    }

    function rows(page) {
        return findChild(page, "userSearchView").userItemModel
    }

    // The row delegates of the list, in list order.
    function rowItems(page) {
        const list = findChild(page, "userListView")
        list.forceLayout()
        return Array.from(list.contentItem.children).filter(item => item.gameNetworkUser !== undefined)
            .sort((a, b) => a.y - b.y)
    }

    function reply(users) {
        network.pageForRequestMetaData = {"search_user": {"page": 1, "perPage": 30, "showLoadMoreButton": false}}
        network.userSearchResult = users
    }

    function test_pushing_searches_the_empty_query_data() {
        return [
            {"tag": "all users", "customDataOnly": false, "query": " "},
            {"tag": "users with custom data", "customDataOnly": true, "query": "\"{\\\"filter\\\":\\\":\\\"}\""},
        ]
    }

    function test_pushing_searches_the_empty_query(data) {
        const page = pushPage({"filterToUsersWithCustomData": data.customDataOnly})
        compare(network.callsOf("searchUser"), [[data.query]])
        compare(page.title, "User Search")
    }

    function test_rows_data() {
        return [
            {"tag": "requested", "user": {"id": 7, "name": "Bo", "status": "requested"},
             "subText": "You sent a friend request", "german": "Freundschaftsanfrage gesendet"},
            {"tag": "confirmed", "user": {"id": 7, "name": "Bo", "status": "confirmed"},
             "subText": "You are friends", "german": "Ihr seid befreundet"},
            {"tag": "pending", "user": {"id": 7, "name": "Bo", "status": "pending"},
             "subText": "Waiting for friend approval", "german": "Warte auf Bestätigung"},
            {"tag": "me", "user": {"id": 5, "name": "Me"}, "subText": "This is you", "german": "Das bist du selbst"},
            {"tag": "me, a friend request", "user": {"id": 5, "name": "Me", "status": "requested"},
             "subText": "You sent a friend request", "german": "Freundschaftsanfrage gesendet"},
            {"tag": "someone", "user": {"id": 7, "name": "Bo"}, "subText": undefined, "german": undefined},
        ]
    }

    function test_rows(data) {
        const page = pushPage()
        const user = Object.assign({"profile_picture": "pic.png", "locale": "de_AT", "data": "{\"level\":3}"}, data.user)
        reply([user])
        const row = rows(page)[0]
        compare(row.subText, data.subText)
        compare(row.text, data.user.name)
        compare(row.value, data.user.id)
        compare(row.profile_picture, "pic.png")
        compare(row.locale, "de_AT")
        compare(row.customData, "{\"level\":3}")
        compare(row.friendStatus, data.user.status || "")
        verify(!("action" in row), "no action in a search row")
        translation.selectLanguage("de_DE")
        reply([user])
        compare(rows(page)[0].subText, data.german)
    }

    function test_rows_are_sorted_by_status_and_kept_without_a_result() {
        const page = pushPage()
        reply([{"id": 9, "name": "Cai", "pos": 0}, {"id": 8, "name": "Bo", "pos": 1, "status": "pending"},
               {"id": 7, "name": "Ann", "pos": 2, "status": "confirmed"}])
        compare(rows(page).map(row => row.value), [7, 8, 9])
        network.userSearchResult = undefined
        compare(rows(page).map(row => row.value), [7, 8, 9])
    }

    function test_a_new_result_replaces_the_shown_rows() {
        const page = pushPage()
        reply([{"id": 7, "name": "Ann", "pos": 0}, {"id": 8, "name": "Bo", "pos": 1}])
        tryVerify(() => JSON.stringify(rowItems(page).map(row => row.text)) === JSON.stringify(["Ann", "Bo"]))
        reply([{"id": 9, "name": "Cai", "pos": 0}])
        tryVerify(() => JSON.stringify(rowItems(page).map(row => row.text)) === JSON.stringify(["Cai"]))
        compare(findChild(page, "userListView").count, 1)
    }

    function test_users_of_the_rows_data() {
        return [
            {"tag": "friend", "user": {"id": 7, "name": "Bo", "status": "confirmed", "data": "{\"a\":1}"},
             "userId": 7, "nickName": "Bo", "isFriend": true, "customData": "{\"a\":1}"},
            {"tag": "pending", "user": {"id": 7, "name": "Bo", "status": "pending"},
             "userId": 7, "nickName": "Bo", "isFriend": false, "customData": ""},
            {"tag": "requested", "user": {"id": 7, "name": "Bo", "status": "requested"},
             "userId": 7, "nickName": "Bo", "isFriend": false, "customData": ""},
            {"tag": "no name of its own", "user": {"id": 7, "name": "7"}, "userId": 7, "nickName": "Player 7", "isFriend": false,
             "customData": ""},
            {"tag": "id 0", "user": {"id": 0, "name": "Zed"}, "userId": -1, "nickName": "Zed", "isFriend": false,
             "customData": ""},
        ]
    }

    function test_users_of_the_rows(data) {
        const page = pushPage()
        reply([data.user])
        tryVerify(() => rowItems(page).length === 1)
        const user = rowItems(page)[0].gameNetworkUser
        compare(user.userId, data.userId)
        compare(user.nickName, data.nickName)
        compare(user.isFriend, data.isFriend)
        compare(user.customData, data.customData)
    }

    function test_a_pressed_row_selects_its_user() {
        const page = pushPage()
        reply([{"id": 5, "name": "Me", "status": "requested"}, {"id": 7, "name": "Bo"}])
        tryVerify(() => rowItems(page).length === 2)
        mouseClick(rowItems(page)[1])
        mouseClick(rowItems(page)[0])
        compare(selections.count, 2)
        compare(selections.signalArguments[0][0].userId, 7)
        compare(selections.signalArguments[1][0].userId, 5)
        compare(selections.signalArguments[1][1].friendStatus, "requested")
    }

    function test_friend_request_dialog_data() {
        return [
            {"tag": "sent", "accept": true, "sent": [[7, "Hello"]]},
            {"tag": "cancelled", "accept": false, "sent": []},
        ]
    }

    function test_friend_request_dialog(data) {
        const page = pushPage()
        const searchView = findChild(page, "userSearchView")
        answerNextDialog(data.accept, "Hello")
        searchView.showPlayerNameChangeDialog(7, "Send Friend Request", undefined, undefined)
        tryCompare(page, "shownAddFriendDialog", -1)
        const sent = network.callsOf("sendFriendRequest")
        compare(sent.map(args => [args[0], args[1]]), data.sent)
        if (!data.accept)
            return
        compare(network.callsOf("searchUser").length, 1)
        sent[0][2]({"status": "error"})
        compare(network.callsOf("searchUser").length, 2)
    }
}
