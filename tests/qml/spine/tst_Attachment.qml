import QtQuick
import QtTest
import Daxum

// An attachment moves under the item it was set up in, at completion and on reset().
TestCase {
    id: testCase
    name: "Attachment"

    Component {
        id: attachmentInAHolder

        Item {
            property alias holder: holder
            property alias other: other
            property alias attachment: attachment

            Item {
                id: holder
            }
            Item {
                id: other
            }
            Attachment {
                id: attachment
                setupParent: holder
            }
        }
    }

    function test_movesUnderItsSetupParent() {
        const root = createTemporaryObject(attachmentInAHolder, testCase)
        compare(root.attachment.parent, root.holder)
        root.attachment.parent = root.other
        root.attachment.reset()
        compare(root.attachment.parent, root.holder)
    }
}
