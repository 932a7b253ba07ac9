/*
 * Forwards the sorter-named list operations to the generic element container, so a sorter
 * container behaves exactly as ElementContainer<Sorter> does.
 */
#include "models/sortfilterproxymodel/sorters/sortercontainer.h"

#include "models/sortfilterproxymodel/sorters/sorter.h"

namespace qqsfpm {

void SorterContainer::appendSorter(Sorter* sorter)
{
    appendElement(sorter);
}

void SorterContainer::removeSorter(Sorter* sorter)
{
    removeElement(sorter);
}

void SorterContainer::clearSorters()
{
    clearElements();
}

QQmlListProperty<Sorter> SorterContainer::sortersListProperty()
{
    return elementsListProperty();
}

} // namespace qqsfpm
