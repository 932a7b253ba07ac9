import QtQuick
import Qt5Compat.GraphicalEffects
import DaxumInternal 4
import "../styles"

// The round knob of the sliders: small, tinted and growing while dragged on Android,
// larger, white and shadowed elsewhere. Its parent is the slider.
Item {
    id: root

    property real value: 0
    property bool handleHasFocus: false
    property bool handlePressed: false
    readonly property int initialSize: Math.floor(Theme.isAndroid ? dp(13) : dp(30 * 0.906))
    readonly property bool horizontal: !!control && control.orientation === Qt.Horizontal
    readonly property var control: parent
    property bool dropShadow: !Theme.isAndroid
    property color knobColor: Theme.isAndroid ? Theme.tintColor : "white"
    property color knobBorderColor: knobColor
    property real knobBorderWidth: 0

    implicitWidth: initialSize
    implicitHeight: initialSize

    Item {
        anchors.fill: parent
        scale: root.handlePressed && Theme.isAndroid ? 1.5 : 1

        Behavior on scale {
            NumberAnimation { duration: 250 }
        }

        Item {
            id: knobContainer

            readonly property real shadowRadius: Math.min(root.height * 0.1, 16)
            readonly property bool isWasm: System.platform === System.Wasm

            anchors.centerIn: parent
            width: root.width + 2 * shadowRadius
            height: root.height + 2 * shadowRadius
            layer.enabled: root.dropShadow && !isWasm
            layer.effect: DropShadow {
                radius: knobContainer.shadowRadius
                verticalOffset: knobContainer.shadowRadius * 0.5
                color: Qt.rgba(0, 0, 0, 0.4)
            }

            KnobBlurShadow {
                active: knobContainer.isWasm
                knobItem: knob
                shadowRadius: knobContainer.shadowRadius
                shown: root.dropShadow
            }

            Rectangle {
                id: knob
                anchors.centerIn: parent
                width: root.width
                height: root.height
                radius: height / 2
                color: root.knobColor
                border.color: root.knobBorderColor
                border.width: root.knobBorderWidth
            }
        }
    }
}
