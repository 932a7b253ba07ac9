import QtQuick

// The moving strip of one reel. Its items stand one below the other, the visible
// rows first and the rest above the window, so that moving the strip down brings
// the items before the top row into view. A lap moves it by all items less the
// visible rows; a stop runs on to the next item boundary and settles by one item.
Item {
    id: container

    property QtObject reelObjectRef
    property Item slotMachineRef
    property int spinVelocity: 250
    // The prepared item model: the symbol strip of a symbol model, else the model itself.
    readonly property var model: hidden.itemModel

    signal spinStarted()
    signal spinEnded()

    width: reelObjectRef.width !== 0 ? reelObjectRef.width : slotMachineRef.defaultReelWidth
    height: hidden.items.length * hidden.itemHeight

    function normalise(index) {
        const count = hidden.items.length
        return count === 0 ? 0 : ((index % count) + count) % count
    }

    function getItemIndex(rowIndex) {
        return normalise(hidden.firstItemIndex + rowIndex)
    }

    function getItem(rowIndex) {
        return hidden.items[getItemIndex(rowIndex)]
    }

    function getItemData(rowIndex) {
        return Array.isArray(hidden.itemModel) ? hidden.itemModel[getItemIndex(rowIndex)] : undefined
    }

    function generateItems() {
        hidden.itemModel = prepareModel()
    }

    function prepareModel() {
        const ownModel = reelObjectRef.model
        const source = ownModel !== null && ownModel !== undefined ? ownModel : slotMachineRef.model
        return source && source.objectName === "__slotMachineModel" ? symbolStrip(source) : source
    }

    // Each symbol object stands `frequency` times on the strip.
    function symbolStrip(symbolModel) {
        const strip = []
        const symbols = symbolModel.symbols || {}
        for (const type of Object.keys(symbols)) {
            const value = symbols[type] || {}
            const symbol = {
                type: type,
                frequency: typeof value.frequency === "number" ? value.frequency : 1,
                data: value.data !== undefined ? value.data : null
            }
            for (let i = 0; i < symbol.frequency; i++)
                strip.push(symbol)
        }
        if (symbolModel.shuffle) {
            for (let i = strip.length; i > 0; i--) {
                const j = Math.floor(Math.random() * i)
                const swapped = strip[i - 1]
                strip[i - 1] = strip[j]
                strip[j] = swapped
            }
        }
        return strip
    }

    function collectItems() {
        const collected = []
        for (let i = 0; i < container.children.length; i++) {
            const child = container.children[i]
            if (child.objectName !== "Repeater" && child.objectName !== "Hidden")
                collected.push(child)
        }
        const machine = slotMachineRef
        for (const item of collected) {
            if (item.width === 0)
                item.width = Qt.binding(() => container.width)
            if (item.height === 0)
                item.height = Qt.binding(() => machine.defaultItemHeight)
        }
        if (machine.defaultReelWidth === 0 && container.width !== 0)
            machine.defaultReelWidth = Qt.binding(() => container.width)
        else if (machine.defaultReelWidth === 0 && collected.length > 0 && collected[0].width !== 0)
            machine.defaultReelWidth = Qt.binding(() => collected[0].width)
        hidden.items = collected
        if (collected.length > 0) {
            hidden.itemHeight = Qt.binding(() => collected[0].height)
            if (machine.defaultItemHeight === 0 && hidden.itemHeight !== 0)
                machine.defaultItemHeight = Qt.binding(() => hidden.itemHeight)
        }
        hidden.firstItemIndex = 0
        layout()
    }

    function layout() {
        const items = hidden.items
        const rowCount = slotMachineRef.rowCount
        for (let i = 0; i < items.length; i++)
            items[normalise(hidden.firstItemIndex + i)].y = (i < rowCount ? i : i - items.length) * hidden.itemHeight
        container.y = 0
        hidden.layoutItemHeight = hidden.itemHeight
    }

    // How far one lap moves the strip; 0 when there is nothing to move.
    function spinDistance() {
        return Math.max(0, (hidden.items.length - slotMachineRef.rowCount) * hidden.itemHeight)
    }

    function travelTime(distance) {
        return Math.round(1000 / spinVelocity * distance)
    }

    function settleTime() {
        return Math.round(3500 / spinVelocity * hidden.itemHeight)
    }

    // The first item index that the strip's current offset shows in the top row.
    function firstItemIndexAtOffset() {
        if (hidden.layoutItemHeight === 0)
            return hidden.firstItemIndex
        return normalise(hidden.firstItemIndex - Math.floor(container.y / hidden.layoutItemHeight))
    }

    // A reel with no spin distance has nothing to move: it counts as spinning
    // without laps, and a stop ends it at once.
    function spin() {
        if (spinAnimation.running || spinToAnimation.running || hidden.stopping)
            return
        layout()
        const distance = spinDistance()
        if (distance > 0) {
            spinAnimation.to = distance
            spinAnimation.duration = travelTime(distance)
            spinAnimation.start()
        }
        if (!hidden.spinning) {
            hidden.spinning = true
            spinStarted()
        }
    }

    function stop() {
        if (beginStop())
            runTo(nextItemBoundary())
    }

    function stopAt(index, minDelay) {
        if (!beginStop())
            return
        hidden.targetItemIndex = normalise(index)
        hidden.remainingDelayTime = minDelay
        runTo(nextItemBoundary())
    }

    // Halts the lap; false when there is no further movement to make.
    function beginStop() {
        if (!hidden.spinning || hidden.stopping)
            return false
        hidden.spinning = false
        spinAnimation.stop()
        hidden.stopping = true
        if (spinDistance() > 0)
            return true
        endStop()
        return false
    }

    function nextItemBoundary() {
        return Math.ceil(container.y / hidden.itemHeight) * hidden.itemHeight
    }

    function runTo(endY) {
        const duration = travelTime(endY - container.y)
        hidden.remainingDelayTime -= duration
        spinToAnimation.from = container.y
        spinToAnimation.to = endY
        spinToAnimation.duration = duration
        spinToAnimation.start()
    }

    // On an item boundary: settle, or move on towards the target item.
    function continueStop() {
        hidden.firstItemIndex = firstItemIndexAtOffset()
        layout()
        const target = hidden.targetItemIndex
        const remaining = hidden.remainingDelayTime
        const rowCount = slotMachineRef.rowCount
        const itemHeight = hidden.itemHeight
        if (target < 0 || (remaining - settleTime() < 0 && hidden.firstItemIndex === normalise(target + 1))) {
            settle()
            return
        }
        const row = lastRowShowing(target)
        if (row >= 0) {
            // Carry the visible target below the window.
            runTo((rowCount - row) * itemHeight)
            return
        }
        let waiting = hidden.firstItemIndex - target
        if (waiting < 0)
            waiting += hidden.items.length
        // To one item before the target: the settle moves one more.
        const approach = (waiting - 1) * itemHeight
        if (remaining - (travelTime(approach) + settleTime()) < 0)
            runTo(approach)
        else
            runTo(Math.min((waiting + rowCount) * itemHeight, spinDistance()))
    }

    function lastRowShowing(itemIndex) {
        for (let row = slotMachineRef.rowCount - 1; row >= 0; row--) {
            if (getItemIndex(row) === itemIndex)
                return row
        }
        return -1
    }

    function settle() {
        stopAnimation.to = hidden.itemHeight
        stopAnimation.duration = settleTime()
        stopAnimation.start()
    }

    function endStop() {
        hidden.stopping = false
        if (hidden.targetItemIndex === hidden.firstItemIndex) {
            hidden.targetItemIndex = -1
            hidden.remainingDelayTime = 0
        }
        spinEnded()
    }

    // Ends a spin or stop of this reel where it is.
    function endStopAtOnce() {
        if (!hidden.spinning && !hidden.stopping)
            return
        hidden.spinning = false
        spinAnimation.stop()
        spinToAnimation.stop()
        if (stopAnimation.running)
            stopAnimation.complete()
        else
            endStop()
    }

    function setFirstItemIndex(index) {
        if (hidden.spinning && !slotMachineRef.stopping && spinAnimation.running) {
            // The lap's end adds the visible rows: the reel spins on with `index` on top.
            spinAnimation.pause()
            hidden.firstItemIndex = normalise(index - slotMachineRef.rowCount)
            layout()
            spinAnimation.complete()
            return
        }
        if (slotMachineRef.spinning && slotMachineRef.stopping)
            endStopAtOnce()
        hidden.firstItemIndex = normalise(index)
        layout()
    }

    function relayoutForItemHeight() {
        if (hidden.spinning) {
            spinAnimation.stop()
            hidden.firstItemIndex = firstItemIndexAtOffset()
            layout()
            spin()
        } else if (hidden.stopping) {
            spinToAnimation.stop()
            if (stopAnimation.running) {
                stopAnimation.stop()
                // Where the settle was taking the reel.
                hidden.firstItemIndex = normalise(hidden.firstItemIndex - 1)
            } else if (hidden.targetItemIndex >= 0 && hidden.remainingDelayTime >= 0) {
                hidden.firstItemIndex = hidden.targetItemIndex
            } else {
                hidden.firstItemIndex = firstItemIndexAtOffset()
            }
            layout()
            endStop()
        } else {
            layout()
        }
    }

    Repeater {
        id: repeater
        objectName: "Repeater"
        model: hidden.itemModel
        delegate: container.reelObjectRef.delegate || container.slotMachineRef.delegate
        onItemAdded: {
            if (container.children.length - 2 >= count)
                container.collectItems()
        }
    }

    Item {
        id: hidden
        objectName: "Hidden"

        property bool spinning: false
        property bool stopping: false
        property int itemHeight: 0
        property var items: []
        property int firstItemIndex: 0
        property int targetItemIndex: -1
        property int remainingDelayTime: 0
        property var itemModel: container.prepareModel()
        // The item height of the last layout, to read the offset after a height change.
        property int layoutItemHeight: 0

        onItemHeightChanged: container.relayoutForItemHeight()
    }

    NumberAnimation {
        id: spinAnimation
        objectName: "spinAnimation"
        target: container
        property: "y"
        from: 0
        easing.type: Easing.Linear
        onFinished: {
            if (!hidden.spinning || hidden.stopping)
                return
            hidden.firstItemIndex = container.normalise(hidden.firstItemIndex + container.slotMachineRef.rowCount)
            container.spin()
        }
    }

    NumberAnimation {
        id: spinToAnimation
        objectName: "spinToAnimation"
        target: container
        property: "y"
        easing.type: Easing.Linear
        onFinished: {
            if (hidden.stopping)
                container.continueStop()
        }
    }

    NumberAnimation {
        id: stopAnimation
        objectName: "stopAnimation"
        target: container
        property: "y"
        from: 0
        easing.type: Easing.OutBack
        easing.overshoot: 1
        onFinished: {
            hidden.firstItemIndex = container.normalise(hidden.firstItemIndex - 1)
            container.endStop()
        }
    }
}
