import QtQuick
import QtTest
import Daxum

TestCase {
    name: "NativeView"

    Component {
        id: bannerComponent

        NativeView {
            property bool scriptRan: false
            property int created: 0

            androidBinding: NativeViewBinding {
                viewClassName: "com.example.BannerView"
                onCreateView: { scriptRan = true; return null }
                onViewCreated: created++
            }
            iosBinding: NativeViewBinding {
                viewClassName: "BannerView"
                onCreateView: { scriptRan = true; return null }
                onViewCreated: created++
            }
        }
    }

    function test_noBindingOnTheDesktop() {
        ignoreWarning("NativeView: no binding for this platform available.")
        failOnWarning(/.*/)
        const banner = createTemporaryObject(bannerComponent, this)
        verify(banner)
        verify(banner.androidBinding !== null)
        verify(banner.iosBinding !== null)
        compare(banner.binding, null)
        compare(banner.updatesPerSecond, 60)
        wait(0)
        compare(banner.scriptRan, false)
        compare(banner.created, 0)
    }
}
