#pragma once

#include <QJSValue>
#include <QMap>
#include <QObject>
#include <QString>

// One role of a table column: the getter property `role` (a row property name or
// a function of the cell's model index) and the setter property `setRole` (a
// function of the index and the new value, called when a function cell is
// written). Each has its own change signal, getter before setter.
#define DAXUM_TABLE_COLUMN_ROLE(role, Role)                                                                 \
    Q_PROPERTY(QJSValue role READ role WRITE set##Role NOTIFY role##Changed)                                \
    Q_PROPERTY(QJSValue set##Role READ getSet##Role WRITE setSet##Role NOTIFY set##Role##Changed)           \
public:                                                                                                     \
    QJSValue role() const { return getterAtRole(QStringLiteral(#role)); }                                   \
    void set##Role(const QJSValue& getter) { storeGetter(QStringLiteral(#role), getter, &QmlPWTableModelColumn::role##Changed); } \
    QJSValue getSet##Role() const { return setterAtRole(QStringLiteral(#role)); }                            \
    void setSet##Role(const QJSValue& setter) { storeSetter(QStringLiteral(#role), setter, &QmlPWTableModelColumn::set##Role##Changed); } \
    Q_SIGNAL void role##Changed();                                                                          \
    Q_SIGNAL void set##Role##Changed();

// A column of the dynamic table model: per item-data role, how a cell is read
// (the name of a row property, or a function) and how a function cell is
// written. The column does not know its model; the model asks it for getters
// and setters whenever it gathers metadata, reads or writes a cell.
class QmlPWTableModelColumn : public QObject
{
    Q_OBJECT
    DAXUM_TABLE_COLUMN_ROLE(display, Display)
    DAXUM_TABLE_COLUMN_ROLE(decoration, Decoration)
    DAXUM_TABLE_COLUMN_ROLE(edit, Edit)
    DAXUM_TABLE_COLUMN_ROLE(toolTip, ToolTip)
    DAXUM_TABLE_COLUMN_ROLE(statusTip, StatusTip)
    DAXUM_TABLE_COLUMN_ROLE(whatsThis, WhatsThis)
    DAXUM_TABLE_COLUMN_ROLE(font, Font)
    DAXUM_TABLE_COLUMN_ROLE(textAlignment, TextAlignment)
    DAXUM_TABLE_COLUMN_ROLE(background, Background)
    DAXUM_TABLE_COLUMN_ROLE(foreground, Foreground)
    DAXUM_TABLE_COLUMN_ROLE(checkState, CheckState)
    DAXUM_TABLE_COLUMN_ROLE(accessibleText, AccessibleText)
    DAXUM_TABLE_COLUMN_ROLE(accessibleDescription, AccessibleDescription)
    DAXUM_TABLE_COLUMN_ROLE(sizeHint, SizeHint)

public:
    explicit QmlPWTableModelColumn(QObject* parent = nullptr);

    // The stored getter or setter of a role, undefined when none is set.
    QJSValue getterAtRole(const QString& roleName) const;
    QJSValue setterAtRole(const QString& roleName) const;
    QMap<QString, QJSValue> getters() const { return m_getters; }

    // The item-data roles a column can define: Qt's role number to role name.
    static const QMap<int, QString>& supportedRoleNames();

signals:
    void indexChanged();

private:
    using ChangeSignal = void (QmlPWTableModelColumn::*)();

    void storeGetter(const QString& roleName, const QJSValue& getter, ChangeSignal changed);
    void storeSetter(const QString& roleName, const QJSValue& setter, ChangeSignal changed);

    QMap<QString, QJSValue> m_getters;
    QMap<QString, QJSValue> m_setters;
};

#undef DAXUM_TABLE_COLUMN_ROLE
