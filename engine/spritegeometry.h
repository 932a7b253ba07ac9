#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <array>
#include <optional>

// The arithmetic of a texture-atlas sprite's quad, free of the scene graph.
namespace SpriteGeometry {

// Where a frame lies in the atlas texture, in texture coordinates (0 to 1).
struct FrameTexture
{
    QPointF offset;
    QSizeF size;
};

// The frame `frame` of an atlas of `atlasSize` pixels; a frame stored turned by a
// quarter turn takes its height across and its width down. None when the atlas
// has no size: such an atlas draws nothing.
std::optional<FrameTexture> frameInTexture(const QSize& atlasSize, const QRect& frame, bool rotated);

// Where the frame `texture` of an atlas of `atlasSize` pixels is sampled: its
// rectangle moved in by half a texel on every side, so that filtering of a scaled
// sprite never reaches into the neighbouring frame.
QRectF sampledRect(const FrameTexture& texture, const QSize& atlasSize);

// Texture coordinates of the corners top-left, top-right, bottom-left and
// bottom-right for the texture's sub-rectangle `subRect`; a rotated frame turns
// them a quarter turn.
std::array<QPointF, 4> cornerTextureCoords(const QRectF& subRect, bool rotated);

// Where a trimmed frame lies in an item of `width` × `height`: its place inside
// the untrimmed sprite, scaled to the item. Empty when the untrimmed size is not
// positive (a missing frame).
QRectF trimmedQuad(const QSize& sourceSize, const QRect& spriteSourceSize, int width, int height);

// The largest size of `frameSize`'s aspect that fits into `available`; empty
// when the frame has no positive size.
QSizeF fitSize(const QSizeF& frameSize, const QSizeF& available);

} // namespace SpriteGeometry
