/*
 * The size and colour setters store the value and push it onto the glyph Text child. textItem
 * finds that child among the children on first use and caches it.
 */
#include "runtime/appiconbase.h"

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
    passOnToGlyph();
    emit sizeChanged();
}

void AppIconBase::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    passOnToGlyph();
    emit colorChanged();
}

QQuickText* AppIconBase::textItem()
{
    if (m_textItem)
        return m_textItem;
    const QList<QQuickItem*> children = childItems();
    for (QQuickItem* child : children) {
        m_textItem = qobject_cast<QQuickText*>(child);
        if (m_textItem) {
            // m_textItem is already set, so passOnToGlyph's own textItem call returns at once
            // instead of searching again.
            passOnToGlyph();
            break;
        }
    }
    return m_textItem;
}

void AppIconBase::passOnToGlyph()
{
    QQuickText* glyph = textItem();
    if (!glyph)
        return;
    // Only the size of the font: the family is the glyph's own, which callers set.
    QFont font = glyph->font();
    // A size of 0, the default, leaves the glyph's font alone. A size of 24 on a 16 px font sets
    // the font to 24.
    if (m_size > 0 && font.pixelSize() != m_size) {
        font.setPixelSize(m_size);
        glyph->setFont(font);
    }
    if (m_color.isValid())
        glyph->setColor(m_color);
}
