import QtQuick
import QtTest

// The form's basic authentication against a Jira Cloud site, with an e-mail address and
// an API token: issues, JQL queries and favourites are searched as on Jira Cloud, which
// has removed the Server search. Jira tells what it is at sign-in; a sign-in stored
// before that was asked learns it from the old search's answer (410), once.
WexaTestCase {
    name: "JiraServerClientOnCloud"
    mode: "cloud"

    function test_apiTokenSearchesAsJiraCloud_data() {
        return [
            { tag: "told at sign-in", storedBeforeAsking: false },
            { tag: "told by the old search's answer", storedBeforeAsking: true }
        ]
    }

    function test_apiTokenSearchesAsJiraCloud(data) {
        createModel()
        dispatcher.login(false, emulator.address, "anna@example.com", apiToken)
        tryCompare(model, "initialDataLoaded", true, 15000)
        compare(eventsNamed("loginFailed").length, 0)
        compare(store.getValue("jiraDeploymentType"), "Cloud")
        compare(requests("/rest/api/2/serverInfo").length, 1)
        if (data.storedBeforeAsking) {
            model.destroy()
            store.clearValue("jiraDeploymentType")
            createModel()
            tryCompare(model, "initialDataLoaded", true, 15000)
        } else {
            waitForIssues(["DEMO-1", "DEMO-2"])
        }
        clearRequests()
        dispatcher.loadIssue(issueId("DEMO-3"))
        waitForEvent("issueLoaded")
        dispatcher.queryIssues("project = DEMO ORDER BY key ASC")
        waitForEvent("issuesQueried")
        compare(eventsNamed("queryIssuesFailed").length, 0)
        compare(model.searchResults.count, 3)
        model.favorites.setFavorite(issueId("DEMO-2"), true)
        tryCompare(model.favorites.favoritesModel, "count", 1, 15000)
        compare(requests("/rest/api/2/search").map(entry => entry.status), data.storedBeforeAsking ? [410] : [])
        verify(requests("/rest/api/3/search/jql").every(entry => entry.status === 200))
        compare(store.getValue("jiraDeploymentType"), "Cloud")
        compare(eventsNamed("loadIssueFailed").length, 0)
    }

    // A single 404 of the Cloud search (the site had a hiccup) does not make the site a
    // Jira Server: the old search, tried once, answers that it is gone, the load fails
    // with the 404, and the next load searches as on Jira Cloud again.
    function test_oneMissingCloudSearchKeepsTheKind() {
        createModel()
        dispatcher.login(false, emulator.address, "anna@example.com", apiToken)
        tryCompare(model, "initialDataLoaded", true, 15000)
        tryCompare(model, "loading", false, 15000)
        compare(store.getValue("jiraDeploymentType"), "Cloud")
        clearRequests()
        fault("/rest/api/3/search/jql", 404)
        dispatcher.loadIssue(issueId("DEMO-3"))
        const failure = waitForEvent("loadIssueFailed")
        compare(failure.args[2].status, 404)
        compare(store.getValue("jiraDeploymentType"), "Cloud")
        compare(requests("/rest/api/2/search").map(entry => entry.status), [410])
        dispatcher.loadIssue(issueId("DEMO-3"))
        waitForEvent("issueLoaded")
        compare(requests("/rest/api/3/search/jql").map(entry => entry.status), [404, 200])
        compare(requests("/rest/api/2/search").length, 1)
        compare(store.getValue("jiraDeploymentType"), "Cloud")
    }
}
