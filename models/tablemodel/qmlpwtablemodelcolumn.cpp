/*
 * Keeps a column's getter and setter script values in two maps keyed by role name and hands them
 * to the model on request. Every role property generated in the header goes through storeGetter or
 * storeSetter. These refuse unsuitable values with a warning, ignore a strictly equal value, and
 * emit the change signal passed in as a member-function pointer.
 */
#include "models/tablemodel/qmlpwtablemodelcolumn.h"

#include "models/tablemodel/quotedtext.h"

#include <QQmlInfo>

QmlPWTableModelColumn::QmlPWTableModelColumn(QObject* parent)
    : QObject(parent)
{
}

// A role without a getter yields an undefined value rather than a null one.
QJSValue QmlPWTableModelColumn::getterAtRole(const QString& roleName) const
{
    return m_getters.value(roleName, QJSValue(QJSValue::UndefinedValue));
}

QJSValue QmlPWTableModelColumn::setterAtRole(const QString& roleName) const
{
    return m_setters.value(roleName, QJSValue(QJSValue::UndefinedValue));
}

// The map is built once, on the first call. The model uses key() on it to turn a role name back
// into Qt's role number, getting -1 for an unknown name.
const QMap<int, QString>& QmlPWTableModelColumn::supportedRoleNames()
{
    static const QMap<int, QString> roles{
        {Qt::DisplayRole, QStringLiteral("display")},
        {Qt::DecorationRole, QStringLiteral("decoration")},
        {Qt::EditRole, QStringLiteral("edit")},
        {Qt::ToolTipRole, QStringLiteral("toolTip")},
        {Qt::StatusTipRole, QStringLiteral("statusTip")},
        {Qt::WhatsThisRole, QStringLiteral("whatsThis")},
        {Qt::FontRole, QStringLiteral("font")},
        {Qt::TextAlignmentRole, QStringLiteral("textAlignment")},
        {Qt::BackgroundRole, QStringLiteral("background")},
        {Qt::ForegroundRole, QStringLiteral("foreground")},
        {Qt::CheckStateRole, QStringLiteral("checkState")},
        {Qt::AccessibleTextRole, QStringLiteral("accessibleText")},
        {Qt::AccessibleDescriptionRole, QStringLiteral("accessibleDescription")},
        {Qt::SizeHintRole, QStringLiteral("sizeHint")},
    };
    return roles;
}

// A getter may be a string, naming a row property, or a function. Anything else, undefined
// included, is refused with a warning and leaves the stored getter as it was.
void QmlPWTableModelColumn::storeGetter(const QString& roleName, const QJSValue& getter, ChangeSignal changed)
{
    if (!getter.isString() && !getter.isCallable()) {
        qmlWarning(this) << "getter for " << quoted(roleName) << " must be a function";
        return;
    }
    // Assigning the same function object or an equal string again emits nothing.
    if (getter.strictlyEquals(getterAtRole(roleName)))
        return;
    m_getters.insert(roleName, getter);
    emit(this->*changed)();
}

void QmlPWTableModelColumn::storeSetter(const QString& roleName, const QJSValue& setter, ChangeSignal changed)
{
    // Only functions are accepted as setters; a property name string is refused here, unlike for
    // getters.
    if (!setter.isCallable()) {
        qmlWarning(this) << "setter for " << quoted(roleName) << " must be a function";
        return;
    }
    if (setter.strictlyEquals(setterAtRole(roleName)))
        return;
    m_setters.insert(roleName, setter);
    emit(this->*changed)();
}
