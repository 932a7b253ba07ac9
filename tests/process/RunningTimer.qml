import QtQuick
import QtTest
import Daxum
import "../../app/qml" as Wexa
import "../qml/wexa"

// The first run of the process test of a killed application: the application's real
// window signs in to the Jira Server named by the environment (WEXA_JIRA, WEXA_USER,
// WEXA_PASSWORD), starts a timer on a cached issue, reports it on one line and waits
// to be killed. The Jira Cloud web view, which this runner cannot host, is stood in for.
TestCase {
    name: "RunningTimer"

    Wexa.Main {
        id: main
        authorizationBrowser: Component {
            AuthorizationStandIn {}
        }
    }

    function test_timerRunsUntilKilled() {
        tryCompare(main.dataModel, "initialized", true, 15000)
        verify(!main.dataModel.loggedIn, "a fresh store")
        main.logic.login(false, system.env.WEXA_JIRA, system.env.WEXA_USER, system.env.WEXA_PASSWORD)
        tryCompare(main.dataModel, "initialDataLoaded", true, 30000)
        tryVerify(() => Object.keys(main.dataModel.issues).length > 0, 30000, "issues are cached")
        const issueId = Object.keys(main.dataModel.issues)[0]
        main.logic.startNewWorklog(issueId)
        tryVerify(() => Object.keys(main.dataModel.runningTimers).length === 1, 5000, "the timer runs")
        const timer = Object.values(main.dataModel.runningTimers)[0]
        console.log("TIMER RUNNING " + JSON.stringify({ id: timer.id, started: timer.started, issueId: timer.issueId }))
        wait(120000)
        fail("the process was not killed")
    }
}
