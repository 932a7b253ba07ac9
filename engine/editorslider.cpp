#include "engine/editorslider.h"

#include "engine/slidercolors.h"
#include "engine/slidergroove.h"
#include "engine/sliderknob.h"

#include <private/qquickcontrol_p_p.h>

EditorSlider::EditorSlider(QQuickItem* parent)
    : QQuickSlider(parent)
    , m_groove(new SliderGroove(this))
    , m_knob(new SliderKnob(this))
{
    setImplicitSize(400, 30);
    // Set here, the slider does not look for them up its ancestors whenever it is
    // placed (each look reads the property by name on every ancestor): the defaults
    // with no ancestor giving them. It shows no text, and hovering only colours the
    // knob's ring.
    setLocale(QQuickControlPrivate::calcLocale(nullptr));
    setHoverEnabled(QQuickControlPrivate::calcHoverEnabled(nullptr));
    m_groove->setControl(this);
    m_knob->setControl(this);
    setBackground(m_groove);
    setHandle(m_knob);
}

void EditorSlider::setColors(QObject* colors)
{
    if (m_colors == colors)
        return;
    if (m_shared)
        disconnect(m_shared, nullptr, this, nullptr);
    m_colors = colors;
    m_shared = colors ? SliderColors::of(colors) : nullptr;
    if (m_shared)
        connect(m_shared, &SliderColors::changed, this, &EditorSlider::applyColors);
    applyColors();
    emit colorsChanged();
}

void EditorSlider::applyColors()
{
    const QColor background = m_shared ? m_shared->background() : QColor();
    const QColor highlight = m_shared ? m_shared->highlight() : QColor();
    m_groove->setGrooveColor(background);
    m_groove->setFillColor(highlight);
    m_knob->setBackgroundColor(background);
    m_knob->setForegroundColor(m_shared ? m_shared->foreground() : QColor());
    m_knob->setHighlightColor(highlight);
    m_knob->setNormalColor(m_shared ? m_shared->normal() : QColor());
}
