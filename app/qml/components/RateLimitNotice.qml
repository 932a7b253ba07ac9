import QtQuick
import Daxum
import "../logic/jiratime.mjs" as JiraTime

// Says that Jira asked to be left alone for a while (a rate limit) and when it can be
// asked again; shown only during such a wait.
Rectangle {
    id: notice

    // Seconds until Jira can be asked again; none is shown at 0.
    property int seconds: 0

    visible: seconds > 0
    width: parent ? parent.width : 0
    height: visible ? noticeText.implicitHeight + dp(16) : 0
    color: viewHelper.jiraYellow

    AppText {
        id: noticeText
        objectName: "rateLimitText"
        anchors.centerIn: parent
        width: parent.width - dp(32)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: sp(14)
        color: viewHelper.jiraNeutral
        text: qsTr("Jira asked to wait: it can be asked again in %1").arg(JiraTime.waitText(notice.seconds))
    }
}
