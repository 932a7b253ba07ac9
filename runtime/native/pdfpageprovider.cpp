/*
 * Serves one page of a local PDF to QML as an image. requestImage splits the identifier into a
 * path and a page index, and loads the document again on each request. It sizes the image with
 * thumbnailSize and draws the rendered page onto a white image.
 */
#include "runtime/native/pdfpageprovider.h"

#include <QPainter>
#include <QPdfDocument>

namespace {

// When both sides are positive, the requested size is used. When one side is zero, the other is
// scaled by the page's aspect ratio: width 200 on a 612x792-point page gives height 200/612*792,
// about 258.8. Any other request, including a negative side, gives the page's own size in points.
QSizeF thumbnailSize(const QSizeF& page, const QSize& requested)
{
    const double rw = requested.width();
    const double rh = requested.height();
    if (rw >= 1 && rh >= 1)
        return {rw, rh};
    if (rw >= 1 && rh == 0)
        return {rw, rw / page.width() * page.height()};
    if (rw == 0 && rh >= 1)
        return {rh / page.height() * page.width(), rh};
    return page;
}

} // namespace

PdfPageProvider::PdfPageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage PdfPageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QString identifier = id;
    identifier.remove(QStringLiteral("file://"));
    // The split happens only when there is exactly one colon. A path with more colons is taken
    // whole with page 0, and a page part that is not a number reads as 0 through toInt.
    const QStringList parts = identifier.split(QLatin1Char(':'));
    QString path = identifier;
    int pageIndex = 0;
    if (parts.size() == 2) {
        path = parts.at(0);
        pageIndex = parts.at(1).toInt();
    }

    QPdfDocument document(nullptr);
    // A failed load counts as zero pages, so every index falls out of bounds below.
    const int pageCount = document.load(path) == QPdfDocument::Error::None ? document.pageCount() : 0;
    if (pageIndex < 0 || pageIndex >= pageCount) {
        qWarning("Error: PDF page number out of bounds");
        return {};
    }

    const QSizeF thumbnail = thumbnailSize(document.pagePointSize(pageIndex), requestedSize);
    // Truncated toward zero, so 258.8 gives 258 rows; a side below 1 leaves the size empty.
    const QSize pixels(int(thumbnail.width()), int(thumbnail.height()));
    if (pixels.isEmpty()) {
        qWarning("Error: PDF page has no size to draw");
        return {};
    }
    // The page is drawn on transparency; on paper it is white.
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).drawImage(0, 0, document.render(pageIndex, pixels));
    if (size)
        *size = pixels;
    return image;
}
