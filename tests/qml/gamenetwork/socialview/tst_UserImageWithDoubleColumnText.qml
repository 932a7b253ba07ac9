import QtQuick
import QtTest
import Daxum
import "qrc:/qml/DaxumGames/gamenetwork/socialview/common"

// The social user row: at least dp(40) high and growing with its lines, the picture of
// fixed size, the detail line and the flowing details, the subtext in the view's body
// font and tint, and service texts shown as plain text.
SocialScope {
    id: root

    Item {
        id: cell

        width: 320
        height: 200

        UserImageWithDoubleColumnText {
            id: row

            text: "Alice"
        }
    }

    TestCase {
        name: "UserImageWithDoubleColumnText"
        when: windowShown

        function picture() {
            return Array.prototype.find.call(row.children, child => child.placeholderImage !== undefined)
        }

        function init() {
            row.text = "Alice"
            row.subtext = ""
            row.detailText = ""
            row.details = undefined
        }

        function test_a_name_alone_beside_the_picture() {
            compare(row.height, root.dp(40))
            compare(row.x, root.dp(16))
            compare(row.width, cell.width - 2 * root.dp(16))
            compare(picture().height, 0.66 * root.dp(40))
            compare(picture().width, picture().height)
            fuzzyCompare(picture().mapToItem(row, 0, picture().height / 2).y, row.height / 2, 0.5)
            const name = row.textItem
            compare(name.font.pixelSize, root.sp(14))
            compare(name.mapToItem(row, 0, 0).x, picture().width + root.dp(15))
            fuzzyCompare(name.mapToItem(row, 0, name.height / 2).y, row.height / 2, 0.5)
        }

        function test_the_detail_line_comes_with_a_pixel_and_two_gaps() {
            row.subtext = "You are friends"
            waitForItemPolished(row.textItem.parent)
            const withoutDetail = row.subtextItem.mapToItem(row.textItem, 0, 0).y
            row.detailText = "Level 7"
            waitForItemPolished(row.textItem.parent)
            const detail = findDetailLine()
            compare(detail.font.pixelSize, root.sp(12))
            compare(detail.mapToItem(row.textItem, 0, 0).y, row.textItem.height + 1 + 2 * root.dp(3))
            verify(row.subtextItem.mapToItem(row.textItem, 0, 0).y > withoutDetail)
            row.detailText = ""
            waitForItemPolished(row.textItem.parent)
            compare(row.subtextItem.mapToItem(row.textItem, 0, 0).y, withoutDetail)
        }

        function findDetailLine() {
            return findChild(row, "detailLine")
        }

        // The subtext's place below the name, which shows the room the lines between take.
        function subtextOffset() {
            waitForItemPolished(row.textItem.parent)
            return row.subtextItem.mapToItem(row.textItem, 0, 0).y
        }

        function shownDetails() {
            const details = findChild(row, "details")
            return details && details.visible ? details : null
        }

        function test_details_wrap_and_the_row_grows() {
            row.subtext = "You are friends"
            const withoutDetails = subtextOffset()
            compare(shownDetails(), null)
            row.details = []
            compare(shownDetails(), null, "an empty list shows nothing")
            compare(subtextOffset(), withoutDetails, "and takes no room")
            row.details = [{"text": "Level 7", "icon": IconType.star}]
            const details = shownDetails()
            verify(details)
            waitForItemPolished(details)
            compare(subtextOffset(), withoutDetails + details.height + 1 + 2 * root.dp(3))
            const oneLine = details.height
            const entry = details.children[0]
            compare(entry.children[0].color, Qt.color("#999"))
            compare(entry.children[1].font.pixelSize, root.sp(10))
            compare(entry.children[1].font.family, root.bodyFontName)
            const many = []
            for (let index = 0; index < 12; ++index)
                many.push({"text": "Achievement " + index, "icon": IconType.star})
            row.details = many
            waitForItemPolished(details)
            waitForItemPolished(row.textItem.parent)
            verify(details.height > oneLine)
            verify(row.height > root.dp(40))
            compare(picture().height, 0.66 * root.dp(40))
            fuzzyCompare(picture().mapToItem(row, 0, picture().height / 2).y, row.height / 2, 0.5)
        }

        function test_subtext_in_the_views_body_font_and_tint() {
            row.subtext = "Waiting for friend approval"
            compare(row.subtextItem.font.family, root.bodyFontName)
            compare(row.subtextItem.color, root.tintColor)
            compare(row.subtextItem.font.pixelSize, Math.round(0.8 * root.sp(14)))
        }

        function test_long_or_marked_up_texts_data() {
            return [
                {"tag": "name", "property": "text", "item": "textItem"},
                {"tag": "subtext", "property": "subtext", "item": "subtextItem"},
            ]
        }

        function test_long_or_marked_up_texts(data) {
            row[data.property] = "A text far too long for the little row that shows it, much too long"
            compare(row[data.item].elide, Text.ElideRight)
            verify(row[data.item].truncated)
            compare(row[data.item].lineCount, 1)
            compare(row[data.item].textFormat, Text.PlainText)
        }
    }
}
