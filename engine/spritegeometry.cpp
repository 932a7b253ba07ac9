/*
 * Pure arithmetic on pixel sizes and normalised texture coordinates. frameInTexture yields the
 * FrameTexture that sampledRect takes, and cornerTextureCoords takes a rectangle of the kind
 * sampledRect returns; trimmedQuad and fitSize work on the item side. The guarded functions return
 * an empty result rather than dividing by a zero size.
 */
#include "engine/spritegeometry.h"

namespace SpriteGeometry {

std::optional<FrameTexture> frameInTexture(const QSize& atlasSize, const QRect& frame, bool rotated)
{
    // Stops the division by zero below.
    if (atlasSize.width() <= 0 || atlasSize.height() <= 0)
        return std::nullopt;
    const double width = atlasSize.width();
    const double height = atlasSize.height();
    FrameTexture texture;
    // Atlas 256×128, frame (64, 32, 32, 16): offset (0.25, 0.25) and size (0.125, 0.125). Rotated,
    // the size is (16/256, 32/128) = (0.0625, 0.25).
    texture.offset = QPointF(frame.x() / width, frame.y() / height);
    texture.size = rotated ? QSizeF(frame.height() / width, frame.width() / height)
                           : QSizeF(frame.width() / width, frame.height() / height);
    return texture;
}

QRectF sampledRect(const FrameTexture& texture, const QSize& atlasSize)
{
    // For an atlas 256 wide: 0.5 / 256 ≈ 0.00195 on each side.
    const double halfTexelX = 0.5 / atlasSize.width();
    const double halfTexelY = 0.5 / atlasSize.height();
    return QRectF(texture.offset, texture.size).adjusted(halfTexelX, halfTexelY, -halfTexelX, -halfTexelY);
}

std::array<QPointF, 4> cornerTextureCoords(const QRectF& subRect, bool rotated)
{
    const qreal x0 = subRect.left();
    const qreal y0 = subRect.top();
    const qreal x1 = subRect.right();
    const qreal y1 = subRect.bottom();
    if (rotated)
        return { QPointF(x1, y0), QPointF(x1, y1), QPointF(x0, y0), QPointF(x0, y1) };
    return { QPointF(x0, y0), QPointF(x1, y0), QPointF(x0, y1), QPointF(x1, y1) };
}

QRectF trimmedQuad(const QSize& sourceSize, const QRect& spriteSourceSize, int width, int height)
{
    if (sourceSize.width() <= 0 || sourceSize.height() <= 0)
        return {};
    const double sw = sourceSize.width();
    const double sh = sourceSize.height();
    const QRect& trimmed = spriteSourceSize;
    // Trim (10, 20, 30, 40) in a 100×100 source, item 200×100: from (20, 20) to (80, 60).
    return QRectF(QPointF(trimmed.x() / sw * width, trimmed.y() / sh * height),
        QPointF((trimmed.x() + trimmed.width()) / sw * width, (trimmed.y() + trimmed.height()) / sh * height));
}

QSizeF fitSize(const QSizeF& frameSize, const QSizeF& available)
{
    if (frameSize.width() <= 0 || frameSize.height() <= 0)
        return {};
    const qreal sx = available.width() / frameSize.width();
    const qreal sy = available.height() / frameSize.height();
    // The smaller scale decides. A 100×50 frame in 300×300 gives sx 3 and sy 6, so the result is
    // 300×150.
    if (sx <= sy)
        return QSizeF(available.width(), sx * frameSize.height());
    return QSizeF(sy * frameSize.width(), available.height());
}

} // namespace SpriteGeometry
