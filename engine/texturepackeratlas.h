#pragma once

#include <QHash>
#include <QJsonObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// One frame of a texture atlas: where it lies in the atlas image (its size as
// drawn, before any quarter turn in the atlas) and where the trimmed frame lies
// inside the untrimmed sprite.
struct FrameInfo
{
    QRect frame;
    bool rotated = false;
    bool trimmed = false;
    QRect spriteSourceSize;
    QSize sourceSize;
};

// The description of one atlas image and its frames, keyed by frame name.
struct AtlasInfo
{
    QString app;
    QString version;
    QString image;
    QString format;
    QSize size { -1, -1 };
    float scale = 0;
    QString smartupdate;
    QHash<QString, FrameInfo> frames;
};

namespace TexturePackerAtlas {

// Atlases for denser screens lie in folders named "+hd" (half the units per
// pixel) and "+hd2" (a quarter); everything else is drawn at scale 1.
float scaleForDirectory(const QString& directoryPath);

// The atlas described by the "meta" member of a sprite-sheet document whose file
// lies in `directoryPath`; none when "meta" is absent or empty. The image name
// is taken relative to that directory and may not leave it.
std::optional<AtlasInfo> readMeta(const QJsonObject& document, const QString& directoryPath);

// Every member of "frames", keyed by its name.
QHash<QString, FrameInfo> readFrames(const QJsonObject& document);

} // namespace TexturePackerAtlas
