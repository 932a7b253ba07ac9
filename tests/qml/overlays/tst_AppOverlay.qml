import QtQuick
import QtTest
import Daxum
import "../fixture"

// The overlay: the window's modal stack and back key, the deferred and merged open and
// close steps, keeping the background, the content from items, components and URLs,
// and the touches on the background.
AppTestCase {
    id: testCase
    name: "AppOverlay"

    property var log: []

    Component {
        id: overlayComponent
        AppOverlay {
            onOpening: testCase.log.push("opening")
            onOpened: testCase.log.push("opened")
            onClosing: keepBackground => testCase.log.push("closing " + keepBackground)
            onClosed: testCase.log.push("closed")
            onItemWillDestroy: testCase.log.push("itemWillDestroy")
            onBackgroundClicked: testCase.log.push("backgroundClicked")

            Rectangle {
                objectName: "inlineContent"
                anchors.centerIn: parent
                width: 100
                height: 100
            }
        }
    }

    Component {
        id: scriptedOverlayComponent
        AppOverlay {
            id: scripted
            backgroundItem: null
            openAnimation: ScriptAction { script: testCase.log.push("open script") }
            closeAnimation: ScriptAction { script: testCase.log.push("close script") }
            onOpening: testCase.log.push("opening")
            onOpened: testCase.log.push("opened")
            onClosing: testCase.log.push("closing")
            onClosed: testCase.log.push("closed")
        }
    }

    Component {
        id: redComponent
        Rectangle { objectName: "red"; width: 50; height: 50; color: "red" }
    }

    Component {
        id: blueComponent
        Rectangle { objectName: "blue"; width: 60; height: 60; color: "blue" }
    }

    Component {
        id: plainItemComponent
        Item {
            width: 40
            height: 40
        }
    }

    Component {
        id: underlyingComponent
        MouseArea {
            property int clicks: 0
            anchors.fill: parent
            z: 1
            onClicked: clicks++
        }
    }

    Component {
        id: openerComponent
        Item {
            property alias overlay: openerOverlay
            AppOverlay {
                id: openerOverlay
                Rectangle {
                    anchors.centerIn: parent
                    width: 100
                    height: 100
                }
            }
        }
    }

    function init() {
        log = []
    }

    function cleanup() {
        nativeUtils.setSimulatedEdgeInset(0, 0, 0, 0)
    }

    function openAndWait(overlay) {
        overlay.open()
        tryVerify(() => overlay.isOpen && !overlay.isAnimating)
    }

    function closeAndWait(overlay, keepBackground) {
        overlay.close(keepBackground)
        tryVerify(() => !overlay.isOpen && !overlay.isAnimating)
    }

    // The z above which overlays raise themselves: that of the window's top items.
    function highestZ() {
        let highest = 1
        for (const child of Array.prototype.slice.call(app.contentItem.children))
            highest = Math.max(highest, child.z)
        return highest
    }

    function backEvent() {
        return { key: Qt.Key_Back, accepted: false }
    }

    function test_movesIntoWindowContent() {
        const overlay = createTemporaryObject(overlayComponent, testCase)
        compare(overlay.parent, app.contentItem)
        compare(overlay.width, app.contentItem.width)
        verify(!overlay.visible)
        compare(overlay.z, 0)
    }

    function test_modalStackOrderAndZ() {
        const first = createTemporaryObject(overlayComponent, testCase)
        const second = createTemporaryObject(overlayComponent, testCase)
        const base = highestZ()
        openAndWait(first)
        compare(first.z, base + 1, "above every top item of the window")
        compare(app.modalStack, [first])
        openAndWait(second)
        compare(second.z, base + 2)
        compare(app.modalStack, [first, second])
        compare(app.modalCount, 2)

        // The first closes before the second: only its own entry goes.
        closeAndWait(first)
        compare(app.modalStack, [second])
        compare(first.z, 0)
        closeAndWait(second)
        compare(app.modalStack, [])
        compare(second.z, 0)
        verify(!app.modalVisible)
    }

    function test_openAndCloseAreDeferredAndMerged() {
        const overlay = createTemporaryObject(overlayComponent, testCase)
        overlay.open()
        overlay.open()
        compare(app.modalStack, [], "nothing happens before the event loop runs")
        overlay.close()
        tryVerify(() => overlay.isOpen)
        compare(app.modalStack, [overlay], "one entry for two requests")
        compare(log, ["opening", "opened"])

        overlay.open()
        wait(0)
        compare(app.modalStack, [overlay], "open() on an open overlay changes nothing")
        overlay.close()
        overlay.close()
        tryVerify(() => overlay.isClosing)
        overlay.open()
        tryVerify(() => !overlay.isOpen && !overlay.isAnimating)
        wait(0)
        verify(!overlay.isOpen, "open() while closing does nothing")
        compare(log, ["opening", "opened", "closing false", "closed"])
        overlay.close()
        wait(0)
        compare(log.length, 4, "close() on a closed overlay changes nothing")
    }

    function test_destroyedWhileOpenLeavesNoEntry() {
        const first = createTemporaryObject(overlayComponent, testCase)
        const second = overlayComponent.createObject(testCase)
        openAndWait(first)
        openAndWait(second)
        second.destroy()
        wait(0)
        compare(app.modalStack, [first])
    }

    function test_backKeyClosesOnlyTheActiveOverlay() {
        const first = createTemporaryObject(overlayComponent, testCase)
        const second = createTemporaryObject(overlayComponent, testCase)
        openAndWait(first)
        openAndWait(second)

        const accepted = backEvent()
        accepted.accepted = true
        app.backButtonPressedGlobally(accepted)
        wait(0)
        verify(second.isOpen && !second.isClosing, "an accepted event is left alone")

        const event = backEvent()
        app.backButtonPressedGlobally(event)
        verify(event.accepted)
        tryVerify(() => !second.isOpen)
        verify(first.isOpen)

        first.closeWithBackButton = false
        const kept = backEvent()
        app.backButtonPressedGlobally(kept)
        verify(kept.accepted, "the active overlay consumes the key")
        wait(0)
        verify(first.isOpen && !first.isClosing)

        first.close()
        tryVerify(() => first.isClosing)
        const whileClosing = backEvent()
        app.backButtonPressedGlobally(whileClosing)
        verify(!whileClosing.accepted, "an animating overlay does not take the key")
    }

    function test_closeWithBackButtonFollowsBackgroundClick() {
        const overlay = createTemporaryObject(overlayComponent, testCase)
        verify(overlay.closeWithBackButton)
        overlay.closeOnBackgroundClick = false
        verify(!overlay.closeWithBackButton)
    }

    function test_scriptActionsFinishInTheDeferredStep() {
        const overlay = createTemporaryObject(scriptedOverlayComponent, testCase)
        overlay.open()
        tryVerify(() => log.length > 0)
        compare(log, ["open script", "opening", "opened"])
        verify(overlay.isOpen)
        log = []
        overlay.close()
        tryVerify(() => log.length > 0)
        compare(log, ["close script", "closing", "closed"])
        compare(app.modalStack, [])
    }

    function test_keepBackground() {
        const overlay = createTemporaryObject(overlayComponent, testCase)
        openAndWait(overlay)
        closeAndWait(overlay, true)
        verify(overlay.visible, "the background stays shown")
        verify(overlay.enabled)
        compare(app.modalStack, [])
        compare(overlay.z, 0)

        overlay.open()
        tryVerify(() => overlay.isOpening)
        verify(!overlay.backgroundOpenAnimation.running, "the kept background is not faded in again")
        tryVerify(() => overlay.isOpen && !overlay.isAnimating)
        compare(log, ["opening", "opened", "closing true", "closed", "opening", "opened"])

        overlay.keepBackgroundVisible = true
        closeAndWait(overlay, false)
        verify(!overlay.visible, "an explicit false wins over keepBackgroundVisible")
        openAndWait(overlay)
        closeAndWait(overlay)
        verify(overlay.visible, "keepBackgroundVisible is the default")
    }

    function test_componentSourceLivesWhileOpen() {
        const overlay = createTemporaryObject(overlayComponent, testCase, { sourceItem: redComponent })
        compare(overlay.item, null)
        openAndWait(overlay)
        compare(overlay.item.objectName, "red")
        compare(overlay.item.parent, overlay.contentItem)

        overlay.sourceItem = blueComponent
        tryVerify(() => overlay.item && overlay.item.objectName === "blue")
        compare(log, ["opening", "opened", "itemWillDestroy"])

        closeAndWait(overlay)
        compare(overlay.item, null)
        compare(log.filter(entry => entry === "itemWillDestroy").length, 2)
    }

    function test_setSourceKeepsPropertiesForEachInstance() {
        const overlay = createTemporaryObject(overlayComponent, testCase)
        overlay.setSource(redComponent, { width: 77 })
        openAndWait(overlay)
        compare(overlay.item.width, 77)
        closeAndWait(overlay)
        openAndWait(overlay)
        compare(overlay.item.width, 77)
    }

    function test_itemSourceGoesBackToItsParent() {
        const holder = createTemporaryObject(plainItemComponent, testCase)
        const content = plainItemComponent.createObject(holder)
        const overlay = createTemporaryObject(overlayComponent, testCase, { sourceItem: content })
        compare(content.parent, overlay.contentItem)
        compare(overlay.item, content)
        overlay.sourceItem = null
        tryCompare(content, "parent", holder)
        compare(overlay.item, null)
    }

    function test_sourceUrlAndSourceItemExcludeEachOther() {
        const overlay = createTemporaryObject(overlayComponent, testCase, { sourceItem: redComponent })
        overlay.sourceUrl = Qt.resolvedUrl("OverlayContent.qml")
        compare(overlay.sourceItem, null)
        overlay.sourceItem = blueComponent
        compare(overlay.sourceUrl.toString(), "")
        overlay.useLocalViewArea = true
        verify(!overlay.useSafeArea)
        overlay.useSafeArea = true
        verify(!overlay.useLocalViewArea)
    }

    function test_sourceUrlLoadsOnlyLocalDocuments_data() {
        return [
            { tag: "local file", url: Qt.resolvedUrl("OverlayContent.qml"), loads: true },
            { tag: "http", url: "http://127.0.0.1:1/OverlayContent.qml", loads: false },
            { tag: "https", url: "https://example.invalid/OverlayContent.qml", loads: false },
        ]
    }

    function test_sourceUrlLoadsOnlyLocalDocuments(data) {
        const overlay = createTemporaryObject(overlayComponent, testCase)
        if (!data.loads)
            ignoreWarning(new RegExp("only local documents are loaded"))
        overlay.sourceUrl = data.url
        openAndWait(overlay)
        compare(overlay.item !== null, data.loads)
        if (data.loads)
            compare(overlay.item.objectName, "overlayContent")
    }

    function test_brokenDocumentIsReported() {
        const overlay = createTemporaryObject(overlayComponent, testCase)
        overlay.sourceUrl = Qt.resolvedUrl("MissingContent.qml")
        openAndWait(overlay)
        compare(overlay.item, null)
    }

    function test_contentPlacement() {
        nativeUtils.setSimulatedEdgeInset(20, 10, 30, 5)
        const overlay = createTemporaryObject(overlayComponent, testCase)
        const content = overlay.contentItem
        compare(Qt.rect(content.x, content.y, content.width, content.height),
                Qt.rect(10, 20, overlay.width - 15, overlay.height - 50))
        overlay.useSafeArea = false
        compare(Qt.rect(content.x, content.y, content.width, content.height),
                Qt.rect(0, 0, overlay.width, overlay.height))
    }

    function test_localViewArea() {
        const holder = createTemporaryObject(plainItemComponent, app.contentItem, { x: 30, y: 40, width: 120, height: 90 })
        const overlay = overlayComponent.createObject(holder, { useLocalViewArea: true })
        const content = overlay.contentItem
        const origin = holder.mapToItem(overlay, 0, 0)
        compare(Qt.rect(content.x, content.y, content.width, content.height), Qt.rect(origin.x, origin.y, 120, 90))
        overlay.destroy()
    }

    function test_backgroundClickCloses() {
        const overlay = createTemporaryObject(overlayComponent, testCase)
        openAndWait(overlay)
        mouseClick(overlay, overlay.width / 2, overlay.height / 2)
        wait(0)
        verify(overlay.isOpen && !overlay.isClosing, "a click on the content does not close")
        mouseClick(overlay, 5, overlay.height - 5)
        tryVerify(() => !overlay.isOpen)
        compare(log, ["opening", "opened", "backgroundClicked", "closing false", "closed"])
    }

    function test_backgroundTouches_data() {
        return [
            { tag: "blocked", block: true, closeOnClick: false, reachesBelow: false },
            { tag: "passed through", block: false, closeOnClick: true, reachesBelow: true },
        ]
    }

    function test_backgroundTouches(data) {
        const below = createTemporaryObject(underlyingComponent, app.contentItem)
        const overlay = createTemporaryObject(overlayComponent, testCase, {
            blockBackground: data.block,
            closeOnBackgroundClick: data.closeOnClick
        })
        openAndWait(overlay)
        mouseClick(overlay, 5, overlay.height - 5)
        wait(0)
        compare(below.clicks, data.reachesBelow ? 1 : 0)
        verify(overlay.isOpen && !overlay.isClosing)
    }

    function test_withoutBackgroundItemTheWholeAreaBlocks() {
        const below = createTemporaryObject(underlyingComponent, app.contentItem)
        const overlay = createTemporaryObject(overlayComponent, testCase, { backgroundItem: null })
        openAndWait(overlay)
        mouseClick(overlay, 5, overlay.height - 5)
        tryVerify(() => !overlay.isOpen)
        compare(below.clicks, 0)
    }

    // However the overlay goes, nothing of it is left catching the input.
    function test_goneOverlayLeavesNothingBehind_data() {
        return [
            { tag: "back key", way: "back key" },
            { tag: "background click", way: "background click" },
            { tag: "close", way: "close" },
            { tag: "opener destroyed", way: "opener destroyed" },
            { tag: "opener destroyed while closing", way: "opener destroyed while closing" },
        ]
    }

    function test_goneOverlayLeavesNothingBehind(data) {
        const target = createClickTarget()
        const opener = createTemporaryObject(openerComponent, testCase)
        const overlay = opener.overlay
        openAndWait(overlay)
        switch (data.way) {
        case "back key":
            keyClick(Qt.Key_Back)
            break
        case "background click":
            mouseClick(overlay, 5, overlay.height - 5)
            break
        case "close":
            overlay.close()
            break
        case "opener destroyed":
            opener.destroy()
            break
        case "opener destroyed while closing":
            overlay.close()
            tryVerify(() => overlay.isClosing)
            opener.destroy()
            break
        }
        tryVerify(() => isGone(overlay), 5000, "the overlay is gone")
        compare(app.modalCount, 0)
        verifyClickReaches(target, app.contentItem.width / 2, app.contentItem.height / 2)
        verifyClickReaches(target, 5, app.contentItem.height - 5)
    }
}
