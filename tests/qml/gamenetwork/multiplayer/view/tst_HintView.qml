import QtQuick
import QtTest
import "../../../fixture/gamenetwork"
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"

// The italic one-line hint: centred over its parent, its height following its text.
MultiplayerScope {
    id: root

    Item {
        id: holder

        width: 200
        height: 100

        HintView {
            id: hint

            text: "You can invite 3 players"
        }
    }

    TestCase {
        name: "HintView"
        when: windowShown

        function label() {
            return hint.children[0]
        }

        function cleanup() {
            hint.text = "You can invite 3 players"
            hint.textSize = root.sp(16)
        }

        function test_an_italic_line_centred_over_the_parent() {
            compare(label().font.italic, true)
            compare(label().font.pixelSize, root.sp(16))
            compare(label().wrapMode, Text.NoWrap)
            compare(hint.height, label().height + root.dp(16))
            compare(label().mapToItem(holder, 0, 0).y, root.dp(8))
            fuzzyCompare(label().mapToItem(holder, label().width / 2, 0).x, holder.width / 2, 0.5)
        }

        function test_a_wide_text_overflows_both_sides_equally() {
            hint.text = "A hint far wider than the two hundred pixels of its holder, on one line"
            const left = label().mapToItem(holder, 0, 0).x
            verify(left < 0)
            // Both overflows alike, give or take the pixel the centring rounds away.
            fuzzyCompare(left + label().width, holder.width - left, 1)
            compare(hint.clip, false)
        }

        function test_the_height_follows_the_text_size() {
            const before = hint.height
            hint.textSize = root.sp(12)
            verify(hint.height < before)
            compare(hint.height, label().height + root.dp(16))
            hint.text = ""
            compare(hint.height, label().height + root.dp(16))
            verify(label().height > 0)
        }
    }
}
