/*
 * Builds a four-frame test atlas on disk. colourSheet describes each frame's rectangle in a
 * texture-packer JSON layout, and write paints the matching image with one solid colour per frame
 * and saves it beside the description. Tests either write the default description or edit a copy
 * first, so image and frames can be made to disagree on purpose.
 */
#include "spriteatlas.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>

namespace {

// Edge length of every frame in pixels; frame i starts at x = i × 16, so f3 spans x 48 to 63.
constexpr int FrameSize = 16;

QJsonObject rect(int x, int y, int w, int h)
{
    return { { "x", x }, { "y", y }, { "w", w }, { "h", h } };
}

} // namespace

namespace SpriteAtlas {

const QList<QColor> frameColours = { Qt::red, Qt::green, Qt::blue, Qt::yellow };

QJsonObject colourSheet()
{
    QJsonObject frames;
    for (int i = 0; i < frameColours.size(); ++i) {
        frames.insert(QStringLiteral("f%1").arg(i),
            QJsonObject { { "frame", rect(i * FrameSize, 0, FrameSize, FrameSize) }, { "rotated", false },
                { "trimmed", false }, { "spriteSourceSize", rect(0, 0, FrameSize, FrameSize) },
                { "sourceSize", QJsonObject { { "w", FrameSize }, { "h", FrameSize } } } });
    }
    const QJsonObject meta { { "app", "test" }, { "version", "1.0" }, { "image", "sheet.png" },
        { "format", "RGBA8888" }, { "size", QJsonObject { { "w", FrameSize * 4 }, { "h", FrameSize } } },
        { "scale", "1" } };
    return { { "frames", frames }, { "meta", meta } };
}

QUrl write(const QString& folder, const QJsonObject& description)
{
    QDir().mkpath(folder);
    // The width follows the colour list: four colours give 64 × 16, the size the default meta
    // states.
    QImage sheet(FrameSize * int(frameColours.size()), FrameSize, QImage::Format_ARGB32);
    QPainter painter(&sheet);
    for (int i = 0; i < frameColours.size(); ++i)
        painter.fillRect(i * FrameSize, 0, FrameSize, FrameSize, frameColours.at(i));
    painter.end();
    sheet.save(folder + QStringLiteral("/sheet.png"));
    QFile file(folder + QStringLiteral("/sheet.json"));
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(description).toJson());
    return QUrl::fromLocalFile(file.fileName());
}

} // namespace SpriteAtlas
