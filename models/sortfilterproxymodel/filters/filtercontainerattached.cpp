/*
 * Lets a filter declared elsewhere join a container named by the container property; it warns when
 * the attachment finds no filter on its object.
 */
#include "models/sortfilterproxymodel/filters/filtercontainerattached.h"

namespace qqsfpm {

FilterContainerAttached::FilterContainerAttached(QObject* object)
    : QObject(object)
    , m_attachment(object, "FilterContainer")
{
    if (!m_attachment.hasElement())
        qmlWarning(object) << "FilterContainer must be attached to a Filter";
}

void FilterContainerAttached::setContainer(QObject* object)
{
    // An unchanged container neither moves the filter nor signals.
    if (container() == object)
        return;
    m_attachment.moveTo(object);
    emit containerChanged();
}

FilterContainerAttached* FilterContainerAttached::qmlAttachedProperties(QObject* object)
{
    return new FilterContainerAttached(object);
}

} // namespace qqsfpm
