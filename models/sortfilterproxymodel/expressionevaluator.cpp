/*
 * Runs a QML script string against rows of a QQmlSortFilterProxyModel, either one row (each role,
 * `index` and a `model` map as context properties) or a pair of rows (`modelLeft` and `modelRight`
 * maps) for comparing. Each ExpressionEvaluator caches one Evaluation, a private context with its
 * compiled expression, and builds a new one when the model object, its role table generation or
 * the script generation differs, or its context becomes invalid. A separate tracking expression
 * runs once in a context of empty placeholder values, so that changes of what the script reads
 * emit trackedValueChanged. A call made while the cached Evaluation is in use gets a throwaway
 * one.
 */
#include "models/sortfilterproxymodel/expressionevaluator.h"

#include "models/sortfilterproxymodel/qqmlsortfilterproxymodel.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlInfo>
#include <QSet>

namespace qqsfpm {

namespace {

const QString indexName = QStringLiteral("index");
const QString modelName = QStringLiteral("model");
const QString modelLeftName = QStringLiteral("modelLeft");
const QString modelRightName = QStringLiteral("modelRight");

// Every identifier-like word of the expression's source, strings and comments
// included: a superset of the names the expression can look up.
QSet<QString> sourceWords(const QString& source)
{
    QSet<QString> words;
    qsizetype start = -1;
    // The loop runs one step past the end on a space so that a word ending the source is still
    // stored; for "a+b_1", '+' closes "a" and the extra step closes "b_1".
    for (qsizetype at = 0; at <= source.size(); ++at) {
        const QChar character = at < source.size() ? source.at(at) : QChar(u' ');
        const bool partOfWord = character.isLetterOrNumber() || character == u'_' || character == u'$';
        if (partOfWord && start < 0) {
            start = at;
        } else if (!partOfWord && start >= 0) {
            words.insert(source.mid(start, at - start));
            start = -1;
        }
    }
    return words;
}

} // namespace

// One compiled expression in a context of its own, bound to one role table.
class ExpressionEvaluator::Evaluation
{
public:
    Evaluation(QQmlContext* parentContext, const QQmlScriptString& script, quint64 scriptGeneration,
               Shape shape, const QQmlSortFilterProxyModel& model)
        : m_context(std::make_unique<QQmlContext>(parentContext))
        , m_expression(std::make_unique<QQmlExpression>(script, m_context.get(), nullptr))
        , m_model(&model)
        , m_roleTableGeneration(model.roleTableGeneration())
        , m_scriptGeneration(scriptGeneration)
    {
        // Documents compiled ahead of time keep no source text of their expressions:
        // nothing tells which roles such an expression reads, so it gets them all.
        const QString source = m_expression->expression();
        const QSet<QString> words = sourceWords(source);
        // The pair shape, an empty source, or a mention of `model` or `eval` makes every role
        // reachable, since the words then cannot bound which roles are read.
        m_readsEveryRole = shape == Shape::RowPair || source.isEmpty() || words.contains(modelName)
            || words.contains(QStringLiteral("eval"));
        const QHash<int, QByteArray> roleNames = model.roleNames();
        for (auto role = roleNames.cbegin(); role != roleNames.cend(); ++role) {
            const QString name = QString::fromUtf8(role.value());
            // m_roles keeps one iteration order of roleNames(), so position `at` in rowValues and
            // rowMap always refers to the same role; unreachable roles stay listed but are never
            // fetched.
            m_roles.append({role.key(), name, m_readsEveryRole || words.contains(name)});
        }
        // Every name the expression may look up is declared once here with an empty value;
        // evaluations later only overwrite these properties.
        if (shape == Shape::Row) {
            for (const Role& role : std::as_const(m_roles))
                m_context->setContextProperty(role.name, QVariant());
            m_context->setContextProperty(indexName, -1);
            m_context->setContextProperty(modelName, QVariantMap());
        } else {
            m_context->setContextProperty(modelLeftName, QVariantMap());
            m_context->setContextProperty(modelRightName, QVariantMap());
        }
    }

    bool fits(const QQmlSortFilterProxyModel& model, quint64 scriptGeneration) const
    {
        // Reuse needs the same model object, the same role table and script generations, and a
        // context that is still valid; otherwise withEvaluation builds a new Evaluation.
        return m_model == &model && m_roleTableGeneration == model.roleTableGeneration()
            && m_scriptGeneration == scriptGeneration && m_context->isValid();
    }

