import QtQuick
import "private"

// A row of reels, each an endless vertical strip of items drawn by a delegate from
// a model, of which `rowCount` rows are visible. spin() starts all reels; stop()
// stops them one after another, `reelStopDelay` apart; stopAt() stops each reel
// with a chosen item in the top row. Without declared reels it has `reelCount`.
Item {
    id: machine

    readonly property bool spinning: priv.spinning
    readonly property bool stopping: priv.stopping
    property alias reelsAnchors: reelRow.anchors
    property alias reelsX: reelRow.x
    property alias reelsY: reelRow.y
    // Item height where a delegate sets none.
    property int defaultItemHeight: 0
    // Reel width where a reel sets none.
    property int defaultReelWidth: 0
    // Pixels per second.
    property int spinVelocity: 500
    // Milliseconds between the stops of two neighbouring reels.
    property int reelStopDelay: 250
    property int rowCount: 3
    property int reelCount: reelModel.count
    // A count, an array, a list model or a SlotMachineModel.
    property var model: null
    property Component delegate

    signal spinStarted()
    signal spinEnded()
    signal reelStopped(int index)

    clip: true
    height: rowCount * defaultItemHeight

    function spin(stopInterval) {
        if (priv.spinning || priv.stopping)
            return
        priv.forEachContainer(container => container.spin())
        priv.spinning = true
        spinStarted()
        if (stopInterval > 0) {
            stopIntervalTimer.interval = stopInterval
            stopIntervalTimer.restart()
        }
    }

    function stop() {
        if (!priv.spinning || priv.stopping)
            return
        for (let k = 0; k < reelRepeater.count; k++) {
            const stopTimer = reelRepeater.itemAt(k).stopTimer
            stopTimer.interval = k * reelStopDelay
            stopTimer.restart()
        }
        priv.stopping = true
    }

    // One item index per reel, each brought to the top row.
    function stopAt(stopPositions) {
        if (!priv.spinning || priv.stopping || stopPositions === undefined
                || stopPositions.length !== reelModel.count || reelModel.count === 0)
            return
        priv.stopping = true
        priv.stopPositions = stopPositions
        priv.containerAt(0).stopAt(stopPositions[0], 0)
    }

    function addReel(reel) {
        return insertReel(reelModel.count, reel)
    }

    // `reel` is a SlotMachineReel or a component of one.
    function insertReel(index, reel) {
        const fromComponent = !!reel && typeof reel.createObject === "function"
        const reelObject = fromComponent ? reel.createObject(machine) : reel
        if (reelObject && reelObject.slotMachineRef) {
            console.warn("SlotMachine::insertReel(): you cannot add a reel to multiple SlotMachines")
            return null
        }
        if (!reelObject || reelObject.objectName !== "__slotMachineReel" || index < 0 || index > reelModel.count) {
            if (fromComponent && reelObject)
                reelObject.destroy()
            console.warn("SlotMachine::insertReel(): invalid argument")
            return null
        }
        reelObject.slotMachineRef = machine
        reelModel.insert(index, { reelObject: reelObject })
        if (priv.spinning && !priv.stopping)
            priv.forEachContainer(container => container.spin())
        return reelObject
    }

    function getReel(reelIndex) {
        return priv.hasReel(reelIndex) ? reelModel.get(reelIndex).reelObject : null
    }

    function setFirstItemIndex(reelIndex, itemIndex) {
        if (!priv.hasReel(reelIndex))
            return null
        priv.containerAt(reelIndex).setFirstItemIndex(itemIndex)
    }

    function getItemIndex(reelIndex, rowIndex) {
        return priv.hasReel(reelIndex) ? priv.containerAt(reelIndex).getItemIndex(rowIndex) : null
    }

    function getItem(reelIndex, rowIndex) {
        return priv.hasReel(reelIndex) ? priv.containerAt(reelIndex).getItem(rowIndex) : null
    }

    function getItemData(reelIndex, rowIndex) {
        return priv.hasReel(reelIndex) ? priv.containerAt(reelIndex).getItemData(rowIndex) : null
    }

    function getModel(reelIndex) {
        return priv.hasReel(reelIndex) ? priv.containerAt(reelIndex).model : null
    }

    // Prepares the reel's model anew (a symbol strip is reshuffled) and rebuilds its items.
    function updateModel(reelIndex) {
        if (priv.hasReel(reelIndex))
            priv.containerAt(reelIndex).generateItems()
    }

    function updateModels() {
        for (let i = 0; i < reelModel.count; i++)
            updateModel(i)
    }

    onReelCountChanged: {
        if (priv.initialized)
            priv.matchReelCount()
    }

    Component.onCompleted: {
        // A machine without a width of its own is as wide as its reels.
        if (width === 0)
            width = Qt.binding(() => priv.reelsWidth())
        for (let i = 0; i < machine.data.length; i++) {
            if (machine.data[i].objectName === "__slotMachineReel")
                addReel(machine.data[i])
        }
        if (reelModel.count === 0 && reelCount === 0) {
            // Three reels, and the count stays bound to the reels.
            reelCount = 3
            priv.matchReelCount()
            reelCount = Qt.binding(() => reelModel.count)
        } else {
            priv.matchReelCount()
        }
        if (reelRow.x === 0 && reelRow.y === 0)
            reelRow.anchors.centerIn = machine
        priv.initialized = true
    }

    QtObject {
        id: priv

        property bool spinning: false
        property bool stopping: false
        property int reelFinishedCount: 0
        property bool initialized: false
        property var stopPositions: []

        function hasReel(reelIndex) {
            return reelIndex >= 0 && reelIndex < reelModel.count
        }

        function containerAt(reelIndex) {
            return reelRepeater.itemAt(reelIndex).container
        }

        function reelsWidth() {
            let sum = 0
            for (let k = 0; k < reelRepeater.count; k++) {
                const reelItem = reelRepeater.itemAt(k)
                sum += reelItem ? reelItem.width : 0
            }
            return sum
        }

        function forEachContainer(action) {
            for (let k = 0; k < reelRepeater.count; k++)
                action(containerAt(k))
        }

        // Reels added without a model or delegate of their own use the machine's.
        function matchReelCount() {
            while (reelModel.count < machine.reelCount)
                machine.addReel(reelComponent.createObject(machine))
            while (reelModel.count > machine.reelCount)
                reelModel.remove(reelModel.count - 1)
        }

        function reelFinished() {
            machine.reelStopped(reelFinishedCount)
            reelFinishedCount++
            if (reelFinishedCount >= reelModel.count) {
                reelFinishedCount = 0
                spinning = false
                stopping = false
                stopPositions = []
                machine.spinEnded()
            } else if (stopPositions.length > 0) {
                containerAt(reelFinishedCount).stopAt(stopPositions[reelFinishedCount], machine.reelStopDelay)
            }
        }
    }

    Component {
        id: reelComponent
        SlotMachineReel {}
    }

    ListModel {
        id: reelModel
    }

    Timer {
        id: stopIntervalTimer
        onTriggered: machine.stop()
    }

    Row {
        id: reelRow
        objectName: "reels"
        z: 1

        Repeater {
            id: reelRepeater
            objectName: "Repeater"
            model: reelModel

            delegate: Item {
                id: reelItem

                required property var reelObject
                readonly property alias container: container
                readonly property alias stopTimer: stopTimer

                width: reelObject.width !== 0 ? reelObject.width : machine.defaultReelWidth
                height: machine.rowCount * machine.defaultItemHeight
                clip: true

                ReelItemContainer {
                    id: container
                    reelObjectRef: reelItem.reelObject
                    slotMachineRef: machine
                    spinVelocity: machine.spinVelocity
                    onSpinEnded: priv.reelFinished()
                }

                Timer {
                    id: stopTimer
                    onTriggered: container.stop()
                }
            }
        }
    }
}
