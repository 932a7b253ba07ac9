import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../../app/qml/components"

// The issue header: its flow of icon, key, summary, badge and star, the key as a link,
// and starring the issue from the header.
WexaTestCase {
    id: testCase
    name: "IssueHeader"

    TestHttpServer {
        id: server
    }

    Component {
        id: referenceComponent
        Text {
            textFormat: Text.PlainText
        }
    }

    Component {
        id: headerComponent
        Item {
            width: 600
            property alias header: header
            IssueHeader {
                id: header
                issueId: "10001"
                key: "DEMO-1"
                summary: "Write the report"
                statusText: "In Progress"
                statusColor: "yellow"
            }
        }
    }

    function makeHeader() {
        createModel()
        return createTemporaryObject(headerComponent, app.contentItem).header
    }

    function flowItems(header) {
        return header.children[0].children
    }

    function test_layout_and_badge() {
        const header = makeHeader()
        compare(header.width, 600)
        const items = flowItems(header)
        const summary = items[2]
        const badge = items[3]
        const star = items[4]
        compare(summary.y, items[1].y, "a short summary stays on the key's line")
        verify(badge.visible)
        compare(badge.statusTextSize, summary.font.pixelSize - dp(4))
        compare(star.issueId, "10001")
        compare(header.height, header.children[0].height)

        compare(star.x, badge.x + badge.width + dp(10))
        header.statusText = ""
        verify(!badge.visible)
        header.children[0].forceLayout()
        compare(star.x, summary.x + summary.width + dp(10), "an empty status leaves no gap")

        header.summary = "A summary long enough to need more than one line of this narrow header, "
                + "so it takes whole lines of its own"
        compare(summary.width, header.width)
        header.children[0].forceLayout()
        verify(summary.y > items[1].y, "a long summary starts on a line of its own")
    }

    function test_key_as_link() {
        const header = makeHeader()
        const keyLabel = flowItems(header)[1]
        verify(Qt.colorEqual(keyLabel.color, Theme.textColor))
        verify(!keyLabel.font.underline)

        header.showAsLink = true
        header.hoverEnabled = true
        verify(keyLabel.font.underline)
        verify(Qt.colorEqual(keyLabel.color, viewHelper.jiraBlue))
        mouseMove(header, 5, 5)
        tryVerify(() => Qt.colorEqual(keyLabel.color, viewHelper.jiraBlueHover))
    }

    function test_starring_from_the_header() {
        const header = makeHeader()
        const star = flowItems(header)[4]
        const clicks = createTemporaryObject(signalSpyComponent, header, { target: header, signalName: "clicked" })
        mouseClick(star)
        verify(dataModel.favorites.isFavorite("10001"))
        verify(star.isFavorite)
        compare(clicks.count, 0, "a click on the star is not a click on the header")
        mouseClick(star)
        verify(!dataModel.favorites.isFavorite("10001"))
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    // Key, summary and status come from Jira: shown as written, nothing they name fetched.
    function test_serverTextShownAsText() {
        server.respond("/pixel.png", 200, "")
        const picture = "<img src='" + server.url("/pixel.png") + "' width=300 height=300>"
        const header = makeHeader()
        header.key = "<u>K</u>" + picture
        header.summary = "<font size=7>S</font><table><tr><td>x</td></tr></table>" + picture
        header.statusText = "<i>St</i>" + picture
        waitForRendering(header)
        wait(500) // a picture named in markup would be asked for by now
        compare(server.requestCount, 0, "nothing is fetched")
        const items = flowItems(header)
        for (const label of [items[1], items[2]]) {
            const plain = createTemporaryObject(referenceComponent, testCase, {
                text: label.text, width: label.width, wrapMode: label.wrapMode, font: label.font })
            compare(label.implicitWidth, plain.implicitWidth, label.text)
            compare(label.implicitHeight, plain.implicitHeight, label.text)
        }
        verify(items[3].height < 300, "no picture in the status badge")
    }
}
