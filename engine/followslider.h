#pragma once

#include <QPointer>
#include <private/qquickslider_p.h>

// Makes `slider` the one that `current` holds for `part`: calls `update` on `part` now
// and whenever the slider's size, visual position, pressed or hovered state changes
// (the connections end with either object; the previous slider's are dropped). False,
// and nothing done, when it already held that slider.
template <typename Part>
bool followSlider(QPointer<QQuickSlider>& current, QQuickSlider* slider, Part* part, void (Part::*update)())
{
    if (current == slider)
        return false;
    if (current)
        QObject::disconnect(current, nullptr, part, nullptr);
    current = slider;
    if (slider) {
        QObject::connect(slider, &QQuickItem::widthChanged, part, update);
        QObject::connect(slider, &QQuickItem::heightChanged, part, update);
        QObject::connect(slider, &QQuickSlider::visualPositionChanged, part, update);
        QObject::connect(slider, &QQuickSlider::pressedChanged, part, update);
        QObject::connect(slider, &QQuickControl::hoveredChanged, part, update);
    }
    (part->*update)();
    return true;
}
