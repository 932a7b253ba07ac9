import QtQuick
import QtTest
import Daxum
import "../fixture"

// The modal sheet: the modal stack, the sequences of partial and full-screen sheets,
// the willClose veto, the back key and background clicks, the status bar style and
// the sheet's height per look.
AppTestCase {
    id: testCase
    name: "AppModal"

    property var log: []

    Component {
        id: modalComponent
        AppModal {
            onOpened: testCase.log.push("opened")
            onClosed: testCase.log.push("closed")
            onWillClose: event => testCase.log.push("willClose")

            Rectangle {
                anchors.fill: parent
                color: "green"
            }
        }
    }

    Component {
        id: openerComponent
        Item {
            property alias modal: openerModal
            AppModal {
                id: openerModal
                fullscreen: false
            }
        }
    }

    function init() {
        log = []
    }

    function cleanup() {
        useLook("desktop")
        Theme.colors.statusBarStyle = 0
    }

    // The animation sequence of the modal found by its object name.
    function sequence(modal, name) {
        for (const child of Array.prototype.slice.call(modal.resources)) {
            if (child.objectName === name)
                return child
        }
        return null
    }

    function openAndWait(modal) {
        modal.open()
        tryVerify(() => log.indexOf("opened") >= 0 && !sequence(modal, "openAnimation").running)
        log = []
    }

    function closeAndWait(modal) {
        modal.close()
        tryVerify(() => !modal.visible)
    }

    function backEvent() {
        return { key: Qt.Key_Back, accepted: false }
    }

    function test_sequences_data() {
        return [
            { tag: "partial", fullscreen: false, slideIn: 400, slideOut: 200, dimming: 200 },
            { tag: "full-screen", fullscreen: true, slideIn: 500, slideOut: 300, dimming: 300 },
        ]
    }

    function test_sequences(data) {
        const modal = createTemporaryObject(modalComponent, testCase, { fullscreen: data.fullscreen })
        const opening = sequence(modal, "openAnimation")
        const closing = sequence(modal, "closeAnimation")
        compare(opening.animations[0].duration, data.slideIn, "the sheet's slide sets the length of the opening")
        compare(opening.animations[3].duration, data.dimming)
        compare(closing.animations[0].duration, data.slideOut)
        compare(closing.animations[3].duration, 300)

        modal.open()
        verify(modal.visible)
        compare(app.modalStack, [modal])
        verify(opening.running)
        compare(log, [])
        modal.open()
        compare(app.modalStack, [modal], "a second open() while opening changes nothing")
        tryVerify(() => log.length > 0)
        compare(log, ["opened"])
        compare(modal.contentItem.y, modal.totalHeight - modal.contentHeight)

        modal.close()
        verify(closing.running)
        compare(app.modalStack, [modal], "the modal stays in the stack while it slides out")
        tryVerify(() => !modal.visible)
        compare(log, ["opened", "willClose", "closed"])
        compare(app.modalStack, [])
        compare(modal.z, 0)
    }

    function test_closeOnAClosedModalDoesNothing() {
        const other = createTemporaryObject(modalComponent, testCase)
        openAndWait(other)
        const modal = createTemporaryObject(modalComponent, testCase, { fullscreen: false })
        compare(modal.close(), undefined)
        wait(0)
        compare(log, [])
        compare(app.modalStack, [other], "another control's entry stays")
    }

    function test_willCloseVeto() {
        const modal = createTemporaryObject(modalComponent, testCase)
        modal.willClose.connect(event => event.accepted = false)
        openAndWait(modal)
        compare(modal.close(), false)
        verify(modal.visible)
        const event = backEvent()
        app.backButtonPressedGlobally(event)
        verify(event.accepted, "the back key is consumed although the modal stays")
        verify(modal.visible)
        compare(app.modalStack, [modal])
    }

    function test_backgroundClick_data() {
        return [
            { tag: "partial", fullscreen: false, closeOnBackgroundClick: true, closes: true },
            { tag: "partial, kept", fullscreen: false, closeOnBackgroundClick: false, closes: false },
            { tag: "full-screen", fullscreen: true, closeOnBackgroundClick: true, closes: false },
        ]
    }

    function test_backgroundClick(data) {
        const modal = createTemporaryObject(modalComponent, testCase, {
            fullscreen: data.fullscreen,
            closeOnBackgroundClick: data.closeOnBackgroundClick
        })
        openAndWait(modal)
        mouseClick(modal, 5, 5)
        if (data.closes)
            tryVerify(() => !modal.visible)
        else
            compare(log, [])
    }

    function test_backButtonFlags() {
        const modal = createTemporaryObject(modalComponent, testCase)
        modal.closeWithBackButton = false
        verify(!modal.closeOnBackgroundClick, "background clicks follow the back button")
        modal.closeWithBackButton = true
        modal.closeOnBackgroundClick = false
        verify(modal.closeWithBackButton)
    }

    function test_partialSheetOverFullScreenTakesTheBackKey() {
        const full = createTemporaryObject(modalComponent, testCase)
        const sheet = createTemporaryObject(modalComponent, testCase, { fullscreen: false })
        openAndWait(full)
        openAndWait(sheet)
        verify(sheet.z > full.z)
        app.backButtonPressedGlobally(backEvent())
        tryVerify(() => !sheet.visible)
        verify(full.visible)
        const event = backEvent()
        app.backButtonPressedGlobally(event)
        verify(event.accepted)
        tryVerify(() => !full.visible)
        compare(app.modalStack, [])
    }

    function test_outOfOrderCloseAndDestruction() {
        const first = createTemporaryObject(modalComponent, testCase)
        const second = createTemporaryObject(modalComponent, testCase, { fullscreen: false })
        const third = modalComponent.createObject(testCase, { fullscreen: false })
        openAndWait(first)
        openAndWait(second)
        openAndWait(third)
        closeAndWait(first)
        compare(app.modalStack, [second, third])
        third.destroy()
        wait(0)
        compare(app.modalStack, [second])
    }

    function test_statusBarStyle() {
        Theme.colors.statusBarStyle = 3
        const modal = createTemporaryObject(modalComponent, testCase, { openedStatusBarStyle: 1 })
        openAndWait(modal)
        compare(Theme.colors.statusBarStyle, 1)
        closeAndWait(modal)
        compare(Theme.colors.statusBarStyle, 3)

        const partial = createTemporaryObject(modalComponent, testCase, { fullscreen: false, openedStatusBarStyle: 1 })
        openAndWait(partial)
        compare(Theme.colors.statusBarStyle, 3, "a partial sheet leaves the status bar alone")
    }

    function test_closedBeforeTheStatusBarChangedLeavesItAlone() {
        Theme.colors.statusBarStyle = 3
        const modal = createTemporaryObject(modalComponent, testCase, { openedStatusBarStyle: 1 })
        modal.open()
        modal.close()
        tryVerify(() => !modal.visible)
        compare(Theme.colors.statusBarStyle, 3)
    }

    function test_fullScreenHeight_data() {
        return [
            { tag: "desktop", look: "desktop", gap: 0 },
            { tag: "ios", look: "ios", gap: 37 },
        ]
    }

    function test_fullScreenHeight(data) {
        useLook(data.look)
        const modal = createTemporaryObject(modalComponent, testCase)
        openAndWait(modal)
        compare(modal.contentItem.y, dp(data.gap))
        compare(modal.contentItem.height, app.contentItem.height - dp(data.gap))
    }

    function test_iosPushBack() {
        useLook("ios")
        const content = createTemporaryObject(pushBackComponent, app.contentItem)
        const modal = createTemporaryObject(modalComponent, testCase, { pushBackContent: content })
        openAndWait(modal)
        fuzzyCompare(content.scale, modal.scaleFactor, 0.0001)
        verify(modal.scaleFactor < 1)
        compare(modal.cornerOffset, 0)
        closeAndWait(modal)
        compare(content.scale, 1)
        compare(modal.cornerOffset, Math.floor(modal.cornerSize))
    }

    Component {
        id: pushBackComponent
        Item {
            anchors.fill: parent
        }
    }

    // However the sheet goes, nothing of it is left catching the input.
    function test_goneModalLeavesNothingBehind_data() {
        return [
            { tag: "back key", way: "back key" },
            { tag: "background click", way: "background click" },
            { tag: "close", way: "close" },
            { tag: "full-screen, back key", way: "back key", fullscreen: true },
            { tag: "opener destroyed", way: "opener destroyed" },
            { tag: "opener destroyed while opening", way: "opener destroyed", atOnce: true },
            { tag: "opener destroyed while closing", way: "opener destroyed while closing" },
        ]
    }

    function test_goneModalLeavesNothingBehind(data) {
        const target = createClickTarget()
        const opener = createTemporaryObject(openerComponent, testCase)
        const modal = opener.modal
        modal.fullscreen = !!data.fullscreen
        modal.open()
        if (!data.atOnce)
            tryVerify(() => !sequence(modal, "openAnimation").running)
        switch (data.way) {
        case "back key":
            keyClick(Qt.Key_Back)
            break
        case "background click":
            mouseClick(modal, 5, 5)
            break
        case "close":
            modal.close()
            break
        case "opener destroyed":
            opener.destroy()
            break
        case "opener destroyed while closing":
            modal.close()
            opener.destroy()
            break
        }
        tryVerify(() => isGone(modal), 5000, "the sheet is gone")
        compare(app.modalCount, 0)
        verifyClickReaches(target, 5, 5)
        verifyClickReaches(target, app.contentItem.width / 2, app.contentItem.height - 5)
    }
}
