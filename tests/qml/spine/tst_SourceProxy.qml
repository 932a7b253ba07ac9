import QtQuick
import QtTest
import Daxum

// The source proxy offers an item to a shader: an image as it is, an item that draws no
// texture of its own through a texture source over it. It decides when the window polishes.
TestCase {
    id: testCase
    name: "SourceProxy"
    when: windowShown

    Component {
        id: proxyOverInputs

        Item {
            property alias proxy: proxy
            property alias picture: picture
            property alias box: box

            Image {
                id: picture
                source: "skeleton/sprites.png"
            }
            Rectangle {
                id: box
                width: 10
                height: 10
                color: "red"
            }
            SourceProxy {
                id: proxy
            }
        }
    }

    function test_output_of_an_image_and_of_a_plain_item() {
        const root = createTemporaryObject(proxyOverInputs, testCase)
        verify(root.proxy.output === null)
        root.proxy.input = root.picture
        tryCompare(root.proxy, "output", root.picture)
        root.proxy.input = root.box
        tryVerify(() => root.proxy.output !== root.picture)
        verify(root.proxy.output !== root.box)
        compare(root.proxy.output.sourceItem, root.box)
    }
}
