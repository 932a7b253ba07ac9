#include "sortfilterproxymodel/qqsfpmtypes.h"

#include "expressionrole.h"
#include "filterrole.h"
#include "joinrole.h"
#include "regexprole.h"
#include "switchrole.h"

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
