#pragma once

#include "runtime/nativeview/nativeqmlitem.h"
#include "runtime/nativeview/nativeviewbinding.h"

#include <QPointer>
#include <QQmlComponent>

// The QML type NativeView: a native view described per platform by a binding
// component. The desktop has no binding: it warns once on completion and shows
// nothing of its own.
class DynamicNativeViewItem : public NativeQmlItem
{
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* androidBinding READ androidBinding WRITE setAndroidBinding NOTIFY androidBindingChanged)
    Q_PROPERTY(QQmlComponent* iosBinding READ iosBinding WRITE setIosBinding NOTIFY iosBindingChanged)
    Q_PROPERTY(NativeViewBinding* binding READ binding NOTIFY bindingChanged)

public:
    explicit DynamicNativeViewItem(QQuickItem* parent = nullptr);

    QQmlComponent* androidBinding() const;
    void setAndroidBinding(QQmlComponent* androidBinding);
    QQmlComponent* iosBinding() const;
    void setIosBinding(QQmlComponent* iosBinding);
    NativeViewBinding* binding() const;

signals:
    void androidBindingChanged(QQmlComponent* androidBinding);
    void iosBindingChanged(QQmlComponent* iosBinding);
    void bindingChanged(NativeViewBinding* binding);

protected:
    void componentComplete() override;

private:
    void createBinding();

    QPointer<QQmlComponent> m_androidBinding;
    QPointer<QQmlComponent> m_iosBinding;
};
