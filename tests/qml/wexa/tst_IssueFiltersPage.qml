import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../../app/qml/pages"

// The filters page against the emulated Jira Server: starred filters before the
// built-in ones, a chosen filter's issue list running its JQL, and the highlight.
WexaTestCase {
    id: testCase
    name: "IssueFiltersPage"
    mode: "server"

    Component {
        id: stackComponent
        NavigationStack {
            splitView: true
            IssueFiltersPage {}
        }
    }

    function filtersStack() {
        const stack = createTemporaryObject(stackComponent, app.contentItem, { width: app.width, height: app.height })
        verify(stack)
        tryCompare(stack, "depth", 1)
        return stack
    }

    function rowTexts(list) {
        const texts = []
        for (let i = 0; i < list.count; ++i)
            texts.push(list.model.get(i).modelData.text)
        return texts
    }

    function test_starredFiltersFirst() {
        seed({ filters: [{ name: "Team board", jql: "project = DEMO", owner: "anna" },
                         { name: "Printer trouble", jql: "summary ~ printer", owner: "anna" },
                         { name: "Bert's own", jql: "project = DEMO", owner: "bert" }] })
        createModel()
        signIn()
        tryCompare(dataModel.favoriteFilters, "length", 2, 15000)
        const list = filtersStack().currentPage.filterList
        compare(list.count, 11)
        const starred = dataModel.favoriteFilters.map(filter => filter.text)
        compare(starred.slice().sort(), ["Printer trouble", "Team board"])
        compare(rowTexts(list), starred.concat(["My open issues", "Reported by me", "All my issues",
                                 "Open issues", "Done issues", "Viewed recently", "Created recently",
                                 "Resolved recently", "Updated recently"]))
        for (const index of [0, 1]) {
            const row = list.model.get(index).modelData
            compare(row.icon, IconType.star)
            verify(Qt.colorEqual(row.iconColor, viewHelper.jiraYellow), "starred rows have yellow circles")
        }
        verify(!Qt.colorEqual(list.model.get(2).modelData.iconColor, viewHelper.jiraYellow))
    }

    // No issue was viewed: "Viewed recently" finds nothing and says so once it has the answer.
    function test_viewedRecentlyRunsItsQuery() {
        createModel()
        signIn()
        const stack = filtersStack()
        const filters = stack.currentPage
        compare(filters.filterList.count, 9, "without starred filters only the built-in ones")
        clearRequests()
        const index = rowTexts(filters.filterList).indexOf("Viewed recently")
        filters.openFilter(index)
        compare(stack.depth, 2)
        const listPage = stack.currentPage
        compare(listPage.title, "Viewed recently")
        compare(listPage.query, "lastViewed >= -14d ORDER BY lastViewed DESC")
        const empty = findChild(listPage.resultList.emptyView, "issueListEmptyView")
        verify(empty)
        compare(empty.visible, false, "nothing explained before the answer")
        tryCompare(listPage, "initiallyLoaded", true, 15000)
        verify(empty.visible)
        compare(empty.detailText, "No issues for <i>Viewed recently</i> found.")
        const searches = requests("/rest/api/2/search", "POST")
        compare(searches.length, 1)
        compare(JSON.parse(searches[0].body).jql, "lastViewed >= -14d ORDER BY lastViewed DESC")
        compare(filters.filterList.currentIndex, index)
        verify(rowAt(filters.filterList, index).active, "the chosen filter is highlighted in the split view")

        // Another filter replaces the list page and moves the highlight; going back clears it.
        filters.openFilter(0)
        compare(stack.depth, 2)
        compare(stack.currentPage.title, "My open issues")
        verify(!rowAt(filters.filterList, index).active)
        verify(rowAt(filters.filterList, 0).active)
        stack.pop()
        tryCompare(stack, "depth", 1)
        compare(filters.filterList.currentIndex, -1)
        verify(!rowAt(filters.filterList, 0).active)
    }

    // A failed query is reported once, with Jira's message, and the empty list tells the
    // failure, not that nothing matched.
    function test_failedQueryShowsError() {
        createModel()
        signIn()
        const stack = filtersStack()
        const dialogs = []
        const record = dialog => dialogs.push({ title: dialog.text, text: dialog.informativeText })
        NativeDialogAnswers.answering.connect(record)
        fault("/rest/api/2/search", 400, 1, { body: { errorMessages: ["The JQL is not valid."], errors: {} } })
        answerNextDialog(true)
        stack.currentPage.openFilter(0)
        const listPage = stack.currentPage
        tryCompare(dialogs, "length", 1, 15000)
        NativeDialogAnswers.answering.disconnect(record)
        compare(dialogs[0], { title: "Error", text: "Could not load issues:\nThe JQL is not valid." })
        verify(listPage.initiallyLoaded)
        const empty = findChild(listPage.resultList.emptyView, "issueListEmptyView")
        verify(empty.visible)
        compare([empty.headerText, empty.detailText], ["Could not load issues", "The JQL is not valid."])
    }
}
