import QtQuick
import QtTest
import Daxum
import "../fixture"

// The tool tip: the bubble's place beside its target, the spotlight's size, opening
// without a target, reopening at a new target and the taps that close it.
AppTestCase {
    id: testCase
    name: "AppToolTip"

    Component {
        id: targetComponent
        Rectangle {
            color: "red"
        }
    }

    Component {
        id: toolTipComponent
        AppToolTip {
            text: "Tip"
        }
    }

    Component {
        id: openerComponent
        Item {
            property alias toolTip: openerToolTip
            property alias target: openerTarget
            anchors.fill: parent
            Rectangle {
                id: openerTarget
                x: 200
                y: 400
                width: 40
                height: 40
            }
            AppToolTip {
                id: openerToolTip
                target: openerTarget
                text: "Tip"
            }
        }
    }

    function openAndWait(toolTip) {
        toolTip.open()
        tryVerify(() => toolTip.isOpen && !toolTip.isAnimating)
    }

    function target(x, y, width, height) {
        return createTemporaryObject(targetComponent, app.contentItem, { x: x, y: y, width: width, height: height })
    }

    // The gradient that leaves the spotlight undimmed.
    function spotlight(toolTip) {
        for (const child of Array.prototype.slice.call(toolTip.backgroundItem.children)) {
            if (child.children.length > 0 && child.children[0].gradient !== undefined)
                return child.children[0]
        }
        return null
    }

    // Vertical: a target centred in the top third gets the bubble below it, any other
    // above. Horizontal: centred where it fits, else aligned with the target's left or
    // right edge, kept inside the window.
    function test_placement_data() {
        return [
            { tag: "top left", x: 0, y: 0.02, w: 0.08, below: true, align: "left" },
            { tag: "middle, centred", x: 0.45, y: 0.5, w: 0.08, below: false, align: "centre" },
            { tag: "bottom right", x: 0.92, y: 0.8, w: 0.08, below: false, align: "right" },
            { tag: "wide target", x: 0, y: 0.8, w: 0.9, below: false, align: "centre" },
        ]
    }

    // Target positions and widths are parts of the window's content width and height.
    function test_placement(data) {
        const area = app.contentItem
        const item = target(data.x * area.width, data.y * area.height, data.w * area.width, 30)
        const toolTip = createTemporaryObject(toolTipComponent, testCase, { target: item })
        openAndWait(toolTip)
        const tip = toolTip.item
        verify(tip.width > 0)
        if (data.below)
            compare(tip.y, item.y + item.height)
        else
            compare(tip.y + tip.height, item.y)
        if (data.align === "centre")
            fuzzyCompare(tip.x + tip.width / 2, item.x + item.width / 2, 0.01)
        else if (data.align === "left")
            compare(tip.x, Math.max(0, item.x))
        else
            fuzzyCompare(tip.x + tip.width, item.x + item.width, 0.01)
        verify(tip.x >= 0 && tip.x + tip.width <= toolTip.contentItem.width + 0.01)
    }

    function test_longTextWraps() {
        const item = target(10, 300, 30, 30)
        const toolTip = createTemporaryObject(toolTipComponent, testCase, {
            target: item,
            text: "A long explanation of what the highlighted control does. ".repeat(8)
        })
        openAndWait(toolTip)
        const tip = toolTip.item
        fuzzyCompare(tip.width, toolTip.contentItem.width, 0.5)
        verify(tip.contentItemInstance.lineCount > 1)
    }

    function test_spotlight_data() {
        return [
            { tag: "wide", w: 100, h: 40, spotWidth: 600, spotHeight: 300 },
            { tag: "tall", w: 20, h: 100, spotWidth: 300, spotHeight: 600 },
        ]
    }

    function test_spotlight(data) {
        const item = target(150, 300, data.w, data.h)
        const toolTip = createTemporaryObject(toolTipComponent, testCase, { target: item })
        openAndWait(toolTip)
        const spot = spotlight(toolTip)
        tryVerify(() => Math.abs(spot.width - data.spotWidth) < 0.01 && Math.abs(spot.height - data.spotHeight) < 0.01)
        fuzzyCompare(spot.x + spot.width / 2, item.x + item.width / 2, 0.01)
        fuzzyCompare(spot.y + spot.height / 2, item.y + item.height / 2, 0.01)
    }

    function test_withoutTarget() {
        const toolTip = createTemporaryObject(toolTipComponent, testCase)
        openAndWait(toolTip)
        compare(toolTip.item.contentItemInstance, null)
        tryVerify(() => spotlight(toolTip).width === 0)
        compare(spotlight(toolTip).height, 0)
    }

    function test_newTargetReopens() {
        const first = target(20, 400, 40, 40)
        const second = target(300, 60, 60, 30)
        const toolTip = createTemporaryObject(toolTipComponent, testCase, { target: first })
        const log = []
        toolTip.closing.connect(keepBackground => log.push("closing " + keepBackground))
        toolTip.opened.connect(() => log.push("opened"))
        openAndWait(toolTip)
        toolTip.text = "Changed"
        toolTip.target = second
        tryVerify(() => log.length === 3, 5000)
        compare(log, ["opened", "closing true", "opened"])
        verify(toolTip.visible)
        const tip = toolTip.item
        compare(tip.localTargetRect, Qt.rect(second.x, second.y, second.width, second.height))
        compare(tip.contentItemInstance.text, "Changed")
    }

    function test_taps() {
        const item = target(200, 400, 40, 40)
        const toolTip = createTemporaryObject(toolTipComponent, testCase, { target: item })
        openAndWait(toolTip)
        const tip = toolTip.item
        mouseClick(tip, tip.width / 2, tip.height / 2)
        wait(0)
        verify(toolTip.isOpen && !toolTip.isClosing, "a tap on the bubble keeps it")
        mouseClick(item)
        tryVerify(() => !toolTip.isOpen)
    }

    // However the tip goes, nothing of it is left catching the input.
    function test_goneToolTipLeavesNothingBehind_data() {
        return [
            { tag: "back key", way: "back key" },
            { tag: "tap on the target", way: "tap on the target" },
            { tag: "tap beside", way: "tap beside" },
            { tag: "close", way: "close" },
            { tag: "opener destroyed", way: "opener destroyed" },
        ]
    }

    function test_goneToolTipLeavesNothingBehind(data) {
        const clickTarget = createClickTarget()
        const opener = createTemporaryObject(openerComponent, app.contentItem)
        const toolTip = opener.toolTip
        openAndWait(toolTip)
        switch (data.way) {
        case "back key":
            keyClick(Qt.Key_Back)
            break
        case "tap on the target":
            mouseClick(opener.target)
            break
        case "tap beside":
            mouseClick(toolTip, 5, 5)
            break
        case "close":
            toolTip.close()
            break
        case "opener destroyed":
            opener.destroy()
            break
        }
        tryVerify(() => isGone(toolTip), 5000, "the tip is gone")
        compare(app.modalCount, 0)
        verifyClickReaches(clickTarget, 220, 420)
        verifyClickReaches(clickTarget, 5, 5)
    }
}
