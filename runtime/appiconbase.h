#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <private/qquicktext_p.h>

// The native part of AppIcon: its typed properties, so that an icon that is made on
// first use (a list row's) can be offered as an AppIcon whose size and colour callers
// bind as grouped properties. The size and colour are passed on to the glyph item,
// which is found among the children as soon as it is asked for or needed.
class AppIconBase : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString iconType READ iconType WRITE setIconType NOTIFY iconTypeChanged)
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QQuickText* textItem READ textItem CONSTANT)

public:
    explicit AppIconBase(QQuickItem* parent = nullptr);

    QString iconType() const { return m_iconType; }
    void setIconType(const QString& iconType);
    int size() const { return m_size; }
    void setSize(int size);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    // The glyph item: the icon's own Text child, declared by AppIcon.qml.
    QQuickText* textItem();

signals:
    void iconTypeChanged();
    void sizeChanged();
    void colorChanged();

private:
    void passOnToGlyph();

    QString m_iconType;
    int m_size = 0;
    QColor m_color;
    QPointer<QQuickText> m_textItem;
};
