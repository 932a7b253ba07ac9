#pragma once

#include "models/sortfilterproxymodel/sorters/sorter.h"
#include "models/sortfilterproxymodel/sorters/sortercontainer.h"
#include "models/sortfilterproxymodel/containerattachment.h"

#include <QtQml/qqml.h>

namespace qqsfpm {

// SorterContainer.container: puts the sorter it is attached to into a container
// declared elsewhere (a proxy model).
class SorterContainerAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* container READ container WRITE setContainer NOTIFY containerChanged)

public:
    explicit SorterContainerAttached(QObject* object);

    QObject* container() const { return m_attachment.container(); }
    void setContainer(QObject* object);

    static SorterContainerAttached* qmlAttachedProperties(QObject* object);

signals:
    void containerChanged();

private:
    ContainerAttachment<Sorter, SorterContainer> m_attachment;
};

} // namespace qqsfpm

QML_DECLARE_TYPEINFO(qqsfpm::SorterContainerAttached, QML_HAS_ATTACHED_PROPERTIES)
