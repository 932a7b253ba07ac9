import QtQuick
import QtTest
import "../../../app/qml/components"

// The notice of a rate limit: shown only while a request waits, with the wait left in
// minutes and seconds.
WexaTestCase {
    name: "RateLimitNotice"

    Component {
        id: noticeComponent
        RateLimitNotice {}
    }

    function test_waitShown_data() {
        return [
            { tag: "nothing waits", seconds: 0, shown: false },
            { tag: "seconds", seconds: 9, shown: true, text: "Jira asked to wait: it can be asked again in 0:09" },
            { tag: "minutes", seconds: 125, shown: true, text: "Jira asked to wait: it can be asked again in 2:05" }
        ]
    }

    function test_waitShown(data) {
        const notice = createTemporaryObject(noticeComponent, app.contentItem, { seconds: data.seconds })
        compare(notice.visible, data.shown)
        compare(notice.height > 0, data.shown)
        if (data.shown)
            compare(findChild(notice, "rateLimitText").text, data.text)
    }
}
