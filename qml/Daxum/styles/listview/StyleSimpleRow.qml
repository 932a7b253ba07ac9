import "../"

// Style of one list row: the values shared with Theme.listItem follow it until
// assigned; the others are worked out from this style's own values.
ThemeSimpleRow {
    followsThemePart: true
    target: Theme.listItem
}
