#pragma once

#include <QModelIndex>
#include <QObject>
#include <QQmlScriptString>
#include <QVariant>

#include <memory>
#include <optional>

class QQmlContext;
class QQmlExpression;

namespace qqsfpm {

class QQmlSortFilterProxyModel;

// Evaluates the JavaScript expression of an expression filter, sorter or role.
//
// A row expression sees every role of the row by name, "index" (the source row)
// and "model" (a map of both); a pair expression sees one such map per row as
// "modelLeft" and "modelRight". Once the model completes, a tracking expression
// watches what the expression reads outside the row and reports changes.
//
// Contexts and the compiled expression are built once and reused for every row
// while the script and the model's role table stay the same; only the values of
// the roles that the expression can reach are read for a row (all of them when
// it uses "model" or eval, or its source text is unknown, as in documents
// compiled ahead of time). A nested evaluation of the same expression (from
// inside its own evaluation) gets a fresh context of its own.
class ExpressionEvaluator : public QObject
{
    Q_OBJECT

public:
    enum class Shape { Row, RowPair };

    ExpressionEvaluator(QObject* element, Shape shape);
    ~ExpressionEvaluator() override;

    const QQmlScriptString& script() const { return m_script; }
    // False when the script is unchanged. Rebuilds the tracking expression when
    // tracking has started.
    bool setScript(const QQmlScriptString& script);
    bool isEmpty() const { return m_script.isEmpty(); }

    // Builds the tracking context and expression (at the model's completion).
    void startTracking(const QQmlSortFilterProxyModel& model);

    // The result for one row; an evaluation error is written as a warning and
    // gives nothing.
    std::optional<QVariant> evaluate(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model);
    // Whether the row in "modelLeft" comes before the row in "modelRight", asked
    // in both orders: -1, 1, or 0 when neither or both orders are confirmed.
    int compare(const QModelIndex& left, const QModelIndex& right, const QQmlSortFilterProxyModel& model);

    // The result for one row as a boolean: an error or a value without a truth
    // value (both written as warnings) gives nothing.
    std::optional<bool> evaluateBool(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model);

signals:
    void trackedValueChanged();

private:
    class Evaluation;

    void updateTrackingExpression();
    template <typename Use>
    auto withEvaluation(const QQmlSortFilterProxyModel& model, Use&& use);

    QObject* m_element;
    Shape m_shape;
    QQmlScriptString m_script;
    quint64 m_scriptGeneration = 0;
    QQmlContext* m_trackingContext = nullptr;
    QQmlExpression* m_trackingExpression = nullptr;
    std::unique_ptr<Evaluation> m_evaluation;
    bool m_busy = false;
};

} // namespace qqsfpm
