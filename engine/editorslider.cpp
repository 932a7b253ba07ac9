#include "engine/editorslider.h"

#include "engine/slidergroove.h"
#include "engine/sliderknob.h"

#include <QMetaProperty>

namespace {

const char* const kColorNames[] = { "elementBackgroundColor", "elementForegroundColor", "elementHighlightColor",
                                    "elementNormalColor" };

QColor colorOf(const QObject* colors, const char* name)
{
    return colors ? colors->property(name).value<QColor>() : QColor();
}

} // namespace

EditorSlider::EditorSlider(QQuickItem* parent)
    : QQuickSlider(parent)
    , m_groove(new SliderGroove(this))
    , m_knob(new SliderKnob(this))
{
    setImplicitSize(400, 30);
    m_groove->setControl(this);
    m_knob->setControl(this);
    setBackground(m_groove);
    setHandle(m_knob);
}

void EditorSlider::setColors(QObject* colors)
{
    if (m_colors == colors)
        return;
    if (m_colors)
        disconnect(m_colors, nullptr, this, nullptr);
    m_colors = colors;
    if (colors) {
        const QMetaObject* type = colors->metaObject();
        const QMetaMethod apply = staticMetaObject.method(staticMetaObject.indexOfSlot("applyColors()"));
        for (const char* name : kColorNames) {
            const int index = type->indexOfProperty(name);
            if (index >= 0 && type->property(index).hasNotifySignal())
                connect(colors, type->property(index).notifySignal(), this, apply);
        }
    }
    applyColors();
    emit colorsChanged();
}

void EditorSlider::applyColors()
{
    const QColor background = colorOf(m_colors, kColorNames[0]);
    const QColor highlight = colorOf(m_colors, kColorNames[2]);
    m_groove->setGrooveColor(background);
    m_groove->setFillColor(highlight);
    m_knob->setBackgroundColor(background);
    m_knob->setForegroundColor(colorOf(m_colors, kColorNames[1]));
    m_knob->setHighlightColor(highlight);
    m_knob->setNormalColor(colorOf(m_colors, kColorNames[3]));
}
