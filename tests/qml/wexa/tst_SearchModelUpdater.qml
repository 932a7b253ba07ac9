import QtQuick
import QtTest

// The search worker: rows of a JQL search and of the issue picker's reply.
TestCase {
    name: "SearchModelUpdater"

    WorkerScript {
        id: searchWorker
        source: "../../../app/qml/logic/workers/SearchModelUpdater.mjs"
        property var replies: []
        onMessage: message => replies = replies.concat([message])
    }

    readonly property var issue: ({ id: "10", key: "DEMO-1", fields: { summary: "Write the report",
                                    issuetype: { iconUrl: "/icons/task.png" },
                                    status: { name: "Done", statusCategory: { colorName: "" } } } })

    // Damaged values of a reply: what cannot be a row is left out, the others are shown,
    // and the worker answers every message.
    function test_damagedEntries() {
        searchWorker.replies = []
        searchWorker.sendMessage({ action: "syncSearchModel", type: "jql", query: "q", data: [null, { fields: null }] })
        searchWorker.sendMessage({ action: "syncSearchModel", type: "search", query: "s", data: {
            result: { sections: [null, { id: "cs", issues: [null, { id: { toString: 1 }, key: 5 }] }] } } })
        searchWorker.sendMessage({ action: "syncSearchModel", type: "jql", query: "r", data: { issues: [] } })
        tryVerify(() => searchWorker.replies.length === 3)
        compare(searchWorker.replies[0].model, [{ id: "", key: "", summaryText: "", statusName: "",
                                                  statusColorName: "gray", img: "" }])
        compare(searchWorker.replies[1].model, [{ id: "", key: "5", summaryText: "", statusName: "",
                                                  statusColorName: "", img: "" }])
        compare(searchWorker.replies[2].model, [])
    }

    function pickerRow(id, key, summaryText, img) {
        return { id: id, key: key, summaryText: summaryText, statusName: "", statusColorName: "", img: img }
    }

    // The picker lists the user's recent issues under "hs" and the others under "cs":
    // history first, then the current search, each issue once.
    function test_searchRows() {
        searchWorker.replies = []
        searchWorker.sendMessage({ action: "other" })
        searchWorker.sendMessage({ action: "syncSearchModel", type: "jql", query: "project = DEMO", data: [issue] })
        searchWorker.sendMessage({ action: "syncSearchModel", type: "search", query: "rep", data: {
            result: { sections: [{ id: "cs", issues: [{ id: 2, key: "C-2", summaryText: "Report", img: "/i.png" },
                                                      { id: 1, key: "H-1", summaryText: "Repeat" }] },
                                 { id: "other", issues: [{ id: 3, key: "O-3" }] },
                                 { id: "hs", issues: [{ id: 1, key: "H-1", summaryText: "Repeat" }] }] },
            issues: {} } })
        searchWorker.sendMessage({ action: "syncSearchModel", type: "search", query: "old", data: {
            result: { sections: [{ id: "hs", issues: [{ id: 1, key: "H-1" }] }] }, issues: {} } })
        searchWorker.sendMessage({ action: "syncSearchModel", type: "search", query: "none", data: {
            result: { sections: [{ id: "hs", issues: [] }] }, issues: {} } })
        tryVerify(() => searchWorker.replies.length === 4)
        const jql = searchWorker.replies[0]
        compare(jql.action, "syncSearchModelReply")
        compare(jql.type, "jql")
        compare(jql.query, "project = DEMO")
        compare(jql.model, [{ id: "10", key: "DEMO-1", summaryText: "Write the report", statusName: "Done",
                              statusColorName: "gray", img: "/icons/task.png" }])
        compare(searchWorker.replies[1].model, [pickerRow("1", "H-1", "Repeat", ""),
                                                pickerRow("2", "C-2", "Report", "/i.png")])
        compare(searchWorker.replies[2].model, [pickerRow("1", "H-1", "", "")])
        compare(searchWorker.replies[3].model, [])
    }
}
