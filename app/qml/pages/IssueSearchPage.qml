import Daxum

// Stands in for the page until it is built.
AppPage {
    title: qsTr("Search")
}
