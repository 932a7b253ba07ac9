import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../fixture"

// The simple row: filled from its model object; height, visibility, enabled state,
// badge and disclosure, image before icon, and the selected signal.
AppTestCase {
    id: testCase
    name: "SimpleRow"

    Component {
        id: listComponent
        AppListView {
            width: 300
            height: 400
            delegate: SimpleRow {}
        }
    }

    Component {
        id: rowComponent
        SimpleRow {}
    }

    // An icon tuned by its caller, with a backdrop placed in it.
    Component {
        id: tunedIconRow
        SimpleRow {
            id: tuned
            icon.size: 14
            icon.color: "white"

            Rectangle {
                parent: tuned.icon
                z: -1
                anchors.centerIn: parent
                width: 28
                height: 28
                color: "#ff0000"
            }
        }
    }

    Component {
        id: hiddenParent
        Column {
            width: 300
            visible: false
            SimpleRow { text: "inside" }
        }
    }

    function createList(model) {
        const list = createTemporaryObject(listComponent, testCase, { model: model })
        waitForRendering(list)
        return list
    }

    function findText(item, text) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.text === text)
                return child
            const found = findText(child, text)
            if (found)
                return found
        }
        return null
    }

    TestHttpServer {
        id: server
    }

    // Row texts often come from outside (names, titles): markup in them is shown as
    // written and a picture it names is not fetched.
    function test_textsArePlain() {
        server.respond("/pixel.png", 200, "")
        const markup = "<b>Name</b><img src='" + server.url("/pixel.png") + "' width=300 height=300>"
        const row = createList([{ text: markup, detailText: markup }]).itemAtIndex(0)
        waitForRendering(row)
        wait(500) // a picture named in markup would be asked for by now
        compare(server.requestCount, 0, "nothing is fetched")
        verify(row.height < 300, "no picture in the row")
        verify(row.detailTextItem.implicitWidth > row.width, "the detail text shows the markup as written")
    }

    function test_heightFollowsTexts() {
        const longText = "A detail text long enough to wrap over several lines of this rather narrow row, "
                         + "and then some more words so that it surely wraps"
        const list = createList([{ text: "Title" }, { text: "Title", detailText: longText }])
        const first = list.itemAtIndex(0)
        const second = list.itemAtIndex(1)
        compare(first.height, dp(first.style.minimumHeight))
        fuzzyCompare(first.textItem.mapToItem(first, 0, 0).y + first.textItem.height / 2, first.height / 2, 1)
        verify(second.detailTextItem.lineCount > 1)
        verify(second.height > first.height + second.detailTextItem.height / 2)
    }

    function test_modelFields_data() {
        return [
            { tag: "hidden", element: { text: "x", visible: false },
              height0: true, enabled: true, disclosure: false, badge: false },
            { tag: "disabled with badge", element: { text: "x", enabled: false, badgeValue: "3" },
              height0: false, enabled: false, disclosure: false, badge: true },
            { tag: "enabled only false disables", element: { text: "x", enabled: 0 },
              height0: false, enabled: true, disclosure: false, badge: false },
            { tag: "empty badge hidden", element: { text: "x", badgeValue: "" },
              height0: false, enabled: true, disclosure: false, badge: false }
        ]
    }

    function test_modelFields(data) {
        const list = createList([data.element])
        const row = list.itemAtIndex(0)
        compare(row.height === 0, data.height0)
        compare(row.enabled, data.enabled)
        if (!data.enabled)
            compare(row.textItem.color.toString(), row.style.disabledTextColor.toString())
        const badgeText = findText(row, "3")
        compare(!!badgeText && badgeText.parent.visible, data.badge)
    }

    function test_disclosureNeedsEnabledRow() {
        const list = createList([{ text: "on" }, { text: "off", enabled: false, badgeValue: "7" }])
        const enabledRow = list.itemAtIndex(0)
        const disabledRow = list.itemAtIndex(1)
        enabledRow.showDisclosure = true
        disabledRow.showDisclosure = true
        verify(findText(enabledRow, IconType.angleright).visible)
        verify(!findText(disabledRow, IconType.angleright).visible)
        verify(findText(disabledRow, "7").parent.visible)
    }

    function test_selectedOnlyOnEnabledRows() {
        const list = createList([{ text: "zero" }, { text: "one" }, { text: "two", enabled: false }])
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'selected' }", testCase)
        spy.target = list.itemAtIndex(1)
        mouseClick(list.itemAtIndex(1))
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], 1)
        spy.clear()
        spy.target = list.itemAtIndex(2)
        mouseClick(list.itemAtIndex(2))
        compare(spy.count, 0)
    }

    function test_selectedOutsideViewCarriesZero() {
        const row = createTemporaryObject(rowComponent, testCase, { text: "alone", width: 200 })
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'selected' }", testCase)
        spy.target = row
        mouseClick(row)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], 0)
    }

    function test_imageWinsOverIcon() {
        const list = createList([{ text: "x", icon: IconType.star, image: Qt.resolvedUrl("../controls/images/wide.png") }])
        const row = list.itemAtIndex(0)
        verify(row.image.visible)
        verify(!row.icon.parent.visible)
    }

    function test_autoSizedImageSpansBothTexts() {
        const list = createList([{ text: "Title", detailText: "Detail", image: Qt.resolvedUrl("../controls/images/wide.png") }])
        const row = list.itemAtIndex(0)
        compare(row.image.width, row.textItem.height + row.detailTextItem.height + dp(5))
        row.imageMaxSize = 10
        tryCompare(row.image, "width", 10)
    }

    // The image sizes itself to both texts while the detail text beside it wraps
    // narrower because of the image: the two settle on a size where the image spans
    // the texts exactly and the text starts after it.
    function test_wrappingDetailBesideImageSettles() {
        failOnWarning(/Binding loop/)
        const detail = "A detail text that wraps over lines beside the picture, whose width decides how many"
        const list = createList([{ text: "Title", detailText: detail, image: Qt.resolvedUrl("../controls/images/wide.png") }])
        const row = list.itemAtIndex(0)
        const imageRight = () => row.image.mapToItem(row, row.image.width, 0).x
        const detailLeft = () => row.detailTextItem.mapToItem(row, 0, 0).x
        const settled = () => Math.abs(detailLeft() - imageRight() - dp(row.style.indent)) < 1
        tryVerify(settled, 5000, "the detail text starts after the image")
        waitForRendering(row)
        verify(settled(), "and stays there")
        verify(row.detailTextItem.lineCount > 1)
        fuzzyCompare(row.image.width, Math.min(row.textItem.height + row.detailTextItem.height + dp(5), row.imageMaxSize), 1)
        fuzzyCompare(detailLeft() + row.detailTextItem.width, row.width - dp(row.style.indent), 1)
        verify(row.image.mapToItem(row, 0, 0).y >= 0)
        verify(row.image.mapToItem(row, 0, row.image.height).y <= row.height)
    }

    // Without an image the icon leads the title line and the detail text starts
    // below the icon, at the row's indent.
    function test_iconLeadsTheTitleOnly() {
        const list = createList([{ text: "Title", detailText: "Detail", icon: IconType.star }])
        const row = list.itemAtIndex(0)
        const indent = dp(row.style.indent)
        fuzzyCompare(row.icon.parent.mapToItem(row, 0, 0).x, indent, 1)
        fuzzyCompare(row.textItem.mapToItem(row, 0, 0).x, indent + dp(row.style.iconSize) + indent, 1)
        fuzzyCompare(row.detailTextItem.mapToItem(row, 0, 0).x, indent, 1)
        verify(row.detailTextItem.mapToItem(row, 0, 0).y >= row.textItem.mapToItem(row, 0, row.textItem.height).y)
    }

    function test_badgeShape() {
        const row = createTemporaryObject(rowComponent, testCase, { text: "x", badgeValue: "12345" })
        const badge = findText(row, "12345").parent
        compare(badge.radius, badge.height / 2)
        verify(badge.width > badge.height)
        // The badge never grows taller than the row's content.
        row.style.badgeFontSize = 200
        verify(badge.height < row.height)
        row.style.badgeRadius = 3
        compare(badge.radius, 3)
    }

    // The content is laid out again at once when the row's width, its badge or its
    // texts change: the texts keep clear of the badge and the row fits the texts.
    function test_layoutFollowsChanges() {
        const detail = "A detail text long enough to wrap over more lines in a narrow row than in a wide one"
        // A fixed image bound, which otherwise follows the width.
        const row = createTemporaryObject(rowComponent, testCase,
                                          { text: "Title", detailText: detail, width: 400, imageMaxSize: 40 })
        const indent = dp(row.style.indent)
        const textRight = item => item.mapToItem(row, item.width, 0).x
        const wideHeight = row.height
        fuzzyCompare(textRight(row.detailTextItem), row.width - indent, 1)

        row.width = 200
        fuzzyCompare(textRight(row.detailTextItem), row.width - indent, 1)
        verify(row.height > wideHeight, "more lines make the row taller")
        verify(row.height >= row.detailTextItem.mapToItem(row, 0, row.detailTextItem.height).y)

        row.badgeValue = "12"
        const badge = findText(row, "12").parent
        verify(textRight(row.textItem) <= badge.mapToItem(row, 0, 0).x - indent + 1, "the title ends before the badge")
        verify(textRight(row.detailTextItem) <= badge.mapToItem(row, 0, 0).x - indent + 1)

        row.detailText = ""
        compare(row.height, dp(row.style.minimumHeight), "a title alone takes the minimum height")
    }

    function test_hiddenParentKeepsHeight() {
        const column = createTemporaryObject(hiddenParent, testCase)
        verify(column.children[0].height > 0)
    }

    function test_nonObjectModelData() {
        const list = createList(["plain", "strings"])
        const row = list.itemAtIndex(0)
        compare(row.item, null)
        compare(row.text, "")
    }

    function test_itemChangeRereadsFields() {
        const row = createTemporaryObject(rowComponent, testCase, { item: { text: "before" } })
        compare(row.textItem.text, "before")
        row.item = { text: "after", active: true }
        compare(row.textItem.text, "after")
        compare(row.textItem.color.toString(), row.style.activeTextColor.toString())
    }

    // A row draws with the theme's list-row look until its own style sets a value;
    // the set value stays over later theme changes, also on rows made afterwards.
    function test_lookFollowsThemeUntilSet() {
        const list = createList([{ text: "first", detailText: "d" }, { text: "second", detailText: "d" }])
        const own = list.itemAtIndex(0)
        const themed = list.itemAtIndex(1)
        own.style.textColor = "#aa0000"
        own.style.minimumHeight = 90
        Theme.listItem.textColor = "#0000aa"
        Theme.listItem.detailTextColor = "#00aa00"
        Theme.listItem.minimumHeight = 120
        verify(Qt.colorEqual(themed.textItem.color, "#0000aa"))
        verify(Qt.colorEqual(themed.detailTextItem.color, "#00aa00"))
        compare(themed.height, dp(120))
        verify(Qt.colorEqual(own.textItem.color, "#aa0000"))
        verify(Qt.colorEqual(own.detailTextItem.color, "#00aa00"))
        compare(own.height, dp(90))
        Theme.reset(true)
        verify(Qt.colorEqual(themed.textItem.color, Theme.listItem.textColor))
        verify(Qt.colorEqual(own.textItem.color, "#aa0000"))
    }

    // The icon shows the entry's glyph and follows a change of it; a row without an
    // icon keeps its title at the indent.
    function test_iconShowsAndChanges() {
        const row = createTemporaryObject(rowComponent, testCase, { item: { text: "Title", icon: IconType.star } })
        verify(row.icon.visible)
        compare(row.icon.iconType, IconType.star)
        compare(row.icon.textItem.text, IconType.star)
        verify(row.textItem.mapToItem(row, 0, 0).x > dp(row.style.indent) + 1)
        row.item = { text: "Title", icon: IconType.heart }
        compare(row.icon.textItem.text, IconType.heart)
        row.item = { text: "Title" }
        verify(!row.icon.visible)
        fuzzyCompare(row.textItem.mapToItem(row, 0, 0).x, dp(row.style.indent), 1)
        row.iconSource = IconType.star
        verify(row.icon.visible)
        compare(row.icon.textItem.text, IconType.star)
    }

    // A row without an icon carries no icon cell; one is made when the row gets an icon
    // or its icon is asked for, and it is the same one afterwards.
    function test_iconCellMadeOnFirstUse() {
        const cellsOf = row => {
            const layout = Array.from(row.children).find(child => child.iconWanted !== undefined)
            return Array.from(layout.children).filter(child => child.navItem !== undefined)
        }
        const plain = createTemporaryObject(rowComponent, testCase, { item: { text: "Plain" } })
        compare(cellsOf(plain).length, 0)
        const icon = plain.icon
        verify(icon)
        verify(!icon.visible)
        compare(cellsOf(plain).length, 1)
        compare(plain.icon, icon)

        const tuned = createTemporaryObject(tunedIconRow, testCase, { item: { text: "Tuned", icon: IconType.star } })
        compare(tuned.icon.size, 14)
        compare(tuned.icon.textItem.font.pixelSize, 14)
        verify(Qt.colorEqual(tuned.icon.textItem.color, "white"))
        verify(tuned.icon.visible)
        compare(tuned.icon.children.length, 2, "the glyph and the backdrop")
        tuned.width = 300
        waitForRendering(tuned)
        const centre = tuned.icon.mapToItem(tuned, tuned.icon.width / 2, tuned.icon.height / 2)
        verify(Qt.colorEqual(grabImage(tuned).pixel(centre.x + 10, centre.y), "#ff0000"), "the backdrop is drawn")
        tuned.style.iconSize = 30
        compare(tuned.icon.size, 14, "the caller's size stays")

        const later = createTemporaryObject(rowComponent, testCase, { item: { text: "Later" } })
        later.iconSource = IconType.star
        compare(cellsOf(later).length, 1)
        verify(cellsOf(later)[0].visible)
        verify(later.textItem.mapToItem(later, 0, 0).x > dp(later.style.indent) + 1, "the title moves aside")
    }

    // Under a left-aligned navigation bar title, rows with an icon start their title
    // where the bar's title starts; rows without one keep it at the indent.
    function test_titleLinesUpWithLeftAlignedBarTitle() {
        const list = createList([{ text: "Title", icon: IconType.star }, { text: "Plain" }])
        const withIcon = list.itemAtIndex(0)
        const plain = list.itemAtIndex(1)
        const titleX = row => row.textItem.mapToItem(row, 0, 0).x
        const bar = Theme.navigationBar
        bar.titleLeftMargin = 40
        bar.titleAlignLeft = true
        const barTitleX = dp(withIcon.style.indent) + dp(40 + bar.defaultIconSize + bar.defaultBarItemPadding)
        fuzzyCompare(titleX(withIcon), barTitleX, 1)
        fuzzyCompare(titleX(plain), dp(plain.style.indent), 1)
        bar.titleAlignLeft = false
        fuzzyCompare(titleX(withIcon), dp(withIcon.style.indent) * 2 + dp(withIcon.style.iconSize), 1)
        Theme.reset(true)
    }
}
