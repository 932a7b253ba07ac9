import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest 1.0

TestCase {
    id: testCase
    name: "FirebaseAnalytics"

    TestHttpServer {
        id: server
        Component.onCompleted: respond("/g/collect", 204, "")
    }

    Component {
        id: configuredComponent
        Item {
            property alias analytics: analytics
            property var order: []
            FirebaseConfig {
                id: configuration
                onPluginLoaded: order.push("config loaded")
            }
            FirebaseAnalytics {
                id: analytics
                measurementId: "G-TEST"
                serverUrl: server.url("/g/collect")
                config: configuration
                onFirebaseReady: order.push("analytics ready")
            }
        }
    }

    // Until the configuration has started there is no client: calls are dropped.
    function test_waitsForConfiguration() {
        ignoreWarning('Warning: Plugin "firebase" disabled: Plugin not supported on this platform')
        const holder = createTemporaryObject(configuredComponent, testCase)
        holder.analytics.setUserProperty("plan", "dropped")
        holder.analytics.logEvent("dropped")
        tryCompare(holder, "order", ["config loaded", "analytics ready"])
        compare(holder.analytics.serverUrl, server.url("/g/collect"))

        // A first run (own home): first_open and start_session; a reset sends
        // stop_session, first_open and start_session.
        holder.analytics.logEvent("plain")
        holder.analytics.logEvent("with params", { level: 3, won: true })
        holder.analytics.logScreen("Home")
        holder.analytics.resetAnalyticsData()
        tryCompare(server, "requestCount", 2 + 3 + 3)
    }
}
