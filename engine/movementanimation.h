#pragma once

#include "engine/ischedulable.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

class MipsoScheduler;

// Changes one property of a target continuously by a velocity and an
// acceleration, per second of game-loop time, with optional limits on the
// velocity, the value and the change per update, and optional wrapping between
// the value limits. Works on a number ("x", "rotation", ...) or on a point
// ("pos", ...); which one is decided from the property's value at completion.
class MovementAnimation : public QQuickItem, public ISchedulable
{
    Q_OBJECT
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(QObject* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QString property READ property WRITE setProperty NOTIFY propertyChanged)
    Q_PROPERTY(QVariant velocity READ velocity WRITE setVelocity NOTIFY velocityChanged)
    Q_PROPERTY(QVariant acceleration READ acceleration WRITE setAcceleration NOTIFY accelerationChanged)
    Q_PROPERTY(QVariant maxVelocity READ maxVelocity WRITE setMaxVelocity NOTIFY maxVelocityChanged)
    Q_PROPERTY(QVariant minVelocity READ minVelocity WRITE setMinVelocity NOTIFY minVelocityChanged)
    Q_PROPERTY(QVariant maxPropertyValue READ maxPropertyValue WRITE setMaxPropertyValue NOTIFY maxPropertyValueChanged)
    Q_PROPERTY(QVariant minPropertyValue READ minPropertyValue WRITE setMinPropertyValue NOTIFY minPropertyValueChanged)
    Q_PROPERTY(QVariant maxPropertyValueDifference READ maxPropertyValueDifference
        WRITE setMaxPropertyValueDifference NOTIFY maxPropertyValueDifferenceChanged)
    Q_PROPERTY(bool wrapping READ wrapping WRITE setWrapping NOTIFY wrappingChanged)
    Q_PROPERTY(int updateInterval READ updateInterval WRITE setUpdateInterval NOTIFY updateIntervalChanged)

public:
    explicit MovementAnimation(QQuickItem* parent = nullptr);
    ~MovementAnimation() override;

    bool running() const;
    void setRunning(bool running);
    QObject* target() const;
    void setTarget(QObject* target);
    QString property() const;
    // Hides QObject::setProperty(const char*, const QVariant&): writes to other
    // objects and to this one by name go through QObject::setProperty explicitly.
    void setProperty(const QString& property);

    QVariant velocity() const;
    void setVelocity(const QVariant& velocity);
    QVariant acceleration() const;
    void setAcceleration(const QVariant& acceleration);
    QVariant maxVelocity() const;
    void setMaxVelocity(const QVariant& maxVelocity);
    QVariant minVelocity() const;
    void setMinVelocity(const QVariant& minVelocity);
    QVariant maxPropertyValue() const;
    void setMaxPropertyValue(const QVariant& maxPropertyValue);
    QVariant minPropertyValue() const;
    void setMinPropertyValue(const QVariant& minPropertyValue);
    QVariant maxPropertyValueDifference() const;
    void setMaxPropertyValueDifference(const QVariant& maxPropertyValueDifference);

    bool wrapping() const;
    void setWrapping(bool wrapping);
    int updateInterval() const;
    void setUpdateInterval(int updateInterval);

    void componentComplete() override;
    void scheduledUpdate(double dt) override;

public slots:
    void start();
    void stop();

signals:
    void runningChanged(bool running);
    void targetChanged();
    void propertyChanged();
    void velocityChanged();
    void accelerationChanged();
    void maxVelocityChanged();
    void minVelocityChanged();
    void maxPropertyValueChanged();
    void minPropertyValueChanged();
    void maxPropertyValueDifferenceChanged();
    void wrappingChanged();
    void updateIntervalChanged();
    void started();
    void stopped();
    void pausedChanged(bool paused);
    void limitReached();

private:
    // A value as assigned from QML and its two derived forms; set while valid.
    struct Quantity
    {
        QVariant value;
        QPointF point;
        qreal number = 0;

        bool isSet() const { return value.isValid(); }
        void deriveBoth();
        void deriveFor(bool pointMode);
    };

    bool assign(Quantity& quantity, const QVariant& value);
    double updateRate() const;
    QVariant readTargetProperty() const;
    void writeTargetProperty(const QVariant& value);
    void takeStartValue();
    void updateNumber(double dt);
    void updatePoint(double dt);
    void findScheduler();

    bool m_running = false;
    QPointer<QObject> m_target;
    QPointer<QQuickItem> m_targetItem;
    QString m_property;
    bool m_pointMode = false;
    QPointF m_pointValue;
    qreal m_numberValue = 0;
    Quantity m_velocity;
    Quantity m_acceleration;
    Quantity m_maxVelocity;
    Quantity m_minVelocity;
    Quantity m_maxPropertyValue;
    Quantity m_minPropertyValue;
    Quantity m_maxPropertyValueDifference;
    bool m_wrapping = false;
    int m_updateInterval = 60;
    bool m_isX = false;
    bool m_isY = false;
    bool m_isPos = false;
    bool m_isRotation = false;
    QPointer<MipsoScheduler> m_scheduler;
};
