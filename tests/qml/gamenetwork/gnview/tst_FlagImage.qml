import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest

// The country flag: its address from the client reachable by name (the screen's
// gameNetworkItem first, else gameNetwork), the flag served by the emulator, and its
// 1.5:1 shape with and without a locale.
TestCase {
    id: testCase
    name: "FlagImage"
    when: windowShown
    width: 300
    height: 200

    GameNetworkEmulator {
        id: emulator
    }

    DaxumGameNetwork {
        id: gameNetwork

        autoLogin: false
        hostingUrl: emulator.address + "/api/"
    }

    Component {
        id: flagComponent

        FlagImage {
            height: 40
        }
    }

    // A screen with a client of its own.
    Component {
        id: screenComponent

        Item {
            property var gameNetworkItem: QtObject {
                function getFlagUrlFromLocale(locale) {
                    return "qrc:/flags/" + locale + ".png"
                }
            }
            property alias flag: flag

            FlagImage {
                id: flag

                height: 40
                locale: "fr_FR"
            }
        }
    }

    function initTestCase() {
        verify(emulator.start(false, true))
    }

    function cleanupTestCase() {
        emulator.stop()
    }

    function test_flag_of_the_locale_from_the_client() {
        const flag = createTemporaryObject(flagComponent, testCase, {"locale": "de_AT"})
        compare(flag.source.toString(), emulator.address + "/client/flags/v1/AT.png")
        tryCompare(flag, "status", Image.Ready)
        compare(flag.implicitWidth, 96)
        compare(flag.implicitHeight, 64)
        compare(flag.width, 60)
        compare(flag.fillMode, Image.Stretch)
    }

    function test_without_locale_no_picture_and_one_and_a_half_wide() {
        const flag = createTemporaryObject(flagComponent, testCase)
        compare(flag.source.toString(), "")
        compare(flag.width, 1.5 * flag.height)
        flag.height = 10
        compare(flag.width, 15)
    }

    function test_the_screens_client_comes_first() {
        const screen = createTemporaryObject(screenComponent, testCase)
        compare(screen.flag.source.toString(), "qrc:/flags/fr_FR.png")
    }
}