    std::optional<QVariant> evaluateRow(const QModelIndex& sourceIndex, QObject* element)
    {
        const QVariantList values = rowValues(sourceIndex);
        for (qsizetype at = 0; at < m_roles.size(); ++at) {
            // Only reachable roles get fresh values; the others keep the empty placeholder set by
            // the constructor.
            if (m_roles.at(at).reachable)
                m_context->setContextProperty(m_roles.at(at).name, values.at(at));
        }
        m_context->setContextProperty(indexName, sourceIndex.row());
        // Building the map copies every value, so it is done only when m_readsEveryRole says the
        // expression may use it.
        if (m_readsEveryRole)
            m_context->setContextProperty(modelName, rowMap(values, sourceIndex.row()));
        return run(element);
    }

    std::optional<bool> evaluatePair(const QVariantMap& left, const QVariantMap& right, QObject* element)
    {
        m_context->setContextProperty(modelLeftName, left);
        m_context->setContextProperty(modelRightName, right);
        // A failed run or a result without a truth value gives nullopt.
        return truthOf(run(element));
    }

    // A result as a boolean; a value without a truth value is reported.
    std::optional<bool> truthOf(const std::optional<QVariant>& result) const
    {
        if (!result)
            return std::nullopt;
        if (result->canConvert<bool>())
            return result->toBool();
        qWarning("%s:%i:%i : Can't convert result to bool", qUtf8Printable(m_expression->sourceFile()),
                 m_expression->lineNumber(), m_expression->columnNumber());
        return std::nullopt;
    }

    // Builds the maps the pair shape passes as modelLeft and modelRight; in that shape every role
    // is reachable, so each value is fetched.
    QVariantMap rowMap(const QModelIndex& sourceIndex) const
    {
        return rowMap(rowValues(sourceIndex), sourceIndex.row());
    }

private:
    struct Role {
        int number;
        QString name;
        bool reachable;
    };

    QVariantList rowValues(const QModelIndex& sourceIndex) const
    {
        QVariantList values;
        values.reserve(m_roles.size());
        for (const Role& role : m_roles)
            values.append(role.reachable ? m_model->sourceData(sourceIndex, role.number) : QVariant());
        return values;
    }

    QVariantMap rowMap(const QVariantList& values, int row) const
    {
        QVariantMap map;
        for (qsizetype at = 0; at < m_roles.size(); ++at)
            map.insert(m_roles.at(at).name, values.at(at));
        // `index` is inserted after the roles, so a role named index is replaced by the row
        // number.
        map.insert(indexName, row);
        return map;
    }

    std::optional<QVariant> run(QObject* element)
    {
        const QVariant result = m_expression->evaluate();
        if (!m_expression->hasError())
            return result;
        // The error is reported against the element and then cleared, so this reused expression
        // starts its next run without it; the caller gets nullopt.
        qmlWarning(element, m_expression->error());
        m_expression->clearError();
        return std::nullopt;
    }

