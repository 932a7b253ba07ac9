#pragma once

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>

#include <vector>

class QQuickAccessibleAttached;

// Items that a screen makes by the hundred (chat texts, their buttons) describe themselves
// to assistive technology (a screen reader, an accessibility test driver) only while a
// client listens: until then they carry no accessibility object.
class AssistiveTechnology : private QAccessible::ActivationObserver
{
public:
    using Describe = void (*)(QQuickItem* item, QQuickAccessibleAttached* accessible);

    // Calls describe with the item's accessibility object at once while a client listens,
    // else when one starts listening; never for an item that is gone by then.
    static void whenListening(QQuickItem* item, Describe describe);

private:
    struct Waiting
    {
        QPointer<QQuickItem> item;
        Describe describe;
    };

    AssistiveTechnology();
    static AssistiveTechnology& instance();
    static void describe(const Waiting& waiting);
    void accessibilityActiveChanged(bool active) override;

    // As last announced to the observers; QAccessible::isActive() tells only what the
    // platform's accessibility bridge, where there is one, has seen.
    bool m_listening = QAccessible::isActive();
    std::vector<Waiting> m_waiting;
    // Items that are gone are dropped from m_waiting when it grows to this size.
    std::size_t m_pruneAt = 64;
};
