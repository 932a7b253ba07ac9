/*
 * Imports the web engine's QML module through a throwaway component, so its types register before
 * any document needs them. A temporary message handler drops the warnings Qt prints about the
 * module's value types and passes every other message to the handler that was active before.
 */
#include "app/webenginemodule.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

namespace {

QtMessageHandler outerHandler = nullptr;

bool isRegistrationNote(QtMsgType type, const QString& message)
{
    // Both the prefix and the whole suffix must match, so any other warning about a web engine
    // type still goes out.
    return type == QtWarningMsg && message.startsWith(QLatin1String("QWebEngine"))
        && message.endsWith(QLatin1String("is neither a QObject, nor default- and copy-constructible. "
                                          "You should not use it as a QML type."));
}

void leaveOutRegistrationNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (isRegistrationNote(type, message))
        return;
    // Qt hands out its default handler where none was installed.
    outerHandler(type, context, message);
}

} // namespace

void registerWebEngineModuleQuietly(QQmlEngine& engine)
{
    outerHandler = qInstallMessageHandler(leaveOutRegistrationNotes);
    QQmlComponent importing(&engine);
    importing.setData("import QtQml\nimport QtWebEngine\nQtObject {}\n", QUrl());
    qInstallMessageHandler(outerHandler);
}
