/*
 * Specializes the generic element container for sorters and declares it as a Qt interface under an
 * interface id. An object implementing it can then be reached through qobject_cast, e.g. by the
 * attached SorterContainer type.
 */
#pragma once

#include "models/sortfilterproxymodel/elementcontainer.h"

namespace qqsfpm {

class Sorter;

// Implemented by the proxy model: the ordered list of its sorters.
class SorterContainer : public ElementContainer<Sorter>
{
public:
    QList<Sorter*> sorters() const { return elements(); }
    void appendSorter(Sorter* sorter);
    void removeSorter(Sorter* sorter);
    void clearSorters();
    QQmlListProperty<Sorter> sortersListProperty();

protected:
    virtual void onSorterAppended(Sorter* sorter) = 0;
    virtual void onSorterRemoved(Sorter* sorter) = 0;
    virtual void onSortersCleared() = 0;

private:
    // Final, so implementers receive the element callbacks only under sorter names, by overriding
    // the three pure hooks above.
    void onElementAppended(Sorter* sorter) final { onSorterAppended(sorter); }
    void onElementRemoved(Sorter* sorter) final { onSorterRemoved(sorter); }
    void onElementsCleared() final { onSortersCleared(); }
};

} // namespace qqsfpm

#define QQSFPM_SORTERCONTAINER_IID "io.daxum.qqsfpm.SorterContainer/1.0"
Q_DECLARE_INTERFACE(qqsfpm::SorterContainer, QQSFPM_SORTERCONTAINER_IID)
