import QtQuick
import Daxum

// A page whose whole content scrolls: items declared inside it go into a flickable
// that fills the page; the application sets flickable.contentHeight.
AppPage {
    id: page

    property alias flickable: flickable
    property alias scrollIndicator: scrollIndicator
    default property alias flickableChildren: container.children

    data: [
        AppFlickable {
            id: flickable
            anchors.fill: parent

            Item {
                id: container
                implicitWidth: parent.width
                implicitHeight: parent.height
            }
        },
        AppScrollIndicator {
            id: scrollIndicator
            flickable: flickable
        }
    ]
}
