import QtQuick
import QtTest
import Daxum 4.0

TestCase {
    id: testCase
    name: "Amplitude"

    readonly property string noKeyWarning: "You did not specify an Amplitude Api Key. Amplitude Plugin will not work."

    Component {
        id: amplitudeComponent
        Amplitude {
            property int loadedCount: 0
            onPluginLoaded: loadedCount++
        }
    }

    SignalSpy {
        id: userPropertiesSpy
        signalName: "userPropertiesChanged"
    }

    // Creates an item and waits for its start; the start warns about the key
    // unless one is given.
    function startedAmplitude(properties) {
        const amplitude = createTemporaryObject(amplitudeComponent, testCase, properties || {})
        if (!amplitude.apiKey.trim())
            ignoreWarning(noKeyWarning)
        tryCompare(amplitude, "loadedCount", 1)
        return amplitude
    }

    function test_interface() {
        const amplitude = startedAmplitude()
        verify(amplitude.platformSupported)
        verify(amplitude.platformLoaded)
        verify(!amplitude.debugOutputEnabled)
        verify(amplitude.pluginIsReady())
        compare(amplitude.serverUrl, "https://api2.amplitude.com/2/httpapi")
        compare(amplitude.userProperties, null)
    }

    function test_startWarnsOnceWithoutKey_data() {
        return [
            { tag: "empty", apiKey: "", warns: true },
            { tag: "blank", apiKey: "  \t", warns: true },
            { tag: "set", apiKey: "0123456789abcdef0123456789abcdef", warns: false }
        ]
    }

    function test_startWarnsOnceWithoutKey(data) {
        failOnWarning(/Amplitude/)
        // Nothing listens there: no event leaves the machine.
        const amplitude = createTemporaryObject(amplitudeComponent, testCase,
                                                { apiKey: data.apiKey, serverUrl: "http://127.0.0.1:9/" })
        if (data.warns)
            ignoreWarning(noKeyWarning)
        tryCompare(amplitude, "loadedCount", 1)
        verify(amplitude.pluginIsReady())
    }

    // The key travels only encrypted, or to a server on this machine.
    function test_plainHttpOnlyToLoopback_data() {
        return [
            { tag: "remote http", serverUrl: "http://api2.amplitude.com/2/httpapi", refused: true },
            { tag: "no host", serverUrl: "https:///2/httpapi", refused: true },
            { tag: "loopback http", serverUrl: "http://127.0.0.1:9/", refused: false },
            { tag: "localhost http", serverUrl: "http://localhost:9/", refused: false }
        ]
    }

    function test_plainHttpOnlyToLoopback(data) {
        failOnWarning(/Amplitude Plugin/)
        const amplitude = createTemporaryObject(amplitudeComponent, testCase,
                                                { apiKey: "0123456789abcdef0123456789abcdef", serverUrl: data.serverUrl })
        if (data.refused)
            ignoreWarning(/^Amplitude Plugin: events are sent only over https, not to /)
        tryCompare(amplitude, "loadedCount", 1)
    }

    function test_deviceIdOnlyAfterStart() {
        const amplitude = createTemporaryObject(amplitudeComponent, testCase)
        ignoreWarning(noKeyWarning)
        compare(amplitude.getDeviceId(), "")
        amplitude.setDeviceId("before-start")
        tryCompare(amplitude, "loadedCount", 1)

        const deviceId = amplitude.getDeviceId()
        verify(deviceId.length > 0)
        verify(deviceId !== "before-start")
        amplitude.setDeviceId("chosen-device")
        compare(amplitude.getDeviceId(), "chosen-device")
    }

    function test_signOutMakesNewDeviceId() {
        const amplitude = startedAmplitude({ userId: "alice" })
        const deviceId = amplitude.getDeviceId()
        amplitude.setUserId("bob")
        compare(amplitude.getDeviceId(), deviceId)

        amplitude.setUserId("")
        compare(amplitude.userId, "")
        const anonymousId = amplitude.getDeviceId()
        verify(anonymousId.length > 0)
        verify(anonymousId !== deviceId)

        amplitude.userId = "carol"
        amplitude.userId = null
        verify(amplitude.getDeviceId() !== anonymousId)
    }

    function test_userPropertiesNotifyOnlyOnChange() {
        const amplitude = startedAmplitude({ userProperties: { plan: "free" } })
        userPropertiesSpy.target = amplitude
        userPropertiesSpy.clear()
        amplitude.userProperties = { plan: "free" }
        compare(userPropertiesSpy.count, 0)
        amplitude.setUserProperties({ plan: "team" })
        compare(userPropertiesSpy.count, 1)
        compare(amplitude.userProperties.plan, "team")
        amplitude.userProperties = null
        amplitude.userProperties = null
        compare(userPropertiesSpy.count, 2)
    }

    function test_revenueNeedsQuantityAndPrice_data() {
        return [
            { tag: "no quantity", revenue: { price: 4.99 } },
            { tag: "no price", revenue: { quantity: 1 } },
            { tag: "nothing", revenue: {} }
        ]
    }

    function test_revenueNeedsQuantityAndPrice(data) {
        const amplitude = startedAmplitude()
        ignoreWarning("Amplitude Plugin: LogRevenue: quantity or price missing from revenueData.")
        amplitude.logRevenue(data.revenue)
    }

    // Before the start every call is ignored, without a warning.
    function test_callsBeforeStartDoNothing() {
        failOnWarning(/LogRevenue/)
        const amplitude = createTemporaryObject(amplitudeComponent, testCase)
        amplitude.logRevenue({ price: 1 })
        amplitude.logEvent("Early")
        ignoreWarning(noKeyWarning)
        tryCompare(amplitude, "loadedCount", 1)
    }
}
