#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>

class QJSEngine;
class QQmlEngine;

// A QML handle of a native object. On the desktop the native object is a QObject:
// its invokable methods are called by name and its properties read and written.
// The bridge does not own the object; once the object is gone it answers undefined.
// Calls run at once on the calling thread, whatever thread is asked for.
class NativeObjectBridge : public QObject
{
    Q_OBJECT

public:
    enum Thread {
        CurrentThread = 0,
        UiThread = 1,
        BackgroundThread = 2
    };
    Q_ENUM(Thread)

    NativeObjectBridge(QObject* object, QObject* parent);

    // The method takes the parameters as one QJSValue and returns a QVariant; its
    // result goes to resultHandler when that is callable, and is returned.
    Q_INVOKABLE QJSValue callMethod(const QString& methodName);
    Q_INVOKABLE QJSValue callMethod(const QString& methodName, const QJSValue& parameters);
    Q_INVOKABLE QJSValue callMethod(const QString& methodName, const QJSValue& parameters, Thread thread);
    Q_INVOKABLE QJSValue callMethod(const QString& methodName, const QJSValue& parameters, Thread thread,
                                    const QJSValue& resultHandler);
    Q_INVOKABLE QJSValue getClass();
    Q_INVOKABLE QJSValue getProperty(const QString& propertyName);
    Q_INVOKABLE void setProperty(const QString& propertyName, const QJSValue& propertyValue);

    // The general call behind callMethod and NativeClass' callStaticMethod.
    QJSValue callMethod(bool isStatic, const QString& methodName, const QJSValue& parameters, Thread thread,
                        const QJSValue& resultHandler);

    // The QObject a script value holds, or null.
    static QObject* wrap(const QJSValue& value, QQmlEngine* engine);

protected:
    QJSEngine* scriptEngine() const;
    QJSValue emptyArray() const;

private:
    QPointer<QObject> m_object;
};
