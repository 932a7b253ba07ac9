import QtQuick
import QtTest
import Daxum
import "../fixture/lists.js" as Lists
import "../fixture/warnings.js" as Warnings

// The slot machine with its reels and symbol model. Durations are read from the
// reels' animations and stop timers; what happens over time is checked by the
// order of the signals, never by the clock.
TestCase {
    id: testCase
    name: "SlotMachine"
    when: windowShown
    width: 600
    height: 400
    visible: true

    property var signalLog: []

    Component {
        id: itemDelegate
        Rectangle {
            width: 60
            height: 50
        }
    }

    Component {
        id: machineComponent
        SlotMachine {
            model: 12
            delegate: itemDelegate
        }
    }

    Component {
        id: twoReelsComponent
        SlotMachine {
            model: 12
            delegate: itemDelegate
            reelCount: 3

            SlotMachineReel {
                width: 80
            }
            SlotMachineReel {
                model: 5
            }
        }
    }

    Component {
        id: reelComponent
        SlotMachineReel {}
    }

    Component {
        id: symbolModelComponent
        SlotMachineModel {}
    }

    function createMachine(properties) {
        const machine = createTemporaryObject(machineComponent, testCase, properties || {})
        signalLog = []
        machine.reelStopped.connect(index => signalLog.push("reelStopped " + index))
        machine.spinEnded.connect(() => signalLog.push("spinEnded"))
        return machine
    }

    function reelItems(machine) {
        const row = Lists.toArray(machine.children).find(child => child.objectName === "reels")
        return Lists.toArray(row.children).filter(child => child.objectName !== "Repeater")
    }

    function animation(machine, reelIndex, name) {
        return Lists.toArray(reelItems(machine)[reelIndex].container.data).find(object => object.objectName === name)
    }

    function waitForSpinEnd(machine) {
        tryVerify(() => !machine.spinning, 10000)
    }

    function test_defaultReels() {
        const machine = createMachine()
        compare(machine.reelCount, 3)
        for (let k = 0; k < 3; k++) {
            compare(machine.getReel(k).objectName, "__slotMachineReel")
            compare(machine.getReel(k).slotMachineRef, machine)
        }
        compare(machine.getReel(3), null)
        // The reel width and item height come from the delegate's items.
        compare(machine.defaultReelWidth, 60)
        compare(machine.defaultItemHeight, 50)
        compare(machine.width, 180)
        compare(machine.height, 150)
    }

    function test_declaredReelsAndReelCount() {
        const machine = createTemporaryObject(twoReelsComponent, testCase)
        compare(machine.reelCount, 3)
        compare(machine.getReel(0).width, 80)
        compare(machine.getModel(1), 5)
        compare(machine.getModel(2), 12, "the added reel uses the machine's model")
        // The first reel's own width became the default of the others.
        compare(machine.defaultReelWidth, 80)
        compare(machine.width, 240)
        machine.reelCount = 5
        compare(machine.getReel(4).slotMachineRef, machine)
        machine.reelCount = 3
        compare(machine.getReel(3), null)
        compare(machine.width, 240)
    }

    function test_lap() {
        const machine = createMachine()
        compare(machine.getItemIndex(0, 0), 0)
        machine.spin()
        verify(machine.spinning)
        const lap = animation(machine, 0, "spinAnimation")
        compare(lap.to, 450)
        compare(lap.duration, 900)
        // Each lap brings the items above the window down: the top row advances by 3.
        tryVerify(() => machine.getItemIndex(0, 0) === 3, 5000)
    }

    function test_plainStop() {
        const machine = createMachine()
        machine.spin()
        machine.stop()
        verify(machine.stopping)
        compare(reelItems(machine).map(reel => reel.stopTimer.interval), [0, 250, 500])
        waitForSpinEnd(machine)
        compare(signalLog, ["reelStopped 0", "reelStopped 1", "reelStopped 2", "spinEnded"])
        verify(!machine.stopping)
        compare(animation(machine, 2, "stopAnimation").duration, 350)
        // At rest every reel shows whole items: the top row item sits at the top.
        for (let k = 0; k < 3; k++)
            compare(machine.getItem(k, 0).mapToItem(reelItems(machine)[k], 0, 0).y, 0)
    }

    function test_stopInterval() {
        const machine = createMachine()
        machine.spin(100)
        waitForSpinEnd(machine)
        compare(signalLog, ["reelStopped 0", "reelStopped 1", "reelStopped 2", "spinEnded"])
    }

    function test_stopAt() {
        const machine = createMachine({ spinVelocity: 2000 })
        machine.spin()
        machine.stopAt([5, 0, 11])
        verify(machine.stopping)
        waitForSpinEnd(machine)
        compare(signalLog, ["reelStopped 0", "reelStopped 1", "reelStopped 2", "spinEnded"])
        compare([0, 1, 2].map(k => machine.getItemIndex(k, 0)), [5, 0, 11])
        compare(machine.getItemIndex(0, 1), 6)
        compare(machine.getItemIndex(2, 1), 0)
    }

    function test_ignoredCalls() {
        failOnWarning(Warnings.unexpected)
        const machine = createMachine()
        machine.stop()
        verify(!machine.stopping)
        machine.spin()
        machine.stopAt([1, 2])
        machine.stopAt(undefined)
        verify(machine.spinning)
        verify(!machine.stopping)
        machine.stop()
        machine.spin()
        verify(machine.stopping, "spin() while stopping is ignored")
        waitForSpinEnd(machine)
        compare(signalLog, ["reelStopped 0", "reelStopped 1", "reelStopped 2", "spinEnded"])
    }

    // Three items in three rows leave nothing to move: the reels stand, and a stop
    // ends them at once.
    function test_zeroSpinDistance() {
        const machine = createMachine({ model: 3 })
        machine.spin()
        verify(machine.spinning)
        verify(!animation(machine, 0, "spinAnimation").running)
        compare(reelItems(machine)[0].container.y, 0)
        machine.stop()
        waitForSpinEnd(machine)
        compare(signalLog, ["reelStopped 0", "reelStopped 1", "reelStopped 2", "spinEnded"])
        compare(machine.getItemIndex(0, 0), 0)
    }

    function test_symbolModel() {
        const symbols = createTemporaryObject(symbolModelComponent, testCase,
                                              { symbols: { a: { frequency: 3 }, b: {} }, shuffle: false })
        const machine = createMachine({ model: symbols })
        const strip = machine.getModel(0)
        compare(strip.map(symbol => symbol.type), ["a", "a", "a", "b"])
        verify(strip[0] === strip[1] && strip[1] === strip[2], "one object for all three")
        compare([strip[0].frequency, strip[3].frequency], [3, 1])
        compare(strip[3].data, null)
        verify(machine.getModel(1) !== strip, "each reel has a strip of its own")
        compare(machine.getItemData(0, 3), strip[3])
        symbols.shuffle = true
        machine.updateModel(0)
        compare(machine.getModel(0).map(symbol => symbol.type).sort(), ["a", "a", "a", "b"])
    }

    function test_rowsAndFirstItem() {
        const machine = createMachine({ model: ["x", "y", "z", "w", "v"] })
        machine.setFirstItemIndex(1, 4)
        compare([0, 1, 2, -1, 7].map(row => machine.getItemIndex(1, row)), [4, 0, 1, 3, 1])
        compare(machine.getItemData(1, 0), "v")
        compare(machine.getItem(1, 1).mapToItem(reelItems(machine)[1], 0, 0).y, 50)
        compare(machine.getItemIndex(3, 0), null)
        compare(machine.getItemData(-1, 0), null)
        const counted = createMachine()
        compare(counted.getItemData(0, 0), undefined, "a count model has no item data")
    }

    function test_setFirstItemIndexWhileSpinning() {
        const machine = createMachine()
        machine.spin()
        machine.setFirstItemIndex(0, 7)
        compare(machine.getItemIndex(0, 0), 7)
        verify(animation(machine, 0, "spinAnimation").running, "the reel spins on")
    }

    function test_setFirstItemIndexWhileStopping() {
        const machine = createMachine()
        machine.spin()
        machine.stop()
        machine.setFirstItemIndex(2, 4)
        compare(signalLog, ["reelStopped 0"], "the last reel ended its spin at once")
        compare(machine.getItemIndex(2, 0), 4)
        waitForSpinEnd(machine)
        compare(signalLog, ["reelStopped 0", "reelStopped 1", "reelStopped 2", "spinEnded"])
        compare(machine.getItemIndex(2, 0), 4)
    }

    function test_itemHeightChange() {
        const machine = createMachine()
        machine.setFirstItemIndex(0, 2)
        for (let i = 0; i < 12; i++)
            machine.getItem(0, i).height = 30
        compare(machine.getItemIndex(0, 0), 2)
        compare(machine.getItem(0, 1).mapToItem(reelItems(machine)[0], 0, 0).y, 30)
        compare(machine.getItem(0, -1).mapToItem(reelItems(machine)[0], 0, 0).y, -30)
    }

    function test_insertReel() {
        const machine = createMachine()
        const other = createMachine()
        ignoreWarning("SlotMachine::insertReel(): you cannot add a reel to multiple SlotMachines")
        compare(machine.addReel(other.getReel(0)), null)
        ignoreWarning("SlotMachine::insertReel(): invalid argument")
        compare(machine.insertReel(5, reelComponent), null)
        ignoreWarning("SlotMachine::insertReel(): invalid argument")
        compare(machine.addReel(testCase), null)
        const inserted = machine.insertReel(0, reelComponent)
        compare(machine.getReel(0), inserted)
        compare(inserted.slotMachineRef, machine)
        compare(machine.reelCount, 4)
    }
}
