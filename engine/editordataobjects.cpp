/*
 * Compiles a QtObject component per distinct declaration string, keeps it in a hash keyed by that
 * exact string, and creates objects from it. Differently spaced declarations compile separately.
 */
#include "engine/editordataobjects.h"

#include <QQmlComponent>
#include <QDebug>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

EditorDataObjects::EditorDataObjects(QQmlEngine* engine)
    : m_engine(engine)
{
}

QObject* EditorDataObjects::create(const QString& declarations, QObject* parent)
{
    QQmlComponent* made = component(declarations);
    if (!made)
        return nullptr;
    QQmlContext* context = parent ? qmlContext(parent) : nullptr;
    // The parent's QML context is used when it has one, otherwise the engine's root context.
    QObject* object = made->beginCreate(context ? context : m_engine->rootContext());
    if (!object)
        return nullptr;
    // The parent owns it, as the editor releases data objects only when it goes.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    // The parent is set before completeCreate(), so it is already in place when creation
    // completes.
    object->setParent(parent);
    made->completeCreate();
    return object;
}

QQmlComponent* EditorDataObjects::component(const QString& declarations)
{
    if (QQmlComponent* known = m_components.value(declarations))
        return known;
    auto* compiled = new QQmlComponent(m_engine, this);
    compiled->setData(QByteArrayLiteral("import QtQuick\nQtObject { ") + declarations.toUtf8() + QByteArrayLiteral(" }\n"),
                      QUrl(QStringLiteral("ItemEditorData")));
    // A failed compile is not cached, so the same declarations are compiled and warned about again
    // on each call.
    if (compiled->isError()) {
        qWarning().noquote() << compiled->errorString();
        delete compiled;
        return nullptr;
    }
    m_components.insert(declarations, compiled);
    return compiled;
}
