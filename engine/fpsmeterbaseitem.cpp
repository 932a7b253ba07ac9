/*
 * Measures its own paint rate. Each paint counts one frame in the sampler, using the item's
 * running clock, and redraws the cached graph image only when a sample completes. It then draws
 * that image and requests another paint while the item is visible and not fully transparent.
 * itemChange restarts this chain when a change in visibility or opacity makes the item shown
 * again, because a hidden item stops requesting paints.
 */
#include "engine/fpsmeterbaseitem.h"

#include "engine/fpsmetersampler.h"

#include <QElapsedTimer>
#include <QPainter>

#include <cmath>

namespace {

// Below 16 pixels in either dimension nothing is drawn and no frame is counted.
constexpr int MinimumSize = 16;

QElapsedTimer startedClock()
{
    QElapsedTimer clock;
    clock.start();
    return clock;
}

} // namespace

struct FpsMeterBaseItem::Private
{
    QElapsedTimer clock = startedClock();
    // The sampler starts at time 0, matching the clock that was started just above, since members
    // initialise in declaration order.
    FpsMeterSampler sampler { 0 };
    // An image, not a pixmap: painting may happen on the render thread.
    QImage graph;
    QColor backgroundColor { 0x11, 0x11, 0x22 };
    QColor targetColor { 0xff, 0x00, 0x00 };
    QColor sampleColor { 0xff, 0xff, 0xff };
};

FpsMeterBaseItem::FpsMeterBaseItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<Private>())
{
}

FpsMeterBaseItem::~FpsMeterBaseItem() = default;

double FpsMeterBaseItem::fps() const
{
    // Truncates toward zero, so a measured 59.8 reads as 59.
    return std::trunc(d->sampler.fps());
}

QColor FpsMeterBaseItem::backgroundColor() const
{
    return d->backgroundColor;
}

void FpsMeterBaseItem::setBackgroundColor(const QColor& color)
{
    if (setColor(d->backgroundColor, color))
        emit backgroundColorChanged();
}

QColor FpsMeterBaseItem::targetColor() const
{
    return d->targetColor;
}

void FpsMeterBaseItem::setTargetColor(const QColor& color)
{
    if (setColor(d->targetColor, color))
        emit targetColorChanged();
}

QColor FpsMeterBaseItem::sampleColor() const
{
    return d->sampleColor;
}

void FpsMeterBaseItem::setSampleColor(const QColor& color)
{
    if (setColor(d->sampleColor, color))
        emit sampleColorChanged();
}

bool FpsMeterBaseItem::setColor(QColor& member, const QColor& color)
{
    if (member == color)
        return false;
    member = color;
    // This only schedules a paint: the cached graph picks up the new colour the next time a sample
    // completes.
    update();
    return true;
}

void FpsMeterBaseItem::paint(QPainter* painter)
{
    const int w = static_cast<int>(width());
    const int h = static_cast<int>(height());
    if (w < MinimumSize || h < MinimumSize)
        return;

    if (d->sampler.addFrame(d->clock.elapsed())) {
        d->graph = d->sampler.drawGraph(w, h, d->backgroundColor, d->targetColor, d->sampleColor);
        emit fpsChanged();
    }
    if (!d->graph.isNull())
        painter->drawImage(0, 0, d->graph);
    if (isShown())
        update();
}

void FpsMeterBaseItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    if ((change == ItemVisibleHasChanged || change == ItemOpacityHasChanged) && isShown())
        update();
    QQuickPaintedItem::itemChange(change, value);
}

bool FpsMeterBaseItem::isShown() const
{
    return isVisible() && opacity() > 0;
}
