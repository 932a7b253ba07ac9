#pragma once

#include <QColor>
#include <QPointer>
#include <private/qquickrectangle_p.h>
#include <private/qquickslider_p.h>

// The game slider's round knob, shared by its style and the item editor's slider: as
// wide and high as the slider, at its visual position, with a thin ring inside. Placed
// and coloured natively, without bindings: an item editor page holds dozens of sliders.
class SliderKnob : public QQuickRectangle
{
    Q_OBJECT
    Q_PROPERTY(QQuickSlider* control READ control WRITE setControl NOTIFY controlChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor NOTIFY foregroundColorChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY highlightColorChanged)
    Q_PROPERTY(QColor normalColor READ normalColor WRITE setNormalColor NOTIFY normalColorChanged)

public:
    explicit SliderKnob(QQuickItem* parent = nullptr);

    QQuickSlider* control() const { return m_control; }
    void setControl(QQuickSlider* control);
    // Filled with it while the slider is pressed.
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);
    // Filled with it otherwise.
    QColor foregroundColor() const { return m_foregroundColor; }
    void setForegroundColor(const QColor& color);
    // The ring's colour while the slider is hovered.
    QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor& color);
    // The ring's colour otherwise.
    QColor normalColor() const { return m_normalColor; }
    void setNormalColor(const QColor& color);

signals:
    void controlChanged();
    void backgroundColorChanged();
    void foregroundColorChanged();
    void highlightColorChanged();
    void normalColorChanged();

private:
    void assign(QColor& member, const QColor& color, void (SliderKnob::*changed)());
    void follow();

    QPointer<QQuickSlider> m_control;
    QQuickRectangle* m_ring;
    QColor m_backgroundColor;
    QColor m_foregroundColor;
    QColor m_highlightColor;
    QColor m_normalColor;
};
