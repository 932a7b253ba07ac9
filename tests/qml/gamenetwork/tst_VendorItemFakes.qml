import QtQuick
import QtTest
import Daxum
import "../fixture/gamenetwork"

// The vendor item fakes the game network tests drive: recorded calls, raised session
// changes and store balances.
TestCase {
    id: testCase
    name: "VendorItemFakes"

    FakeFacebookItem {
        id: facebook
    }

    FakeGameCenterItem {
        id: gameCenter
    }

    FakeOneSignalItem {
        id: oneSignal
    }

    FakeStoreItem {
        id: store

        currencies: [
            QtObject {
                property string itemId: "coin"
            }
        ]
    }

    SignalSpy {
        id: sessionChanges
        target: facebook
        signalName: "sessionStateChanged"
    }

    SignalSpy {
        id: currencyChanges
        target: store
        signalName: "currencyBalanceChanged"
    }

    SignalSpy {
        id: goodChanges
        target: store
        signalName: "goodBalanceChanged"
    }

    SignalSpy {
        id: fundErrors
        target: store
        signalName: "insufficientFundsError"
    }

    Connections {
        id: sessionObserver
        target: facebook

        property var seen: []

        function onSessionStateChanged() {
            seen.push({ state: facebook.sessionState, token: facebook.accessToken,
                        permissions: facebook.grantedPermissions })
        }
    }

    function init() {
        for (const fake of [facebook, gameCenter, oneSignal, store])
            fake.clearCalls()
        facebook.changeSession(Facebook.NoSession, "", [])
        store.balances = {}
        sessionObserver.seen = []
        for (const spy of [sessionChanges, currencyChanges, goodChanges, fundErrors])
            spy.clear()
    }

    function test_callsAreRecordedInOrder_data() {
        return [
            { tag: "facebook", fake: facebook, run: () => { facebook.openSession(); facebook.getGraphRequest("me");
                    facebook.postGraphRequest(""); facebook.closeSession() },
              expected: [["openSession", []], ["getGraphRequest", ["me"]], ["postGraphRequest", [""]],
                         ["closeSession", []]] },
            { tag: "gameCenter", fake: gameCenter, run: () => { gameCenter.reportScore(12, "board");
                    gameCenter.reportScore(3); gameCenter.reportAchievement("first", 50, true) },
              expected: [["reportScore", [12, "board"]], ["reportScore", [3]],
                         ["reportAchievement", ["first", 50, true]]] },
            { tag: "oneSignal", fake: oneSignal, run: () => { oneSignal.sendTags({ level: "3" });
                    oneSignal.deleteTag("level") },
              expected: [["sendTags", [{ level: "3" }]], ["deleteTag", ["level"]]] },
            { tag: "store", fake: store, run: () => { store.buyItem("sword"); store.restoreAllTransactions();
                    store.refreshGoodDetails(); store.printStoreProductLists() },
              expected: [["buyItem", ["sword"]], ["restoreAllTransactions", []], ["refreshGoodDetails", []],
                         ["printStoreProductLists", []]] }
        ]
    }

    function test_callsAreRecordedInOrder(data) {
        data.run()
        compare(data.fake.calls.map(call => [call.name, call.args]), data.expected)
        const first = data.expected[0][0]
        compare(data.fake.callsOf(first), data.expected.filter(entry => entry[0] === first).map(entry => entry[1]))
        data.fake.clearCalls()
        compare(data.fake.calls, [])
    }

    function test_sessionChangeSetsTokenAndPermissionsBeforeItIsAnnounced() {
        facebook.changeSession(Facebook.SessionOpened, "token-1", ["user_friends"])
        // The same state again: the platform still announces the new session.
        facebook.changeSession(Facebook.SessionOpened, "token-2", ["user_friends", "publish_actions"])
        facebook.changeSession(Facebook.SessionFailed)
        compare(sessionChanges.count, 3)
        compare(sessionObserver.seen, [
            { state: Facebook.SessionOpened, token: "token-1", permissions: ["user_friends"] },
            { state: Facebook.SessionOpened, token: "token-2", permissions: ["user_friends", "publish_actions"] },
            { state: Facebook.SessionFailed, token: "", permissions: [] }
        ])
    }

    function test_balancesChangeAsInAStore() {
        compare(store.getItemBalance("coin"), -1)
        verify(store.giveItem("coin", 10))
        verify(store.takeItem("coin", 4))
        compare(store.getItemBalance("coin"), 6)
        compare(currencyChanges.signalArguments.map(args => [args[0], args[1], args[2]]),
                [["coin", 10, 10], ["coin", 6, -4]])

        verify(!store.takeItem("coin", 7))
        compare(fundErrors.signalArguments.map(args => args[0]), ["coin"])
        compare(store.getItemBalance("coin"), 6)
        compare(currencyChanges.count, 2)

        store.setItemBalance("sword", 1)
        compare(goodChanges.signalArguments.map(args => [args[0], args[1], args[2]]), [["sword", 1, 1]])
        compare(currencyChanges.count, 2)
    }
}
