import QtQuick
import QtTest
import "../../../fixture/gamenetwork"
import DaxumTest
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"

// A chat message bubble: its side and colours by author, the date and time line, the
// spinner of an unconfirmed message, and its action buttons with their press.
MultiplayerScope {
    id: root

    Column {
        id: column

        width: 400
    }

    Component {
        id: bubbleComponent

        // As the chat screens declare it: anchored right whatever the author.
        MessageBubble {
            anchors.right: parent ? parent.right : undefined
            text: "Hi"
            approved: true
        }
    }

    TestCase {
        name: "MessageBubble"
        when: windowShown

        function initTestCase() {
            AnimationClock.install()
        }

        function create(properties) {
            return createTemporaryObject(bubbleComponent, column, properties)
        }

        function partByColor(bubble, property, value) {
            return Array.prototype.find.call(bubble.children, child => child.color !== undefined
                                             && child[property] === value)
        }

        function bubbleRect(bubble) {
            return Array.prototype.find.call(bubble.children, child => child.radius === root.dp(8))
        }

        function shadowRect(bubble) {
            return Array.prototype.find.call(bubble.children, child => child.radius !== undefined
                                             && child !== bubbleRect(bubble))
        }

        function textByContent(bubble, content) {
            return Array.prototype.find.call(bubble.children, child => child.text === content
                                             && child.font !== undefined)
        }

        function test_side_and_colours_by_author_data() {
            return [
                {tag: "me", author: "me", right: true, fill: root.tintUltraLightColor, edge: root.tintColor, edgeOpacity: 0.5},
                {tag: "number", author: 17, right: false, fill: Qt.color("white"), edge: root.bodyColor, edgeOpacity: 0.25},
                {tag: "string id", author: "17", right: false, fill: Qt.color("white"), edge: root.bodyColor, edgeOpacity: 0.25},
            ]
        }

        function test_side_and_colours_by_author(row) {
            const bubble = create({"author": row.author})
            compare(bubble.sender, row.right)
            if (row.right)
                compare(bubble.x + bubble.width, column.width)
            else
                compare(bubble.x, 0)
            compare(bubbleRect(bubble).color, row.fill)
            compare(shadowRect(bubble).color, row.edge)
            compare(shadowRect(bubble).opacity, row.edgeOpacity)
            compare(shadowRect(bubble).width, bubbleRect(bubble).width + root.dp(1))
            compare(bubble.width, shadowRect(bubble).width)
        }

        function test_a_new_author_moves_the_bubble_and_turns_its_colours() {
            const bubble = create({"author": "me"})
            bubble.author = 5
            compare(bubble.x, 0)
            compare(bubbleRect(bubble).color, Qt.color("white"))
            compare(shadowRect(bubble).color, root.bodyColor)
            compare(shadowRect(bubble).opacity, 0.25)
            bubble.author = "me"
            compare(bubble.x + bubble.width, column.width)
            compare(bubbleRect(bubble).color, root.tintUltraLightColor)
            compare(shadowRect(bubble).color, root.tintColor)
            compare(shadowRect(bubble).opacity, 0.5)
        }

        // The bubble follows its text and its column: wider for a longer text, wrapped at
        // three quarters of the column, narrow again for a short text.
        function test_the_bubble_follows_its_text_and_column() {
            const bubble = create({"author": 3})
            const message = Array.prototype.find.call(bubbleRect(bubble).children, child => child.text === "Hi")
            const fits = () => compare(bubble.width, message.width + root.dp(20) + root.dp(1))
            const shortWidth = bubble.width
            bubble.text = "Hi there"
            verify(bubble.width > shortWidth)
            compare(message.width, message.implicitWidth)
            fits()
            bubble.text = "word ".repeat(80)
            compare(message.width, 0.75 * column.width)
            fits()
            column.width = 300
            compare(message.width, 0.75 * column.width)
            fits()
            column.width = 400
            bubble.text = "Hi"
            compare(bubble.width, shortWidth)
            compare(message.width, message.implicitWidth)
            compare(bubbleRect(bubble).height, bubble.bubbleHeight())
        }

        function test_the_date_and_time_line_data() {
            return [
                {tag: "both", date: "Yesterday", time: "15:37", line: "Yesterday, 15:37"},
                {tag: "time only", date: "", time: "15:37", line: "15:37"},
                {tag: "none", date: "", time: "", line: ""},
            ]
        }

        function test_the_date_and_time_line(row) {
            const plain = create({"author": 3})
            const bubble = create({"author": 3, "date": row.date, "time": row.time})
            const line = Array.prototype.find.call(bubble.children, child => child.font !== undefined
                                                   && child.font.bold)
            compare(line.text, row.line)
            compare(line.visible, row.line !== "")
            const extra = row.line === "" ? 0 : line.height + 2 * root.dp(7)
            compare(bubble.height, plain.height + extra)
            if (row.line !== "") {
                compare(line.font.pixelSize, root.sp(10))
                fuzzyCompare(bubble.mapToItem(column, line.x + line.width / 2, 0).x, column.width / 2, 0.5)
                compare(line.y + line.height + root.dp(7), shadowRect(bubble).y)
            }
        }

        // The spinner as shown beside the bubble; undefined while there is none.
        function spinnerOf(bubble) {
            return Array.prototype.find.call(bubble.children, child => child.text === "\uf110" && child.visible)
        }

        function test_a_spinner_turns_until_approved() {
            compare(spinnerOf(create({"author": "me"})), undefined, "none beside a confirmed message")
            const bubble = create({"author": "me", "approved": false})
            const spinner = spinnerOf(bubble)
            verify(spinner)
            compare(spinner.font.pixelSize, root.dp(10))
            compare(spinner.x + spinner.width + root.dp(4), shadowRect(bubble).x)
            compare(spinner.y + spinner.height + root.dp(1), shadowRect(bubble).y + shadowRect(bubble).height)
            AnimationClock.advance(250)
            fuzzyCompare(spinner.rotation, 90, 1)
            bubble.approved = true
            compare(spinnerOf(bubble), undefined)
            bubble.approved = false
            verify(spinnerOf(bubble), "again while the message waits again")
        }

        function test_a_long_text_wraps_at_three_quarters_of_the_column() {
            const brief = create({"author": "me"})
            const wrapped = create({"author": "me", "text": "word ".repeat(80)})
            compare(wrapped.width, 0.75 * column.width + root.dp(20) + root.dp(1))
            verify(brief.width < 0.25 * column.width)
        }

        // Another player's text may be long enough to hold the screen up while it is laid
        // out: beyond a sane length the bubble shows its beginning with an ellipsis, wrapped
        // inside the column, and keeps the whole text.
        function test_long_texts_are_cut_data() {
            const emoji = "\ud83d\ude00"
            return [
                {"tag": "one word of 100 KB", "text": "x".repeat(100000), "cut": true},
                {"tag": "100 KB of words", "text": "word ".repeat(20000), "cut": true},
                {"tag": "100 KB of lines", "text": "a\n".repeat(50000), "cut": true},
                {"tag": "a character of two code units at the cut", "text": emoji.repeat(50000), "cut": true},
                {"tag": "a long message", "text": "word ".repeat(900), "cut": false},
            ]
        }

        function test_long_texts_are_cut(data) {
            const bubble = create({"author": 3, "text": data.text})
            compare(bubble.text, data.text, "the whole text stays")
            const message = Array.prototype.find.call(bubbleRect(bubble).children, child => child.font !== undefined
                                                      && child.text.length > 0)
            const shown = message.text
            verify(bubble.width <= 0.75 * column.width + root.dp(20) + root.dp(1), "wrapped inside the column")
            if (!data.cut) {
                compare(shown, data.text)
                return
            }
            verify(shown.length < 10000, "at most a few thousand characters are laid out, not " + shown.length)
            compare(shown.charAt(shown.length - 1), "\u2026")
            const kept = shown.substring(0, shown.length - 1)
            compare(data.text.substring(0, kept.length), kept, "the beginning of the text")
            const last = kept.charCodeAt(kept.length - 1)
            verify(last < 0xD800 || last > 0xDBFF, "no half character before the ellipsis")
        }

        function test_message_text_shows_plainly() {
            const bubble = create({"author": 3, "text": "<b>bold</b>"})
            const message = Array.prototype.find.call(bubbleRect(bubble).children, child => child.text === "<b>bold</b>")
            compare(message.textFormat, Text.PlainText)
        }

        function test_action_buttons_first_rightmost() {
            const play = {"name": "Play", "type": "play", "param": {"room": "r1"}}
            const accept = {"name": "Accept", "type": "confirm", "param": 42}
            const bubble = create({"author": 3, "actions": [play, accept]})
            // Created from the last entry to the first.
            const buttons = bubble.actionButtons.slice().reverse()
            compare(buttons.map(button => button.text), ["Play", "Accept"])
            verify(buttons[0].x > buttons[1].x)
            compare(buttons[0].color, root.tintColor)
            compare(buttons[1].color, Qt.color("grey"))
            compare(buttons[0].radius, 2)
            compare(buttons[0].paddingVertical, root.dp(4))
            compare(buttons[0].textSize, root.sp(16))
            const bubbleItem = bubbleRect(bubble)
            compare(buttons[0].mapToItem(bubbleItem, buttons[0].width, 0).x, bubbleItem.width - root.dp(10))
            compare(bubbleItem.height, bubble.bubbleHeight())

            const received = []
            bubble.pressed.connect(model => received.push(model))
            mouseClick(buttons[1])
            compare(received.length, 1)
            verify(received[0] === bubble.actions[1])
            compare(received[0].type, "confirm")
            compare(received[0].param, 42)
            mouseClick(buttons[0])
            compare(received.length, 2)
            verify(received[1] === bubble.actions[0])
        }

        // A bubble that a list hands new actions keeps only the buttons of the new ones.
        function test_new_actions_replace_the_buttons() {
            const play = {"name": "Play", "type": "play"}
            const accept = {"name": "Accept", "type": "confirm", "backgroundColor": "#00ff00"}
            const bubble = create({"author": 3, "actions": [play, accept]})
            bubble.actions = [accept]
            compare(bubble.actionButtons.map(button => button.text), ["Accept"])
            compare(bubble.actionButtons[0].color, Qt.color("#00ff00"))
            const holder = bubble.actionButtons[0].parent
            const shown = () => Array.prototype.filter.call(holder.children, child => child.visible
                                                            && child.paddingVertical !== undefined)
            tryVerify(() => shown().length === 1, 5000, "the second button goes")
            const received = []
            bubble.pressed.connect(model => received.push(model))
            mouseClick(bubble.actionButtons[0])
            verify(received[0] === accept)
            bubble.actions = []
            compare(bubble.actionButtons, [])
            tryVerify(() => shown().length === 0)
        }

        // A script may set an array's length far past its entries: the bubble shows a
        // button for each entry it holds.
        function test_a_sparse_actions_array_shows_the_entries_it_holds_data() {
            return [{"tag": "length 2^32 - 1", "length": 4294967295}, {"tag": "length 2^31 - 1", "length": 2147483647}]
        }

        function test_a_sparse_actions_array_shows_the_entries_it_holds(data) {
            const play = {"name": "Play"}
            const accept = {"name": "Accept"}
            const actions = []
            actions[0] = play
            actions[5] = accept
            actions.length = data.length
            // Set on the bubble itself: createObject() would convert the array on its own.
            const bubble = create({"author": 3})
            bubble.actions = actions
            compare(bubble.actionButtons.map(button => button.text), ["Accept", "Play"])
            const received = []
            bubble.pressed.connect(model => received.push(model))
            mouseClick(bubble.actionButtons[0])
            mouseClick(bubble.actionButtons[1])
            verify(received[0] === accept)
            verify(received[1] === play)
        }

        function cleanup() {
            AssistiveClient.listening = false
        }

        // Assistive technology finds the message and its buttons by name, whether the
        // bubble was made before or after a client started listening.
        function test_assistive_technology_reads_text_and_buttons_data() {
            return [
                {tag: "made before the client listened", before: true},
                {tag: "made while the client listens", before: false},
            ]
        }

        function test_assistive_technology_reads_text_and_buttons(data) {
            const properties = {"author": 3, "text": "Fancy a game?",
                                "actions": [{"name": "Play"}, {"name": "Accept"}]}
            const bubble = data.before ? create(properties) : null
            AssistiveClient.listening = true
            const seen = bubble || create(properties)
            const message = textByContent(bubbleRect(seen), "Fancy a game?")
            compare(message.Accessible.role, Accessible.StaticText)
            compare(message.Accessible.name, "Fancy a game?")
            seen.text = "Another one?"
            compare(message.Accessible.name, "Another one?")
            compare(seen.actionButtons.map(button => button.Accessible.name), ["Accept", "Play"])
            compare(seen.actionButtons.map(button => button.Accessible.role), [Accessible.Button, Accessible.Button])
            const received = []
            seen.pressed.connect(model => received.push(model.name))
            seen.actionButtons[0].Accessible.pressAction()
            compare(received, ["Accept"])
        }

        function test_an_own_colour_wins() {
            const bubble = create({"author": 3, "actions": [{"name": "Play", "backgroundColor": "#00ff00"}]})
            compare(bubble.actionButtons[0].color, Qt.color("#00ff00"))
        }

        function test_no_actions_drop_the_buttons_and_their_height() {
            const plain = create({"author": 3})
            const bubble = create({"author": 3, "actions": [{"name": "Play"}]})
            const button = bubble.actionButtons[0]
            compare(bubble.height, plain.height + button.height)
            bubble.actions = undefined
            compare(bubble.actionButtons, [])
            compare(bubble.height, plain.height)
            LogMessages.clear()
            bubble.actions = {"name": "Play"}
            compare(bubble.actionButtons, [])
            compare(LogMessages.texts.filter(text => text.includes("no array")).length, 1)
        }
    }
}
