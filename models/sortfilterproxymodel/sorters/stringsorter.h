/*
 * Declares a role sorter whose comparison is handed to QCollator. Case sensitivity, punctuation
 * handling, locale and numeric mode are QML properties stored only inside the collator, so no
 * separate fields can drift from it.
 */
#pragma once

#include "models/sortfilterproxymodel/sorters/rolesorter.h"

#include <QCollator>
#include <QLocale>

namespace qqsfpm {

// Orders rows by one role's values as text, collated for a locale.
class StringSorter : public RoleSorter
{
    Q_OBJECT
    Q_PROPERTY(Qt::CaseSensitivity caseSensitivity READ caseSensitivity WRITE setCaseSensitivity
                   NOTIFY caseSensitivityChanged)
    Q_PROPERTY(bool ignorePunctation READ ignorePunctation WRITE setIgnorePunctation NOTIFY ignorePunctationChanged)
    Q_PROPERTY(QLocale locale READ locale WRITE setLocale NOTIFY localeChanged)
    Q_PROPERTY(bool numericMode READ numericMode WRITE setNumericMode NOTIFY numericModeChanged)

public:
    using RoleSorter::RoleSorter;

    Qt::CaseSensitivity caseSensitivity() const { return m_collator.caseSensitivity(); }
    void setCaseSensitivity(Qt::CaseSensitivity caseSensitivity);
    bool ignorePunctation() const { return m_collator.ignorePunctuation(); }
    void setIgnorePunctation(bool ignorePunctation);
    QLocale locale() const { return m_collator.locale(); }
    void setLocale(const QLocale& locale);
    // With numeric mode, digit runs compare by value, so "file9" sorts before "file10".
    bool numericMode() const { return m_collator.numericMode(); }
    void setNumericMode(bool numericMode);

signals:
    void caseSensitivityChanged();
    void ignorePunctationChanged();
    void localeChanged();
    void numericModeChanged();

protected:
    int compare(const QModelIndex& sourceLeft, const QModelIndex& sourceRight,
                const QQmlSortFilterProxyModel& model) const override;

private:
    // Default-constructed, so it starts with the collator's defaults, including the default
    // locale.
    QCollator m_collator;
};

} // namespace qqsfpm
