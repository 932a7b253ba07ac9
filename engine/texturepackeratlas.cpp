/*
 * Turns the JSON of a sprite-sheet file into AtlasInfo and FrameInfo values. readMeta builds the
 * atlas description from "meta", filling absent strings with placeholder text, confining the image
 * name to the sheet's folder, and taking the scale from the folder name. readFrames converts every
 * member of "frames"; malformed numbers become 0 instead of failing. The two calls are
 * independent, and the caller joins their results.
 */
#include "engine/texturepackeratlas.h"

#include <QDir>
#include <QJsonValue>
#include <QtDebug>

namespace {

// An integer member; a number with a fraction or any other type reads as 0.
int integerOf(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    // Strings, booleans and absent keys all become 0, so a malformed rectangle still builds.
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    const int integer = int(number);
    // 3.0 gives 3, while 3.5 or NaN gives 0: the round trip through int only matches for whole
    // numbers.
    return double(integer) == number ? integer : 0;
}

QRect rectOf(const QJsonObject& object)
{
    return QRect(integerOf(object, QStringLiteral("x")), integerOf(object, QStringLiteral("y")),
        integerOf(object, QStringLiteral("w")), integerOf(object, QStringLiteral("h")));
}

QSize sizeOf(const QJsonObject& object)
{
    return QSize(integerOf(object, QStringLiteral("w")), integerOf(object, QStringLiteral("h")));
}

// The image's path inside `directoryPath`, or empty when the name would lead
// out of that folder.
QString imagePathIn(const QString& directoryPath, const QString& imageName)
{
    // An absolute name would ignore directoryPath entirely.
    if (QDir::isAbsolutePath(imageName))
        return {};
    // cleanPath resolves "..". With directory "/a/b", "x/y.png" gives "/a/b/x/y.png", which is
    // kept, while "../c.png" gives "/a/c.png", which lacks the prefix "/a/b/" and is refused.
    const QString path = QDir::cleanPath(directoryPath + QLatin1Char('/') + imageName);
    // The trailing slash stops "/a/bc/…" from passing as inside "/a/b".
    const QString folder = QDir::cleanPath(directoryPath) + QLatin1Char('/');
    return path.startsWith(folder) ? path : QString();
}

} // namespace

namespace TexturePackerAtlas {

float scaleForDirectory(const QString& directoryPath)
{
    // The slash requires the whole folder name, so "/x+hd" stays at scale 1.
    if (directoryPath.endsWith(QLatin1String("/+hd2"), Qt::CaseInsensitive))
        return 0.25f;
    if (directoryPath.endsWith(QLatin1String("/+hd"), Qt::CaseInsensitive))
        return 0.5f;
    return 1.0f;
}

std::optional<AtlasInfo> readMeta(const QJsonObject& document, const QString& directoryPath)
{
    const QJsonObject meta = document.value(QStringLiteral("meta")).toObject();
    if (meta.isEmpty())
        return std::nullopt;
    AtlasInfo atlas;
    // Absent strings become visible placeholders rather than empty values.
    atlas.app = meta.value(QStringLiteral("app")).toString(QStringLiteral("invalid app"));
    atlas.version = meta.value(QStringLiteral("version")).toString(QStringLiteral("invalid version"));
    const QString imageName = meta.value(QStringLiteral("image")).toString(QStringLiteral("invalid_image"));
    atlas.image = imagePathIn(directoryPath, imageName);
    // The atlas is still returned; an empty image later stops the sprite from building a node.
    if (atlas.image.isEmpty())
        qWarning().noquote() << "Warning: TexturePackerSpriteInternal ignores the image" << (QLatin1Char('"') + imageName + QLatin1Char('"'))
                             << "outside the folder of its atlas.";
    atlas.format = meta.value(QStringLiteral("format")).toString(QStringLiteral("invalid format"));
    // A missing size object reads as 0×0, not the struct's default of -1×-1.
    atlas.size = sizeOf(meta.value(QStringLiteral("size")).toObject());
    atlas.scale = scaleForDirectory(directoryPath);
    atlas.smartupdate = meta.value(QStringLiteral("smartupdate")).toString(QStringLiteral("invalid smartupdate"));
    return atlas;
}

QHash<QString, FrameInfo> readFrames(const QJsonObject& document)
{
    QHash<QString, FrameInfo> frames;
    const QJsonObject members = document.value(QStringLiteral("frames")).toObject();
    for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
        // A member that is not an object yields a frame with empty rects and false flags, not an
        // error.
        const QJsonObject member = it.value().toObject();
        FrameInfo frame;
        frame.frame = rectOf(member.value(QStringLiteral("frame")).toObject());
        frame.rotated = member.value(QStringLiteral("rotated")).toBool(false);
        frame.trimmed = member.value(QStringLiteral("trimmed")).toBool(false);
        frame.spriteSourceSize = rectOf(member.value(QStringLiteral("spriteSourceSize")).toObject());
        frame.sourceSize = sizeOf(member.value(QStringLiteral("sourceSize")).toObject());
        frames.insert(it.key(), frame);
    }
    return frames;
}

} // namespace TexturePackerAtlas
