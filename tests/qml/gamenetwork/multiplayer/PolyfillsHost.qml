import QtQuick
import "../../../../qml/DaxumGames/gamenetwork/multiplayer/photon/Polyfills.js" as Polyfills

// A game window with a fresh instance of the browser shims: its timer ids start anew.
Item {
    id: gameWindow

    function setTimeout(callback, ms) { return Polyfills.setTimeout(callback, ms) }
    function setInterval(callback, ms) { return Polyfills.setInterval(callback, ms) }
    function clearTimeout(id) { Polyfills.clearTimeout(id) }
    function clearInterval(id) { Polyfills.clearInterval(id) }
    function webSocket(url) { return new Polyfills.WebSocket(url) }
}
