#pragma once

#include <QPointer>
#include <private/qquickslider_p.h>

class SliderColors;
class SliderGroove;
class SliderKnob;

// The item editor's number slider: the game slider's groove and knob, made natively with
// the slider, in the colours of `colors` (a game style: its elementBackgroundColor,
// elementForegroundColor, elementHighlightColor and elementNormalColor). An editor page
// holds dozens of them.
class EditorSlider : public QQuickSlider
{
    Q_OBJECT
    Q_PROPERTY(QObject* colors READ colors WRITE setColors NOTIFY colorsChanged)

public:
    explicit EditorSlider(QQuickItem* parent = nullptr);

    QObject* colors() const { return m_colors; }
    void setColors(QObject* colors);

signals:
    void colorsChanged();

private:
    void applyColors();

    QPointer<QObject> m_colors;
    QPointer<SliderColors> m_shared;
    SliderGroove* m_groove;
    SliderKnob* m_knob;
};
