import QtQuick
import QtTest
import "../../../fixture/gamenetwork"
import "../../../../../qml/DaxumGames/gamenetwork/multiplayer/view/UserSearch.js" as UserSearch

// The user search rules shared by the user lists: the query forms, the private copy of a
// result with its paging record, and the next page of the query whose result is shown.
TestCase {
    name: "UserSearch"

    FakeGameNetwork {
        id: network
    }

    function init() {
        network.calls = []
        network.userSearchResult = undefined
        network.pageForRequestMetaData = undefined
    }

    function test_queries_data() {
        return [
            {"tag": "plain text", "query": UserSearch.plainQuery("bo b"), "expected": "bo b"},
            {"tag": "plain empty", "query": UserSearch.plainQuery(""), "expected": ""},
            {"tag": "plain missing", "query": UserSearch.plainQuery(undefined), "expected": ""},
            {"tag": "filter", "query": UserSearch.filterQuery("abc", false), "expected": "\"{\\\"filter\\\":\\\"abc\\\"}\""},
            {"tag": "filter of custom data", "query": UserSearch.filterQuery("abc", true),
             "expected": "\"{\\\"filter\\\":\\\"abc\\\"}\""},
            {"tag": "empty", "query": UserSearch.filterQuery("", false), "expected": " "},
            {"tag": "empty of custom data", "query": UserSearch.filterQuery("", true),
             "expected": "\"{\\\"filter\\\":\\\":\\\"}\""},
            {"tag": "quotes", "query": UserSearch.filterQuery("a\"b", false),
             "expected": JSON.stringify(JSON.stringify({"filter": "a\"b"}))},
        ]
    }

    function test_queries(data) {
        compare(data.query, data.expected)
    }

    function test_filter_query_reads_back_as_the_filter() {
        const query = UserSearch.filterQuery("abc", false)
        compare(query.length, 22)
        compare(JSON.parse(JSON.parse(query)), {"filter": "abc"})
    }

    function test_result_is_a_private_copy_with_its_paging_record() {
        const search = UserSearch.newSearch()
        const found = [{"id": 1, "name": "Bo", "data": {"a": [1, 2]}}]
        network.userSearchResult = found
        const kept = {"page": 4}
        let taken = UserSearch.takeResult(network, search, kept)
        compare(taken.users, found)
        taken.users[0].data.a.push(3)
        compare(found[0].data.a, [1, 2])
        compare(taken.pageMetaData, kept)
        network.pageForRequestMetaData = {"get_scores": {}}
        compare(UserSearch.takeResult(network, search, kept).pageMetaData, undefined)
        network.pageForRequestMetaData = {"search_user": {"page": 2}}
        compare(UserSearch.takeResult(network, search, kept).pageMetaData, {"page": 2})
        network.userSearchResult = null
        compare(UserSearch.takeResult(network, search, kept).users, undefined)
    }

    function test_next_page_is_of_the_shown_query() {
        const search = UserSearch.newSearch()
        UserSearch.loadMore(network, search)
        compare(network.callsOf("loadMore"), [])
        UserSearch.start(network, search, "bo")
        UserSearch.loadMore(network, search)
        compare(network.callsOf("loadMore"), [])
        UserSearch.takeResult(network, search, undefined)
        // A later search whose result has not come yet does not change the page asked for.
        UserSearch.start(network, search, "cai")
        UserSearch.loadMore(network, search)
        compare(network.callsOf("searchUser"), [["bo"], ["cai"]])
        compare(network.callsOf("loadMore"), [[{"action": "search_user", "query": "bo"}]])
    }
}
