#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>

#include <array>

// The font and colour of an item editor's labels (its itemEditorStyle.label), followed
// once per editor and announced when the style, the label or either of them changes:
// the number rows of its pages show their captions in them.
class EditorLabelStyle : public QObject
{
    Q_OBJECT

public:
    // The label style of the editor, made as its child on first use.
    static EditorLabelStyle* of(QObject* editor);

    // False while the editor's style has no label.
    bool hasLabel() const { return m_label; }
    QFont font() const { return m_font; }
    QColor color() const { return m_color; }

signals:
    void changed();

private slots:
    void readStyle();
    void readLabel();
    void read();

private:
    explicit EditorLabelStyle(QObject* editor);

    QPointer<QObject> m_style;
    QPointer<QObject> m_label;
    QMetaObject::Connection m_styleNotify;
    std::array<QMetaObject::Connection, 2> m_labelNotifies;
    QFont m_font;
    QColor m_color;
};
