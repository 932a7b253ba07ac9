import QtQuick
import QtTest
import Daxum 4.0

TestCase {
    name: "System"

    function test_singletonIsTheContextProperty() {
        verify(System === system)
    }

    function test_linuxDesktopFacts() {
        compare(System.platform, System.Linux)
        verify(System.isPlatform(System.Linux))
        verify(System.desktopPlatform)
        compare(System.daxumVersion, "4.3.0")
        compare(System.daxumVersionNumber, 430)
        compare(System.maxTextureSize, 2048)
        verify(System.qtVersion.startsWith("6."))
    }

    function test_envValuesAreParsed() {
        compare(typeof System.env.HOME, "string")
        compare(System.env.TZ, "Europe/Berlin")
    }

    function test_jsonHelpers() {
        compare(System.stringify({ a: [1, "b"] }), '{"a":[1,"b"]}')
        compare(System.parse('{"n": 2}').n, 2)
        compare(System.pointFFromString("1.5,2"), Qt.point(1.5, 2))
        compare(System.typeOf([1]), "list")
    }
}
