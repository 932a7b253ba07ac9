import QtQuick
import QtTest
import "qrc:/qml/DaxumGames/gamenetwork/gnView"

// The loading line: it sweeps across its container while loading, stops once it has
// faded out, and starts again at the left edge.
GameNetworkViewHost {
    id: gameNetworkView

    Item {
        id: bar

        y: 100
        z: 3
        width: 400
        height: 48

        LoadingIndicator {
            id: indicator
        }
    }

    TestCase {
        name: "LoadingIndicator"
        when: windowShown

        function sweep() {
            return findChild(indicator, "sweep")
        }

        function init() {
            indicator.loading = false
            tryCompare(indicator, "opacity", 0)
        }

        function test_place_on_the_bottom_row_of_its_parent() {
            compare(indicator.y, bar.height - 1)
            compare(indicator.width, 60)
            compare(indicator.height, 1)
            compare(indicator.color, gameNetworkView.tintColor)
            compare(indicator.animationContainer, bar)
        }

        function test_stops_when_loading_ends_and_restarts_at_the_left() {
            verify(!sweep().running)
            indicator.loading = true
            tryCompare(indicator, "opacity", 1)
            verify(sweep().running)
            compare(sweep().to, 1.2 * bar.width)
            tryVerify(() => indicator.x > 0)
            indicator.loading = false
            tryCompare(indicator, "opacity", 0)
            verify(!sweep().running)
            const stoppedAt = indicator.x
            verify(stoppedAt > -60)
            indicator.loading = true
            tryCompare(indicator, "opacity", 1)
            verify(sweep().running)
            verify(indicator.x < stoppedAt)
        }
    }
}
