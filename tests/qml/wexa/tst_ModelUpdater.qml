import QtQuick
import QtTest
import "../../../app/qml/logic/jiratime.mjs" as JiraTime

// The three worker scripts: worklog rows with workday totals, issue merges, search rows.
TestCase {
    name: "ModelUpdater"

    WorkerScript {
        id: worklogWorker
        source: "../../../app/qml/logic/workers/ModelUpdater.mjs"
        property var reply
        onMessage: message => reply = message
    }
    WorkerScript {
        id: issueWorker
        source: "../../../app/qml/logic/workers/IssuesModelUpdater.mjs"
        property var reply
        onMessage: message => reply = message
    }
    WorkerScript {
        id: searchWorker
        source: "../../../app/qml/logic/workers/SearchModelUpdater.mjs"
        property var replies: []
        onMessage: message => replies = replies.concat([message])
    }

    readonly property var issue: ({ id: "10", key: "DEMO-1", fields: { summary: "Write the report",
                                    issuetype: { iconUrl: "/icons/task.png" },
                                    status: { name: "Done", statusCategory: { colorName: "" } } } })

    function worklog(id, started, seconds, comment) {
        return { id: id, issueId: "10", started: started, timeSpent: "", timeSpentSeconds: seconds,
                 tracking: false, comment: comment }
    }

    function sync(records, issues, keyAtTime) {
        worklogWorker.reply = undefined
        worklogWorker.sendMessage({ action: "syncModel", data: records, issues: issues, keyAtTime: keyAtTime })
        tryVerify(() => worklogWorker.reply !== undefined)
        compare(worklogWorker.reply.action, "syncModelReply")
        return worklogWorker.reply
    }

    function test_worklogRowsAndTotals() {
        // Europe/Berlin: 22:30 UTC on 9 December is 23:30 local on the same day,
        // 23:30 UTC on 9 December is already 10 December locally.
        const reply = sync({
            "1": worklog("1", "2024-12-09T08:00:00.000+0100", 1800, "Drafted"),
            "2": worklog("2", "2024-12-09T22:30:00.000+0000", 3600, ""),
            "3": worklog("3", "2024-12-09T23:30:00.000+0000", 600, ""),
            "UNSAVED_x": { id: "UNSAVED_x", issueId: "10", started: "2024-12-09T12:00:00.000+0000",
                           timeSpent: "", timeSpentSeconds: 0, tracking: true }
        }, { "10": issue })
        compare(reply.model.map(row => row.id), ["3", "2", "UNSAVED_x", "1"])
        compare(reply.dailyTotals["Monday 09.12."], 5400)
        compare(reply.dailyTotals["Tuesday 10.12."], 600)
        const first = reply.model[3]
        compare(first.title, "Write the report")
        compare(first.worktime, "08:00")
        compare(first.description, "<b>DEMO-1</b> at 08:00<br>Drafted")
        compare(first.imageSrc, "/icons/task.png")
        compare(reply.model[1].description, "<b>DEMO-1</b> at 23:30")
        compare(reply.model[2].tracking, true)
        verify(reply.model[2].comment === undefined)
    }

    function test_uncachedIssue() {
        const row = sync({ "1": worklog("1", "2024-12-09T08:00:00.000+0100", 60, "Note") }, {}).model[0]
        compare(row.title, "")
        compare(row.imageSrc, "")
        compare(row.description, "08:00")
    }

    // The words between key and time come translated from the GUI thread.
    function test_translatedDescription() {
        const row = sync({ "1": worklog("1", "2024-12-09T08:00:00.000+0100", 60, "Notiz") }, { "10": issue },
                         "%2 Uhr: <b>%1</b>").model[0]
        compare(row.description, "08:00 Uhr: <b>DEMO-1</b><br>Notiz")
    }

    // Key and comment come from Jira: in the row's markup they are text.
    function test_serverTextEscaped() {
        const hostile = { id: "10", key: "<img src='http://127.0.0.1:9/k.png'>", fields: { summary: "<b>S</b>" } }
        const row = sync({ "1": worklog("1", "2024-12-09T08:00:00.000+0100", 60, "a < b & <a href='x'>c</a>") },
                         { "10": hostile }).model[0]
        compare(row.description, "<b>&lt;img src='http://127.0.0.1:9/k.png'&gt;</b> at 08:00"
                                 + "<br>a &lt; b &amp; &lt;a href='x'&gt;c&lt;/a&gt;")
        compare(row.title, "<b>S</b>", "the summary stays as it is: rows show it as plain text")
    }

    // Damaged values from the store or a reply: what cannot be a row is left out, the
    // others are shown, and every worker answers.
    function test_damagedEntries() {
        const reply = sync({ "gone": null, "text": "x", "list": [1],
                             "1": worklog("1", "2024-12-09T08:00:00.000+0100", "600", { toString: "x" }),
                             "2": { id: { toString: 1 }, issueId: { valueOf: 2 }, started: { toString: "x" } } },
                           { "10": null })
        compare(reply.model.map(row => row.id), ["1", ""])
        compare(reply.model[0].timeSpentSeconds, 0)
        compare(reply.model[0].comment, "")
        compare(reply.model[1].worktime, "NaN:NaN")
        issueWorker.reply = undefined
        issueWorker.sendMessage({ action: "syncIssueModel", data: { issues: [], changedIssues: [null, 5, { key: "X" }, issue] } })
        tryVerify(() => issueWorker.reply !== undefined)
        compare(Object.keys(issueWorker.reply.model), ["10"])
        issueWorker.reply = undefined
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

    function test_issueMerge() {
        issueWorker.sendMessage({ action: "other" })
        issueWorker.sendMessage({ action: "syncIssueModel", data: {
            issues: { "10": { id: "10", key: "OLD-1" }, "11": { id: "11", key: "KEEP-1" } },
            changedIssues: [issue, { id: "12", key: "NEW-1" }] } })
        tryVerify(() => issueWorker.reply !== undefined)
        compare(issueWorker.reply.action, "syncIssuesModelReply")
        compare(Object.keys(issueWorker.reply.model).sort(), ["10", "11", "12"])
        compare(issueWorker.reply.model["10"].key, "DEMO-1")
    }

    function pickerRow(id, key, summaryText, img) {
        return { id: id, key: key, summaryText: summaryText, statusName: "", statusColorName: "", img: img }
    }

    // The picker lists the user's recent issues under "hs" and the others under "cs":
    // history first, then the current search, each issue once.
    function test_searchRows() {
        searchWorker.replies = []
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
        compare(jql.type, "jql")
        compare(jql.query, "project = DEMO")
        compare(jql.model, [{ id: "10", key: "DEMO-1", summaryText: "Write the report", statusName: "Done",
                              statusColorName: "gray", img: "/icons/task.png" }])
        compare(searchWorker.replies[1].model, [pickerRow("1", "H-1", "Repeat", ""),
                                                pickerRow("2", "C-2", "Report", "/i.png")])
        compare(searchWorker.replies[2].model, [pickerRow("1", "H-1", "", "")])
        compare(searchWorker.replies[3].model, [])
    }

    function test_isoWeek_data() {
        return [
            { date: new Date(2024, 11, 30), year: 2025, week: 1 },
            { date: new Date(2025, 0, 5), year: 2025, week: 1 },
            { date: new Date(2021, 0, 1), year: 2020, week: 53 },
            { date: new Date(2020, 11, 28), year: 2020, week: 53 },
            { date: new Date(2024, 5, 15), year: 2024, week: 24 }
        ]
    }

    function test_isoWeek(data) {
        const week = JiraTime.isoWeek(data.date)
        compare(week.year, data.year)
        compare(week.week, data.week)
    }

    function test_jiraTimes() {
        compare(JiraTime.jiraTimestamp(new Date(Date.UTC(2024, 11, 9, 7, 5, 3, 9))), "2024-12-09T07:05:03.009+0000")
        compare(JiraTime.parseJiraDate("2024-12-09T08:00:00.000+0100").getTime(), Date.UTC(2024, 11, 9, 7))
    }
}
