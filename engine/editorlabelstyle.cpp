/*
 * Follows an editor's itemEditorStyle, then that style's label, then the label's font and colour.
 * Each level's slot drops its own old connections, reads its object, connects to it again and
 * calls the level below. A change at any level therefore refreshes everything beneath it and ends
 * in read(), which caches the font and colour and emits changed.
 */
#include "engine/editorlabelstyle.h"

#include "engine/objectproperty.h"

#include <QVariant>

EditorLabelStyle* EditorLabelStyle::of(QObject* editor)
{
    // Reuses an existing direct child, so repeated calls for one editor share a single instance; a
    // new one is parented to the editor and is deleted with it.
    if (auto* known = editor->findChild<EditorLabelStyle*>(QString(), Qt::FindDirectChildrenOnly))
        return known;
    return new EditorLabelStyle(editor);
}

EditorLabelStyle::EditorLabelStyle(QObject* editor)
    : QObject(editor)
{
    followProperty(editor, "itemEditorStyle", this, slotOf(staticMetaObject, "readStyle()"));
    readStyle();
}

void EditorLabelStyle::readStyle()
{
    QObject::disconnect(m_styleNotify);
    m_style = objectProperty(parent(), "itemEditorStyle");
    m_styleNotify = m_style ? followProperty(m_style, "label", this, slotOf(staticMetaObject, "readLabel()")) : QMetaObject::Connection();
    readLabel();
}

void EditorLabelStyle::readLabel()
{
    for (QMetaObject::Connection& notify : m_labelNotifies)
        QObject::disconnect(notify);
    // A missing style or label leaves m_label null, and read() then falls back to a default font
    // and an invalid colour.
    m_label = m_style ? objectProperty(m_style, "label") : nullptr;
    if (m_label) {
        m_labelNotifies[0] = followProperty(m_label, "font", this, slotOf(staticMetaObject, "read()"));
        m_labelNotifies[1] = followProperty(m_label, "color", this, slotOf(staticMetaObject, "read()"));
    }
    read();
}

void EditorLabelStyle::read()
{
    m_font = m_label ? m_label->property("font").value<QFont>() : QFont();
    m_color = m_label ? m_label->property("color").value<QColor>() : QColor();
    emit changed();
}
