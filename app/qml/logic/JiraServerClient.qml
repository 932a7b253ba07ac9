import QtQuick
import Daxum

// Jira Server (and Jira Cloud with an API token): HTTP basic authentication.
JiraClient {
    id: client

    property string jiraBaseUrl
    property string jiraUser
    property string jiraPassword
    property string cloudBaseUrlTemplate: "https://%1" + model.cloudBaseUrl
    readonly property bool signedIn: jiraBaseUrl !== "" && jiraUser !== "" && jiraPassword !== ""

    function request(method, endpoint, body, callback) {
        _perform({ method: method, endpoint: endpoint, body: body, callback: callback })
    }

    // Rate limits are waited out; a request whose wait outlasts the sign-in is dropped.
    function _perform(call) {
        const authorization = "Basic " + Qt.btoa(jiraUser + ":" + jiraPassword)
        send(call.method, jiraBaseUrl + call.endpoint, call.endpoint, call.body, authorization, (res, err) => {
            if (!retryWhenLimited(call, res, () => _performWhileSignedIn(call)))
                call.callback(res.status, res.body, err)
        })
    }

    function _performWhileSignedIn(call) {
        if (signedIn)
            _perform(call)
    }

    // Jira Server has no /rest/api/3/search/jql.
    readonly property string searchEndpoint: "/rest/api/2/search"

    function restore(cache) {
        jiraBaseUrl = cache.getValue("jiraBaseUrl") || ""
        jiraUser = cache.getValue("jiraUser") || ""
        jiraPassword = NativeUtils.getKeychainValue("jiraPassword") || ""
    }

    // Stored only once the profile could be read with them; the password goes to the
    // secret store.
    function store(cache) {
        cache.setValue("jiraBaseUrl", jiraBaseUrl)
        cache.setValue("jiraUser", jiraUser)
        NativeUtils.setKeychainValue("jiraPassword", jiraPassword)
    }

    function forget(cache) {
        jiraBaseUrl = ""
        jiraUser = ""
        jiraPassword = ""
        cache.clearValue("jiraBaseUrl")
        cache.clearValue("jiraUser")
        NativeUtils.clearKeychainValue("jiraPassword")
    }
}
