/*
 * Declares the expression role, which keeps its script in the evaluator instead of a field of its
 * own.
 */
#pragma once

#include "models/sortfilterproxymodel/proxyroles/proxyrole.h"

#include <QQmlScriptString>

namespace qqsfpm {

class ExpressionEvaluator;

// A role computed by a JavaScript expression over the row's roles.
class ExpressionRole : public SingleRole
{
    Q_OBJECT
    Q_PROPERTY(QQmlScriptString expression READ expression WRITE setExpression NOTIFY expressionChanged)

public:
    explicit ExpressionRole(QObject* parent = nullptr);

    const QQmlScriptString& expression() const;
    void setExpression(const QQmlScriptString& expression);

    void proxyModelCompleted(const QQmlSortFilterProxyModel& model) override;

signals:
    void expressionChanged();

protected:
    QVariant data(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) override;

private:
    // Created once in the constructor for row-shaped evaluation; expression() and setExpression()
    // go straight to it.
    ExpressionEvaluator* m_evaluator;
};

} // namespace qqsfpm
