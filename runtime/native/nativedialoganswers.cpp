/*
 * Holds a queue of scripted answers and gives each one to the next dialog that opens. answerNext
 * appends to the queue. answerWhenShown takes the head of the queue as a dialog is about to run,
 * and delays the answer through a zero-delay timer owned by that dialog, so it fires inside the
 * dialog's own exec loop. give then presses the dialog's own button or calls accept or reject.
 * Every change in the queue's size emits pendingCountChanged.
 */
#include "runtime/native/nativedialoganswers.h"

#include <QCalendarWidget>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

NativeDialogAnswers* NativeDialogAnswers::instance()
{
    // A function-local static: created on the first call, never deleted and without a parent, so
    // the lambda below may capture this.
    static NativeDialogAnswers* answers = new NativeDialogAnswers;
    return answers;
}

void NativeDialogAnswers::answerNext(bool accept, const QVariant& value)
{
    m_answers.enqueue({accept, value});
    emit pendingCountChanged();
}

void NativeDialogAnswers::clear()
{
    // Returns early so that clearing an empty queue emits no pendingCountChanged.
    if (m_answers.isEmpty())
        return;
    m_answers.clear();
    emit pendingCountChanged();
}

int NativeDialogAnswers::pendingCount() const
{
    return m_answers.size();
}

void NativeDialogAnswers::answerWhenShown(QDialog* dialog)
{
    if (m_answers.isEmpty())
        return;
    // The answer is taken now, not when the timer fires, so a second dialog opened before the
    // first is answered takes the following answer.
    const Answer answer = m_answers.dequeue();
    emit pendingCountChanged();
    // Runs inside the dialog's own event loop, once it is shown.
    QTimer::singleShot(0, dialog, [this, dialog, answer] {
        emit answering(dialog);
        give(dialog, answer);
    });
}

// Returns the first button in the box's order whose role matches: AcceptRole or YesRole when
// accepting, RejectRole or NoRole otherwise. Returns nullptr when no button has such a role.
static QAbstractButton* buttonInRole(QMessageBox* box, bool accept)
{
    for (QAbstractButton* button : box->buttons()) {
        const QMessageBox::ButtonRole role = box->buttonRole(button);
        if (accept ? (role == QMessageBox::AcceptRole || role == QMessageBox::YesRole)
                   : (role == QMessageBox::RejectRole || role == QMessageBox::NoRole))
            return button;
    }
    return nullptr;
}

static void chooseFiles(QFileDialog* dialog, const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    // Several files are entered only as quoted names, so the dialog must already be in the folder
    // of the first path; for example /d/a.png and /d/b.png give the directory /d and the text
    // "a.png" "b.png".
    dialog->setDirectory(QFileInfo(paths.first()).absolutePath());
    if (paths.size() == 1) {
        dialog->selectFile(paths.first());
        return;
    }
    QStringList quoted;
    for (const QString& path : paths)
        quoted << QLatin1Char('"') + QFileInfo(path).fileName() + QLatin1Char('"');
    // The name field is found by its object name; when the dialog has no such field, nothing is
    // entered.
    if (auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        nameEdit->setText(quoted.join(QLatin1Char(' ')));
}

void NativeDialogAnswers::give(QDialog* dialog, const Answer& answer)
{
    // A message box is ended through a click, so the caller's clickedButton() sees the chosen
    // button; with no button of the wanted role the box is rejected.
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        if (QAbstractButton* button = buttonInRole(box, answer.accept))
            button->click();
        else
            box->reject();
        return;
    }
    if (auto* input = qobject_cast<QInputDialog*>(dialog)) {
        if (answer.value.isValid())
            input->setTextValue(answer.value.toString());
    } else if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
        if (answer.accept)
            chooseFiles(files, answer.value.toStringList());
    } else if (auto* calendar = dialog->findChild<QCalendarWidget*>()) {
        if (answer.value.isValid())
            calendar->setSelectedDate(answer.value.toDate());
        auto* okButton = dialog->findChild<QPushButton*>();
        if (answer.accept && okButton) {
            okButton->click();
            return;
        }
    }
    // Input dialogs, file dialogs, and calendar dialogs that are declined or have no push button
    // end here.
    if (answer.accept)
        dialog->accept();
    else
        dialog->reject();
}
