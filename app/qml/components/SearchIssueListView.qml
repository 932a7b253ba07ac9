import QtQuick
import QtQuick.Controls as QQC2
import Daxum
import "../logic/richtext.mjs" as RichText

// The issue rows of the data model's search results, shared by the search page and the
// issue list page. Rows decide nothing: a click selects the row and reports its key.
AppListView {
    id: issueList

    // The first answer for the current query has arrived; until then an empty list
    // shows no placeholder.
    property bool initiallyLoaded: false
    property bool splitViewActive: false
    // The answer for the current query failed; the empty view says so, with the
    // reason, instead of "No issues found".
    property bool failed: false
    property string failureText: ""

    signal selectedIssue(string key)
    signal startedSearch()

    model: dataModel.searchResults
    currentIndex: -1
    pixelAligned: false
    scrollIndicatorVisible: !Theme.isDesktop

    delegate: IssueDelegate {
        required property int index

        active: index === issueList.currentIndex && issueList.splitViewActive
        onClicked: {
            issueList.currentIndex = index
            issueList.selectedIssue(key)
        }
    }

    QQC2.ScrollBar.vertical: DesktopScrollBar {}

    EmptyView {
        objectName: "searchEmptyView"
        parent: issueList.emptyView
        visible: issueList.initiallyLoaded
        imageSource: "../../assets/images/empty-issues.png"
        headerText: issueList.failed ? qsTr("Could not load issues") : qsTr("No issues found")
        detailText: issueList.failed
                    ? RichText.escapeHtml(issueList.failureText)
                    : qsTr("Try modifying your search criteria to search for issue name, description or key.")
    }
}
