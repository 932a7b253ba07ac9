#pragma once

#include <QJSValue>
#include <QQuickItem>

// One upload of FirebaseStorage: reports progress and the end to the callback
// that was given to uploadFile().
class FirebaseStorageUploadTask : public QQuickItem
{
    Q_OBJECT

public:
    FirebaseStorageUploadTask(const QJSValue& callback, QQuickItem* parent);

public slots:
    // There is no upload in flight to stop on this platform.
    void cancel() {}
    void uploadProgress(qint64 numBytes, qint64 totalBytes);
    void uploadFinished(bool success, const QString& downloadUrl);

private:
    QJSValue m_callback;
};
