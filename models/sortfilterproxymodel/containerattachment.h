#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlInfo>

namespace qqsfpm {

// What the attached `container` properties of filters and sorters share: moving
// an element from its current container to another object, which must implement
// the container interface (else a warning names the object's class).
template <typename Element, typename Container>
class ContainerAttachment
{
public:
    ContainerAttachment(QObject* owner, const char* containerName)
        : m_owner(owner)
        , m_element(qobject_cast<Element*>(owner))
        , m_containerName(containerName)
    {
    }

    ~ContainerAttachment() { leave(); }

    bool hasElement() const { return m_element; }
    QObject* container() const { return m_container; }

    void moveTo(QObject* object)
    {
        auto* container = qobject_cast<Container*>(object);
        if (object && !container) {
            qmlWarning(m_owner) << QStringLiteral("container must inherits from %1, %2 provided")
                                       .arg(QString::fromLatin1(m_containerName),
                                            QString::fromLatin1(object->metaObject()->className()));
        }
        leave();
        m_container = container ? object : nullptr;
        if (container && m_element)
            container->appendElement(m_element);
    }

private:
    void leave()
    {
        if (!m_element || !m_container)
            return;
        if (auto* container = qobject_cast<Container*>(m_container.data()))
            container->removeElement(m_element);
    }

    QObject* m_owner;
    Element* m_element;
    const char* m_containerName;
    QPointer<QObject> m_container;
};

} // namespace qqsfpm
