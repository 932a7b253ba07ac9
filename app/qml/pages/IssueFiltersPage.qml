import QtQuick
import QtQuick.Controls as QQC2
import Daxum
import "../components"

// The user's starred Jira filters followed by the built-in JQL filters; a chosen
// filter opens the list of its issues.
AppPage {
    id: page

    readonly property var defaultFilterModel: [
        { text: qsTr("My open issues"), cat: qsTr("Other"), icon: IconType.user, iconColor: viewHelper.jiraBlue,
          jql: "assignee IN (currentUser()) AND statusCategory in (\"To Do\", \"In Progress\") ORDER BY created DESC" },
        { text: qsTr("Reported by me"), cat: qsTr("Other"), icon: IconType.user, iconColor: viewHelper.jiraBlue,
          jql: "reporter IN (currentUser()) ORDER BY created DESC" },
        { text: qsTr("All my issues"), cat: qsTr("Other"), icon: IconType.user, iconColor: viewHelper.jiraBlue,
          jql: "assignee = currentUser() OR reporter = currentUser() ORDER BY created DESC" },
        { text: qsTr("Open issues"), cat: qsTr("Other"), icon: IconType.filter, iconColor: viewHelper.jiraLightBlue,
          jql: "resolution = Unresolved ORDER BY updated DESC" },
        { text: qsTr("Done issues"), cat: qsTr("Other"), icon: IconType.check, iconColor: viewHelper.jiraGreen,
          jql: "statusCategory = Done ORDER BY created DESC" },
        { text: qsTr("Viewed recently"), cat: qsTr("Other"), icon: IconType.clocko, iconColor: viewHelper.jiraTeal,
          jql: "lastViewed >= -14d ORDER BY lastViewed DESC" },
        { text: qsTr("Created recently"), cat: qsTr("Other"), icon: IconType.clocko, iconColor: viewHelper.jiraTeal,
          jql: "created >= -1w ORDER BY created DESC" },
        { text: qsTr("Resolved recently"), cat: qsTr("Other"), icon: IconType.clocko, iconColor: viewHelper.jiraTeal,
          jql: "resolutiondate >= -1w ORDER BY updated DESC" },
        { text: qsTr("Updated recently"), cat: qsTr("Other"), icon: IconType.clocko, iconColor: viewHelper.jiraTeal,
          jql: "updated >= -1w ORDER BY updated DESC" }
    ]
    readonly property var filters: dataModel.favoriteFilters.concat(defaultFilterModel)
    readonly property alias filterList: filterList

    title: qsTr("Filters")
    rightBarItem: ActivityIndicatorBarItem {
        visible: dataModel.loading && !!page.navigationStack && page.navigationStack.depth === 1
    }

    onIsCurrentStackPageChanged: {
        if (isCurrentStackPage)
            logic.logEvent("Opened IssueFiltersPage")
    }

    function openFilter(index) {
        const filter = filters[index]
        navigationStack.popAllExceptFirstAndPush(Qt.resolvedUrl("IssueListPage.qml"),
                                                 { title: filter.text, query: filter.jql })
        filterList.currentIndex = index
    }

    Connections {
        target: page.navigationStack
        function onPopped() {
            if (page.navigationStack.depth === 1)
                filterList.currentIndex = -1
        }
    }

    AppListView {
        id: filterList

        anchors.fill: parent
        currentIndex: -1
        pixelAligned: false
        scrollIndicatorVisible: !Theme.isDesktop
        model: prepareArraySections(page.filters)

        delegate: SimpleRow {
            id: row
            active: index === filterList.currentIndex && !!page.navigationStack && page.navigationStack.splitViewActive
            icon.size: dp(14)
            icon.color: "white"
            onSelected: index => page.openFilter(index)

            Rectangle {
                parent: row.icon
                z: -1
                anchors.centerIn: parent
                width: dp(28)
                height: width
                radius: width / 2
                color: row.item.iconColor
            }
        }

        QQC2.ScrollBar.vertical: DesktopScrollBar {}
    }
}
