#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QQmlListProperty>

namespace qqsfpm {

// The ordered element list behind the filter, sorter and proxy-role containers.
// It never owns its elements (they are QML objects) and reports every change to
// the concrete container through the three notices.
template <typename Element>
class ElementContainer
{
public:
    virtual ~ElementContainer() = default;

    QList<Element*> elements() const { return m_elements; }
    // The list itself, for evaluating rows without copying it.
    const QList<Element*>& elementList() const { return m_elements; }

    void appendElement(Element* element)
    {
        m_elements.append(element);
        watchDestruction(element);
        onElementAppended(element);
    }

    void removeElement(Element* element)
    {
        m_elements.removeOne(element);
        if (!m_elements.contains(element))
            QObject::disconnect(m_destructionWatches.take(element));
        onElementRemoved(element);
    }

    void clearElements()
    {
        m_elements.clear();
        for (const QMetaObject::Connection& watch : std::as_const(m_destructionWatches))
            QObject::disconnect(watch);
        m_destructionWatches.clear();
        onElementsCleared();
    }

protected:
    // Replacing an element or removing the last one from QML is done by the list
    // property itself: it clears the list and appends the kept elements again.
    QQmlListProperty<Element> elementsListProperty()
    {
        return QQmlListProperty<Element>(dynamic_cast<QObject*>(this), this,
                                         &ElementContainer::appendToList, &ElementContainer::countOfList,
                                         &ElementContainer::atOfList, &ElementContainer::clearList);
    }

    virtual void onElementAppended(Element* element) = 0;
    virtual void onElementRemoved(Element* element) = 0;
    virtual void onElementsCleared() = 0;

private:
    // An element destroyed while listed leaves the list, so that no dangling
    // pointer is ever asked for a row.
    void watchDestruction(Element* element)
    {
        if (m_destructionWatches.contains(element))
            return;
        m_destructionWatches.insert(element, QObject::connect(element, &QObject::destroyed,
                                                              dynamic_cast<QObject*>(this), [this, element] {
            m_destructionWatches.remove(element);
            while (m_elements.contains(element))
                removeElement(element);
        }));
    }

    static ElementContainer* container(QQmlListProperty<Element>* list)
    {
        return static_cast<ElementContainer*>(list->data);
    }
    static void appendToList(QQmlListProperty<Element>* list, Element* element)
    {
        if (element)
            container(list)->appendElement(element);
    }
    static qsizetype countOfList(QQmlListProperty<Element>* list) { return container(list)->m_elements.size(); }
    static Element* atOfList(QQmlListProperty<Element>* list, qsizetype index)
    {
        return container(list)->m_elements.at(index);
    }
    static void clearList(QQmlListProperty<Element>* list) { container(list)->clearElements(); }

    QList<Element*> m_elements;
    QHash<Element*, QMetaObject::Connection> m_destructionWatches;
};

} // namespace qqsfpm
