/*
 * Small static helpers for running code on the application object's thread, logging script errors
 * and wrapping QObjects for a QML engine.
 */
#include "runtime/bridge/utils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>

void Utils::callOnQtThread(std::function<void()> function)
{
    // AutoConnection on the application object runs function at once when called on that object's
    // thread and queues it otherwise.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(function), Qt::AutoConnection);
}

bool Utils::checkQmlError(const QJSValue& value)
{
    // Not an error: nothing is written.
    if (!value.isError())
        return false;
    qWarning().noquote().nospace() << value.property(QStringLiteral("fileName")).toString() << ":"
                                   << value.property(QStringLiteral("lineNumber")).toInt() << ": "
                                   << value.property(QStringLiteral("name")).toString() << " - "
                                   << value.property(QStringLiteral("message")).toString();
    return true;
}

QJSValue Utils::toQtObject(QObject* object, QObject* context, QQmlEngine* engine)
{
    Q_UNUSED(context)
    return engine->newQObject(object);
}
