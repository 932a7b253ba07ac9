import QtQuick
import Daxum

// The page stack of a navigation entry in split view: without a bar above a lone
// first page in the left column, and, for a first page that draws its own header,
// without any bar above that page.
NavigationStack {
    id: stack

    property bool firstPageDrawsHeader: false

    Binding {
        target: stack.navigationBar
        property: "visible"
        value: stack.depth > 1 || (!stack.firstPageDrawsHeader && !stack.splitViewActive)
    }

    Binding {
        target: stack.leftColumnBar
        property: "height"
        value: 0
        when: stack.firstPageDrawsHeader
    }
}
