import QtQuick
import Daxum
import "../components"
import "../logic/richtext.mjs" as RichText

// The issues that a JQL query finds, opened from the filters page under the filter's
// title; a chosen issue opens its detail page above this one.
AppPage {
    id: page

    property string query: ""
    property bool initiallyLoaded: false
    // The query failed; the empty view says so, with the reason, instead of
    // "No issues were found".
    property bool failed: false
    property string failureText: ""
    readonly property alias resultList: resultList

    rightBarItem: ActivityIndicatorBarItem {
        visible: dataModel.loading
    }

    onPushed: {
        initiallyLoaded = false
        failed = false
        logic.queryIssues(query)
    }

    onIsCurrentStackPageChanged: {
        if (isCurrentStackPage)
            logic.logEvent("Opened IssueListPage")
    }

    // Rows can show a moment before their issue is cached; such a click does nothing.
    function openIssue(key) {
        const issueId = dataModel.getIssueIdForKey(key)
        if (issueId !== undefined)
            navigationStack.push(Qt.resolvedUrl("IssueDetailPage.qml"), { issueId: issueId })
    }

    Connections {
        target: dataModel
        function onIssuesQueried(jql) {
            if (jql === page.query)
                page.initiallyLoaded = true
        }
        function onQueryIssuesFailed(jql, response, err) {
            if (jql !== page.query)
                return
            page.failed = true
            page.failureText = viewHelper.lastingErrorMessage(response, err)
            NativeDialog.confirm(qsTr("Error"), qsTr("Could not load issues:") + "\n" + viewHelper.errorMessage(response, err),
                                 null, false)
        }
    }

    SearchIssueListView {
        id: resultList

        anchors.fill: parent
        splitViewActive: !!page.navigationStack && page.navigationStack.splitViewActive
        onSelectedIssue: key => page.openIssue(key)

        EmptyView {
            objectName: "issueListEmptyView"
            parent: resultList.emptyView
            visible: page.initiallyLoaded
            imageSource: "../../assets/images/empty-issues.png"
            headerText: page.failed ? qsTr("Could not load issues") : qsTr("No issues were found")
            detailText: page.failed ? RichText.escapeHtml(page.failureText)
                                    : qsTr("No issues for <i>%1</i> found.").arg(RichText.escapeHtml(page.title))
        }
    }
}
