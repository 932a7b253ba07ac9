#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <private/qquickslider_p.h>

class QQuickRectangle;

// The game slider's groove, shared by its style and the item editor's slider: a thin
// bar across the slider, centred, with the part up to the value filled. Its parts are
// placed natively, without bindings: an item editor page holds dozens of sliders.
class SliderGroove : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQuickSlider* control READ control WRITE setControl NOTIFY controlChanged)
    Q_PROPERTY(QColor grooveColor READ grooveColor WRITE setGrooveColor NOTIFY grooveColorChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)

public:
    explicit SliderGroove(QQuickItem* parent = nullptr);

    QQuickSlider* control() const { return m_control; }
    void setControl(QQuickSlider* control);
    QColor grooveColor() const;
    void setGrooveColor(const QColor& color);
    QColor fillColor() const;
    void setFillColor(const QColor& color);

signals:
    void controlChanged();
    void grooveColorChanged();
    void fillColorChanged();

private:
    void place();

    QPointer<QQuickSlider> m_control;
    QQuickRectangle* m_bar;
    QQuickRectangle* m_fill;
};
