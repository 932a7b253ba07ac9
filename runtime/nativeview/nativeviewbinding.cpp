/*
 * Stores a platform binding's view class name, its creation script and the created view bridge,
 * and announces changes to the name and the bridge by signal.
 */
#include "runtime/nativeview/nativeviewbinding.h"

#include "runtime/bridge/nativeobjectbridge.h"

NativeViewBinding::NativeViewBinding(QQuickItem* parent)
    : QQuickItem(parent)
{
}

QString NativeViewBinding::viewClassName() const
{
    return m_viewClassName;
}

void NativeViewBinding::setViewClassName(const QString& viewClassName)
{
    if (m_viewClassName == viewClassName)
        return;
    m_viewClassName = viewClassName;
    emit viewClassNameChanged(viewClassName);
}

NativeObjectBridge* NativeViewBinding::viewBridge() const
{
    return m_view;
}

void NativeViewBinding::setViewBridge(NativeObjectBridge* view)
{
    if (m_view == view)
        return;
    // QPointer reads a destroyed view as null, so a bridge set after the old one died counts as
    // the first again and emits viewCreated.
    const bool first = !m_view;
    m_view = view;
    emit viewChanged(view);
    if (first)
        emit viewCreated();
}

QQmlScriptString NativeViewBinding::onCreateViewScript() const
{
    return m_onCreateView;
}

void NativeViewBinding::setOnCreateViewScript(const QQmlScriptString& script)
{
    // onCreateView has no notify signal, so a new script is stored silently.
    if (m_onCreateView == script)
        return;
    m_onCreateView = script;
}
