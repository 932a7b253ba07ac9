import QtQuick
import QtQuick.Controls as QQC2
import Daxum
import "../components"
import "../logic/richtext.mjs" as RichText

// One cached issue: header, description, logged and estimated time, project, people.
// It sends no request of its own and follows the cached record, so it fills in when
// the issue arrives and shows new times after the issue was reloaded.
AppPage {
    id: page

    property string issueId: ""

    readonly property var issue: dataModel.issues[issueId]
    readonly property bool issueCached: issue !== undefined && issue !== null
    readonly property var fields: issueCached && issue.fields ? issue.fields : ({})
    readonly property string key: issueCached && issue.key ? issue.key : ""
    readonly property string statusName: fields.status && fields.status.name ? fields.status.name : ""
    readonly property real timeSpent: Number(fields.timespent) || 0
    readonly property real timeEstimate: Number(fields.timeestimate) || 0
    readonly property real timeOriginalEstimate: Number(fields.timeoriginalestimate) || 0
    readonly property string browseUrl: dataModel.jiraSiteBaseUrl + "/browse/" + key
    readonly property string descriptionHtml: RichText.descriptionHtml(issue, dataModel.jiraSiteBaseUrl)
    readonly property string linkColor: Theme.colors.tintColor.toString()

    title: qsTr("Issue")

    rightBarItem: NavigationBarRow {
        showMoreButton: true

        TextButtonBarItem {
            text: title
            title: qsTr("Open issue in browser")
            color: viewHelper.jiraBlue
            showItem: showItemNever
            onClicked: {
                logic.logEvent("Clicked OpenIssueInBrowserButton", { page: "IssueDetailPage" })
                page.openInBrowser()
            }
        }
    }

    onIsCurrentStackPageChanged: {
        if (isCurrentStackPage)
            logic.logEvent("Opened IssueDetailPage")
    }

    function openInBrowser() {
        NativeUtils.openUrl(browseUrl)
    }

    // Only web and mail links of the description are opened, relative ones against the site.
    function openLink(link) {
        const address = RichText.openableLink(link, dataModel.jiraSiteBaseUrl)
        if (address !== "")
            NativeUtils.openUrl(address)
        else
            console.warn("IssueDetailPage: not opening link", link)
    }

    // The new timer shows on the worklog list: this stack goes back to its first page
    // and the navigation to its first entry.
    function startTimer() {
        logic.logEvent("Clicked StartTimerButton", { page: "IssueDetailPage" })
        const stack = navigationStack
        const navigation = _findNavigation(stack)
        logic.startNewWorklog(issue.id)
        if (stack)
            stack.popAllExceptFirst()
        if (navigation)
            navigation.currentIndex = 0
    }

    function addWorklog() {
        logic.logEvent("Clicked AddWorklogButton", { page: "IssueDetailPage" })
        navigationStack.push(Qt.resolvedUrl("WorklogDetailPage.qml"), { issueId: issueId })
    }

    function _findNavigation(item) {
        for (let candidate = item; candidate; candidate = candidate.parent) {
            if (candidate.objectName === "_Navigation")
                return candidate
        }
        return null
    }

    component Caption: AppText {
        width: parent ? parent.width : 0
        color: Theme.colors.secondaryTextColor
        font.pixelSize: sp(Theme.listItem.fontSizeDetailText)
        font.bold: true
    }

    component InfoSection: Column {
        property alias caption: captionText.text
        property alias text: valueText.text

        width: parent ? parent.width : 0
        spacing: dp(2)

        Caption {
            id: captionText
        }

        AppText {
            id: valueText
            width: parent.width
            textFormat: Text.PlainText
        }
    }

    component PersonSection: Column {
        property alias caption: captionText.text
        property var person: null
        property string fallbackText: ""
        readonly property alias nameText: nameText
        // The picture under the last key of the person's avatar pictures, in the record's order.
        readonly property string avatarUrl: {
            const urls = person && person.avatarUrls ? person.avatarUrls : {}
            const keys = Object.keys(urls)
            return keys.length > 0 ? urls[keys[keys.length - 1]] : ""
        }

        width: parent ? parent.width : 0
        spacing: dp(2)

        Caption {
            id: captionText
        }

        Row {
            width: parent.width
            spacing: dp(5)

            RoundedImage {
                visible: !!person
                anchors.verticalCenter: parent.verticalCenter
                width: dp(26)
                height: width
                radius: width / 2
                fillMode: Image.PreserveAspectCrop
                source: avatarUrl
            }

            AppText {
                id: nameText
                width: parent.width - (person ? dp(26) + parent.spacing : 0)
                text: person && person.displayName ? person.displayName : fallbackText
                textFormat: Text.PlainText
            }
        }
    }

    AppFlickable {
        id: flickable

        anchors.fill: parent
        anchors.leftMargin: dp(20)
        contentWidth: page.width - dp(40)
        contentHeight: content.height + dp(40)

        QQC2.ScrollBar.vertical: DesktopScrollBar {}

        Column {
            id: content

            y: dp(20)
            width: flickable.contentWidth
            spacing: dp(20)

            IssueHeader {
                id: header
                objectName: "issueHeader"
                issueId: page.issueId
                key: page.key
                summary: page.fields.summary || ""
                iconSource: viewHelper.getIssueIcon(page.fields.issuetype ? page.fields.issuetype.iconUrl : "")
                statusText: page.statusName
                statusColor: page.fields.status && page.fields.status.statusCategory
                             && page.fields.status.statusCategory.colorName
                             ? page.fields.status.statusCategory.colorName : "gray"
                showAsLink: true
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    logic.logEvent("Clicked IssueHeader", { page: "IssueDetailPage" })
                    page.openInBrowser()
                }

                DesktopToolTip {
                    text: qsTr("Click to open issue in browser")
                    active: header.containsMouse
                }
            }

            Flow {
                width: parent.width
                spacing: dp(10)
                visible: Theme.isDesktop && page.issueCached

                AppButton {
                    objectName: "startTimerButton"
                    text: qsTr("Start Timer")
                    backgroundColorHovered: viewHelper.jiraBlueHover
                    onClicked: page.startTimer()
                }

                AppButton {
                    objectName: "addWorklogButton"
                    text: qsTr("Add Worklog")
                    backgroundColorHovered: viewHelper.jiraBlueHover
                    onClicked: page.addWorklog()
                }
            }

            AppText {
                id: descriptionText
                objectName: "description"
                width: parent.width
                visible: page.descriptionHtml !== ""
                lineHeight: 1.2
                textFormat: Text.RichText
                linkColor: page.linkColor
                baseUrl: dataModel.jiraSiteBaseUrl
                text: "<style>a { color: " + page.linkColor + "; }</style>" + page.descriptionHtml
                onLinkActivated: link => page.openLink(link)

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: descriptionText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }

            Item {
                width: dp(1)
                height: dp(1)
            }

            Column {
                id: timeTracking
                width: parent.width
                spacing: dp(2)

                Caption {
                    text: qsTr("Time Tracking")
                }

                Rectangle {
                    id: track
                    width: parent.width
                    height: dp(8)
                    radius: dp(4)
                    color: Theme.colors.dividerColor

                    // With no original estimate any logged time fills the track.
                    Rectangle {
                        objectName: "loggedPart"
                        width: page.timeSpent > 0 ? track.width * Math.min(1, page.timeSpent / page.timeOriginalEstimate) : 0
                        height: dp(8)
                        radius: dp(4)
                        color: viewHelper.jiraGreen
                    }

                    Rectangle {
                        objectName: "overrunPart"
                        anchors.right: parent.right
                        visible: page.timeSpent > page.timeOriginalEstimate
                        width: visible ? track.width * Math.min(1, (page.timeSpent - page.timeOriginalEstimate) / page.timeSpent) : 0
                        height: dp(8)
                        radius: dp(4)
                        color: viewHelper.jiraYellow
                    }
                }

                Row {
                    width: parent.width
                    spacing: dp(10)

                    AppText {
                        id: loggedText
                        objectName: "loggedText"
                        text: page.timeSpent !== 0 ? qsTr("%1 logged").arg(viewHelper.formatTime(page.timeSpent))
                                                   : qsTr("No time logged")
                    }

                    AppText {
                        objectName: "estimateText"
                        width: parent.width - loggedText.width - parent.spacing
                        horizontalAlignment: Text.AlignRight
                        text: page.timeSpent < page.timeOriginalEstimate
                              ? viewHelper.formatTime(page.timeEstimate)
                              : page.timeOriginalEstimate > 0 && page.timeSpent > page.timeOriginalEstimate
                                ? qsTr("%1 over original estimate").arg(viewHelper.formatTime(page.timeSpent - page.timeOriginalEstimate))
                                : ""
                    }
                }
            }

            InfoSection {
                objectName: "projectSection"
                caption: qsTr("Project")
                text: page.fields.project && page.fields.project.name ? page.fields.project.name : ""
            }

            InfoSection {
                objectName: "prioritySection"
                caption: qsTr("Priority")
                text: page.fields.priority && page.fields.priority.name ? page.fields.priority.name : ""
            }

            InfoSection {
                objectName: "componentsSection"
                caption: qsTr("Component/s")
                text: Array.isArray(page.fields.components) && page.fields.components.length > 0
                      ? page.fields.components.map(component => component.name).join(", ") : "-"
            }

            PersonSection {
                objectName: "assigneeSection"
                caption: qsTr("Assignee")
                person: page.fields.assignee || null
                fallbackText: qsTr("Unassigned")
            }

            PersonSection {
                objectName: "reporterSection"
                caption: qsTr("Reporter")
                person: page.fields.reporter || null
                fallbackText: "-"
            }
        }
    }

    AppScrollIndicator {
        flickable: flickable
        visible: !Theme.isDesktop
        z: 1
    }

    // Touch devices: floating start and worklog buttons at the bottom right.
    Loader {
        anchors.fill: parent
        anchors.margins: dp(8)
        z: 99
        active: !Theme.isDesktop
        sourceComponent: Item {
            RoundedIconButton {
                id: addWorklogButton
                objectName: "addWorklogRoundButton"
                anchors.right: parent.right
                anchors.rightMargin: dp(8)
                anchors.bottom: parent.bottom
                visible: page.issueCached
                enabled: visible
                textItem.text: qsTr("Add Worklog")
                iconItem.iconType: IconType.clocko
                iconItem.color: viewHelper.jiraNeutral20
                backgroundItem.color: pressed ? viewHelper.jiraNeutral90 : viewHelper.jiraNeutral
                onClicked: page.addWorklog()
            }

            RoundedIconButton {
                objectName: "startTimerRoundButton"
                anchors.right: parent.right
                anchors.rightMargin: dp(8)
                anchors.bottom: parent.bottom
                visible: page.issueCached
                enabled: visible
                showAnimationDelay: 0
                targetBottomMargin: dp(16) + addWorklogButton.height
                textItem.text: qsTr("Start Timer")
                iconItem.iconType: IconType.play
                iconItem.size: dp(20)
                iconXOffset: dp(2)
                onClicked: page.startTimer()
            }
        }
    }
}
