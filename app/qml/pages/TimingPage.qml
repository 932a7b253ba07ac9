import Daxum

// Stands in for the page until it is built.
AppPage {
    signal moreClicked()
    signal searchClicked()

    title: qsTr("Worklogs")
}
