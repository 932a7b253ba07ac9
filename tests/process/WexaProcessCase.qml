import QtQuick
import QtTest
import Daxum
import "../../app/qml" as Wexa
import "../qml/wexa"

// The first run of a process test: the application's real window signs in to the Jira
// Server named by the environment (WEXA_JIRA, WEXA_USER, WEXA_PASSWORD) and reports
// what it did on lines that the test process reads. The Jira Cloud web view, which
// this runner cannot host, is stood in for.
TestCase {
    readonly property alias main: window

    Wexa.Main {
        id: window
        authorizationBrowser: Component {
            AuthorizationStandIn {}
        }
    }

    function signIn() {
        tryCompare(main.dataModel, "initialized", true, 15000)
        verify(!main.dataModel.loggedIn, "a fresh store")
        main.logic.login(false, system.env.WEXA_JIRA, system.env.WEXA_USER, system.env.WEXA_PASSWORD)
        tryCompare(main.dataModel, "initialDataLoaded", true, 30000)
        tryVerify(() => Object.keys(main.dataModel.issues).length > 0, 30000, "issues are cached")
    }

    // Starts a timer on a cached issue (the only one running) and returns it.
    function startTimer() {
        main.logic.startNewWorklog(Object.keys(main.dataModel.issues)[0])
        tryVerify(() => Object.keys(main.dataModel.runningTimers).length === 1, 5000, "the timer runs")
        return Object.values(main.dataModel.runningTimers)[0]
    }

    // One line for the test process: its word, then the value as JSON.
    function report(word, value) {
        console.log(word + " " + JSON.stringify(value))
    }

    function waitToBeKilled() {
        wait(120000)
        fail("the process was not killed")
    }
}
