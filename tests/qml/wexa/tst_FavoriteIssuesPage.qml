import QtQuick
import QtTest
import Daxum
import "../../../app/qml/pages"
import "../../../app/qml/components"

// The favourites page against the emulated Jira: rows by ascending issue id, following
// stars set from rows and from an issue header at once, the empty view, and opening a
// favourite's detail page.
WexaTestCase {
    id: testCase
    name: "FavoriteIssuesPage"
    mode: "server"

    property Item stack: null

    Component {
        id: stackComponent
        NavigationStack {
            FavoriteIssuesPage {}
        }
    }

    Component {
        id: headerComponent
        IssueHeader {}
    }

    function openPage() {
        createModel()
        signIn()
        waitForIssues(["DEMO-1", "DEMO-2"])
        stack = createTemporaryObject(stackComponent, testCase)
        tryCompare(stack, "depth", 1)
        return stack.currentPage
    }

    // The page goes before the data model it shows.
    function cleanup() {
        if (stack) {
            stack.destroy()
            wait(0)
        }
    }

    function rowKeys(page) {
        const list = page.issueList
        list.forceLayout()
        const keys = []
        for (let i = 0; i < list.count; i++)
            keys.push(list.itemAtIndex(i).key)
        return keys
    }

    function test_rows_by_ascending_issue_id() {
        const page = openPage()
        // Marked in another order than their ids; DEMO-3 is loaded once it is starred.
        for (const key of ["DEMO-3", "DEMO-1", "DEMO-2"])
            dataModel.favorites.setFavorite(issueId(key), true)
        waitForIssues(["DEMO-3"])
        tryCompare(page.issueList, "count", 3)
        const byId = ["DEMO-1", "DEMO-2", "DEMO-3"].sort((a, b) => Number(issueId(a)) - Number(issueId(b)))
        compare(rowKeys(page), byId)
        verify(!page.issueList.emptyView.visible)
    }

    function test_stars_from_rows_and_headers_show_at_once() {
        const page = openPage()
        // A worklog row's star sets the favourite directly.
        dataModel.favorites.setFavorite(issueId("DEMO-2"), true)
        compare(rowKeys(page), ["DEMO-2"])

        const header = createTemporaryObject(headerComponent, testCase, {
            issueId: issueId("DEMO-1"), key: "DEMO-1", summary: "Write the report" })
        const star = header.children[0].children[4]
        mouseClick(star)
        compare(rowKeys(page).sort(), ["DEMO-1", "DEMO-2"])
        mouseClick(star)
        compare(rowKeys(page), ["DEMO-2"])
    }

    function test_empty_view() {
        const page = openPage()
        const list = page.issueList
        compare(list.count, 0)
        verify(list.emptyView.visible)
        const view = list.emptyView.children[list.emptyView.children.length - 1]
        compare(view.headerText, "No favorite issues")
        compare(view.detailText, "Use the star button to add your favorite issues.")
        compare(String(view.imageSource), "")
        verify(view.visible)
    }

    function test_click_opens_the_issue() {
        const page = openPage()
        dataModel.favorites.setFavorite(issueId("DEMO-1"), true)
        compare(rowKeys(page), ["DEMO-1"])
        mouseClick(page.issueList.itemAtIndex(0))
        compare(stack.depth, 2)
        compare(stack.currentPage.issueId, issueId("DEMO-1"))
    }
}
