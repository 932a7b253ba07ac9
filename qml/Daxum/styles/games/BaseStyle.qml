import QtQuick

// Common base of the game control styles: the parts a control takes from its style.
Item {
    component Padding: QtObject {
        property real left: 0
        property real right: 0
        property real top: 0
        property real bottom: 0
    }

    property Item background: null
    property Item contentItem: null
    property font font
    property Padding padding: Padding {}
}
