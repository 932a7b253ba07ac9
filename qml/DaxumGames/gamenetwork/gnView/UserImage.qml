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

    // The picture and the edit strip are made only while wanted: most rows of a list show
    // neither, and a part that is not made costs a row nothing.
    // Hidden at once, as the object itself goes only when the event loop comes round.
    function removePart(part) {
        if (!part)
            return
        part.visible = false
        part.destroy()
    }

    function showPicture(address) {
        scaledContainer.pictureAddress = address
        const parts = scaledContainer.pictureParts
        if (address === "") {
            scaledContainer.pictureParts = null
            removePart(parts)
        } else if (parts) {
            parts.address = address
        } else {
            scaledContainer.pictureParts = Qt.createComponent("UserImagePicture.qml").createObject(scaledContainer, {
                "z": 1,
                "address": address,
                "color": Qt.binding(() => userImage.placeholderBackgroundColor),
                "radius": Qt.binding(() => userImage.radius)
            })
        }
    }

    function showEditStrip() {
        const strip = scaledContainer.editParts
        if (!editable) {
            scaledContainer.editParts = null
            removePart(strip)
        } else if (!strip) {
            const made = Qt.createComponent("UserImageEditStrip.qml").createObject(scaledContainer, {
                "z": 2,
                "color": Qt.binding(() => userImage.editBackgroundColor),
                "radius": Qt.binding(() => userImage.radius)
            })
            made.clicked.connect(editClicked)
            scaledContainer.editParts = made
        }
    }

    onSourceChanged: showPicture(loadedSource(displayedSource(source)))
    onEditableChanged: showEditStrip()

    // Laid out at device resolution and scaled back, so that the picture stays sharp.
    // Each part is cut round by itself: the background and the placeholder glyph fit
    // the circle, the picture and the edit strip are cut by one shader each, so that
    // no row of a list needs a layer. The strip stands over the picture, the picture over the rest.
    Item {
        id: scaledContainer

        readonly property real imageScale: internalContentScaleFactorForImages
        // The picture's address for the screen's density; empty for none.
        property string pictureAddress
        property Item pictureParts
        property Item editParts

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
            visible: !scaledContainer.pictureParts || !scaledContainer.pictureParts.shown
        }

        Text {
            objectName: "placeholder"
            anchors.centerIn: parent
            visible: userImage.placeholderImage !== "" && scaledContainer.pictureAddress === ""
            text: userImage.placeholderImage
            font.family: userImage.placeholderFontFamily
            font.pixelSize: 0.75 * parent.width
            color: "#bbb"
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
