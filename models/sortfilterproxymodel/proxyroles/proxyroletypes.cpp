/*
 * Registers the proxy-role types with QML under the caller's uri and version. ProxyRole is
 * registered as uncreatable, so QML can use it as a type, for example in list properties, but
 * creating one reports the given message. Each concrete role is registered as a creatable element
 * under its own name.
 */
#include "models/sortfilterproxymodel/qqsfpmtypes.h"

#include "models/sortfilterproxymodel/proxyroles/expressionrole.h"
#include "models/sortfilterproxymodel/proxyroles/filterrole.h"
#include "models/sortfilterproxymodel/proxyroles/joinrole.h"
#include "models/sortfilterproxymodel/proxyroles/regexprole.h"
#include "models/sortfilterproxymodel/proxyroles/switchrole.h"

#include <QtQml/qqml.h>

namespace qqsfpm {

void registerDaxumProxyRoleTypes(const char* uri, int major, int minor)
{
    qmlRegisterUncreatableType<ProxyRole>(uri, major, minor, "ProxyRole",
                                          QStringLiteral("ProxyRole is an abstract class"));
    qmlRegisterType<JoinRole>(uri, major, minor, "JoinRole");
    qmlRegisterType<SwitchRole>(uri, major, minor, "SwitchRole");
    qmlRegisterType<ExpressionRole>(uri, major, minor, "ExpressionRole");
    qmlRegisterType<RegExpRole>(uri, major, minor, "RegExpRole");
    qmlRegisterType<FilterRole>(uri, major, minor, "FilterRole");
}

} // namespace qqsfpm
