#pragma once

#include "models/sortfilterproxymodel/sorters/rolesorter.h"

#include <QLocale>

#include <vector>

namespace qqsfpm {

// Orders human-readable texts: each value is split into runs of letters and runs
// of number characters; number runs compare by their value read with `locale`,
// letter runs by text, with case and diacritics folded in a fixed order of tiers.
// The split form of each row is cached for the duration of a sort.
class LocaleAwareSorter : public RoleSorter
{
    Q_OBJECT
    Q_PROPERTY(Qt::CaseSensitivity caseSensitivity READ caseSensitivity WRITE setCaseSensitivity
                   NOTIFY caseSensitivityChanged)
    Q_PROPERTY(bool ignoreDiacritics READ ignoreDiacritics WRITE setIgnoreDiacritics NOTIFY ignoreDiacriticsChanged)
    Q_PROPERTY(bool numericMode READ numericMode WRITE setNumericMode NOTIFY numericModeChanged)
    Q_PROPERTY(bool naturalSort READ naturalSort WRITE setNaturalSort NOTIFY naturalSortChanged)
    Q_PROPERTY(QLocale locale READ locale WRITE setLocale NOTIFY localeChanged)

public:
    struct StringChunk {
        bool isNumber = false;
        double number = 0;
        QString text;
        QString baseText;
    };
    using StringChunks = QList<StringChunk>;

    explicit LocaleAwareSorter(QObject* parent = nullptr);

    Qt::CaseSensitivity caseSensitivity() const { return m_caseSensitivity; }
    void setCaseSensitivity(Qt::CaseSensitivity caseSensitivity);
    bool ignoreDiacritics() const { return m_ignoreDiacritics; }
    void setIgnoreDiacritics(bool ignoreDiacritics);
    bool numericMode() const { return m_numericMode; }
    void setNumericMode(bool numericMode);
    bool naturalSort() const { return m_naturalSort; }
    void setNaturalSort(bool naturalSort);
    const QLocale& locale() const { return m_locale; }
    void setLocale(const QLocale& locale);

    void sortStarted(const QQmlSortFilterProxyModel& model) override;
    void sortFinished(const QQmlSortFilterProxyModel& model) override;

    StringChunks chunkify(const QString& text) const;
    int alphanum(const StringChunks& left, const StringChunks& right) const;

signals:
    void caseSensitivityChanged();
    void ignoreDiacriticsChanged();
    void numericModeChanged();
    void naturalSortChanged();
    void localeChanged();

protected:
    int compare(const QModelIndex& sourceLeft, const QModelIndex& sourceRight,
                const QQmlSortFilterProxyModel& model) const override;

private slots:
    void sortCleanup();

private:
    // A row's split value, kept with the text it was made from: a row whose
    // value changed since is split again.
    struct CacheEntry {
        bool filled = false;
        QString text;
        StringChunks chunks;
    };

    const StringChunks& chunksOf(int row, const QString& text) const;
    void watchSource(const QQmlSortFilterProxyModel& model) const;

    Qt::CaseSensitivity m_caseSensitivity = Qt::CaseSensitive;
    bool m_ignoreDiacritics = false;
    bool m_numericMode = false;
    bool m_naturalSort = true;
    QLocale m_locale;
    mutable std::vector<CacheEntry> m_cache;
};

} // namespace qqsfpm
