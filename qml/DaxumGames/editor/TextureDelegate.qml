import QtQuick
import Daxum

// Edits an image url with an image viewer that offers the PNG files in the folder
// of the current image.
ItemEditorBaseDelegate {
    id: delegate
    height: column.height

    readonly property alias viewer: viewer

    function __showCaption(value) {
        caption.text = captionName() + ": " + utils.cropPath(value)
    }

    onInitialValueChanged: {
        if (!isDefined(initialValue))
            return
        viewer.fileUrl = initialValue
        const text = String(initialValue)
        const folder = text.substring(0, text.lastIndexOf("/") + 1)
        viewer.imageSources = FileUtils.listFiles(folder, ["*.png"]).map(name => FileUtils.getPathUrl(name, initialValue))
        __showCaption(initialValue)
    }
    onModelChanged: {
        if (!isDefined(model))
            return
        if (String(modelWrite) !== String(model))
            modelWrite = model
        viewer.fileUrl = model
        __showCaption(model)
    }

    DelegateColumn {
        id: column
        DelegateCaption { id: caption }
        ImageViewer {
            id: viewer
            objectName: "textureItem"
            width: parent.width
            text.font: caption.labelStyle ? caption.labelStyle.font : caption.font
            text.color: caption.labelStyle ? caption.labelStyle.color : caption.color
            separatorColor: settings.style.elementHighlightColor
            onFileUrlChanged: {
                if (String(delegate.modelWrite) === String(fileUrl))
                    return
                delegate.modelWrite = fileUrl
                delegate.__showCaption(fileUrl)
            }
        }
    }
}
