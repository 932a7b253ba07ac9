#pragma once

#include <QQuickItem>

// Emits update(dt) once for every frame its window has swapped, with the
// wall-clock seconds since the previous frame, so that QML can run per frame.
// `enabled` switches the signal off and on.
class EveryFrame : public QQuickItem
{
    Q_OBJECT

public:
    explicit EveryFrame(QQuickItem* parent = nullptr);
    ~EveryFrame() override;

signals:
    void update(double dt);

private slots:
    void onWindowChanged();
    void onFrameSwapped();

private:
    QMetaObject::Connection m_frameConnection;
    qint64 m_lastFrameTime = 0;
};
