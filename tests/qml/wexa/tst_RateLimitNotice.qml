import QtQuick
import QtTest
import DaxumTest
import "../../../app/qml/components"

// The notice of a rate limit: shown only while a request waits, with the wait left in
// minutes and seconds, from an hour on in hours, minutes and seconds, in both
// languages.
WexaTestCase {
    name: "RateLimitNotice"

    Component {
        id: noticeComponent
        RateLimitNotice {}
    }

    function cleanup() {
        translation.selectLanguage("en_EN")
    }

    function test_waitShown_data() {
        return [
            { tag: "nothing waits", seconds: 0, shown: false },
            { tag: "seconds", seconds: 9, shown: true, text: "Jira asked to wait: it can be asked again in 0:09" },
            { tag: "minutes", seconds: 125, shown: true, text: "Jira asked to wait: it can be asked again in 2:05" },
            { tag: "a day", seconds: 86397, shown: true, text: "Jira asked to wait: it can be asked again in 23:59:57" },
            { tag: "an hour, German", language: "de_DE", seconds: 3600, shown: true,
              text: "Jira bittet zu warten: erneute Anfrage möglich in 1:00:00" },
            { tag: "under an hour, German", language: "de_DE", seconds: 3599, shown: true,
              text: "Jira bittet zu warten: erneute Anfrage möglich in 59:59" }
        ]
    }

    function test_waitShown(data) {
        if (data.language) {
            translation.translationFolder = TestPaths.translationFolder
            verify(translation.selectLanguage(data.language))
        }
        const notice = createTemporaryObject(noticeComponent, app.contentItem, { seconds: data.seconds })
        compare(notice.visible, data.shown)
        compare(notice.height > 0, data.shown)
        if (data.shown)
            compare(findChild(notice, "rateLimitText").text, data.text)
    }
}
