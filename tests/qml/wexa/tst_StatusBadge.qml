import QtQuick
import QtTest
import Daxum
import "../../../app/qml/components"

// The status badge: Jira's category colour names, hidden without a status, capitals
// only in the rendering.
WexaTestCase {
    name: "StatusBadge"

    Component {
        id: badgeComponent
        StatusBadge {}
    }

    function test_colour_data() {
        return [
            { tag: "yellow", colorName: "yellow", expected: "#FFAB00" },
            { tag: "green", colorName: "green", expected: "#36B37E" },
            { tag: "blue-gray", colorName: "blue-gray", expected: "#172B4D" },
            { tag: "last word of a hyphenated name", colorName: "medium-gray", expected: "gray" },
            { tag: "plain name", colorName: "red", expected: "red" }
        ]
    }

    function test_colour(data) {
        const badge = createTemporaryObject(badgeComponent, app.contentItem,
                                            { statusText: "In Progress", statusColor: data.colorName })
        verify(Qt.colorEqual(badge.color, data.expected), String(badge.color))
    }

    function test_text_and_size() {
        const badge = createTemporaryObject(badgeComponent, app.contentItem, { statusColor: "green" })
        verify(!badge.visible, "no badge without a status")

        badge.statusText = "Done"
        verify(badge.visible)
        const label = badge.children[0]
        compare(label.text, "Done", "the text itself stays as given")
        compare(label.font.capitalization, Font.AllUppercase)
        compare(badge.height, label.implicitHeight + dp(4))
        compare(badge.width, label.implicitWidth + dp(12))

        badge.statusText = "I"
        compare(badge.width, badge.height, "a short text gives a badge as wide as it is high")
    }
}