    std::unique_ptr<QQmlContext> m_context;
    std::unique_ptr<QQmlExpression> m_expression;
    const QQmlSortFilterProxyModel* m_model;
    quint64 m_roleTableGeneration;
    quint64 m_scriptGeneration;
    QList<Role> m_roles;
    bool m_readsEveryRole = false;
};

// The element is the QObject parent, so the evaluator is destroyed with it.
ExpressionEvaluator::ExpressionEvaluator(QObject* element, Shape shape)
    : QObject(element)
    , m_element(element)
    , m_shape(shape)
{
}

ExpressionEvaluator::~ExpressionEvaluator() = default;

bool ExpressionEvaluator::setScript(const QQmlScriptString& script)
{
    // Returns whether the script changed; the new generation makes the cached Evaluation fail
    // fits() on its next use, and the tracking expression is rebuilt at once.
    if (m_script == script)
        return false;
    m_script = script;
    ++m_scriptGeneration;
    updateTrackingExpression();
    return true;
}

void ExpressionEvaluator::startTracking(const QQmlSortFilterProxyModel& model)
{
    delete m_trackingExpression;
    m_trackingExpression = nullptr;
    delete m_trackingContext;
    m_trackingContext = nullptr;
    QQmlContext* elementContext = qmlContext(m_element);
    // Without a QML context on the element nothing is tracked and the old tracking objects are
    // gone.
    if (!elementContext)
        return;
    m_trackingContext = new QQmlContext(elementContext, this);
    // The placeholder row has every role name and `index` with empty values, so the script can run
    // once without reading any real row.
    QVariantMap emptyRow;
    const QHash<int, QByteArray> roleNames = model.roleNames();
    for (const QByteArray& roleName : roleNames)
        emptyRow.insert(QString::fromUtf8(roleName), QVariant());
    emptyRow.insert(indexName, -1);
    if (m_shape == Shape::Row) {
        for (auto value = emptyRow.cbegin(); value != emptyRow.cend(); ++value)
            m_trackingContext->setContextProperty(value.key(), value.value());
        m_trackingContext->setContextProperty(modelName, emptyRow);
    } else {
        m_trackingContext->setContextProperty(modelLeftName, emptyRow);
        m_trackingContext->setContextProperty(modelRightName, emptyRow);
    }
    updateTrackingExpression();
}

void ExpressionEvaluator::updateTrackingExpression()
{
    if (!m_trackingContext)
        return;
    delete m_trackingExpression;
    m_trackingExpression = nullptr;
    // An empty script leaves no tracking expression, just as withEvaluation returns an empty
    // result for it.
    if (m_script.isEmpty())
        return;
    m_trackingExpression = new QQmlExpression(m_script, m_trackingContext, nullptr, this);
    connect(m_trackingExpression, &QQmlExpression::valueChanged, this, &ExpressionEvaluator::trackedValueChanged);
    // Notifications are turned on before the single evaluate() so QML records what the script
    // reads; its result and any error from the empty placeholders are discarded.
    m_trackingExpression->setNotifyOnValueChanged(true);
    m_trackingExpression->evaluate();
    m_trackingExpression->clearError();
}

template <typename Use>
auto ExpressionEvaluator::withEvaluation(const QQmlSortFilterProxyModel& model, Use&& use)
{
    using Result = decltype(use(std::declval<Evaluation&>()));
    QQmlContext* elementContext = qmlContext(m_element);
    // Without a context or a script the default Result is returned: nullopt for evaluate and
    // evaluateBool, 0 for compare.
    if (!elementContext || m_script.isEmpty())
        return Result();
    // A call made while the cached Evaluation is running gets a fresh one, so the running one's
    // context properties are not overwritten mid-run.
    if (m_busy) {
        Evaluation nested(elementContext, m_script, m_scriptGeneration, m_shape, model);
        return use(nested);
    }
    if (!m_evaluation || !m_evaluation->fits(model, m_scriptGeneration))
        m_evaluation = std::make_unique<Evaluation>(elementContext, m_script, m_scriptGeneration, m_shape, model);
    m_busy = true;
    Result result = use(*m_evaluation);
    m_busy = false;
    return result;
}

std::optional<QVariant> ExpressionEvaluator::evaluate(const QModelIndex& sourceIndex,
                                                      const QQmlSortFilterProxyModel& model)
{
    return withEvaluation(model, [&](Evaluation& evaluation) {
        return evaluation.evaluateRow(sourceIndex, m_element);
    });
}

int ExpressionEvaluator::compare(const QModelIndex& left, const QModelIndex& right,
                                 const QQmlSortFilterProxyModel& model)
{
    // Both row maps are built first, then the pair expression runs both ways; a failed run counts
    // as false.
    return withEvaluation(model, [&](Evaluation& evaluation) {
        const QVariantMap leftRow = evaluation.rowMap(left);
        const QVariantMap rightRow = evaluation.rowMap(right);
        const bool leftFirst = evaluation.evaluatePair(leftRow, rightRow, m_element).value_or(false);
        const bool rightFirst = evaluation.evaluatePair(rightRow, leftRow, m_element).value_or(false);
        // Left first only gives 0 - 1 = -1, right first only gives 1, and both or neither give 0.
        return int(rightFirst) - int(leftFirst);
    });
}

std::optional<bool> ExpressionEvaluator::evaluateBool(const QModelIndex& sourceIndex,
                                                      const QQmlSortFilterProxyModel& model)
{
    return withEvaluation(model, [&](Evaluation& evaluation) {
        // Errors and results that cannot convert to bool both yield nullopt.
        return evaluation.truthOf(evaluation.evaluateRow(sourceIndex, m_element));
    });
}

} // namespace qqsfpm
