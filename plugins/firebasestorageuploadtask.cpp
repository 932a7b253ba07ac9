/*
 * Relays one upload's state to a JavaScript callback as (percent, finished, success, download
 * URL). Progress calls pass only the first three and always report the upload as unfinished; the
 * end call reports 100 or 0 percent.
 */
#include "plugins/firebasestorageuploadtask.h"

FirebaseStorageUploadTask::FirebaseStorageUploadTask(const QJSValue& callback, QQuickItem* parent)
    : QQuickItem(parent)
    , m_callback(callback)
{
}

void FirebaseStorageUploadTask::uploadProgress(qint64 numBytes, qint64 totalBytes)
{
    if (m_callback.isCallable())
        m_callback.call({ QJSValue(numBytes * 100.0 / totalBytes), QJSValue(false), QJSValue(false) });
}

void FirebaseStorageUploadTask::uploadFinished(bool success, const QString& downloadUrl)
{
    if (m_callback.isCallable())
        m_callback.call({ QJSValue(success ? 100 : 0), QJSValue(true), QJSValue(success), QJSValue(downloadUrl) });
}
