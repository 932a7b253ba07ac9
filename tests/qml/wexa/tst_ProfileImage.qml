import QtQuick
import QtTest
import Daxum
import "../../../app/qml/components"

// The user's avatar: the larger picture of the profile's 48 × 48 avatar, and the drawn
// silhouette while no picture is shown.
WexaTestCase {
    name: "ProfileImage"

    Component {
        id: imageComponent
        ProfileImage {}
    }

    function placeholder(image) {
        return image.children[image.children.length - 1]
    }

    function test_source_data() {
        return [
            { tag: "larger size", url: "http://127.0.0.1:9/u/1?s=48&d=mm", expected: "http://127.0.0.1:9/u/1?s=120&d=mm" },
            { tag: "no size in the address", url: "http://127.0.0.1:9/u/1.png", expected: "http://127.0.0.1:9/u/1.png" }
        ]
    }

    function test_source(data) {
        createModel()
        const image = createTemporaryObject(imageComponent, app.contentItem)
        compare(String(image.source), "")
        model._profile = { name: "anna", avatarUrls: { "48x48": data.url, "24x24": "http://127.0.0.1:9/small" } }
        compare(String(image.source), data.expected)
    }

    function test_silhouette_until_the_picture_is_ready() {
        createModel()
        const image = createTemporaryObject(imageComponent, app.contentItem, { size: dp(60) })
        compare(image.width, dp(60))
        compare(image.height, dp(60))
        verify(placeholder(image).visible, "silhouette before the profile is known")

        model._profile = { avatarUrls: { "48x48": Qt.resolvedUrl("../../../app/assets/images/empty-issues.png") } }
        tryCompare(image.img, "status", Image.Ready)
        verify(!placeholder(image).visible)

        model._profile = undefined
        verify(placeholder(image).visible, "silhouette again after sign-out")
    }
}
