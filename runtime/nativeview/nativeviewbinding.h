#pragma once

#include "runtime/bridge/nativeobjectbridge.h"

#include <QPointer>
#include <QQmlScriptString>
#include <QQuickItem>

// One platform's description of a native view: the view's class name, the script
// that creates it, and the created view. An item, so it can hold helpers such as
// timers.
class NativeViewBinding : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString viewClassName READ viewClassName WRITE setViewClassName NOTIFY viewClassNameChanged)
    Q_PROPERTY(NativeObjectBridge* view READ viewBridge NOTIFY viewChanged)
    Q_PROPERTY(QQmlScriptString onCreateView READ onCreateViewScript WRITE setOnCreateViewScript)

public:
    explicit NativeViewBinding(QQuickItem* parent = nullptr);

    QString viewClassName() const;
    void setViewClassName(const QString& viewClassName);
    NativeObjectBridge* viewBridge() const;
    // Emits viewChanged, and viewCreated when there was no view before.
    void setViewBridge(NativeObjectBridge* view);
    QQmlScriptString onCreateViewScript() const;
    void setOnCreateViewScript(const QQmlScriptString& script);

signals:
    void viewClassNameChanged(QString viewClassName);
    void viewChanged(NativeObjectBridge* viewBridge);
    void viewCreated();

private:
    QString m_viewClassName;
    QPointer<NativeObjectBridge> m_view;
    QQmlScriptString m_onCreateView;
};
