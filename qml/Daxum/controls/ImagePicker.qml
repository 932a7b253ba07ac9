import QtQuick
import Daxum
import "../styles"

// The photos of the device gallery as a grid of square thumbnails; the user selects
// several, in order, up to a maximum, and `selection` lists the full images' local
// paths in that order. The selection is kept by the photos' ids, so it survives a new
// gallery list and needs no cell of the photo.
GridView {
    id: picker

    readonly property var selection: _.selectedPhotosPaths
    readonly property var selectionIndices: _.selectionIndices
    readonly property int selectedCount: _.selectedPhotosPaths.length
    property int maximumNumberOfSelection: 10
    property real targetCellSize: dp(100)
    property int columns: Math.floor((flow === GridView.FlowLeftToRight ? width : height) / targetCellSize)
    property color selectionColor: Theme.backgroundColor
    property color selectionTintColor: Theme.tintColor
    property alias scrollIndicatorVisible: scrollIndicator.visible
    property Component selectionDelegate: Component {
        Rectangle {
            id: tint
            readonly property int index: parent.selectionIndex
            readonly property bool selected: parent.isSelected
            anchors.fill: parent
            color: Qt.rgba(picker.selectionColor.r, picker.selectionColor.g, picker.selectionColor.b, 0.5)

            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: dp(5)
                anchors.bottomMargin: dp(5)
                width: dp(24)
                height: width
                radius: width / 2
                color: picker.selectionColor
                visible: tint.selected

                AppText {
                    anchors.centerIn: parent
                    text: tint.index + 1
                    font.pixelSize: sp(10)
                    color: picker.selectionTintColor
                }
            }
        }
    }
    property bool autoSelectClickedPhotos: true
    property bool autoFetchGalleryPhotos: true
    // Where the photos and their full images come from: the native utilities.
    property var _gallery: nativeUtils

    signal photoClicked(int photoIndex)

    function select(photoIndex) {
        const id = _.photoId(photoIndex)
        if (id === undefined || _.selectedIds.indexOf(id) >= 0 || _.loadingIds.indexOf(id) >= 0)
            return
        if (_.selectedIds.length >= maximumNumberOfSelection)
            return
        if (_.pathsById[id] !== undefined) {
            _.append(id, _.pathsById[id])
            return
        }
        _.loadingIds = _.loadingIds.concat([id])
        _gallery.getCachedAssetPath(id, (success, path) => {
            _.loadingIds = _.loadingIds.filter(loading => loading !== id)
            if (!success) {
                console.error("ImagePicker: Could not load an image from the device. If you synchronize your photos to iCloud on iOS, check your network connection and iCloud settings.")
                return
            }
            _.pathsById[id] = path
            if (_.selectedIds.length < maximumNumberOfSelection)
                _.append(id, path)
        })
    }

    function deselect(photoIndex) {
        const place = _.selectedIds.indexOf(_.photoId(photoIndex))
        if (place < 0)
            return
        _.selectedIds = _.selectedIds.filter((id, i) => i !== place)
        _.selectedPhotosPaths = _.selectedPhotosPaths.filter((path, i) => i !== place)
    }

    function clearSelection() {
        _.selectedIds = []
        _.selectedPhotosPaths = []
    }

    flow: GridView.FlowLeftToRight
    cellWidth: (flow === GridView.FlowLeftToRight ? width : height) / Math.max(1, columns)
    cellHeight: cellWidth
    maximumFlickVelocity: dp(3000)
    rebound: Transition {
        NumberAnimation {
            properties: "x,y"
            duration: 350
            easing.type: Easing.OutQuad
        }
    }
    model: JsonListModel {
        keyField: "id"
        source: picker._gallery ? picker._gallery.galleryPhotos : []
    }

    delegate: Item {
        id: pickerPhoto

        readonly property int photoIdx: index
        readonly property var photo: _.isArrayModel ? modelData : model
        readonly property bool isLoadingFullImage: _.loadingIds.indexOf(photo.id) >= 0
        readonly property int selectionIndex: _.selectedIds.indexOf(photo.id)
        readonly property bool isSelected: selectionIndex > -1

        width: picker.cellWidth
        height: picker.cellHeight

        AppIcon {
            anchors.centerIn: parent
            z: 1
            iconType: IconType.pictureo
            size: parent.width * 0.2
            visible: !appImage.visible
        }

        AppActivityIndicator {
            anchors.centerIn: parent
            z: 1
            color: "white"
            visible: appImage.visible && pickerPhoto.isLoadingFullImage
        }

        AppImage {
            id: appImage
            anchors.fill: parent
            asynchronous: true
            fillMode: AppImage.PreserveAspectCrop
            autoTransform: true
            sourceSize: Qt.size(pickerPhoto.width, pickerPhoto.height)
            source: pickerPhoto.photo.thumbnailPath
            visible: status === AppImage.Ready
        }

        Item {
            id: selectionContainer
            readonly property int selectionIndex: pickerPhoto.selectionIndex
            readonly property bool isSelected: pickerPhoto.isSelected
            anchors.fill: parent
            visible: isSelected || mouseArea.pressed
            Component.onCompleted: picker.selectionDelegate.createObject(selectionContainer)
        }

        MouseArea {
            id: mouseArea
            anchors.fill: parent
            onClicked: {
                if (!appImage.visible) {
                    const source = appImage.source
                    appImage.source = ""
                    appImage.source = source
                    return
                }
                picker.photoClicked(pickerPhoto.photoIdx)
                if (!picker.autoSelectClickedPhotos)
                    return
                if (pickerPhoto.isSelected)
                    picker.deselect(pickerPhoto.photoIdx)
                else
                    picker.select(pickerPhoto.photoIdx)
            }
        }
    }

    Component.onCompleted: {
        if (autoFetchGalleryPhotos && _gallery)
            _gallery.fetchGalleryPhotos()
    }

    AppScrollIndicator {
        id: scrollIndicator
    }

    QtObject {
        id: _

        // Ids and full-image paths of the selected photos, in the order of selection.
        property var selectedIds: []
        property var selectedPhotosPaths: []
        property var loadingIds: []
        // Full-image paths already resolved, by photo id.
        property var pathsById: ({})
        readonly property bool isArrayModel: Array.isArray(picker.model)
        readonly property var selectionIndices: {
            const count = isArrayModel ? picker.model.length : picker.model.count
            const indices = []
            for (const id of selectedIds) {
                for (let i = 0; i < count; i++) {
                    if (photoId(i) === id) {
                        indices.push(i)
                        break
                    }
                }
            }
            return indices
        }

        function photoId(photoIndex) {
            const photo = isArrayModel ? picker.model[photoIndex] : picker.model.get(photoIndex)
            return photo ? photo.id : undefined
        }

        function append(id, path) {
            selectedIds = selectedIds.concat([id])
            selectedPhotosPaths = selectedPhotosPaths.concat([path])
        }
    }
}
