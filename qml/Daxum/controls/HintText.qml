import QtQuick
import "../styles"

// The placeholder of the text controls: shown while the input is empty and no input
// method is composing text in it.
Text {
    id: hint

    property var input: parent
    readonly property bool inputIsComposing: !!input && !!input.inputMethodComposing && !!input.focus

    anchors.fill: parent
    verticalAlignment: input && input.verticalAlignment !== undefined ? input.verticalAlignment : Text.AlignVCenter
    horizontalAlignment: input ? input.horizontalAlignment : Text.AlignLeft
    font: input ? input.font : Qt.font({})
    color: Theme.placeholderTextColor
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    elide: Text.ElideRight
    visible: text !== "" && !!input && input.length === 0 && !inputIsComposing
}
