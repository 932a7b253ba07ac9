import QtQuick
import QtQuick.Controls as QQC2
import Daxum
import "../components"

// The "More" entry: the signed-in user, account actions, links to the application's
// own pages and the version line. A row's action is chosen by its position.
AppPage {
    id: page

    // The product's web page, for "Share with Friends" and "Visit Website".
    property url websiteUrl: "https://wexa.app"
    readonly property string shareText: "Check out Wexa, the best Jira mobile app to track time, log work, "
                                         + "and view time reports of your Jira cloud & Jira server account!"
    readonly property string runningWorklogsWarning: qsTr("Warning: You have running worklogs, which will be lost.")
    // Clicks on the version line; the fifth shows the SDK and Qt versions.
    property int versionClicks: 0

    readonly property var settingsModel: [
        { text: qsTr("Clear Cache"), cat: qsTr("Account") },
        { text: qsTr("Settings"), cat: qsTr("Account") },
        { text: qsTr("Logout"), cat: qsTr("Account") },
        { text: qsTr("Switch Site"), cat: qsTr("Account"), visible: dataModel.jiraCloudSites.length > 1 },
        { text: qsTr("Rate this App"), cat: qsTr("Wexa"), icon: IconType.star, visible: !Theme.isDesktop },
        { text: qsTr("Share with Friends"), cat: qsTr("Wexa"), icon: IconType.share, visible: !Theme.isDesktop },
        { text: qsTr("Visit Website"), cat: qsTr("Wexa"), icon: IconType.globe },
        { text: qsTr("Contact Us"), cat: qsTr("Wexa"), icon: IconType.envelope },
        { text: qsTr("About this App"), cat: qsTr("Wexa"), icon: IconType.question }
    ]

    readonly property string versionText: {
        let text = qsTr("Made with Daxum SDK") + "\n"
            + "App Version %1 (%2)".arg(system.appVersionName).arg(system.appVersionCode)
        if (versionClicks >= 5)
            text += "\n" + qsTr("Daxum") + " " + system.daxumVersion + " (" + system.daxumVersionRef + ")"
                    + ", Qt " + system.qtVersion
        return text
    }

    title: qsTr("More")

    onIsCurrentStackPageChanged: {
        if (isCurrentStackPage)
            logic.logEvent("Opened MorePage")
    }

    function rowSelected(position) {
        const actions = [clearCache, openSettings, confirmLogout, switchSite, rateApp, share, visitWebsite,
                         contactUs, openAbout]
        actions[position]()
    }

    // Running timers go with the cache; the question says so when there are any.
    function clearCache() {
        let text = qsTr("This clears all locally loaded data and reloads it from Jira. Your favorite issues will also be forgotten.")
        if (dataModel.hasUnsavedWorklogs())
            text += "\n\n" + runningWorklogsWarning
        logEvent("Clicked ClearCacheButton")
        NativeDialog.confirm(qsTr("Clear Cache?"), text, accepted => {
            if (accepted)
                logic.clearCacheAndReload()
        }, true)
    }

    function openSettings() {
        logEvent("Clicked SettingsButton")
        navigationStack.push(Qt.resolvedUrl("ManageSettingsPage.qml"))
    }

    // The sign-out discards running timers and changes not yet sent, as a site switch
    // does; the question says so when there are any.
    function confirmLogout() {
        const discards = dataModel.hasUnsavedWorklogs() || dataModel.hasWaitingWorklogChanges()
        const text = discards ? viewHelper.discardWarning : ""
        logEvent("Clicked LogoutButton")
        NativeDialog.confirm(qsTr("Logout?"), text, accepted => {
            logEvent(accepted ? "Logged Out" : "Canceled Logout")
            logEvent("Closed LogoutDialog", { logout: accepted })
            if (accepted)
                logic.logout()
        }, true)
    }

    function switchSite() {
        logEvent("Clicked SwitchSiteButton")
        navigationStack.push(Qt.resolvedUrl("SwitchSitePage.qml"))
    }

    function rateApp() {
        logEvent("Clicked RateButton")
        logic.openStoreRatingPage()
    }

    function share() {
        logEvent("Clicked ShareButton")
        NativeUtils.share(shareText, websiteUrl)
    }

    function visitWebsite() {
        logEvent("Clicked VisitWebsiteButton")
        NativeUtils.openUrl(String(websiteUrl))
    }

    function contactUs() {
        logEvent("Clicked ContactButton")
        logic.contactUs("Contact")
    }

    function openAbout() {
        logEvent("Clicked AboutButton")
        navigationStack.push(Qt.resolvedUrl("AboutPage.qml"))
    }

    // Every event of this page names it.
    function logEvent(name, properties) {
        logic.logEvent(name, Object.assign({ page: "MorePage" }, properties || {}))
    }

    AppListView {
        id: listView
        anchors.fill: parent
        pixelAligned: false
        scrollIndicatorVisible: !Theme.isDesktop
        section.property: "cat"
        section.delegate: SimpleSection {}
        model: prepareArraySections(page.settingsModel)

        // The action runs once the row's handler has returned: its questions wait in
        // an event loop, and what follows (a sign-out empties the site list) may
        // rebuild the rows, which must not happen under a running handler.
        delegate: SimpleRow {
            onSelected: index => Qt.callLater(page.rowSelected, index)
        }

        header: Column {
            width: listView.width
            spacing: dp(2)

            Item {
                width: 1
                height: dp(28)
            }

            ProfileImage {
                anchors.horizontalCenter: parent.horizontalCenter
                size: dp(60)
            }

            AppText {
                objectName: "displayNameText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
                fontSize: 18
                text: dataModel.userProfile ? dataModel.userProfile.displayName : ""
                textFormat: Text.PlainText
            }

            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                fontSize: 16
                text: dataModel.jiraSiteName
                textFormat: Text.PlainText
            }
        }

        footer: Column {
            width: listView.width
            spacing: dp(10)

            Item {
                width: 1
                height: dp(10)
            }

            AppText {
                objectName: "versionText"
                x: dp(20)
                width: parent.width - dp(40)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                fontSize: 12
                color: Theme.secondaryTextColor
                text: page.versionText

                MouseArea {
                    anchors.fill: parent
                    onClicked: page.versionClicks += 1
                }
            }

            Item {
                width: 1
                height: dp(10)
            }
        }

        QQC2.ScrollBar.vertical: DesktopScrollBar {}
    }
}
