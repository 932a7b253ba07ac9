import QtQuick
import "../"

// Style of one list row: follows the current Theme.listItem until assigned.
ThemeSimpleRow {
    textColor: Theme.listItem.textColor
    selectedTextColor: Theme.listItem.selectedTextColor
    activeTextColor: Theme.listItem.activeTextColor
    disabledTextColor: Theme.listItem.disabledTextColor
    detailTextColor: Theme.listItem.detailTextColor
    spacing: Theme.listItem.spacing
    dividerHeight: Theme.listItem.dividerHeight
    dividerColor: Theme.listItem.dividerColor
    disclosureColor: Theme.listItem.disclosureColor
    backgroundColor: Theme.listItem.backgroundColor
    selectedBackgroundColor: Theme.listItem.selectedBackgroundColor
    activeBackgroundColor: Theme.listItem.activeBackgroundColor
    showDisclosure: Theme.listItem.showDisclosure
    indent: Theme.listItem.indent
    imageSize: Theme.listItem.imageSize
    iconSize: Theme.listItem.iconSize
    fontSizeText: Theme.listItem.fontSizeText
    fontSizeDetailText: Theme.listItem.fontSizeDetailText
    dividerLeftSpacing: Theme.listItem.dividerLeftSpacing
    minimumHeight: Theme.listItem.minimumHeight
    badgeFontSize: Theme.listItem.badgeFontSize
    badgeTextColor: Theme.listItem.badgeTextColor
    badgeBackgroundColor: Theme.listItem.badgeBackgroundColor
    badgeRadius: Theme.listItem.badgeRadius
}
