import QtQuick
import Daxum 4.0

// The root of a test document for the parts of the game network view: a real view, whose
// colours and fonts the parts declared in the document read by name, and the density
// units of a scene, which a game's window offers by name in the same way.
GameNetworkView {
    width: 480
    height: 320

    function dp(value) { return scene.dp(value) }
    function sp(value) { return scene.sp(value) }

    Scene {
        id: scene
    }
}
