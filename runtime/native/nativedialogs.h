#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The desktop's native dialogs: Qt Widgets dialogs without a parent window, run
// application-modal to their end inside the call.
namespace NativeDialogs {

// A message box with OK, or OK and Cancel when buttons has the bit of value 2;
// false exactly when it ended through Cancel.
bool messageBox(const QString& title, const QString& description, int buttons);

// A message box with the given accept and reject button titles (the standard OK
// alone when okButtonTitle is empty); false exactly when ended through cancel.
bool alertDialog(const QString& title, const QString& description,
                 const QString& okButtonTitle, const QString& cancelButtonTitle);

struct TextInputResult
{
    bool accepted = false;
    QString text;
};

TextInputResult textInput(const QString& title, const QString& description, const QString& placeholder,
                          const QString& text, const QString& okButtonTitle, const QString& cancelButtonTitle);

struct DateResult
{
    bool accepted = false;
    QDate date;
};

// A calendar with an "Ok" button; minDate and maxDate apply when valid.
DateResult datePicker(const QDate& initialDate, const QDate& minDate, const QDate& maxDate);

// The open-file dialog; the chosen files as file URL texts, empty when cancelled.
QStringList openFiles(const QString& title, const QString& directory, const QString& filter,
                      const QString& selectedFilter, bool selectMultiple);

} // namespace NativeDialogs
