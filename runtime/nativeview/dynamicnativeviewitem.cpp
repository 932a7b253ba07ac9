/*
 * Holds the per-platform binding components of a NativeView. On the desktop neither is used, so
 * binding() always returns null and completion only logs a warning before the base item completes.
 */
#include "runtime/nativeview/dynamicnativeviewitem.h"

#include "runtime/nativeview/nativeviewbinding.h"

DynamicNativeViewItem::DynamicNativeViewItem(QQuickItem* parent)
    : NativeQmlItem(parent)
{
}

QQmlComponent* DynamicNativeViewItem::androidBinding() const
{
    return m_androidBinding;
}

void DynamicNativeViewItem::setAndroidBinding(QQmlComponent* androidBinding)
{
    // The setter only stores the component. QPointer turns it to null if the component is
    // destroyed, and no binding is rebuilt on a change.
    if (m_androidBinding == androidBinding)
        return;
    m_androidBinding = androidBinding;
    emit androidBindingChanged(androidBinding);
}

QQmlComponent* DynamicNativeViewItem::iosBinding() const
{
    return m_iosBinding;
}

void DynamicNativeViewItem::setIosBinding(QQmlComponent* iosBinding)
{
    if (m_iosBinding == iosBinding)
        return;
    m_iosBinding = iosBinding;
    emit iosBindingChanged(iosBinding);
}

NativeViewBinding* DynamicNativeViewItem::binding() const
{
    return nullptr;
}

void DynamicNativeViewItem::componentComplete()
{
    // Runs before NativeQmlItem::componentComplete, by which point QML has set every property,
    // including both binding components.
    createBinding();
    NativeQmlItem::componentComplete();
}

void DynamicNativeViewItem::createBinding()
{
    qWarning("NativeView: no binding for this platform available.");
}
