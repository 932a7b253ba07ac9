/*
 * Implements a role element with several names, one for each named capture group of the pattern.
 * data matches the pattern against the text of the source role roleName and returns the requested
 * group. A new pattern changes the set of names, so it is bracketed by namesAboutToBeChanged and
 * namesChanged, which reset the model. A new roleName or case option only changes values, so it
 * just invalidates.
 */
#include "models/sortfilterproxymodel/proxyroles/regexprole.h"

#include "models/sortfilterproxymodel/qqmlsortfilterproxymodel.h"

namespace qqsfpm {

// A change of the source role or of the case option changes the values: both
// invalidate the role as a new pattern does.
void RegExpRole::setRoleName(const QString& roleName)
{
    if (m_roleName == roleName)
        return;
    m_roleName = roleName;
    emit roleNameChanged();
    invalidate();
}

void RegExpRole::setPattern(const QString& pattern)
{
    if (m_regularExpression.pattern() == pattern)
        return;
    // Sent before setPattern, so the model starts its reset while names() still lists the old
    // groups.
    emit namesAboutToBeChanged();
    m_regularExpression.setPattern(pattern);
    invalidate();
    emit patternChanged();
    emit namesChanged();
}

Qt::CaseSensitivity RegExpRole::caseSensitivity() const
{
    return m_regularExpression.patternOptions().testFlag(QRegularExpression::CaseInsensitiveOption)
        ? Qt::CaseInsensitive
        : Qt::CaseSensitive;
}

void RegExpRole::setCaseSensitivity(Qt::CaseSensitivity caseSensitivity)
{
    if (this->caseSensitivity() == caseSensitivity)
        return;
    // XOR flips only the case-insensitive bit and keeps every other option; the early return above
    // ensures the flip moves toward the requested setting.
    m_regularExpression.setPatternOptions(m_regularExpression.patternOptions()
                                          ^ QRegularExpression::CaseInsensitiveOption);
    emit caseSensitivityChanged();
    invalidate();
}

QStringList RegExpRole::names()
{
    QStringList names;
    // An invalid pattern contributes no roles.
    if (!m_regularExpression.isValid())
        return names;
    for (const QString& group : m_regularExpression.namedCaptureGroups()) {
        // Group 0 and unnamed groups come back as empty strings and are skipped; for example,
        // (?<y>\d+)-(\d+) yields only y.
        if (!group.isEmpty())
            names.append(group);
    }
    return names;
}

QVariant RegExpRole::data(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model, const QString& name)
{
    const QRegularExpressionMatch match = m_regularExpression.match(model.sourceData(sourceIndex, m_roleName).toString());
    // A row whose text does not match gives an invalid value rather than an empty string.
    return match.hasMatch() ? QVariant(match.captured(name)) : QVariant();
}

} // namespace qqsfpm
