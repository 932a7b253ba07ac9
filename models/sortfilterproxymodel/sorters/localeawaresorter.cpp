/*
 * Orders a role's texts in a natural, locale-aware way. chunkify decomposes a text and, in numeric
 * mode, splits it into number runs, parsed with the locale, and runs of other characters. alphanum
 * then compares two chunk lists tier by tier. compare reads both rows' values and takes their
 * chunks from a cache indexed by source row. sortStarted empties and sizes that cache,
 * sortFinished schedules its clearing, and watchSource clears it on a source change or reset. Only
 * the setters that change how texts split (numeric mode and locale) clear the cache; the others
 * only re-sort.
 */
#include "models/sortfilterproxymodel/sorters/localeawaresorter.h"

#include "models/sortfilterproxymodel/qqmlsortfilterproxymodel.h"

#include <QTimer>

#include <optional>

namespace qqsfpm {

namespace {

// A locale symbol takes part in splitting only when it is one character long.
std::optional<QChar> singleCharacter(const QString& symbol)
{
    // A multi-character symbol gives nullopt, and nullopt never equals a QChar, so such a symbol
    // never starts or extends a number run.
    return symbol.size() == 1 ? std::optional<QChar>(symbol.front()) : std::nullopt;
}

bool isCombiningMark(QChar character)
{
    // These are the marks that decomposition splits off letters. They are kept in text but left
    // out of baseText.
    switch (character.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

int sign(int value)
{
    // For example, sign(-7) is -1.
    return (value > 0) - (value < 0);
}

} // namespace

LocaleAwareSorter::LocaleAwareSorter(QObject* parent)
    : RoleSorter(parent)
{
}

void LocaleAwareSorter::setCaseSensitivity(Qt::CaseSensitivity caseSensitivity)
{
    if (m_caseSensitivity == caseSensitivity)
        return;
    m_caseSensitivity = caseSensitivity;
    emit caseSensitivityChanged();
    invalidate();
}

void LocaleAwareSorter::setIgnoreDiacritics(bool ignoreDiacritics)
{
    if (m_ignoreDiacritics == ignoreDiacritics)
        return;
    m_ignoreDiacritics = ignoreDiacritics;
    emit ignoreDiacriticsChanged();
    invalidate();
}

void LocaleAwareSorter::setNumericMode(bool numericMode)
{
    if (m_numericMode == numericMode)
        return;
    m_numericMode = numericMode;
    // Numeric mode changes how texts split, so the cached chunks no longer fit and are dropped.
    sortCleanup();
    emit numericModeChanged();
    invalidate();
}

void LocaleAwareSorter::setNaturalSort(bool naturalSort)
{
    if (m_naturalSort == naturalSort)
        return;
    m_naturalSort = naturalSort;
    emit naturalSortChanged();
    invalidate();
}

void LocaleAwareSorter::setLocale(const QLocale& locale)
{
    if (m_locale == locale)
        return;
    m_locale = locale;
    sortCleanup();
    emit localeChanged();
    invalidate();
}

void LocaleAwareSorter::sortStarted(const QQmlSortFilterProxyModel& model)
{
    watchSource(model);
    sortCleanup();
    // Only a size hint from the proxy row count. compare still grows the cache to the largest
    // source row it sees.
    m_cache.reserve(size_t(std::max(0, model.count())));
}

void LocaleAwareSorter::sortFinished(const QQmlSortFilterProxyModel& model)
{
    Q_UNUSED(model)
    QTimer::singleShot(0, this, &LocaleAwareSorter::sortCleanup);
}

void LocaleAwareSorter::sortCleanup()
{
    m_cache.clear();
    m_cache.shrink_to_fit();
}

int LocaleAwareSorter::compare(const QModelIndex& sourceLeft, const QModelIndex& sourceRight,
                               const QQmlSortFilterProxyModel& model) const
{
    watchSource(model);
    const auto [left, right] = sourceData(sourceLeft, sourceRight, model);
    // The cache is indexed by source row. For example, rows 3 and 10 need at least 11 entries.
    const size_t rows = size_t(std::max(sourceLeft.row(), sourceRight.row()) + 1);
    if (m_cache.size() < rows)
        m_cache.resize(rows);
    // The cache is resized before both calls. chunksOf never resizes, so the reference returned
    // for the left row stays valid while the right row's entry is filled.
    return alphanum(chunksOf(sourceLeft.row(), left.toString()), chunksOf(sourceRight.row(), right.toString()));
}

const LocaleAwareSorter::StringChunks& LocaleAwareSorter::chunksOf(int row, const QString& text) const
{
    CacheEntry& entry = m_cache[size_t(row)];
    // Comparing the pointer and the size is a fast check for shared string data; otherwise the
    // full texts are compared.
    const bool sameText = (entry.text.constData() == text.constData() && entry.text.size() == text.size())
        || entry.text == text;
    if (!entry.filled || !sameText) {
        entry.text = text;
        entry.chunks = chunkify(text);
        entry.filled = true;
    }
    return entry.chunks;
}

void LocaleAwareSorter::watchSource(const QQmlSortFilterProxyModel& model) const
{
    // Split values belong to one source: a new or reset source drops them.
    auto* self = const_cast<LocaleAwareSorter*>(this);
    // UniqueConnection keeps one connection, although this runs for every comparison. The
    // const_cast is needed because compare is const.
    connect(&model, &QAbstractProxyModel::sourceModelChanged, self, &LocaleAwareSorter::sortCleanup,
            Qt::UniqueConnection);
    connect(&model, &QAbstractItemModel::modelReset, self, &LocaleAwareSorter::sortCleanup, Qt::UniqueConnection);
}

LocaleAwareSorter::StringChunks LocaleAwareSorter::chunkify(const QString& text) const
{
    const std::optional<QChar> positiveSign = singleCharacter(m_locale.positiveSign());
    const std::optional<QChar> negativeSign = singleCharacter(m_locale.negativeSign());
    const std::optional<QChar> decimalPoint = singleCharacter(m_locale.decimalPoint());
    const std::optional<QChar> exponential = singleCharacter(m_locale.exponential());
    const std::optional<QChar> groupSeparator = singleCharacter(m_locale.groupSeparator());

    StringChunks chunks;
    StringChunk current;
    bool inNumberRun = false;
    const auto close = [&] {
        if (inNumberRun) {
            bool parsed = false;
            current.number = m_locale.toDouble(current.baseText, &parsed);
            // A run that does not parse, such as a lone "-", is left as a non-number chunk and
            // compares as text.
            current.isNumber = parsed;
        }
        chunks.append(std::move(current));
        current = StringChunk();
    };

    // Decomposition splits an accented letter into its base letter and a combining mark, so
    // baseText can drop the mark.
    for (const QChar character : text.normalized(QString::NormalizationForm_D)) {
        // Signs and digits always count as number characters. A decimal point, exponent or group
        // separator counts only inside a run. For example, with '.' as the decimal point, "v1.2"
        // splits into "v" and "1.2".
        const bool numberCharacter = character == positiveSign || character == negativeSign
            || (inNumberRun && (character == decimalPoint || character == exponential || character == groupSeparator))
            || (character >= u'0' && character <= u'9');
        // Outside numeric mode no run ever closes here, so the whole text becomes one chunk.
        if (m_numericMode && numberCharacter != inNumberRun) {
            if (!current.text.isEmpty())
                close();
            inNumberRun = numberCharacter;
        }
        current.text.append(character);
        // A group separator inside a run is dropped from baseText. For example, with ',' as the
        // separator, "1,234" parses as 1234.
        if (!isCombiningMark(character) && !(inNumberRun && character == groupSeparator))
            current.baseText.append(character);
    }
    if (!current.text.isEmpty())
        close();
    return chunks;
}

int LocaleAwareSorter::alphanum(const StringChunks& left, const StringChunks& right) const
{
    // When all shared chunks tie, fewer chunks come first. An empty list sorts before a non-empty
    // one.
    const int byLength = sign(int(left.size()) - int(right.size()));
    if (left.isEmpty() || right.isEmpty())
        return byLength;
    const auto shown = [this](const StringChunk& chunk) -> const QString& {
        return m_ignoreDiacritics ? chunk.baseText : chunk.text;
    };
    for (qsizetype at = 0; at < std::min(left.size(), right.size()); ++at) {
        const StringChunk& l = left.at(at);
        const StringChunk& r = right.at(at);
        if (l.text == r.text)
            continue;
        if (m_numericMode && l.isNumber && r.isNumber) {
            // For example, "file2" against "file10" compares 2 with 10 and gives -1.
            if (l.number != r.number)
                return l.number > r.number ? 1 : -1;
            // Equal values with different text, such as "01" and "1", tie here and comparison
            // moves on to the next chunk.
            continue;
        }
        // The tiers, in order: base letters ignoring case and marks, then letters with marks
        // ignoring case, then case alone.
        if (m_naturalSort && m_caseSensitivity == Qt::CaseSensitive) {
            if (const int order = sign(l.baseText.compare(r.baseText, Qt::CaseInsensitive)))
                return order;
            if (!m_ignoreDiacritics) {
                if (const int order = sign(l.text.compare(r.text, Qt::CaseInsensitive)))
                    return order;
            }
            // Of two chunks equal but for case, the lower-case one comes first.
            if (const int order = sign(shown(l).compare(shown(r), Qt::CaseSensitive)))
                return -order;
        } else if (const int order = sign(shown(l).compare(shown(r), m_caseSensitivity))) {
            return order;
        }
    }
    return byLength;
}

} // namespace qqsfpm
