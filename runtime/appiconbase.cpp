#include "appiconbase.h"

AppIconBase::AppIconBase(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void AppIconBase::setIconType(const QString& iconType)
{
    if (m_iconType == iconType)
        return;
    m_iconType = iconType;
    emit iconTypeChanged();
}

void AppIconBase::setSize(int size)
{
    if (m_size == size)
        return;
    m_size = size;
    applySize();
    emit sizeChanged();
}

void AppIconBase::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    if (QQuickText* glyph = textItem())
        glyph->setColor(m_color);
    emit colorChanged();
}

QQuickText* AppIconBase::textItem()
{
    if (m_textItem)
        return m_textItem;
    const QList<QQuickItem*> children = childItems();
    for (QQuickItem* child : children) {
        if (auto* text = qobject_cast<QQuickText*>(child)) {
            m_textItem = text;
            applySize();
            if (m_color.isValid())
                m_textItem->setColor(m_color);
            break;
        }
    }
    return m_textItem;
}

void AppIconBase::applySize()
{
    QQuickText* glyph = textItem();
    if (!glyph || m_size <= 0)
        return;
    // Only the size: the family is the glyph's own, which callers set.
    QFont font = glyph->font();
    if (font.pixelSize() == m_size)
        return;
    font.setPixelSize(m_size);
    glyph->setFont(font);
}
