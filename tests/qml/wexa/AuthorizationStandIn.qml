import QtQuick

// Stands in for the web view of the Jira Cloud sign-in: it records the addresses it
// is sent to and the cookie removals; a test reports its loads with `loadEvent`.
Item {
    property url url
    property var addresses: []
    property int cookieRemovals: 0

    signal loadEvent(int status, url url, string errorString)

    function deleteAllCookies() {
        cookieRemovals += 1
    }

    onUrlChanged: addresses.push(String(url))
}
