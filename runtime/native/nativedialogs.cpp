/*
 * Builds the desktop dialogs behind NativeUtils and runs each one to its end. Every dialog goes
 * through run, which makes it application-modal, offers it to NativeDialogAnswers for a queued
 * test answer, and blocks in exec until the dialog closes. The result is then read back from the
 * dialog's state: the clicked button, the text, the selected date or the selected files. For most
 * dialogs this state matters more than the exec return code.
 */
#include "runtime/native/nativedialogs.h"

#include "runtime/native/nativedialoganswers.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

int run(QDialog& dialog)
{
    // Application modality blocks input to every other window, because these dialogs have no
    // parent window to be modal to.
    dialog.setWindowModality(Qt::ApplicationModal);
    // This must come before exec: the answer arrives through a timer that only fires inside exec's
    // event loop.
    NativeDialogAnswers::instance()->answerWhenShown(&dialog);
    return dialog.exec();
}

// Plain text: the texts carry outside text (server messages, names), which must not
// render as markup nor open links.
void setTexts(QMessageBox& box, const QString& title, const QString& description)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(title);
    box.setInformativeText(description);
    // Applies the same setting to every label the box holds at this point, which includes the
    // label of the informative text set just above.
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        label->setOpenExternalLinks(false);
    }
}

} // namespace

namespace NativeDialogs {

bool messageBox(const QString& title, const QString& description, int buttons)
{
    QMessageBox box;
    setTexts(box, title, description);
    // Only the bit of value 2 counts: buttons 0 or 1 give OK alone, and 2 or 3 give OK and Cancel.
    box.setStandardButtons((buttons & 2) ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    run(box);
    // Only a click on Cancel gives false; any other way of ending the box counts as accepted.
    return box.standardButton(box.clickedButton()) != QMessageBox::Cancel;
}

bool alertDialog(const QString& title, const QString& description,
                 const QString& okButtonTitle, const QString& cancelButtonTitle)
{
    QMessageBox box;
    setTexts(box, title, description);
    // Stays null unless a cancel title is given, so a box without a cancel button always answers
    // true.
    QAbstractButton* cancelButton = nullptr;
    if (okButtonTitle.isEmpty()) {
        box.setStandardButtons(QMessageBox::Ok);
    } else {
        box.addButton(okButtonTitle, QMessageBox::AcceptRole);
        if (!cancelButtonTitle.isEmpty())
            cancelButton = box.addButton(cancelButtonTitle, QMessageBox::RejectRole);
    }
    run(box);
    return !cancelButton || box.clickedButton() != cancelButton;
}

TextInputResult textInput(const QString& title, const QString& description, const QString& placeholder,
                          const QString& text, const QString& okButtonTitle, const QString& cancelButtonTitle)
{
    QInputDialog dialog;
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setWindowTitle(title);
    dialog.setLabelText(description);
    dialog.setTextValue(text);
    // The placeholder is a hint, not input: OK on an untouched field submits "".
    if (auto* field = dialog.findChild<QLineEdit*>())
        field->setPlaceholderText(placeholder);
    if (!okButtonTitle.isEmpty())
        dialog.setOkButtonText(okButtonTitle);
    if (!cancelButtonTitle.isEmpty())
        dialog.setCancelButtonText(cancelButtonTitle);
    // The text is returned even when the dialog was cancelled, so callers must check accepted.
    const bool accepted = run(dialog) == QDialog::Accepted;
    return {accepted, dialog.textValue()};
}

DateResult datePicker(const QDate& initialDate, const QDate& minDate, const QDate& maxDate)
{
    QDialog dialog;
    dialog.setModal(true);
    auto* layout = new QVBoxLayout(&dialog);
    auto* calendar = new QCalendarWidget(&dialog);
    if (minDate.isValid())
        calendar->setMinimumDate(minDate);
    if (maxDate.isValid())
        calendar->setMaximumDate(maxDate);
    calendar->setSelectedDate(initialDate);
    // As the dialog's only push button, this is the one NativeDialogAnswers finds and clicks to
    // accept a date picker.
    auto* okButton = new QPushButton(QCoreApplication::translate("NativeUtils", "Ok"), &dialog);
    okButton->setDefault(true);
    QObject::connect(okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    // The calendar keeps Return and Enter from the default button; it reports them (and
    // a double click on a day) as activation, which accepts as Ok does.
    QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    layout->addWidget(calendar);
    layout->addWidget(okButton);
    const bool accepted = run(dialog) == QDialog::Accepted;
    // The date is read after exec. On rejection it is whatever the calendar shows, so callers must
    // check accepted.
    return {accepted, calendar->selectedDate()};
}

QStringList openFiles(const QString& title, const QString& directory, const QString& filter,
                      const QString& selectedFilter, bool selectMultiple)
{
    QFileDialog dialog(nullptr, title, directory, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only files that exist can be chosen, one file or several.
    dialog.setFileMode(selectMultiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (!selectedFilter.isEmpty())
        dialog.selectNameFilter(selectedFilter);
    QStringList urls;
    // A cancelled dialog returns the empty list, which callers read as not accepted.
    if (run(dialog) != QDialog::Accepted)
        return urls;
    for (const QString& path : dialog.selectedFiles())
        urls << QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    return urls;
}

} // namespace NativeDialogs
