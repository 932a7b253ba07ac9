import QtQuick
import QtQuick.Controls.Basic
import "../styles"
import "../effects"

// The themed check box: an outlined box that fills with a check mark, pulsing
// slightly at each change, with an optional label.
CheckBox {
    id: checkBox

    property real checkBoxSize: dp(Theme.appCheckBox.checkBoxSize)
    property real iconSize: dp(Theme.appCheckBox.iconSize)
    property string iconType: Theme.appCheckBox.iconType
    property color borderColorOff: Theme.appCheckBox.borderColorOff
    property color borderColorOn: Theme.appCheckBox.borderColorOn
    property color borderColorOffDisabled: Theme.appCheckBox.borderColorOffDisabled
    property color borderColorOnDisabled: Theme.appCheckBox.borderColorOnDisabled
    property color fillColorOff: Theme.appCheckBox.fillColorOff
    property color fillColorOn: Theme.appCheckBox.fillColorOn
    property color fillColorOffDisabled: Theme.appCheckBox.fillColorOffDisabled
    property color fillColorOnDisabled: Theme.appCheckBox.fillColorOnDisabled
    property color iconColorOff: Theme.appCheckBox.iconColorOff
    property color iconColorOn: Theme.appCheckBox.iconColorOn
    property color iconColorOffDisabled: Theme.appCheckBox.iconColorOffDisabled
    property color iconColorOnDisabled: Theme.appCheckBox.iconColorOnDisabled
    property real labelFontSize: sp(16)
    property color labelColorOff: Theme.appCheckBox.labelColorOff
    property color labelColorOn: Theme.appCheckBox.labelColorOn
    property color labelColorOffDisabled: Theme.appCheckBox.labelColorOffDisabled
    property color labelColorOnDisabled: Theme.appCheckBox.labelColorOnDisabled
    property real radius: dp(Theme.appCheckBox.radius)
    property real borderWidth: dp(Theme.appCheckBox.borderWidth)
    // Declared for symmetry with AppSwitch; a click changes `checked` as the base type does.
    property bool updateChecked: true

    spacing: dp(Theme.appCheckBox.spacing)
    padding: 0
    hoverEnabled: false
    implicitHeight: Math.max(label.implicitHeight, box.implicitHeight)
    implicitWidth: box.implicitWidth + (_.labelWidth !== 0 ? _.labelWidth + spacing : 0)

    // A change during a running animation retargets it, so the box always ends in
    // the look of the current state.
    onCheckedChanged: pulse.restart()

    QtObject {
        id: _

        readonly property real labelWidth: label.implicitWidth - label.leftPadding
        readonly property string glyph: checkBox.iconType !== "" ? checkBox.iconType
                                        : Theme.isAndroid ? "done" : IconType.check
        readonly property string glyphFont: checkBox.iconType === "" && Theme.isAndroid
                                            ? Theme.androidIconFont.name : Theme.iconFont.name

        // The colour of a family (border, label) for the current state.
        function stateColor(family) {
            return checkBox[family + (checkBox.checked ? "On" : "Off") + (checkBox.enabled ? "" : "Disabled")]
        }
    }

    indicator: Item {
        id: box

        property real size: checkBox.checkBoxSize
        property real offFill: checkBox.checked ? 0 : 1

        x: 0
        y: (checkBox.height - height) / 2
        implicitWidth: checkBox.checkBoxSize
        implicitHeight: checkBox.checkBoxSize

        Behavior on offFill {
            NumberAnimation { duration: 150 }
        }

        SequentialAnimation {
            id: pulse
            NumberAnimation {
                target: box
                property: "size"
                to: checkBox.checkBoxSize * 0.9
                duration: 75
            }
            NumberAnimation {
                target: box
                property: "size"
                to: checkBox.checkBoxSize
                duration: 75
            }
        }

        Rectangle {
            anchors.centerIn: parent
            width: box.size * box.offFill
            height: width
            radius: checkBox.radius
            color: checkBox.enabled ? checkBox.fillColorOff : checkBox.fillColorOffDisabled
            visible: box.offFill > 0

            AppIcon {
                anchors.centerIn: parent
                iconType: _.glyph
                textItem.font.family: _.glyphFont
                size: checkBox.iconSize * box.offFill
                color: checkBox.enabled ? checkBox.iconColorOff : checkBox.iconColorOffDisabled
            }
        }

        Rectangle {
            anchors.centerIn: parent
            width: box.size * (1 - box.offFill)
            height: width
            radius: checkBox.radius
            color: checkBox.enabled ? checkBox.fillColorOn : checkBox.fillColorOnDisabled
            visible: box.offFill < 1

            AppIcon {
                anchors.centerIn: parent
                iconType: _.glyph
                textItem.font.family: _.glyphFont
                size: checkBox.iconSize * (1 - box.offFill)
                color: checkBox.enabled ? checkBox.iconColorOn : checkBox.iconColorOnDisabled
            }
        }

        Rectangle {
            anchors.centerIn: parent
            width: box.size
            height: width
            radius: checkBox.radius
            color: "transparent"
            border.width: checkBox.borderWidth
            border.color: _.stateColor("borderColor")
        }
    }

    contentItem: AppText {
        id: label
        leftPadding: box.width + checkBox.spacing
        text: checkBox.text
        font.pixelSize: checkBox.labelFontSize
        color: _.stateColor("labelColor")
        visible: text !== ""
    }

    RippleContainer {
        readonly property real rippleRadius: checkBox.checkBoxSize * 1.2

        x: box.x - rippleRadius
        y: box.y - rippleRadius
        width: box.width + 2 * rippleRadius
        height: box.height + 2 * rippleRadius
        control: checkBox
        centerAnimation: true
        rippleEffect.fixedPosition: false
        rippleEffect.radius: rippleRadius
        rippleEffect.touchPoint: Qt.point(width / 2, height / 2)
    }
}
