// The thumbnails an image viewer made, kept so that they can be destroyed when the
// offered images change. Each viewer that imports this script has its own list.

var thumbnails = []

function push(element) {
    thumbnails.push(element)
}

function removeAll(destroyContent) {
    if (destroyContent) {
        for (const thumbnail of thumbnails)
            thumbnail.destroy()
    }
    thumbnails = []
}
