/*
 * The knob is itself a rectangle with a ring rectangle as its child. follow() recomputes size,
 * position and both colours from the slider and the four colour members. It runs at construction,
 * after every colour change through assign, and as the callback handed to followSlider.
 */
#include "engine/sliderknob.h"

#include "engine/followslider.h"

SliderKnob::SliderKnob(QQuickItem* parent)
    : QQuickRectangle(parent)
    , m_ring(new QQuickRectangle(this))
{
    // One pixel in, and two pixels smaller below, which leaves a one-pixel gap on each side.
    m_ring->setPosition(QPointF(1, 1));
    m_ring->setAntialiasing(true);
    m_ring->setColor(Qt::transparent);
    // With no slider yet, the knob has zero size.
    follow();
}

void SliderKnob::setControl(QQuickSlider* control)
{
    if (followSlider(m_control, control, this, &SliderKnob::follow))
        emit controlChanged();
}

void SliderKnob::setBackgroundColor(const QColor& color)
{
    assign(m_backgroundColor, color, &SliderKnob::backgroundColorChanged);
}

void SliderKnob::setForegroundColor(const QColor& color)
{
    assign(m_foregroundColor, color, &SliderKnob::foregroundColorChanged);
}

void SliderKnob::setHighlightColor(const QColor& color)
{
    assign(m_highlightColor, color, &SliderKnob::highlightColorChanged);
}

void SliderKnob::setNormalColor(const QColor& color)
{
    assign(m_normalColor, color, &SliderKnob::normalColorChanged);
}

void SliderKnob::assign(QColor& member, const QColor& color, void (SliderKnob::*changed)())
{
    if (member == color)
        return;
    member = color;
    follow();
    // Sent after follow(), so listeners see the knob already recoloured.
    emit(this->*changed)();
}

// A square of the slider's height at its visual position, round (the radius is clamped to
// half the side), with the ring one pixel inside.
void SliderKnob::follow()
{
    const qreal side = m_control ? m_control->height() : 0;
    setSize(QSizeF(side, side));
    setRadius(side);
    // Width 200, side 20: position 0 → x 0, 0.5 → 90, 1 → 180, so the knob stays inside the
    // slider.
    setX(m_control ? (m_control->width() - side) * m_control->visualPosition() : 0);
    setColor(m_control && m_control->isPressed() ? m_backgroundColor : m_foregroundColor);
    m_ring->setSize(QSizeF(side - 2, side - 2));
    // Side 20 gives a ring of 18 with radius 9, a full circle.
    m_ring->setRadius((side - 2) / 2);
    m_ring->border()->setColor(m_control && m_control->isHovered() ? m_highlightColor : m_normalColor);
}
