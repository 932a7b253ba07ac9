/*
 * Specialises ElementContainer for proxy roles. The public methods rename the generic list
 * operations, and the final private hooks route each append, removal or clear to the pure virtual
 * onProxyRole callbacks that the implementing class provides. Q_DECLARE_INTERFACE registers the
 * class under an interface id, so qobject_cast can reach it on objects that list it in
 * Q_INTERFACES.
 */
#pragma once

#include "models/sortfilterproxymodel/elementcontainer.h"

namespace qqsfpm {

class ProxyRole;

// Implemented by the proxy model: the ordered list of its proxy roles.
class ProxyRoleContainer : public ElementContainer<ProxyRole>
{
public:
    QList<ProxyRole*> proxyRoles() const { return elements(); }
    void appendProxyRole(ProxyRole* proxyRole);
    void removeProxyRole(ProxyRole* proxyRole);
    void clearProxyRoles();
    QQmlListProperty<ProxyRole> proxyRolesListProperty();

protected:
    virtual void onProxyRoleAppended(ProxyRole* proxyRole) = 0;
    virtual void onProxyRoleRemoved(ProxyRole* proxyRole) = 0;
    virtual void onProxyRolesCleared() = 0;

private:
    void onElementAppended(ProxyRole* proxyRole) final { onProxyRoleAppended(proxyRole); }
    void onElementRemoved(ProxyRole* proxyRole) final { onProxyRoleRemoved(proxyRole); }
    void onElementsCleared() final { onProxyRolesCleared(); }
};

} // namespace qqsfpm

#define QQSFPM_PROXYROLECONTAINER_IID "io.daxum.qqsfpm.ProxyRoleContainer/1.0"
Q_DECLARE_INTERFACE(qqsfpm::ProxyRoleContainer, QQSFPM_PROXYROLECONTAINER_IID)
