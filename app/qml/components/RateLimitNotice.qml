import QtQuick
import Daxum

// Says that Jira asked to be left alone for a while (a rate limit) and when it is
// asked again; shown only while a request waits for that.
Rectangle {
    id: notice

    // Seconds until Jira is asked again; none is shown at 0.
    property int seconds: 0

    visible: seconds > 0
    width: parent ? parent.width : 0
    height: visible ? noticeText.implicitHeight + dp(16) : 0
    color: viewHelper.jiraYellow

    // "1:05" for 65 seconds.
    function waitText(seconds) {
        return Math.floor(seconds / 60) + ":" + String(seconds % 60).padStart(2, "0")
    }

    AppText {
        id: noticeText
        objectName: "rateLimitText"
        anchors.centerIn: parent
        width: parent.width - dp(32)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: sp(14)
        color: viewHelper.jiraNeutral
        text: qsTr("Jira asked to wait: trying again in %1").arg(notice.waitText(notice.seconds))
    }
}
