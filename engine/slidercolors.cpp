#include "engine/slidercolors.h"

#include <QMetaProperty>

namespace {

// In the order of SliderColors' colours.
const char* const kNames[] = { "elementBackgroundColor", "elementForegroundColor", "elementHighlightColor",
                               "elementNormalColor" };

} // namespace

SliderColors* SliderColors::of(QObject* style)
{
    if (auto* known = style->findChild<SliderColors*>(QString(), Qt::FindDirectChildrenOnly))
        return known;
    return new SliderColors(style);
}

SliderColors::SliderColors(QObject* style)
    : QObject(style)
{
    const QMetaObject* type = style->metaObject();
    const QMetaMethod reread = staticMetaObject.method(staticMetaObject.indexOfSlot("read()"));
    for (const char* name : kNames) {
        const QMetaProperty property = type->property(type->indexOfProperty(name));
        if (property.hasNotifySignal())
            connect(style, property.notifySignal(), this, reread);
    }
    read();
}

void SliderColors::read()
{
    for (std::size_t i = 0; i < m_colors.size(); ++i)
        m_colors[i] = parent()->property(kNames[i]).value<QColor>();
    emit changed();
}
