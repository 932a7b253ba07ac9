import QtQuick
import "../"

// Style of one list section: follows the current normal or compact section part
// of the Theme until assigned.
ThemeSimpleSection {
    property bool compactStyle: false
    property var target: compactStyle ? Theme.listSectionCompact : Theme.listSection

    textColor: target.textColor
    fontSize: target.fontSize
    fontBold: target.fontBold
    fontCapitalization: target.fontCapitalization
    backgroundColor: target.backgroundColor
    selectedBackgroundColor: target.selectedBackgroundColor
    showDividers: target.showDividers
    dividerHeight: target.dividerHeight
    dividerColor: target.dividerColor
    indent: target.indent
    textBottomMargin: target.textBottomMargin
    textHorizontalAlignment: target.textHorizontalAlignment
    textVerticalAlignment: target.textVerticalAlignment
    totalHeight: target.totalHeight
    enabled: target.enabled
}
