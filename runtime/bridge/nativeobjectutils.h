#pragma once

#include <QJSValue>
#include <QObject>

// The QML singleton NativeObjectUtils: looks up native classes (none on the
// desktop) and hands QML objects back as native objects.
class NativeObjectUtils : public QObject
{
    Q_OBJECT

public:
    explicit NativeObjectUtils(QObject* parent);

    // Undefined whatever the name: the desktop has no native classes.
    Q_INVOKABLE QJSValue getClass(const QString& className);
    // The script wrapper of the QObject that value holds; null when it holds none.
    Q_INVOKABLE QJSValue wrap(const QJSValue& value);
};
