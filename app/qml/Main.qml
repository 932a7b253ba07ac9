import QtQuick
import QtQuick.Controls
import Daxum
import "pages"
import "components"
import "logic"

// The time tracker's window: the application-wide data model, dispatcher and view
// helper, the five navigation entries, the sign-in page while nobody is signed in,
// the first-use hints and the desktop back keys.
App {
    id: app

    readonly property DataModel dataModel: DataModel {
        dispatcher: logic

        onUserProfileChanged: {
            if (userProfile)
                logic.logUser(userProfile.name ? userProfile.name : userProfile.displayName)
            else
                logic.logUser(null)
        }
        onUserLoggedIn: (isCloudLogin, site, email) => {
            logic.logEvent("Finished Login", { success: true, type: isCloudLogin ? "cloud" : "server",
                                               loginUrl: site, loginUser: email })
            if (!Theme.isDesktop)
                swipeWorklogsHint.open()
        }
        onLoginFailed: (error, isCloudLogin, site, email) => {
            logic.logEvent("Finished Login", { success: false, error: error, type: isCloudLogin ? "cloud" : "server",
                                               loginUrl: site, loginUser: email })
            logic.logEvent("Failed Login", { error: error })
        }
        onWorklogSaved: (tempId, worklog) => {
            logic.logEvent("Saved Worklog")
            logic.logEvent("Added Jira Worklog", { timer: true })
            app.showSwipeHint()
        }
        onSaveWorklogFailed: (response, err) => {
            logic.logEvent("Failed Save Worklog", { error: err })
            app.showError(qsTr("Could not save worklog:"), response, err)
        }
        onWorklogDeleted: (worklogId, response) => console.debug("Deleted worklog", worklogId)
        onDeleteWorklogFailed: (response, err) => {
            logic.logEvent("Failed Delete Worklog", { error: err })
            app.showError(qsTr("Could not delete worklog:"), response, err)
        }
        onWorklogCreated: (tempId, response) => {
            logic.logEvent("Created Worklog")
            logic.logEvent("Added Jira Worklog", { timer: false })
            app.showSwipeHint()
        }
        onCreateWorklogFailed: (tempId, response, err) => logic.logEvent("Failed Create Worklog", { error: err })
        onUpdateWorklogFailed: (worklogId, response, err) => logic.logEvent("Failed Update Worklog", { error: err })
        onReloadWorkLogsFailed: (response, err) => logic.logEvent("Failed Reload Worklogs", { error: err })
        onQueryIssuesFailed: (jql, response, err) => logic.logEvent("Failed Query Issues", { error: err })
        onSearchIssuesFailed: (query, response, err) => logic.logEvent("Failed Search Issues", { error: err })
        onLoadIssueFailed: (issueId, response, err) => logic.logEvent("Failed Load Issue", { error: err })
        onLoadIssueByKeyFailed: (key, response, err) => logic.logEvent("Failed Load Issue By Key", { error: err })
        // Told once the action that wrote has finished: the dialog runs its own event loop.
        onStoreWriteFailed: keys => Qt.callLater(app.showStoreWriteFailure, keys)
        // Told once the site switch or sign-out has finished, for the same reason.
        onChangeNotSaved: (siteName, signedOut) => app.noteChangeNotSaved(siteName, signedOut)
    }
    readonly property ViewHelper viewHelper: ViewHelper {}
    readonly property Logic logic: Logic {
        onShowEditWorklogHint: {
            if (settings.getValue("firstWorklogEdit") !== undefined)
                return
            settings.setValue("firstWorklogEdit", true)
            editWorklogHint.open()
        }
    }
    // Changes of worklogs not saved, counted by site and by whether a sign-out or a site
    // switch came while they were on their way, until they are told.
    property var _changesNotSaved: ({})
    // The browser of the Jira Cloud sign-in: the platform's web view unless set.
    property Component authorizationBrowser: null
    readonly property bool useSplitView: Theme.isDesktop ? width > dp(720) : tablet

    color: viewHelper.jiraNeutral20
    shutdownAppWithEscapeKeyEnabled: false
    storeWindowGeometry: true
    minimumWidth: Theme.isDesktop ? dp(360) : 0
    minimumHeight: Theme.isDesktop ? dp(400) : 0
    title: qsTr("Wexa")

    // On the first page of an entry the back keys lead to the worklogs. An open overlay
    // (overflow menu, picker, dialog, picture) takes them first, and only it closes.
    function backClicked() {
        if (_overlayOpen()) {
            backButtonPressedGlobally({ key: Qt.Key_Back, accepted: false })
            return
        }
        const stack = navigation.currentNavigationItem ? navigation.currentNavigationItem.navigationStack : null
        if (!stack || stack.depth === 1)
            navigation.currentIndex = 0
        else
            stack.pop()
    }

    function showSwipeHint() {
        if (settings.getValue("firstAddedWorklog") !== undefined)
            return
        settings.setValue("firstAddedWorklog", true)
        swipeWorklogsHint.open()
    }

    function showStoreWriteFailure(keys) {
        const names = keys.map(key => key === "unsavedWorklogs" ? qsTr("running timers") : qsTr("saved worklogs"))
        const text = qsTr("These could not be stored on this device: %1. Wexa keeps them while it runs and stores them as soon as it can.")
        NativeDialog.confirm(qsTr("Error"), text.arg(names.join(", ")), null, false)
    }

    // Counted until the switch or sign-out that left it unsaved has finished.
    function noteChangeNotSaved(siteName, signedOut) {
        const key = JSON.stringify([siteName, signedOut])
        _changesNotSaved[key] = (_changesNotSaved[key] || 0) + 1
        Qt.callLater(app.showChangesNotSaved)
    }

    // One dialog for the changes of one site that one switch or sign-out left unsaved.
    function showChangesNotSaved() {
        const counts = _changesNotSaved
        _changesNotSaved = {}
        for (const key in counts) {
            const [siteName, signedOut] = JSON.parse(key)
            const text = signedOut
                ? qsTr("%n changes of your worklogs were not saved on %1: you were signed out while they were on their way. Sign in to %1 to make them again.", "", counts[key])
                : qsTr("%n changes of your worklogs were not saved on %1: the site was switched while they were on their way. Switch back to %1 to make them again.", "", counts[key])
            NativeDialog.confirm(qsTr("Error"), text.arg(siteName), null, false)
        }
    }

    function showError(text, response, err) {
        NativeDialog.confirm(qsTr("Error"), text + "\n" + viewHelper.errorMessage(response, err), null, false)
    }

    // Once every part has completed: a cache that could not be read started empty.
    Component.onCompleted: Qt.callLater(() => {
        if (dataModel.cacheWasReset)
            NativeDialog.confirm(qsTr("Error"),
                                 qsTr("The local data could not be read and was started anew. Please sign in again."),
                                 null, false)
    })

    function _overlayOpen() {
        const dialog = inputDialogSingleton ? inputDialogSingleton.currentDialog : null
        return modalVisible || (!!dialog && dialog.isOpen) || PictureViewer.isOpen
    }

    // Pages of one site or account must not act on another: a sign-out and a site
    // switch take every entry back to its first page.
    function _showFirstPages() {
        for (let index = 0; index < navigation.count; ++index) {
            const stack = navigation.getNavigationItem(index).navigationStack
            if (stack)
                stack.popAllExceptFirst()
        }
    }

    function _selectSearch() {
        navigation.currentIndex = 1
        const stack = navigation.getNavigationItem(1).navigationStack
        stack.popAllExceptFirst()
        stack.getPage(0).pushed()
    }

    onInitTheme: {
        Theme.colors.tintColor = viewHelper.jiraBlue
        Theme.colors.backgroundColor = "white"
        Theme.colors.secondaryBackgroundColor = "white"
        Theme.colors.textColor = viewHelper.jiraNeutral
        Theme.colors.secondaryTextColor = viewHelper.jiraNeutral300
        // The sign-in page may already stand in front when the theme is set up.
        Theme.colors.statusBarStyle = loginLoader.active ? Theme.colors.statusBarStyleBlack
                                                         : Theme.colors.statusBarStyleWhite

        Theme.navigationBar.backgroundColor = Theme.tintColor
        Theme.navigationBar.titleColor = "white"
        Theme.navigationBar.itemColor = "white"
        Theme.navigationBar.dividerColor = Theme.navigationBar.backgroundColor
        Theme.navigationBar.titleLeftMargin = 0
        Theme.navigationBar.shadowHeight = 0

        Theme.listItem.badgeBackgroundColor = viewHelper.jiraBlue75
        Theme.listItem.badgeTextColor = "black"
        Theme.listItem.badgeFontSize = 14
        Theme.listItem.badgeRadius = 8
        Theme.listItem.selectedBackgroundColor = viewHelper.jiraBlue50
        Theme.listItem.activeBackgroundColor = viewHelper.jiraBlue50
        Theme.listItem.activeTextColor = Theme.listItem.textColor

        Theme.listSection.backgroundColor = "white"
        Theme.listSection.totalHeight = 62
        Theme.listSection.showDividers = false
        Theme.listSection.fontBold = false
        Theme.listSection.textColor = Theme.colors.secondaryTextColor
        Theme.listSection.fontCapitalization = Font.MixedCase

        Theme.appButton.fontCapitalization = Font.MixedCase
        Theme.appButton.fontBold = false
        Theme.appButton.textSize = 15
        Theme.appButton.horizontalMargin = 0
        Theme.appButton.verticalMargin = 0
        Theme.appButton.dropShadow = false
        Theme.appButton.radius = 3

        Theme.tabBar.titleColor = Theme.colors.tintColor
        Theme.tabBar.titleOffColor = viewHelper.jiraNeutral300
        Theme.tabBar.height = Theme.tabBar.height + 4
        Theme.tabBar.backgroundColor = "white"
        Theme.tabBar.dividerColor = Qt.binding(() => Theme.isDesktop ? "white" : "#b2b2b2")
        Theme.tabBar.showIcon = true
        Theme.tabBar.textSize = 10
        Theme.tabBar.fontCapitalization = Font.MixedCase
        Theme.tabBar.fontBold = false
        Theme.tabBar.textMaximumLineCount = 1

        if (Theme.isDesktop) {
            Theme.navigationBar.defaultIconSize = 20
            app.uiScale = 1.5
        }
    }

    Connections {
        target: dataModel
        function onLoggedInChanged() {
            if (!dataModel.loggedIn)
                app._showFirstPages()
        }
        function onJiraCloudIdChanged() { app._showFirstPages() }
    }

    onApplicationResumed: {
        if (!dataModel.loggedIn)
            return
        logic.logEvent("Reload WorklogsOnApplicationResumed")
        logic.reloadWorklogs()
    }

    // The mouse's back button, below all content.
    MouseArea {
        anchors.fill: parent
        z: -1
        enabled: Theme.isDesktop
        acceptedButtons: Qt.BackButton
        onClicked: app.backClicked()
    }

    Shortcut {
        enabled: Theme.isDesktop
        sequences: [StandardKey.Back, "Backspace", "Escape"]
        autoRepeat: false
        onActivated: app.backClicked()
        // Where the platform's Back is Backspace too, the sequence is listed twice.
        onActivatedAmbiguously: app.backClicked()
    }

    Navigation {
        id: navigation

        navigationMode: Theme.isDesktop ? navigationModeDrawer : navigationModeTabs
        tabPosition: TabBar.Footer
        drawerMinifyEnabled: true
        drawerInline: Theme.isDesktop
        drawerFixed: Theme.isDesktop
        visible: dataModel.initialized && dataModel.loggedIn
        // Signing out and in again starts on the worklogs.
        onVisibleChanged: {
            if (visible)
                currentIndex = 0
        }

        NavigationItem {
            title: qsTr("Worklogs")
            iconType: IconType.clocko

            SplitPageStack {
                splitView: app.useSplitView
                leftColumnWidth: Theme.isDesktop ? Math.max(dp(320), 0.4 * app.width) : dp(320)
                firstPageDrawsHeader: true

                TimingPage {
                    onMoreClicked: navigation.currentIndex = 4
                    onSearchClicked: app._selectSearch()
                }
            }
        }

        NavigationItem {
            title: qsTr("Search")
            iconType: IconType.search

            SplitPageStack {
                splitView: app.useSplitView
                leftColumnWidth: Theme.isDesktop ? Math.max(dp(320), 0.4 * app.width) : dp(320)

                IssueSearchPage {}
            }
        }

        NavigationItem {
            title: qsTr("Filters")
            iconType: IconType.filter

            SplitPageStack {
                splitView: app.useSplitView
                leftColumnWidth: dp(320)

                IssueFiltersPage {}
            }
        }

        NavigationItem {
            title: qsTr("Favorites")
            iconType: IconType.star

            SplitPageStack {
                splitView: app.useSplitView
                leftColumnWidth: dp(320)

                FavoriteIssuesPage {}
            }
        }

        NavigationItem {
            title: qsTr("More")
            iconType: IconType.ellipsish

            NavigationStack {
                SettingsPage {}
            }
        }
    }

    // The sign-in page stands in front of everything while nobody is signed in.
    Loader {
        id: loginLoader
        anchors.fill: parent
        active: dataModel.initialized && !dataModel.loggedIn
        sourceComponent: LoginPage {}
        onActiveChanged: Theme.colors.statusBarStyle = active ? Theme.colors.statusBarStyleBlack
                                                              : Theme.colors.statusBarStyleWhite
    }

    // While Jira's rate limit holds the requests back, above the lists and the sign-in.
    RateLimitNotice {
        anchors.bottom: parent.bottom
        z: 2
        seconds: dataModel.rateLimitWaitSeconds
    }

    HintDialog {
        id: swipeWorklogsHint
        title: qsTr("Swipe Worklogs")
        positiveActionLabel: qsTr("Next")
        imageSource: Qt.resolvedUrl("../assets/images/wexa_swipe_worklog.gif")
        text: qsTr("Swipe left to edit or delete worklogs. Swipe right to log work or start a timer for the issue.")
        onAccepted: {
            close()
            swipeTimersHint.open()
        }
    }

    HintDialog {
        id: swipeTimersHint
        title: qsTr("Swipe Timers")
        positiveActionLabel: qsTr("Next")
        imageSource: Qt.resolvedUrl("../assets/images/wexa_swipe_timer.gif")
        text: qsTr("Swipe right to stop a timer and log the spent time. Swipe left to discard a timer.")
        onAccepted: {
            close()
            favoriteIssuesHint.open()
        }
    }

    HintDialog {
        id: favoriteIssuesHint
        title: qsTr("Favorite Issues")
        positiveActionLabel: qsTr("Got it")
        imageSource: Qt.resolvedUrl("../assets/images/wexa_favorites.png")
        text: qsTr("Swipe left or click the star icon to add an issue to your favorites. You can then quickly access them in the Favorites tab.")
        onAccepted: close()
    }

    HintDialog {
        id: editWorklogHint
        title: qsTr("Editing Worklogs")
        positiveActionLabel: qsTr("Got it")
        textFormat: Text.RichText
        text: qsTr("Enter Time Spent using <b>Xh Ym</b> format.<br><br>Press ENTER in any field to save the Worklog.")
        onAccepted: close()
    }

    // Publish builds ask the maker's server whether an update is out; the answer is
    // read as data and shown by the SDK's notice.
    VersionCheckLoader {
        source: "https://wexa.app/api/VersionCheck.qml?id=" + encodeURIComponent(system.appIdentifier)
                + "&daxumVersion=" + encodeURIComponent(system.daxumVersion)
    }
}
