/*
 * Exposes the configuration pointer, the two watched-key lists and a persistence flag to QML. The
 * list setters merge through replaceKeys instead of assigning, and the slots add or remove one key
 * at a time. The read and write invokables have empty bodies, so the only state the item changes
 * is its key lists and the flag. The success, key and value signals are declared for the platform
 * side to report results on.
 */
#pragma once

#include "plugins/firebaseconfigitem.h"

#include <QJSValue>
#include <QPointer>
#include <QStringList>
#include <QVariant>


// The Firebase realtime database. There is no Firebase SDK on this platform: the
// item keeps its interface and the lists of keys to watch, and reads and writes
// do nothing.
class FirebaseDatabaseItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(FirebaseConfigItem* config READ config WRITE setConfig)
    Q_PROPERTY(QStringList realtimeUserValueKeys READ realtimeUserValueKeys WRITE setRealtimeUserValueKeys)
    Q_PROPERTY(QStringList realtimeValueKeys READ realtimeValueKeys WRITE setRealtimeValueKeys)
    Q_PROPERTY(bool persistenceEnabled MEMBER m_persistenceEnabled)

public:
    explicit FirebaseDatabaseItem(QQuickItem* parent = nullptr);

    // Both report false: reads and writes have no implementation on this platform.
    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

    FirebaseConfigItem* config() const { return m_config; }
    // m_config is a QPointer, so config() returns null once the configuration item is destroyed.
    void setConfig(FirebaseConfigItem* config) { m_config = config; }
    const QStringList& realtimeUserValueKeys() const { return m_realtimeUserValueKeys; }
    // Merging keeps surviving keys in place. The key properties have no NOTIFY, so the add and
    // remove slots do not update QML bindings.
    void setRealtimeUserValueKeys(const QStringList& keys) { replaceKeys(m_realtimeUserValueKeys, keys); }
    const QStringList& realtimeValueKeys() const { return m_realtimeValueKeys; }
    void setRealtimeValueKeys(const QStringList& keys) { replaceKeys(m_realtimeValueKeys, keys); }

    // Every argument is ignored; the callback defaults to an undefined QJSValue.
    Q_INVOKABLE void setValue(const QString&, const QVariant& = QVariant(), const QJSValue& = QJSValue()) {}
    Q_INVOKABLE void setUserValue(const QString&, const QVariant& = QVariant(), const QJSValue& = QJSValue()) {}
    Q_INVOKABLE void getValue(const QString&, const QVariant& = QVariant(), const QJSValue& = QJSValue()) {}
    Q_INVOKABLE void getUserValue(const QString&, const QVariant& = QVariant(), const QJSValue& = QJSValue()) {}

public slots:
    void addRealtimeValueKey(const QString& key);
    void addRealtimeUserValueKey(const QString& key);
    void removeRealtimeValueKey(const QString& key);
    void removeRealtimeUserValueKey(const QString& key);

signals:
    void firebaseReady();
    void writeCompleted(bool success, const QString& message);
    // The key identifies which read a result belongs to.
    void readCompleted(bool success, const QString& key, const QVariant& value);
    void realtimeValueChanged(bool success, const QString& key, const QVariant& value);
    void realtimeUserValueChanged(bool success, const QString& key, const QVariant& value);

protected:
    // Not reached: the platform is not supported.
    void itemInitialized() override {}

private:
    // The surviving keys keep their order, new ones follow, none twice.
    static void replaceKeys(QStringList& current, const QStringList& keys);

    QPointer<FirebaseConfigItem> m_config;
    QStringList m_realtimeUserValueKeys;
    QStringList m_realtimeValueKeys;
    // Defaults to true; as a MEMBER property QML writes the field directly, with no setter.
    bool m_persistenceEnabled = true;
};
