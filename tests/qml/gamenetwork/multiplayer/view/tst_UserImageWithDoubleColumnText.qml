import QtQuick
import QtTest
import "../../../fixture/gamenetwork"
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"

// The content of a user row: picture size and place, the name over its subtext, the name
// alone when there is none, eliding, and the margins it keeps.
MultiplayerScope {
    id: root

    Rectangle {
        id: cell

        width: 300
        height: root.dp(54)

        UserImageWithDoubleColumnText {
            id: row

            height: parent.height
            text: "Alice"
            subtext: "Friend"
        }
    }

    TestCase {
        name: "UserImageWithDoubleColumnText"
        when: windowShown

        function picture() {
            return row.children[0]
        }

        function cleanup() {
            row.text = "Alice"
            row.subtext = "Friend"
        }

        function test_the_picture_follows_the_rows_height() {
            compare(picture().height, 0.66 * root.dp(54))
            compare(picture().width, picture().height)
            compare(picture().x, 0)
            fuzzyCompare(picture().y + picture().height / 2, row.height / 2, 0.5)
            row.height = root.dp(48)
            compare(picture().height, 0.66 * root.dp(48))
            row.height = Qt.binding(() => cell.height)
        }

        function test_margins_on_both_sides() {
            compare(row.x, root.dp(16))
            compare(row.width, cell.width - 2 * root.dp(16))
            fuzzyCompare(row.y + row.height / 2, cell.height / 2, 0.5)
        }

        function test_name_over_a_smaller_subtext() {
            const name = row.textItem
            const subtext = row.subtextItem
            compare(name.font.pixelSize, root.sp(14))
            compare(subtext.font.pixelSize, Math.round(0.8 * root.sp(14)))
            compare(name.mapToItem(row, 0, 0).x, picture().width + root.dp(15))
            compare(subtext.mapToItem(row, 0, 0).y, name.mapToItem(row, 0, name.height).y)
            compare(name.mapToItem(row, name.width, 0).x, row.width)
        }

        function test_without_a_subtext_the_name_is_centred() {
            row.subtext = ""
            verify(!row.subtextItem.visible)
            waitForItemPolished(row.textItem.parent)
            const name = row.textItem
            fuzzyCompare(name.mapToItem(row, 0, name.height / 2).y, row.height / 2, 0.5)
        }

        function test_long_texts_elide() {
            row.text = "A name far too long for the little row that shows it"
            compare(row.textItem.elide, Text.ElideRight)
            verify(row.textItem.truncated)
            compare(row.textItem.lineCount, 1)
            row.text = "<b>Bob</b>"
            compare(row.textItem.textFormat, Text.PlainText)
        }
    }
}
