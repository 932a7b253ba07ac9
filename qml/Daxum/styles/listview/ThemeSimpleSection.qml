import QtQuick
import "../"

// Global look of list section headers (Theme.listSection).
QtObject {
    property color textColor: Theme.isIos ? Theme.secondaryTextColor : Theme.tintColor
    property real fontSize: 13
    property bool fontBold: !Theme.isIos
    property int fontCapitalization: Theme.isIos ? Font.AllUppercase : Font.MixedCase
    property color backgroundColor: Theme.isIos ? Theme.secondaryBackgroundColor : Theme.backgroundColor
    property color selectedBackgroundColor: Theme.dividerColor
    property bool showDividers: Theme.isIos
    // The row part may not exist yet while the Theme itself is being built.
    property real dividerHeight: Theme.listItem ? Theme.listItem.dividerHeight : 1
    property color dividerColor: Theme.listItem ? Theme.listItem.dividerColor : Theme.dividerColor
    property real indent: Theme.listItem ? Theme.listItem.indent : 0
    property real textBottomMargin: Theme.isIos ? 6 : 2
    property int textHorizontalAlignment: Text.AlignLeft
    property int textVerticalAlignment: Text.AlignBottom
    property real totalHeight: Theme.isIos ? 56 : 37
    property bool enabled: false
}
