/*
 * Declares the item editor's QML base: nine component properties, one per kind of delegate the
 * editor makes, plus four slots that split a colour into its channels. Every property follows the
 * same pattern of getter, setter routed through assign, and notify signal. The components are held
 * as plain pointers and are never deleted by the editor.
 */
#pragma once

#include <QColor>
#include <QQmlComponent>
#include <QQuickItem>

// The native base of the in-game item editor: holds the components the editor
// instantiates (its content, a property group, and one per kind of editable
// property) and splits colours into channels for the colour delegate.
class ItemEditor : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* contentDelegate READ contentDelegate WRITE setContentDelegate NOTIFY contentDelegateChanged)
    Q_PROPERTY(QQmlComponent* groupDelegate READ groupDelegate WRITE setGroupDelegate NOTIFY groupDelegateChanged)
    Q_PROPERTY(QQmlComponent* boolDelegate READ boolDelegate WRITE setBoolDelegate NOTIFY boolDelegateChanged)
    Q_PROPERTY(QQmlComponent* numberDelegate READ numberDelegate WRITE setNumberDelegate NOTIFY numberDelegateChanged)
    Q_PROPERTY(QQmlComponent* stringDelegate READ stringDelegate WRITE setStringDelegate NOTIFY stringDelegateChanged)
    Q_PROPERTY(QQmlComponent* pointDelegate READ pointDelegate WRITE setPointDelegate NOTIFY pointDelegateChanged)
    Q_PROPERTY(QQmlComponent* colorDelegate READ colorDelegate WRITE setColorDelegate NOTIFY colorDelegateChanged)
    Q_PROPERTY(QQmlComponent* textureDelegate READ textureDelegate WRITE setTextureDelegate NOTIFY textureDelegateChanged)
    Q_PROPERTY(QQmlComponent* arrayDelegate READ arrayDelegate WRITE setArrayDelegate NOTIFY arrayDelegateChanged)

public:
    // Every delegate property starts null until it is set.
    explicit ItemEditor(QQuickItem* parent = nullptr);

    // Getters return the stored pointer unchanged, which is null until a component has been
    // assigned.
    QQmlComponent* contentDelegate() const { return m_contentDelegate; }
    void setContentDelegate(QQmlComponent* component);
    QQmlComponent* groupDelegate() const { return m_groupDelegate; }
    void setGroupDelegate(QQmlComponent* component);
    QQmlComponent* boolDelegate() const { return m_boolDelegate; }
    void setBoolDelegate(QQmlComponent* component);
    QQmlComponent* numberDelegate() const { return m_numberDelegate; }
    void setNumberDelegate(QQmlComponent* component);
    QQmlComponent* stringDelegate() const { return m_stringDelegate; }
    void setStringDelegate(QQmlComponent* component);
    QQmlComponent* pointDelegate() const { return m_pointDelegate; }
    void setPointDelegate(QQmlComponent* component);
    QQmlComponent* colorDelegate() const { return m_colorDelegate; }
    void setColorDelegate(QQmlComponent* component);
    QQmlComponent* textureDelegate() const { return m_textureDelegate; }
    void setTextureDelegate(QQmlComponent* component);
    // Like the other eight, this setter only forwards to assign with its own member and signal.
    QQmlComponent* arrayDelegate() const { return m_arrayDelegate; }
    void setArrayDelegate(QQmlComponent* component);

public slots:
    // Channels as fractions from 0 to 1.
    double readColorPropertyWithRed(QColor color);
    // These are callable from QML as slots; they read only their argument and touch no editor
    // state.
    double readColorPropertyWithGreen(QColor color);
    double readColorPropertyWithBlue(QColor color);
    double readColorPropertyWithAlpha(QColor color);

signals:
    // Each signal is emitted by assign only when the stored pointer actually changes, never for a
    // repeated set of the same component.
    void contentDelegateChanged();
    void groupDelegateChanged();
    void boolDelegateChanged();
    void numberDelegateChanged();
    void stringDelegateChanged();
    void pointDelegateChanged();
    void colorDelegateChanged();
    void textureDelegateChanged();
    void arrayDelegateChanged();

private:
    // Stores the component and emits `changed` when it differs. The engine owns components.
    void assign(QQmlComponent*& member, QQmlComponent* component, void (ItemEditor::*changed)());

    // Each field backs exactly one property and is written only through assign.
    QQmlComponent* m_contentDelegate = nullptr;
    QQmlComponent* m_groupDelegate = nullptr;
    QQmlComponent* m_boolDelegate = nullptr;
    QQmlComponent* m_numberDelegate = nullptr;
    QQmlComponent* m_stringDelegate = nullptr;
    QQmlComponent* m_pointDelegate = nullptr;
    QQmlComponent* m_colorDelegate = nullptr;
    QQmlComponent* m_textureDelegate = nullptr;
    QQmlComponent* m_arrayDelegate = nullptr;
};
