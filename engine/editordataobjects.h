#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QQmlComponent;
class QQmlEngine;

// Makes the item editor's data objects: plain objects with one declared property per
// edited property ("property real size; property url image"). The declarations are
// known only at run time; each distinct set is compiled once per engine and its
// component kept, as an editor opens on the same kinds of items again and again.
class EditorDataObjects : public QObject
{
    Q_OBJECT

public:
    explicit EditorDataObjects(QQmlEngine* engine);

    // A new object with the given declarations, owned by `parent`; null when they do
    // not compile (the errors are logged).
    Q_INVOKABLE QObject* create(const QString& declarations, QObject* parent);

private:
    QQmlComponent* component(const QString& declarations);

    QQmlEngine* m_engine;
    QHash<QString, QQmlComponent*> m_components;
};
