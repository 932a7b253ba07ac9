/*
 * Forwards each proxy-role list operation to the generic ElementContainer, whose hooks then reach
 * the onProxyRole callbacks.
 */
#include "models/sortfilterproxymodel/proxyroles/proxyrolecontainer.h"

#include "models/sortfilterproxymodel/proxyroles/proxyrole.h"

namespace qqsfpm {

void ProxyRoleContainer::appendProxyRole(ProxyRole* proxyRole)
{
    appendElement(proxyRole);
}

void ProxyRoleContainer::removeProxyRole(ProxyRole* proxyRole)
{
    removeElement(proxyRole);
}

void ProxyRoleContainer::clearProxyRoles()
{
    clearElements();
}

QQmlListProperty<ProxyRole> ProxyRoleContainer::proxyRolesListProperty()
{
    return elementsListProperty();
}

} // namespace qqsfpm
