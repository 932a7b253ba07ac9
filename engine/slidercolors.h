#pragma once

#include <QColor>
#include <QObject>

#include <array>

// The four colours of a game style that its sliders are drawn in (elementBackgroundColor,
// elementForegroundColor, elementHighlightColor, elementNormalColor), read once per style
// and announced together when one changes: the sliders of an editor page share them.
class SliderColors : public QObject
{
    Q_OBJECT

public:
    // The colours of the style, made as its child on first use.
    static SliderColors* of(QObject* style);

    QColor background() const { return m_colors[0]; }
    QColor foreground() const { return m_colors[1]; }
    QColor highlight() const { return m_colors[2]; }
    QColor normal() const { return m_colors[3]; }

signals:
    void changed();

private slots:
    void read();

private:
    explicit SliderColors(QObject* style);

    std::array<QColor, 4> m_colors;
};
