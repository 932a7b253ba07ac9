#pragma once

#include <private/qquickslider_p.h>

// Calls `update` on `part` now and whenever the slider's size, visual position, pressed
// or hovered state changes; the connections end with either object. A previous
// slider's connections to the part are dropped first.
template <typename Part>
void followSlider(QQuickSlider* previous, QQuickSlider* slider, Part* part, void (Part::*update)())
{
    if (previous)
        QObject::disconnect(previous, nullptr, part, nullptr);
    if (slider) {
        QObject::connect(slider, &QQuickItem::widthChanged, part, update);
        QObject::connect(slider, &QQuickItem::heightChanged, part, update);
        QObject::connect(slider, &QQuickSlider::visualPositionChanged, part, update);
        QObject::connect(slider, &QQuickSlider::pressedChanged, part, update);
        QObject::connect(slider, &QQuickControl::hoveredChanged, part, update);
    }
    (part->*update)();
}
