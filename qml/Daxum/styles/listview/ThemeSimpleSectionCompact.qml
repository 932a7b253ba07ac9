import QtQuick
import "../"

// Global look of sections drawn as compact rows (Theme.listSectionCompact).
ThemeSimpleSection {
    textColor: Theme.isIos ? Theme.textColor : Theme.secondaryTextColor
    fontSize: Theme.isIos ? 15 : 13
    fontBold: Theme.isIos
    fontCapitalization: Font.MixedCase
    backgroundColor: Theme.secondaryBackgroundColor
    showDividers: false
    textBottomMargin: 0
    textVerticalAlignment: Text.AlignVCenter
    totalHeight: Theme.isIos ? 28 : 37
}
