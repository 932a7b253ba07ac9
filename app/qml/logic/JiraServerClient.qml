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
    // The server's address without its scheme, as the screens name the site.
    readonly property string siteName: jiraBaseUrl.toLowerCase().replace("https://", "").replace("http://", "")

    // change: the request is a step of a change of work (a worklog written or deleted, or
    // a look-up its write needs).
    function request(method, endpoint, body, callback, change) {
        const call = _newCall(method, endpoint, body, callback, change, siteName)
        whenNotWaiting(call, () => _performWhileSignedIn(call))
    }

    // Whether a change of work waits to be sent (out a rate limit): a sign-out now would
    // leave it unsent.
    function hasWaitingChanges() {
        return _waiting.some(entry => entry.call.change)
    }

    // Rate limits are waited out; a request whose wait outlasts the sign-in is dropped. A
    // reply after a sign-out is answered to nobody.
    function _perform(call) {
        const authorization = "Basic " + Qt.btoa(jiraUser + ":" + jiraPassword)
        send(call.method, jiraBaseUrl + call.endpoint, call.endpoint, call.body, authorization, (res, err) => {
            if (_ofEndedSignIn(call))
                _answeredToNobody(call, res.status, err, true)
            else if (!retryWhenLimited(call, res, () => _performWhileSignedIn(call)))
                call.callback(res.status, res.body, err)
        })
    }

    function _performWhileSignedIn(call) {
        if (signedIn)
            _perform(call)
    }

    // What Jira says it is ("Cloud" or "Server"; empty until known). A Jira Cloud site,
    // reached with an e-mail address and an API token, has removed the Server search.
    property string deploymentType
    readonly property bool jiraCloud: deploymentType === "Cloud"
    readonly property string searchEndpoint: jiraCloud ? "/rest/api/3/search/jql" : "/rest/api/2/search"

    // Asks Jira what it is (at sign-in); callback() once known, or not.
    function learnDeploymentType(cache, callback) {
        request("GET", "/rest/api/2/serverInfo", {}, (status, response) => {
            if (status === 200 && response && typeof response.deploymentType === "string")
                _setDeploymentType(cache, response.deploymentType)
            else
                console.debug("Could not tell the kind of Jira:", status)
            callback()
        })
    }

    // The search of the kind known answered that it is not there and the other one worked:
    // this is Jira Cloud (cloud; a sign-in stored before the kind was asked) or a Jira
    // Server that called itself Cloud (a proxy, or a misreport).
    function otherSearchWorked(cache, cloud) {
        console.debug(cloud ? "The Jira Server search is gone; searching as on Jira Cloud"
                            : "The Jira Cloud search is not there; searching as on Jira Server")
        _setDeploymentType(cache, cloud ? "Cloud" : "Server")
    }

    function _setDeploymentType(cache, type) {
        deploymentType = type
        if (cache.getValue("jiraBaseUrl") !== undefined)
            cache.setValue("jiraDeploymentType", type)
    }

    function restore(cache) {
        jiraBaseUrl = cache.getValue("jiraBaseUrl") || ""
        jiraUser = cache.getValue("jiraUser") || ""
        jiraPassword = NativeUtils.getKeychainValue("jiraPassword") || ""
        deploymentType = cache.getValue("jiraDeploymentType") || ""
    }

    // Stored only once the profile could be read with them; the password goes to the
    // secret store.
    function store(cache) {
        cache.setValue("jiraBaseUrl", jiraBaseUrl)
        cache.setValue("jiraUser", jiraUser)
        if (deploymentType !== "")
            cache.setValue("jiraDeploymentType", deploymentType)
        NativeUtils.setKeychainValue("jiraPassword", jiraPassword)
    }

    // The sign-in ends: what waits to be sent is not sent, a change of work among it is
    // reported, and no reply to it is taken.
    function forget(cache) {
        endSignIn()
        jiraBaseUrl = ""
        jiraUser = ""
        jiraPassword = ""
        deploymentType = ""
        cache.clearValue("jiraBaseUrl")
        cache.clearValue("jiraUser")
        cache.clearValue("jiraDeploymentType")
        NativeUtils.clearKeychainValue("jiraPassword")
    }
}
