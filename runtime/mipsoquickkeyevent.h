#pragma once

#include <QKeyEvent>
#include <QKeySequence>
#include <QObject>

#include <memory>

// A copy of a key press handed to QML by the global key forwarder. A handler sets
// `accepted` to consume the original press. Lives only while the signal runs.
class MipsoQuickKeyEvent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int key READ key CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(int modifiers READ modifiers CONSTANT)
    Q_PROPERTY(bool isAutoRepeat READ isAutoRepeat CONSTANT)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(quint32 nativeScanCode READ nativeScanCode CONSTANT)
    Q_PROPERTY(bool accepted READ isAccepted WRITE setAccepted)

public:
    explicit MipsoQuickKeyEvent(const QKeyEvent& event, QObject* parent = nullptr);
    ~MipsoQuickKeyEvent() override;

    int key() const { return m_event->key(); }
    QString text() const { return m_event->text(); }
    int modifiers() const { return m_event->modifiers(); }
    bool isAutoRepeat() const { return m_event->isAutoRepeat(); }
    int count() const { return m_event->count(); }
    quint32 nativeScanCode() const { return m_event->nativeScanCode(); }
    bool isAccepted() const { return m_event->isAccepted(); }
    void setAccepted(bool accepted) { m_event->setAccepted(accepted); }

    Q_INVOKABLE bool matches(QKeySequence::StandardKey key) const { return m_event->matches(key); }

private:
    std::unique_ptr<QKeyEvent> m_event;
};
