#pragma once

// QDialog in full, so that the dialog of answering() reaches QML as an object.
#include <QDialog>
#include <QObject>
#include <QQueue>
#include <QVariant>

// Answers native dialogs without a person, for automated tests: an answer queued
// here is given to the next dialog that opens, through that dialog's own buttons
// and fields, so the code path of a user's answer runs unchanged. Without a queued
// answer every dialog waits for the user.
class NativeDialogAnswers : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY pendingCountChanged)

public:
    static NativeDialogAnswers* instance();

    // Queues one answer. accept: OK, the accepting button or "choose" rather than
    // cancel. value: what is typed or picked first: the text of a text input, the
    // date of a date picker, the path or list of paths of a file picker.
    Q_INVOKABLE void answerNext(bool accept, const QVariant& value = QVariant());
    // Drops every answer still queued, so that a test's leftovers never answer the
    // dialogs of the next one.
    Q_INVOKABLE void clear();
    int pendingCount() const;

    // Called by a dialog right before it runs: arranges for the next queued answer,
    // if any, to be given once the dialog is shown.
    void answerWhenShown(QDialog* dialog);

signals:
    void pendingCountChanged();
    // The dialog is shown and about to be answered; tests look at it here.
    void answering(QDialog* dialog);

private:
    struct Answer
    {
        bool accept = false;
        QVariant value;
    };

    using QObject::QObject;
    static void give(QDialog* dialog, const Answer& answer);

    QQueue<Answer> m_answers;
};
