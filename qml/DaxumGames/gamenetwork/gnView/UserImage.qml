import QtQuick

// A user's picture cut round, with a placeholder glyph while there is none, an
// optional "Edit" strip and the flag of the user's country at the lower left. Picture
// addresses of the social network and of the game network server are asked for in the
// size the screen's density needs. Pictures come from the network only over http and
// https, with a limit on their size; the program's own resources are shown as well.
Item {
    id: userImage

    property url source
    property bool editable: false
    property color editBackgroundColor: "#bbbbbb"
    property string placeholderImage: "\uf007"
    property color placeholderBackgroundColor: "#eee"
    // The corner radius of the round outline, in the picture area's own (device resolution) pixels.
    property real radius: scaledContainer.width / 2
    property alias locale: flag.locale
    property alias flagImageAnchors: flag.anchors
    property alias displayFlagImage: flag.visible
    property alias flagImageSource: flag.source
    property string placeholderFontFamily: typeof iconFontName !== "undefined" ? iconFontName : Qt.application.font.family
    // Where the social network hands out profile pictures: the host-name prefix of its
    // picture delivery network and the host of its graph interface.
    readonly property string pictureDeliveryPrefix: "fbcdn-profile-"
    readonly property string graphHost: "graph.facebook.com"

    signal editClicked()

    function isSocialNetworkPicture(address) {
        return ["http://", "https://"].some(scheme => address.startsWith(scheme + pictureDeliveryPrefix)
                                                      || address.startsWith(scheme + graphHost + "/"))
    }

    // The picture address for the screen's density: a 50-pixel picture of the social
    // network becomes a larger one, a picture of the game network server is asked for in
    // a size. The scheme stays as it is.
    function displayedSource(address) {
        let text = address.toString()
        const factor = 1 / internalContentScaleFactorForImages
        if (factor > 1 && isSocialNetworkPicture(text)) {
            const side = factor >= 4 ? "200" : "100"
            text = text.replace("p50x50", "p" + side + "x" + side)
                       .replace("50.50", side + "." + side)
                       .replace("width=50&height=50", "width=" + side + "&height=" + side)
        }
        if (text.indexOf("/pictures/") > 0)
            text += factor >= 4 ? "/400x400" : factor >= 2 ? "/200x200" : "/100x100"
        return text
    }

    // What the picture item loads: an http or https address through the provider that
    // limits its size, a resource of the program as it is, and nothing for any other
    // address (local files, data, other providers), which may come from another player.
    function loadedSource(address) {
        if (/^https?:\/\/[^\/\\]/i.test(address))
            return "image://userpicture/" + encodeURIComponent(address)
        return /^qrc:\//i.test(address) ? address : ""
    }

    onSourceChanged: pictureParts.address = loadedSource(displayedSource(source))

    // Laid out at device resolution and scaled back, so that the picture stays sharp.
    // Each part is cut round by itself: the background and the placeholder glyph fit
    // the circle, the picture and the edit strip are cut by one shader each, so that
    // no row of a list needs a layer. Picture and strip are made only when wanted.
    Item {
        id: scaledContainer

        readonly property real imageScale: internalContentScaleFactorForImages

        width: userImage.width / imageScale
        height: userImage.height / imageScale
        y: (userImage.height - height * imageScale) / 2
        scale: imageScale
        transformOrigin: Item.TopLeft

        // Under a shown picture the round picture paints the background itself.
        Rectangle {
            anchors.fill: parent
            radius: userImage.radius
            color: userImage.placeholderBackgroundColor
            visible: !pictureParts.item || !pictureParts.item.shown
        }

        Text {
            objectName: "placeholder"
            anchors.centerIn: parent
            visible: userImage.placeholderImage !== "" && pictureParts.address === ""
            text: userImage.placeholderImage
            font.family: userImage.placeholderFontFamily
            font.pixelSize: 0.75 * parent.width
            color: "#bbb"
        }

        Loader {
            id: pictureParts

            objectName: "pictureParts"
            // The picture's address for the screen's density; empty for none.
            property string address

            anchors.fill: parent
            active: address !== ""

            sourceComponent: Item {
                readonly property bool shown: picture.status === Image.Ready

                Image {
                    id: picture

                    objectName: "picture"
                    // Drawn by the round picture below, which reads it as a texture.
                    opacity: 0
                    source: pictureParts.address
                    autoTransform: true
                    smooth: true
                }

                RoundPicture {
                    anchors.fill: parent
                    visible: parent.shown
                    picture: picture
                    color: userImage.placeholderBackgroundColor
                    radius: userImage.radius
                }
            }
        }

        Loader {
            objectName: "editParts"
            anchors.fill: parent
            active: userImage.editable

            sourceComponent: Item {
                RoundPicture {
                    objectName: "editStrip"
                    y: parent.height - height
                    width: parent.width
                    height: 0.35 * parent.height
                    outline: Qt.rect(0, -y, parent.width, parent.height)
                    color: userImage.editBackgroundColor
                    opacity: editArea.pressed ? 0.4 : 0.55
                    radius: userImage.radius

                    Text {
                        anchors.centerIn: parent
                        text: qsTr("Edit")
                        color: "white"
                        font.pixelSize: parent.height / 2
                    }
                }

                MouseArea {
                    id: editArea

                    anchors.fill: parent
                    onClicked: userImage.editClicked()
                }
            }
        }
    }

    FlagImage {
        id: flag

        height: 0.22 * userImage.height
        anchors.left: userImage.left
        anchors.leftMargin: -0.08 * userImage.width
        anchors.bottom: userImage.bottom
        anchors.bottomMargin: -0.08 * userImage.height
    }
}
