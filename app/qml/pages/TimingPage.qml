import QtQuick
import QtQuick.Controls as QQC2
import Daxum
import "../components"
import "../logic/jiratime.mjs" as JiraTime

// The user's worklogs and running timers, newest first, under one heading per workday
// with the day's total, below the header with the day and week totals. Rows raise
// their actions; this page turns them into dispatcher actions or opens the editor.
AppPage {
    id: page

    readonly property bool splitViewActive: !!navigationStack && navigationStack.splitViewActive
    readonly property url editorPage: Qt.resolvedUrl("WorklogDetailPage.qml")
    readonly property var eventProperties: ({ page: "WorklogsPage" })

    signal moreClicked()
    signal searchClicked()

    title: qsTr("Worklogs")
    navigationBarHidden: !splitViewActive
    navigationBarTranslucency: splitViewActive || Theme.isAndroid ? 0 : 1
    useSafeArea: false

    onIsCurrentStackPageChanged: {
        if (isCurrentStackPage)
            logic.logEvent("Opened WorklogsPage", eventProperties)
    }

    // The workday heading of a start time, as the day totals are keyed.
    function workdayOf(started) {
        return dataModel.workdayLabel(JiraTime.parseJiraDate(started))
    }

    function openEditor(properties, selectedIndex) {
        navigationStack.popAllExceptFirstAndPush(editorPage, properties)
        listView.currentIndex = selectedIndex
    }

    function editWorklog(index, event) {
        logic.logEvent(event, eventProperties)
        const row = sortedModel.get(index)
        openEditor({ worklog: row, issueId: row.issueId }, index)
    }

    // A copy starts today at the copied worklog's local time of day, under its own
    // temporary id, so that it is created as a new worklog.
    function copyOf(row) {
        const source = JiraTime.parseJiraDate(row.started)
        const started = new Date()
        started.setHours(source.getHours(), source.getMinutes(), source.getSeconds(), 0)
        return {
            id: logic.createTempWorklogId(),
            issueId: row.issueId,
            timeSpentSeconds: row.timeSpentSeconds,
            comment: row.comment,
            started: JiraTime.jiraTimestamp(started)
        }
    }

    // To the list's resting top, its top margin in view: that holds the refresh sign
    // while a refresh runs (the view's beginning of a list longer than the view is its
    // first row, below the margin).
    function scrollToTop() {
        const startY = listView.contentY
        listView.positionViewAtBeginning()
        const targetY = Math.min(listView.contentY, listView.originY - listView.topMargin)
        listView.contentY = startY
        scrollToTopAnimation.from = startY
        scrollToTopAnimation.to = targetY
        scrollToTopAnimation.restart()
    }

    // Both row types raise the same signals, each with the row's index.
    function connectRow(row) {
        row.selected.connect(index => editWorklog(index, "Clicked Worklog"))
        row.editPressed.connect(index => editWorklog(index, "Clicked EditWorklogSwipeButton"))
        row.startPressed.connect(startTimer)
        row.addWorklogPressed.connect(addWorklog)
        row.copyWorklogPressed.connect(copyWorklog)
        row.stopPressed.connect(stopTimer)
        row.cancelPressed.connect(discardTimer)
        row.deletePressed.connect(deleteWorklog)
    }

    function startTimer(index) {
        logic.logEvent("Clicked StartWorklogSwipeButton", eventProperties)
        logic.startNewWorklog(sortedModel.get(index).issueId)
    }

    function addWorklog(index) {
        logic.logEvent("Clicked AddWorklogSwipeButton", eventProperties)
        openEditor({ issueId: sortedModel.get(index).issueId }, -1)
    }

    function copyWorklog(index) {
        logic.logEvent("Clicked CopyWorklogSwipeButton", eventProperties)
        const row = sortedModel.get(index)
        openEditor({ issueId: row.issueId, worklog: copyOf(row) }, -1)
    }

    function stopTimer(index) {
        logic.logEvent("Clicked StopWorklogSwipeButton", eventProperties)
        const row = sortedModel.get(index)
        logic.saveRunningWorklog(row.id, row.issueId, row.started)
    }

    function discardTimer(index) {
        logic.logEvent("Clicked CancelWorklogSwipeButton", eventProperties)
        logic.removeRunningWorklog(sortedModel.get(index).id)
    }

    // Deleting the row open in the editor closes the editor.
    function deleteWorklog(index) {
        logic.logEvent("Clicked DeleteWorklogSwipeButton", eventProperties)
        const row = sortedModel.get(index)
        logic.deleteWorklog(row.issueId, row.id)
        if (index === listView.currentIndex) {
            navigationStack.popAllExceptFirst()
            listView.currentIndex = -1
        }
    }

    function rootNavigation() {
        for (let item = page.parent; item; item = item.parent) {
            if (item.objectName === "_Navigation")
                return item
        }
        return null
    }

    SortFilterProxyModel {
        id: sortedModel
        sourceModel: dataModel.worklogs
        proxyRoles: ExpressionRole {
            name: "workday"
            expression: page.workdayOf(model.started)
        }
    }

    // A new timer, the newest row, comes into view at the top of the list however it
    // was started; the data model puts its row in when the timer starts.
    Connections {
        target: logic
        function onStartWorklog(tempId, issueId) {
            Qt.callLater(page.scrollToTop)
        }
    }

    Connections {
        target: page.navigationStack
        function onPopped() {
            if (page.navigationStack.depth === 1)
                listView.currentIndex = -1
        }
    }

    Connections {
        target: dataModel
        function onReloadWorkLogsFailed(response, err) {
            NativeDialog.confirm(qsTr("Error"), qsTr("Could not load worklogs:") + "\n" + viewHelper.errorMessage(response, err),
                                 null, false)
        }
        function onWorklogCreated(tempId, response) {
            if (page.navigationStack)
                page.navigationStack.popAllExceptFirst()
            Qt.callLater(() => {
                const navigation = page.rootNavigation()
                if (navigation)
                    navigation.currentIndex = 0
                listView.currentIndex = -1
            })
        }
    }

    TimingPageHeader {
        id: header
        width: page.splitViewActive ? page.width : page.width * 2
        onProfileClicked: {
            logic.logEvent("Clicked ProfileButton", page.eventProperties)
            page.moreClicked()
        }
        onStartClicked: {
            logic.logEvent("Clicked AddWorklogButton", page.eventProperties)
            page.searchClicked()
        }
    }

    AppListView {
        id: listView
        objectName: "worklogList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        height: undefined
        model: sortedModel
        currentIndex: -1
        // Every row stays created; the model holds at most 100.
        onContentHeightChanged: cacheBuffer = Math.max(0, Math.ceil(contentHeight))
        pixelAligned: false
        scrollsToTop: true
        scrollIndicatorVisible: !Theme.isDesktop
        section.property: "workday"
        section.delegate: SimpleSection {
            required property string section
            readonly property int total: dataModel.getWorkdayTotal(section)
            title: total > 0 ? section + ", " + viewHelper.formatLongTime(total) : section
        }
        delegate: Theme.isDesktop ? desktopRow : touchRow
        emptyView.children: [
            // After a failed load the list is empty for want of Jira's answer, not of worklogs.
            EmptyView {
                visible: dataModel.initialDataLoaded
                headerText: dataModel.worklogsLoadFailed ? qsTr("Worklogs could not be loaded")
                                                         : qsTr("No worklogs right now")
                detailText: dataModel.worklogsLoadFailed
                            ? qsTr("Pull the list down to try again.")
                            : qsTr("Add your first worklog by searching for an issue with the <b>+</b> button above.")
            }
        ]

        QQC2.ScrollBar.vertical: DesktopScrollBar {}

        PullToRefreshHandler {
            refreshing: dataModel.reloadingWorklogs || (!dataModel.initialDataLoaded && listView.count === 0)
            onRefresh: logic.reloadWorklogs()
        }

        NumberAnimation {
            id: scrollToTopAnimation
            objectName: "scrollToTopAnimation"
            target: listView
            property: "contentY"
            duration: 150
        }
    }

    Component {
        id: desktopRow
        WorklogDesktopDelegate {
            active: ListView.isCurrentItem && page.splitViewActive
            Component.onCompleted: page.connectRow(this)
        }
    }

    Component {
        id: touchRow
        WorklogMobileDelegate {
            active: ListView.isCurrentItem && page.splitViewActive
            Component.onCompleted: page.connectRow(this)
        }
    }
}
