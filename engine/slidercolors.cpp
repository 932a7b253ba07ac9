/*
 * Keeps one instance per style, found again as its direct child. The constructor follows each of
 * the four style properties into read(), which re-reads all four and sends a single changed().
 */
#include "engine/slidercolors.h"

#include "engine/objectproperty.h"

#include <QVariant>

namespace {

// In the order of SliderColors' colours.
const char* const kNames[] = { "elementBackgroundColor", "elementForegroundColor", "elementHighlightColor",
                               "elementNormalColor" };

} // namespace

SliderColors* SliderColors::of(QObject* style)
{
    // An empty name matches any child, and only direct children are searched.
    if (auto* known = style->findChild<SliderColors*>(QString(), Qt::FindDirectChildrenOnly))
        return known;
    return new SliderColors(style);
}

SliderColors::SliderColors(QObject* style)
    : QObject(style)
{
    const QMetaMethod reread = slotOf(staticMetaObject, "read()");
    for (const char* name : kNames)
        followProperty(style, name, this, reread);
    read();
}

void SliderColors::read()
{
    for (std::size_t i = 0; i < m_colors.size(); ++i)
        m_colors[i] = parent()->property(kNames[i]).value<QColor>();
    emit changed();
}
