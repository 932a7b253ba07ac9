import QtQuick
import QtTest
import Daxum
import "../../../app/qml/pages"

// The site choice of a Jira Cloud account with two sites: running timers are only
// given up after a confirmation.
WexaTestCase {
    id: testCase
    name: "SwitchSitePage"
    mode: "cloud"

    property var stack: null
    property var page: null

    Component {
        id: stackComponent
        NavigationStack {
            width: 400
            height: 600
            AppPage {}
        }
    }

    Component {
        id: pageComponent
        SwitchSitePage {}
    }

    function openPage(withTimer) {
        createModel()
        signIn()
        if (withTimer) {
            waitForIssues(["DEMO-1"])
            dispatcher.startNewWorklog(issueId("DEMO-1"))
            verify(model.hasUnsavedWorklogs())
        }
        stack = createTemporaryObject(stackComponent, testCase)
        stack.push(pageComponent)
        page = stack.currentPage
        tryVerify(() => !!rowOf(model.jiraCloudSites[1].id), 5000, "both rows are made")
    }

    function rowOf(siteId) {
        return page.listView.itemAtIndex(model.jiraCloudSites.findIndex(site => site.id === siteId))
    }

    function otherSite() {
        return model.jiraCloudSites.find(site => site.id !== model.jiraCloudId).id
    }

    function test_rowsMarkTheCurrentSite() {
        openPage(false)
        const current = rowOf(model.jiraCloudId)
        const other = rowOf(otherSite())
        compare(current.iconSource, IconType.check)
        compare(other.iconSource, " ")
        compare(other.text, model.jiraCloudSites.find(site => site.id === otherSite()).name)
    }

    function test_choice_data() {
        return [
            { tag: "current site with a timer", timer: true, other: false, answer: null, switched: false, popped: true },
            { tag: "other site without timers", timer: false, other: true, answer: null, switched: true, popped: true },
            { tag: "other site, timer, confirmed", timer: true, other: true, answer: true, switched: true, popped: true },
            { tag: "other site, timer, cancelled", timer: true, other: true, answer: false, switched: false, popped: false },
        ]
    }

    function test_choice(data) {
        openPage(data.timer)
        const before = model.jiraCloudId
        const target = data.other ? otherSite() : before
        if (data.answer !== null)
            answerNextDialog(data.answer)
        rowOf(target).selected(0)
        compare(model.jiraCloudId, data.switched ? target : before)
        compare(stack.depth, data.popped ? 1 : 2)
        compare(model.hasUnsavedWorklogs(), data.timer && !data.switched)
    }
}
