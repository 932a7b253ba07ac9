#pragma once

#include <QQuickImageProvider>

// The provider "pdfpage": one page of a local PDF file as an image. The identifier
// is the file's path (a "file://" in it is dropped), optionally followed by ":" and
// the zero-based page index. The page is drawn at the requested size, or scaled to
// the requested width or height, or at its own size in points.
class PdfPageProvider : public QQuickImageProvider
{
public:
    PdfPageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
