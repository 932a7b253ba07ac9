import QtQuick
import Daxum

// A page that is one list: plain rows and section headers by default, optional
// pull-to-refresh and search bar, and a signal for clicks below the last row.
AppPage {
    id: page

    property alias listView: listView
    property var model
    property alias delegate: listView.delegate
    property alias section: listView.section
    property bool compactSections: false
    property alias emptyText: listView.emptyText
    property alias emptyView: listView.emptyView
    property alias pullToRefreshHandler: refreshHandler
    property alias showSearch: listView.showSearch

    signal search(var term)
    signal clickedBackground()
    signal itemSelected(int index, var item)

    // On iOS the list's grey background shows; elsewhere the list is transparent.
    backgroundColor: Theme.isIos ? listView.backgroundColor : Theme.backgroundColor

    // Arrays get one list model entry per element so that sections work with them.
    onModelChanged: {
        const isArray = !!model && model.length !== undefined
        listView.model = isArray && listView.section.property ? listView.prepareArraySections(model) : model
    }

    data: [
        AppListView {
            id: listView
            anchors.fill: parent

            delegate: SimpleRow {
                onSelected: index => page.itemSelected(index, item)
            }

            section.delegate: SimpleSection {
                style.compactStyle: page.compactSections
            }

            // The footer itself has no height, so the area below it does not add to the
            // content it is measured against.
            footer: Item {
                width: listView.width

                MouseArea {
                    width: listView.width
                    height: listView.parent ? Math.max(0, listView.parent.height - listView.contentHeight) : 0
                    enabled: height > 0
                    onClicked: {
                        page.forceActiveFocus()
                        page.clickedBackground()
                    }
                }
            }

            onSearch: term => page.search(term)

            PullToRefreshHandler {
                id: refreshHandler
                pullToRefreshEnabled: false
            }
        }
    ]
}
