import QtQuick
import Daxum
import "../components"

// Issue search: the recently viewed issues while the field is empty, the issue
// picker's answers for two or more typed characters, 500 ms after the last keystroke.
AppPage {
    id: searchPage

    // The query of the recently viewed issues; its answers are recognised by it too.
    readonly property string recentIssuesJql: "issuekey in issueHistory()"
    // Show the recent issues when the page is pushed and when the field is emptied.
    property bool searchInitially: true
    // An issue chosen before it was cached; its page opens once it has loaded.
    property var selectedIssueKey: undefined

    readonly property alias searchBar: searchBar
    readonly property alias resultList: issueList

    title: qsTr("Search")

    rightBarItem: ActivityIndicatorBarItem {
        visible: dataModel.loading
    }

    onPushed: prepare()
    onPopped: logic.clearSearchResults()
    onIsCurrentStackPageChanged: {
        if (isCurrentStackPage)
            logic.logEvent("Opened IssueSearchPage")
    }

    function prepare() {
        focusSearchField()
        startOver()
    }

    // As on a first visit: an empty field and the recently viewed issues of whoever is
    // signed in.
    function startOver() {
        issueList.initiallyLoaded = false
        issueList.failed = false
        searchBar.text = ""
        // The recent issues asked for below must not be cleared by a search for the
        // text just removed.
        searchDelay.stop()
        logic.clearSearchResults()
        if (searchInitially && dataModel.loggedIn)
            logic.queryIssues(recentIssuesJql)
    }

    // Another account or another Jira Cloud site: nothing of the search before stays on
    // the page, an issue chosen before included (its key may name another issue there).
    function _startOverForAnother() {
        selectedIssueKey = undefined
        startOver()
    }

    // The keys go to the field: the list takes the active focus first, so that it ends
    // in the field.
    function focusSearchField() {
        issueList.forceActiveFocus()
        searchBar.textField.forceActiveFocus()
    }

    function chooseIssue(key) {
        logic.logEvent("Clicked SearchResult", { page: "IssueSearchPage" })
        logic.loadIssueByKey(key)
        const issueId = dataModel.getIssueIdForKey(key)
        if (issueId !== undefined) {
            selectedIssueKey = undefined
            showIssue(issueId)
        } else {
            selectedIssueKey = key
        }
    }

    function showIssue(issueId) {
        const stack = navigationStack
        while (stack.depth > 0 && stack.currentPage !== searchPage) {
            const depth = stack.depth
            stack.pop()
            // A page that refuses to go ends the walk.
            if (stack.depth === depth)
                return
        }
        stack.popAllExceptFirstAndPush(Qt.resolvedUrl("IssueDetailPage.qml"), { issueId: issueId })
    }

    function _textChanged() {
        issueList.failed = false
        logic.searchTextChanged(searchBar.text)
        if (searchInitially && issueList.initiallyLoaded && searchBar.text === "") {
            // A pending search for the text just removed would clear the recent issues.
            searchDelay.stop()
            logic.queryIssues(recentIssuesJql)
        } else {
            searchDelay.restart()
        }
    }

    function _answerArrived() {
        issueList.initiallyLoaded = true
        issueList.failed = false
        issueList.positionViewAtBeginning()
    }

    // No rows of an earlier text stay under the current one: the list is emptied and
    // tells why. The dialog takes the keys, and the field lets go of them when it loses
    // them: it has them again once the dialog is closed, if it had them before.
    function _answerFailed(text, response, err) {
        logic.clearSearchResults()
        issueList.failed = true
        issueList.failureText = viewHelper.lastingErrorMessage(response, err)
        const fieldHadKeys = searchBar.textField.activeFocus
        NativeDialog.confirm(qsTr("Error"), text + "\n" + viewHelper.errorMessage(response, err), () => {
            if (fieldHadKeys)
                focusSearchField()
        }, false)
    }

    Timer {
        id: searchDelay
        interval: 500
        onTriggered: {
            const text = searchBar.text
            logic.doSearch(text)
            if (text.length > 1) {
                issueList.startedSearch()
                logic.logEvent("Searched Worklogs", { page: "IssueSearchPage" })
            }
        }
    }

    Connections {
        target: dataModel

        function onIssuesSearched(query) {
            if (query === searchBar.text)
                searchPage._answerArrived()
        }
        function onSearchIssuesFailed(query, response, err) {
            if (query === searchBar.text)
                searchPage._answerFailed(qsTr("Could not search for issues:"), response, err)
        }
        function onIssuesQueried(jql) {
            if (jql === searchPage.recentIssuesJql)
                searchPage._answerArrived()
        }
        function onQueryIssuesFailed(jql, response, err) {
            if (jql === searchPage.recentIssuesJql)
                searchPage._answerFailed(qsTr("Could not load recent issues:"), response, err)
        }
        function onIssueLoadedByKey(key) {
            if (searchPage.selectedIssueKey === undefined || key !== searchPage.selectedIssueKey)
                return
            searchPage.selectedIssueKey = undefined
            searchPage.showIssue(dataModel.getIssueIdForKey(key))
        }
        function onWorklogCreated(tempId, response) {
            searchBar.text = ""
            issueList.currentIndex = -1
            issueList.initiallyLoaded = false
        }
        function onLoggedInChanged() {
            searchPage._startOverForAnother()
        }
        function onJiraCloudIdChanged() {
            if (dataModel.loggedIn && dataModel.jiraCloudId !== "")
                searchPage._startOverForAnother()
        }
    }

    Connections {
        target: searchPage.navigationStack
        function onPopped(page) {
            if (searchPage.navigationStack.depth === 1)
                issueList.currentIndex = -1
        }
        // The entry opened again (drawer or tabs) with this page in view: the field has
        // the keys, as on the first visit.
        function onVisibleChanged() {
            if (searchPage.navigationStack.visible && searchPage.visible)
                searchPage.focusSearchField()
        }
    }

    SearchBar {
        id: searchBar
        z: 3
        placeHolderText: qsTr("Search issue")
        barBackgroundColor: Theme.isIos ? Theme.navigationBar.backgroundColor : inputBackgroundColor
        inputBackgroundColor: "#efefef"
        textColor: Theme.listItem.textColor
        placeHolderColor: Theme.listItem.detailTextColor
        iconColor: Theme.listItem.detailTextColor
        textField.inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        onTextChanged: searchPage._textChanged()
    }

    SearchIssueListView {
        id: issueList
        anchors.top: searchBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        splitViewActive: !!searchPage.navigationStack && searchPage.navigationStack.splitViewActive
        onSelectedIssue: key => searchPage.chooseIssue(key)
        // Scrolling by hand closes the on-screen keyboard.
        onDraggingChanged: {
            if (!dragging)
                return
            searchBar.textField.focus = false
            forceActiveFocus()
            Qt.inputMethod.hide()
        }
    }
}
