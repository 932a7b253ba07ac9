import QtQuick
import Daxum

// The user's two settings as switches; the data model's settings controller keeps
// and stores them.
AppPage {
    id: page

    property bool timeLinked: dataModel.settings.timeLinked

    title: qsTr("Settings")

    onIsCurrentStackPageChanged: {
        if (isCurrentStackPage)
            logic.logEvent("Opened ManageSettingsPage")
    }

    AppFlickable {
        id: flickable
        anchors.fill: parent
        flickableDirection: Flickable.VerticalFlick
        contentHeight: content.height + dp(40)
        interactive: contentHeight > height

        Column {
            id: content
            width: flickable.width

            SimpleSection {
                title: "General"
                height: dp(40)
            }

            AppListItem {
                width: page.width
                text: qsTr("Adjust Time Started automatically")
                showDisclosure: false
                mouseArea.enabled: false
                rightItem: AppSwitch {
                    objectName: "timeLinkedSwitch"
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    checked: page.timeLinked
                    onToggled: dataModel.settings.toggleTimeLinked()
                }
            }

            AppListItem {
                width: page.width
                text: qsTr("Reminder to stop worklogs")
                detailText: qsTr("Asks to stop a running worklog when a new timer is started.")
                showDisclosure: false
                mouseArea.enabled: false
                rightItem: AppSwitch {
                    objectName: "timerDialogSwitch"
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    checked: dataModel.settings.timerDialogEnabled
                    onToggled: dataModel.settings.toggleTimerDialogEnabled()
                }
            }
        }
    }
}
