import Daxum.impl 4
import "../"

// Global look of list rows (Theme.listItem): each value not assigned is its default,
// worked out from the Theme or from the other values, and follows them.
ListRowStyle {
    theme: Theme
}
