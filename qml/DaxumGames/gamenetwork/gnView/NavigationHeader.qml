import QtQuick

// The header of the game network view: back button, title with subtitle, shortcut
// icons and an option row of up to five entries that slides out below the top bar,
// and a loading line on its bottom edge. The option row takes its entries from
// `moreOptions` only when it opens, so that a closing row does not change its icons.
Item {
    id: navigationHeader

    property alias backText: backButton.text
    property alias title: headerTitle.text
    property alias subtitle: headerTitle.subtitleText
    property bool loading: false
    // Entries {text, iconUrl (optional)}.
    property var moreOptions
    property color backgroundColor: "white"
    property color bottomSeparatorColor: separatorColor
    property bool subMoreNavVisible: false
    readonly property alias subMoreNav: subMoreNav
    property int moreOptionsNumber: 0
    property alias showLeaderboardsHeaderIcon: shortcutIcons.showLeaderboardsHeaderIcon
    property alias showAchievementsHeaderIcon: shortcutIcons.showAchievementsHeaderIcon
    property alias showMoreHeaderIcon: shortcutIcons.showMoreHeaderIcon

    signal backClicked()
    signal leaderboardsClicked()
    signal achievementsClicked()
    signal moreItemClicked(var moreItemData)

    width: 480
    height: topBar.height + topBarSeparator.height

    function showMoreOptions() {
        updateSubMoreContent()
        subMoreNavVisible = true
        subMoreNav.y = subMoreNav.height
    }

    function hideMoreOptions() {
        subMoreNavVisible = false
        subMoreNav.y = 0
    }

    function toggleMoreOptions() {
        subMoreNavVisible = !subMoreNavVisible
        if (subMoreNavVisible)
            showMoreOptions()
        else
            hideMoreOptions()
    }

    function updateSubMoreContent() {
        console.debug("moreOptions changed to", JSON.stringify(moreOptions), typeof moreOptions)
        const count = typeof moreOptions === "object" && moreOptions ? moreOptions.length : 0
        moreOptionsNumber = count
        console.debug("subMoreNavRow.children:", optionItems.count)
        for (let index = 0; index < optionItems.count; ++index) {
            const item = optionItems.itemAt(index)
            if (index >= count) {
                item.visible = false
                continue
            }
            const option = moreOptions[index]
            item.text = option.text
            item.iconValid = !!option.iconUrl
            if (item.iconValid)
                item.icon = option.iconUrl
            item.visible = true
        }
    }

    onMoreItemClicked: hideMoreOptions()

    Rectangle {
        id: topBar

        z: 2
        width: parent.width
        height: 48
        color: navigationHeader.backgroundColor

        // Takes the presses that hit no button, so that they close or reach nothing else.
        MouseArea {
            anchors.fill: parent
        }

        BackButton {
            id: backButton

            objectName: "backButton"
            overwriteHoverState: headerTitle.mouseArea.containsMouse
            onClicked: {
                navigationHeader.hideMoreOptions()
                navigationHeader.backClicked()
            }
        }

        HeaderTitle {
            id: headerTitle

            objectName: "headerTitle"
            anchors.left: backButton.right
            anchors.leftMargin: 10
            anchors.right: shortcutIcons.left
            anchors.rightMargin: 10
            height: parent.height
            titleTextItem.font.pixelSize: 20
            subtitleTextItem.font.pixelSize: 10
            overwriteHoverState: backButton.mouseArea.containsMouse
            mouseArea.enabled: true

            Connections {
                target: headerTitle.mouseArea

                function onClicked() {
                    backButton.clicked()
                }
            }
        }

        HeaderShortcutAndMoreIcons {
            id: shortcutIcons

            anchors.right: parent.right
            anchors.rightMargin: 3
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            spacing: 10
            subNaviShown: navigationHeader.subMoreNavVisible
        }
    }

    HeaderBottomSeparator {
        id: topBarSeparator

        z: 2
        anchors.top: topBar.bottom
        color: navigationHeader.bottomSeparatorColor
    }

    Rectangle {
        id: subMoreNav

        objectName: "subMoreNav"
        z: 1
        width: parent.width
        height: topBar.height
        color: navigationHeader.backgroundColor

        Behavior on y {
            NumberAnimation { duration: 100; easing.type: Easing.Linear }
        }

        // Takes the presses between the options.
        MouseArea {
            z: -1
            anchors.fill: parent
        }

        Row {
            id: subMoreNavRow

            anchors.centerIn: parent

            Repeater {
                id: optionItems

                model: 5

                MoreSubNaviItem {
                    objectName: "option" + index
                    visible: false
                    onClicked: navigationHeader.moreItemClicked(navigationHeader.moreOptions[index])
                }
            }
        }

        HeaderBottomSeparator {
            anchors.top: parent.bottom
            color: navigationHeader.bottomSeparatorColor
        }
    }

    LoadingIndicator {
        objectName: "loadingIndicator"
        z: 10
        loading: navigationHeader.loading
    }
}
