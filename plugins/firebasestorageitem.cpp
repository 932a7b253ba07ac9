/*
 * uploadFile checks the callback, then that the file exists, then that it opens for reading. On
 * the first failure it warns in QML and returns null. Otherwise it makes a task held by C++ and
 * the item and reports a failed upload through it at once.
 */
#include "plugins/firebasestorageitem.h"

#include "plugins/firebasestorageuploadtask.h"

#include <QFile>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQmlInfo>

FirebaseStorageItem::FirebaseStorageItem(QQuickItem* parent)
    : PluginItem(parent)
{
    initPlugin(QStringLiteral("Mipso.plugins.firebase"), QStringLiteral("1.0"));
}

FirebaseStorageUploadTask* FirebaseStorageItem::uploadFile(const QUrl& localUrl, const QString&, const QJSValue& callback)
{
    if (!callback.isCallable()) {
        qmlWarning(this) << "FirebaseStorage.uploadFile(): callback must be a JavaScript function.";
        return nullptr;
    }
    // Takes file and qrc URLs; any other URL gives an empty path, which fails the exists check.
    QFile file(QQmlFile::urlToLocalFileOrQrc(localUrl));
    if (!file.exists()) {
        qmlWarning(this) << "FirebaseStorage.uploadFile(): file at localUrl does not exist.";
        return nullptr;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qmlWarning(this) << "FirebaseStorage.uploadFile(): file at localUrl is not readable.";
        return nullptr;
    }
    // Opened only to test that it can be read.
    file.close();

    auto* task = new FirebaseStorageUploadTask(callback, this);
    task->setParentItem(this);
    // C++ ownership keeps the JavaScript collector from deleting the returned task; the item, as
    // its parent, frees it.
    QQmlEngine::setObjectOwnership(task, QQmlEngine::CppOwnership);
    // Nothing can upload here: the upload fails at once.
    task->uploadFinished(false, QString());
    return task;
}
