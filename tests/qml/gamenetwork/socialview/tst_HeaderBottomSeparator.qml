import QtQuick
import QtTest
import "qrc:/qml/DaxumGames/gamenetwork/socialview/common"

// The section line: one pixel whatever the density, the parent's width, the view's colour.
SocialScope {
    id: root

    separatorColor: "#123456"

    Item {
        id: section

        width: 300

        HeaderBottomSeparator {
            id: separator
        }
    }

    TestCase {
        name: "HeaderBottomSeparator"
        when: windowShown

        function test_one_pixel_across_its_parent() {
            compare(separator.height, 1)
            compare(separator.width, 300)
            section.width = 200
            compare(separator.width, 200)
            compare(separator.color, Qt.color("#123456"))
        }
    }
}
