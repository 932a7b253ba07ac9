#pragma once

#include "models/sortfilterproxymodel/filters/filter.h"
#include "models/sortfilterproxymodel/filters/filtercontainer.h"
#include "models/sortfilterproxymodel/containerattachment.h"

#include <QtQml/qqml.h>

namespace qqsfpm {

// FilterContainer.container: puts the filter it is attached to into a container
// declared elsewhere (a proxy model, a combinator, a filter sorter or role).
class FilterContainerAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* container READ container WRITE setContainer NOTIFY containerChanged)

public:
    explicit FilterContainerAttached(QObject* object);

    QObject* container() const { return m_attachment.container(); }
    void setContainer(QObject* object);

    static FilterContainerAttached* qmlAttachedProperties(QObject* object);

signals:
    void containerChanged();

private:
    ContainerAttachment<Filter, FilterContainer> m_attachment;
};

} // namespace qqsfpm

QML_DECLARE_TYPEINFO(qqsfpm::FilterContainerAttached, QML_HAS_ATTACHED_PROPERTIES)
