/*
 * One process-wide observer queues items while no client listens and describes them all when
 * listening starts. While a client is listening, items are described at once.
 */
#include "runtime/assistivetechnology.h"

#include <private/qquickaccessibleattached_p.h>

#include <algorithm>
#include <utility>

AssistiveTechnology::AssistiveTechnology()
{
    QAccessible::installActivationObserver(this);
}

AssistiveTechnology& AssistiveTechnology::instance()
{
    // Observes for the whole life of the process: never destroyed, so that it is never
    // taken out of Qt's list of observers after that list is gone.
    static auto* const observer = new AssistiveTechnology;
    return *observer;
}

void AssistiveTechnology::whenListening(QQuickItem* item, Describe describe)
{
    const Waiting waiting {item, describe};
    AssistiveTechnology& self = instance();
    if (self.m_listening) {
        AssistiveTechnology::describe(waiting);
        return;
    }
    // Gone items are swept only when the queue reaches m_pruneAt. With 64 queued and 40 gone, 24
    // stay and the next sweep waits for 64; with 50 left, it waits for 100.
    if (self.m_waiting.size() >= self.m_pruneAt) {
        self.m_waiting.erase(std::remove_if(self.m_waiting.begin(), self.m_waiting.end(),
                                            [](const Waiting& entry) { return entry.item.isNull(); }),
                             self.m_waiting.end());
        self.m_pruneAt = std::max<std::size_t>(64, 2 * self.m_waiting.size());
    }
    self.m_waiting.push_back(waiting);
}

void AssistiveTechnology::describe(const Waiting& waiting)
{
    if (waiting.item.isNull())
        return;
    // Passing true creates the attached accessibility object, which is the object the queue
    // deferred.
    auto* accessible = qobject_cast<QQuickAccessibleAttached*>(
        qmlAttachedPropertiesObject<QQuickAccessibleAttached>(waiting.item.data(), true));
    if (accessible)
        waiting.describe(waiting.item.data(), accessible);
}

void AssistiveTechnology::accessibilityActiveChanged(bool active)
{
    m_listening = active;
    if (!active)
        return;
    // The queue is taken before describing, and while a client is listening whenListening
    // describes directly, so nothing is queued during the loop.
    const std::vector<Waiting> waiting = std::exchange(m_waiting, {});
    m_pruneAt = 64;
    for (const Waiting& entry : waiting)
        describe(entry);
}
