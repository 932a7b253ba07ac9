import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest 1.0

TestCase {
    id: testCase
    name: "GoogleAnalytics"

    TestHttpServer {
        id: server
        Component.onCompleted: respond("/collect", 200, "")
    }

    Component {
        id: analyticsComponent
        GoogleAnalytics {
            property int loadedCount: 0
            propertyId: "UA-1"
            autoStartSession: false
            serverUrl: server.url("/collect")
            onPluginLoaded: loadedCount++
        }
    }

    function test_interface() {
        const analytics = createTemporaryObject(analyticsComponent, testCase)
        tryCompare(analytics, "loadedCount", 1)
        verify(analytics.platformSupported)
        verify(analytics.pluginIsReady())
        compare(createTemporaryObject(analyticsComponent, testCase, { serverUrl: undefined }).serverUrl,
                "https://www.google-analytics.com/collect")
    }

    // Label and value may be left out; each call is one hit.
    function test_eventArgumentsMayBeLeftOut() {
        const analytics = createTemporaryObject(analyticsComponent, testCase)
        analytics.logEvent("early", "dropped")
        tryCompare(analytics, "loadedCount", 1)
        const before = server.requestCount
        analytics.logEvent("cat", "act")
        analytics.logEvent("cat", "act", "label")
        analytics.logEvent("cat", "act", "label", 3)
        analytics.logScreen("Home")
        tryCompare(server, "requestCount", before + 4)
    }

    // Hits go over https, or plain http to this machine only.
    function test_plainHttpOnlyToLoopback() {
        const analytics = createTemporaryObject(analyticsComponent, testCase,
                                                { serverUrl: "http://www.google-analytics.com/collect" })
        tryCompare(analytics, "loadedCount", 1)
        failOnWarning(/Analytics hits/)
        ignoreWarning("Analytics hits are sent only over https, not to http://www.google-analytics.com/collect")
        analytics.logEvent("cat", "act")
        analytics.logEvent("cat", "act")
    }
}
