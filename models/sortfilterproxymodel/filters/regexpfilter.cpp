/*
 * Matches one role's text against a regular expression. The expression is rebuilt and optimized
 * whenever the pattern, syntax or case setting changes, so filtering a row only runs a match.
 */
#include "models/sortfilterproxymodel/filters/regexpfilter.h"

#include "models/sortfilterproxymodel/qqmlsortfilterproxymodel.h"

namespace qqsfpm {

RegExpFilter::RegExpFilter(QObject* parent)
    : RoleFilter(parent)
{
    // Built once from the defaults, so the member is in step with the fields before any setter
    // runs.
    updateRegularExpression();
}

void RegExpFilter::setPattern(const QString& pattern)
{
    if (m_pattern == pattern)
        return;
    m_pattern = pattern;
    // Rebuilt before signalling, so handlers of patternChanged and the refiltering already see the
    // new expression.
    updateRegularExpression();
    emit patternChanged();
    invalidate();
}

void RegExpFilter::setSyntax(PatternSyntax syntax)
{
    if (m_syntax == syntax)
        return;
    m_syntax = syntax;
    updateRegularExpression();
    emit syntaxChanged();
    invalidate();
}

void RegExpFilter::setCaseSensitivity(Qt::CaseSensitivity caseSensitivity)
{
    if (m_caseSensitivity == caseSensitivity)
        return;
    m_caseSensitivity = caseSensitivity;
    updateRegularExpression();
    emit caseSensitivityChanged();
    invalidate();
}

void RegExpFilter::updateRegularExpression()
{
    // Options already on the expression are kept; only the case flag is set or cleared.
    QRegularExpression::PatternOptions options = m_regularExpression.patternOptions();
    options.setFlag(QRegularExpression::CaseInsensitiveOption, m_caseSensitivity == Qt::CaseInsensitive);
    m_regularExpression.setPatternOptions(options);
    // The local syntax is cast to the proxy model's enum, which needs both to keep the same
    // numeric values.
    m_regularExpression.setPattern(QQmlSortFilterProxyModel::createRegExpPattern(
        static_cast<QQmlSortFilterProxyModel::PatternSyntax>(m_syntax), m_pattern));
    m_regularExpression.optimize();
}

bool RegExpFilter::filterRow(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const
{
    // A role value that is not text is converted with toString before matching.
    return m_regularExpression.match(sourceData(sourceIndex, model).toString()).hasMatch();
}

} // namespace qqsfpm
