/*
 * Backs the SorterContainer attached property. Creation checks that the host object is a sorter,
 * and setting the container hands the new container to the attachment and signals the change.
 */
#include "models/sortfilterproxymodel/sorters/sortercontainerattached.h"

namespace qqsfpm {

SorterContainerAttached::SorterContainerAttached(QObject* object)
    : QObject(object)
    , m_attachment(object, "SorterContainer")
{
    // This only warns; the attached object is still created and returned to QML.
    if (!m_attachment.hasElement())
        qmlWarning(object) << "SorterContainerAttached must be attached to a Sorter";
}

void SorterContainerAttached::setContainer(QObject* object)
{
    if (container() == object)
        return;
    m_attachment.moveTo(object);
    emit containerChanged();
}

SorterContainerAttached* SorterContainerAttached::qmlAttachedProperties(QObject* object)
{
    return new SorterContainerAttached(object);
}

} // namespace qqsfpm
