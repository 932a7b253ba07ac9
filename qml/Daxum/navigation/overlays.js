.pragma library

// True while an overlay of the window (a modal, an overlay, an input dialog or the
// picture viewer) is open: the back key is then left to it.
function isOverlayOpen(app, pictureViewer) {
    if (pictureViewer && pictureViewer.isOpen)
        return true
    const dialogs = app ? app.inputDialogSingleton : null
    if (dialogs && dialogs.currentDialog && dialogs.currentDialog.isOpen)
        return true
    return !!app && !!app.modalStack && app.modalStack.length > 0
}
