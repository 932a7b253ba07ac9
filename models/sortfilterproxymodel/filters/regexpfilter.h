/*
 * Declares the pattern filter: pattern, syntax and case sensitivity are stored separately and
 * combined into one compiled expression that filterRow uses.
 */
#pragma once

#include "models/sortfilterproxymodel/filters/rolefilter.h"

#include <QRegularExpression>

namespace qqsfpm {

// Keeps the rows whose role value, as text, contains a match of `pattern`.
class RegExpFilter : public RoleFilter
{
    Q_OBJECT
    Q_PROPERTY(QString pattern READ pattern WRITE setPattern NOTIFY patternChanged)
    Q_PROPERTY(PatternSyntax syntax READ syntax WRITE setSyntax NOTIFY syntaxChanged)
    Q_PROPERTY(Qt::CaseSensitivity caseSensitivity READ caseSensitivity WRITE setCaseSensitivity
                   NOTIFY caseSensitivityChanged)

public:
    // The proxy model's pattern syntaxes, repeated here for QML (RegExpFilter.Wildcard).
    enum PatternSyntax { RegExp = 1, Wildcard = 2, FixedString = 3 };
    // Lets QML name the values as RegExpFilter.RegExp, RegExpFilter.Wildcard and
    // RegExpFilter.FixedString.
    Q_ENUM(PatternSyntax)

    explicit RegExpFilter(QObject* parent = nullptr);

    const QString& pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);
    PatternSyntax syntax() const { return m_syntax; }
    void setSyntax(PatternSyntax syntax);
    Qt::CaseSensitivity caseSensitivity() const { return m_caseSensitivity; }
    void setCaseSensitivity(Qt::CaseSensitivity caseSensitivity);

signals:
    void patternChanged();
    void syntaxChanged();
    void caseSensitivityChanged();

protected:
    bool filterRow(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const override;

private:
    void updateRegularExpression();

    // Derived state: updateRegularExpression must run after any change to the three fields below,
    // or rows keep matching the old expression.
    QRegularExpression m_regularExpression;
    Qt::CaseSensitivity m_caseSensitivity = Qt::CaseSensitive;
    // With the case default, a new filter uses case-sensitive RegExp syntax.
    PatternSyntax m_syntax = RegExp;
    QString m_pattern;
};

} // namespace qqsfpm
