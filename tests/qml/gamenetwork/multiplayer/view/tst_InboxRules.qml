import QtQuick
import QtTest
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view/InboxRules.js" as InboxRules

// The bookkeeping of an inbox screen's refreshes: a request ends once, by its reply, its
// drop, its connection error or 30 s after it was sent, and only the screen's own requests
// end it.
TestCase {
    name: "InboxRules"

    // Stands for the transport: keeps each inbox request with its callback, as it sends it.
    QtObject {
        id: api

        property var requests: []

        function inbox(handler) {
            requests.push({"action": "inbox", "callback": handler})
        }
    }

    property var refreshes
    property int changes: 0

    function init() {
        api.requests = []
        changes = 0
        refreshes = InboxRules.newRefreshes(() => ++changes)
    }

    function test_each_way_ends_a_request_once_data() {
        return [
            {tag: "reply", end: request => request.callback(request, {"status": "success", "data": {}})},
            {tag: "error reply", end: request => request.callback(request, {"status": "error", "data": {}})},
            {tag: "dropped", end: request => InboxRules.settle(refreshes, request)},
            {tag: "30 s", end: request => InboxRules.expire(refreshes, 1000 + 30000)},
        ]
    }

    function test_each_way_ends_a_request_once(row) {
        InboxRules.refresh(refreshes, api, 1000)
        InboxRules.refresh(refreshes, api, 2000)
        compare(api.requests.length, 2)
        compare(InboxRules.pendingCount(refreshes), 2)
        compare(InboxRules.nextDeadline(refreshes), 31000)

        row.end(api.requests[0])
        compare(InboxRules.pendingCount(refreshes), 1)
        compare(InboxRules.nextDeadline(refreshes), 32000)
        compare(changes, 1)

        // Whatever comes after the end changes nothing: a late reply, another drop.
        api.requests[0].callback(api.requests[0], {"status": "success", "data": {}})
        InboxRules.settle(refreshes, api.requests[0])
        compare(InboxRules.pendingCount(refreshes), 1)
        compare(changes, 1)

        api.requests[1].callback(api.requests[1], {"status": "success", "data": {}})
        compare(InboxRules.pendingCount(refreshes), 0)
        compare(InboxRules.nextDeadline(refreshes), -1)
    }

    function test_others_requests_end_none() {
        InboxRules.refresh(refreshes, api, 1000)
        const otherScreens = InboxRules.newRefreshes(() => {})
        InboxRules.refresh(otherScreens, api, 1000)
        InboxRules.settle(refreshes, api.requests[1])
        InboxRules.settle(refreshes, {"action": "inbox"})
        InboxRules.settle(refreshes, {"action": "inbox", "callback": undefined})
        InboxRules.settle(refreshes, undefined)
        compare(InboxRules.pendingCount(refreshes), 1)
        compare(changes, 0)
    }

    function test_a_request_expires_at_30_s_not_before() {
        InboxRules.refresh(refreshes, api, 1000)
        InboxRules.refresh(refreshes, api, 5000)
        InboxRules.expire(refreshes, 30999)
        compare(InboxRules.pendingCount(refreshes), 2)
        InboxRules.expire(refreshes, 31000)
        compare(InboxRules.pendingCount(refreshes), 1)
        InboxRules.expire(refreshes, 35000)
        compare(InboxRules.pendingCount(refreshes), 0)
        compare(changes, 2)
    }
}
