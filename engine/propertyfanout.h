#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlProperty>
#include <QVariant>
#include <vector>

// Keeps the property named `property` of every added object equal to `value` while
// `active` is true and the value is set; each object keeps its last value when the
// fan-out turns inactive or lets the object go. One write per object, in native code:
// an item editor delegate may stand for hundreds of entities.
class PropertyFanout : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString property READ property WRITE setProperty NOTIFY propertyChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit PropertyFanout(QObject* parent = nullptr);

    QString property() const { return m_property; }
    void setProperty(const QString& property);
    QVariant value() const { return m_value; }
    void setValue(const QVariant& value);
    bool active() const { return m_active; }
    void setActive(bool active);

    // False when the object is already added or has no such property.
    Q_INVOKABLE bool addTarget(QObject* target);
    // False when the object was not added.
    Q_INVOKABLE bool removeTarget(QObject* target);
    Q_INVOKABLE bool hasTarget(QObject* target) const;
    // The earliest added object that still exists, else null.
    Q_INVOKABLE QObject* firstTarget() const;

signals:
    void propertyChanged();
    void valueChanged();
    void activeChanged();

private:
    struct Target
    {
        QPointer<QObject> object;
        QQmlProperty property;
    };

    void write(const Target& target) const;
    void writeAll() const;
    bool writing() const { return m_active && m_value.isValid(); }

    QString m_property;
    QVariant m_value;
    bool m_active = false;
    std::vector<Target> m_targets;
};
