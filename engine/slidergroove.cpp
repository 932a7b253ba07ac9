/*
 * Owns two rectangles: the bar as its own child and the fill as the bar's child, so the fill
 * starts at the bar's left edge and moves with it. place() recomputes all geometry from the slider
 * and is handed to followSlider in setControl.
 */
#include "engine/slidergroove.h"

#include "engine/followslider.h"

#include <private/qquickrectangle_p.h>

namespace {
constexpr qreal kBarHeight = 4;
}

SliderGroove::SliderGroove(QQuickItem* parent)
    : QQuickItem(parent)
    , m_bar(new QQuickRectangle(this))
    , m_fill(new QQuickRectangle(m_bar))
{
    m_bar->setHeight(kBarHeight);
    // Only the bar is made translucent, but as the fill's parent its opacity carries over to the
    // fill.
    m_bar->setOpacity(0.8);
    m_fill->setHeight(kBarHeight);
    m_fill->setRadius(1);
    m_fill->setAntialiasing(true);
}

void SliderGroove::setControl(QQuickSlider* control)
{
    // controlChanged is sent only when followSlider reports a change.
    if (followSlider(m_control, control, this, &SliderGroove::place))
        emit controlChanged();
}

QColor SliderGroove::grooveColor() const
{
    return m_bar->color();
}

void SliderGroove::setGrooveColor(const QColor& color)
{
    if (m_bar->color() == color)
        return;
    m_bar->setColor(color);
    emit grooveColorChanged();
}

QColor SliderGroove::fillColor() const
{
    return m_fill->color();
}

void SliderGroove::setFillColor(const QColor& color)
{
    if (m_fill->color() == color)
        return;
    m_fill->setColor(color);
    emit fillColorChanged();
}

// As large as the slider; the bar across it, centred; the fill up to the visual position.
void SliderGroove::place()
{
    // Without a slider everything shrinks to zero size.
    const QSizeF size = m_control ? m_control->size() : QSizeF();
    setSize(size);
    m_bar->setWidth(size.width());
    // For a slider 20 high: y = (20 − 4) / 2 = 8.
    m_bar->setY((size.height() - kBarHeight) / 2);
    // For visualPosition 0.25 and width 200, the fill is 50 wide.
    m_fill->setWidth(m_control ? m_control->visualPosition() * size.width() : 0);
}
