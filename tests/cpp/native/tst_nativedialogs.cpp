// The native dialogs of NativeUtils, answered through the test hook: what each
// dialog shows, and what its finished signal reports for each way of closing it.
#include "runtime/native/nativedialoganswers.h"
#include "runtime/native/nativeutils.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Queues an answer and runs look(dialog) on the shown dialog just before it.
void answerNext(bool accept, const QVariant& value, std::function<void(QDialog*)> look = {})
{
    // The connection is one-shot: the lambda disconnects itself on the first answering signal, so
    // look inspects only the next dialog that takes an answer.
    auto* answers = NativeDialogAnswers::instance();
    // The connection handle is shared so that the lambda, which captures it before connect
    // returns, can still see the value assigned to it and disconnect itself.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(answers, &NativeDialogAnswers::answering, [connection, look](QDialog* dialog) {
        QObject::disconnect(*connection);
        if (look)
            look(dialog);
    });
    // The hook is connected before the answer is queued. Both happen before the display call that
    // shows the dialog.
    answers->answerNext(accept, value);
}

// Mnemonic ampersands are removed ("&OK" becomes "OK") and the list is sorted, so comparisons do
// not depend on accelerators or on the order in which the platform lays out the buttons.
QStringList buttonTexts(QMessageBox* box)
{
    QStringList texts;
    for (QAbstractButton* button : box->findChild<QDialogButtonBox*>()->buttons())
        texts << button->text().remove('&');
    texts.sort();
    return texts;
}

// Creates an empty file and returns the full path QFile built from the folder, which the tests
// compare against the pickers' results.
QString createFile(const QTemporaryDir& dir, const QString& name)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    return file.fileName();
}

} // namespace

class tst_NativeDialogs : public QObject
{
    Q_OBJECT

private slots:
    // After every test each queued answer must have been taken. A leftover answer would go to the
    // next test's first dialog.
    void cleanup() { QCOMPARE(NativeDialogAnswers::instance()->pendingCount(), 0); }

    void messageBox_data()
    {
        // The buttons value is a bit mask. Value 1 shows OK alone, and any mask with bit 2 set
        // shows OK and Cancel, as rows 2, 3 and 5 expect.
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("OK alone") << 1 << true << QStringList{"OK"} << true;
        QTest::newRow("OK and Cancel, OK") << 2 << true << QStringList{"Cancel", "OK"} << true;
        QTest::newRow("OK and Cancel, Cancel") << 2 << false << QStringList{"Cancel", "OK"} << false;
        // With OK alone, closing the box still reports accepted, because there is no Cancel to
        // report.
        QTest::newRow("OK alone, closed") << 1 << false << QStringList{"OK"} << true;
        QTest::newRow("bit 2 among others") << 3 << false << QStringList{"Cancel", "OK"} << false;
    }

    void messageBox()
    {
        QFETCH(int, buttons);
        QFETCH(bool, accept);
        QFETCH(QStringList, shown);
        QFETCH(bool, accepted);
        NativeUtils utils(nullptr, nullptr);
        // Right after displayMessageBox returns, the spy already holds one emission, so an
        // answered dialog finishes within the call.
        QSignalSpy finished(&utils, &NativeUtils::messageBoxFinished);
        QStringList seen;
        QString text, informative;
        answerNext(accept, {}, [&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            seen = buttonTexts(box);
            text = box->text();
            informative = box->informativeText();
            // look runs while the box is shown, so it can check visibility and application
            // modality as well as the texts.
            QVERIFY(dialog->isVisible());
            QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        });
        utils.displayMessageBox("Delete?", "It is gone for good.", buttons);
        QCOMPARE(seen, shown);
        QCOMPARE(text, QString("Delete?"));
        QCOMPARE(informative, QString("It is gone for good."));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), accepted);
    }

    // Server messages and names reach these texts: markup in them is shown as written.
    void messageTextsArePlain()
    {
        NativeUtils utils(nullptr, nullptr);
        // Bold tags, an image tag pointing at a local port and a file link must all come back
        // character for character, rather than being rendered or followed.
        const QString title = "<b>Timer</b> Running";
        const QString description = "Stop <img src='http://127.0.0.1:9/x.png'> <a href='file:///etc'>here</a>?";
        QStringList shown;
        answerNext(true, {}, [&](QDialog* dialog) {
            // These are the object names QMessageBox gives its main and informative labels. Both
            // must be plain text and must not open links.
            for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
                auto* label = dialog->findChild<QLabel*>(name);
                QVERIFY(label);
                QCOMPARE(label->textFormat(), Qt::PlainText);
                QVERIFY(!label->openExternalLinks());
                shown << label->text();
            }
        });
        utils.displayMessageBox(title, description, 1);
        QCOMPARE(shown, (QStringList{title, description}));
    }

    // A cleared queue answers nothing: the next dialog takes the answer queued after
    // the clear, not the older ones.
    void clearDropsQueuedAnswers()
    {
        auto* answers = NativeDialogAnswers::instance();
        // Two answers are queued and then cleared. The change signal fires once for the clear, and
        // not at all for the second clear of the already empty queue.
        answers->answerNext(true);
        answers->answerNext(true);
        QSignalSpy changed(answers, &NativeDialogAnswers::pendingCountChanged);
        answers->clear();
        QCOMPARE(answers->pendingCount(), 0);
        QCOMPARE(changed.size(), 1);
        answers->clear();
        QCOMPARE(changed.size(), 1);

        NativeUtils utils(nullptr, nullptr);
        QSignalSpy finished(&utils, &NativeUtils::messageBoxFinished);
        // Only this false answer may reach the box. If either older true answer survived, the
        // OK/Cancel box would report accepted.
        answers->answerNext(false);
        utils.displayMessageBox("Delete?", "", 2);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
    }

    void alertDialog_data()
    {
        QTest::addColumn<QString>("okTitle");
        QTest::addColumn<QString>("cancelTitle");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("both titles, accept") << "Send" << "Keep" << true << QStringList{"Keep", "Send"} << true;
        QTest::newRow("both titles, cancel") << "Send" << "Keep" << false << QStringList{"Keep", "Send"} << false;
        QTest::newRow("ok title only") << "Send" << "" << true << QStringList{"Send"} << true;
        // With an empty OK title the cancel title is ignored, and a lone OK button is shown.
        // Closing that box still reports accepted, as with a message box that has only OK.
        QTest::newRow("no ok title ignores cancel") << "" << "Keep" << false << QStringList{"OK"} << true;
    }

    void alertDialog()
    {
        QFETCH(QString, okTitle);
        QFETCH(QString, cancelTitle);
        QFETCH(bool, accept);
        QFETCH(QStringList, shown);
        QFETCH(bool, accepted);
        NativeUtils utils(nullptr, nullptr);
        QSignalSpy finished(&utils, &NativeUtils::alertDialogFinished);
        QStringList seen;
        answerNext(accept, {}, [&](QDialog* dialog) { seen = buttonTexts(qobject_cast<QMessageBox*>(dialog)); });
        utils.displayAlertDialog("Title", "Description", okTitle, cancelTitle);
        QCOMPARE(seen, shown);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), accepted);
    }

    void textInputShowsPlaceholderAsHint()
    {
        NativeUtils utils(nullptr, nullptr);
        QSignalSpy finished(&utils, &NativeUtils::textInputFinished);
        QString shownText, placeholder, title, label;
        // The placeholder goes to the field's hint, while the field itself starts empty. Accepting
        // without a typed value reports an empty string.
        answerNext(true, {}, [&](QDialog* dialog) {
            auto* field = dialog->findChild<QLineEdit*>();
            shownText = field->text();
            placeholder = field->placeholderText();
            title = dialog->windowTitle();
            label = qobject_cast<QInputDialog*>(dialog)->labelText();
        });
        utils.displayTextInput("Rename", "New name:", "e.g. Project X");
        QCOMPARE(shownText, QString());
        QCOMPARE(placeholder, QString("e.g. Project X"));
        QCOMPARE(title, QString("Rename"));
        QCOMPARE(label, QString("New name:"));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0), QVariantList({true, QString()}));
    }

    void textInputResults_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QString>("entered");
        QTest::newRow("OK with typed text") << true << QVariant("Project Y") << "Project Y";
        // A null typed value leaves the initial text "Old" in the field, and cancelling still
        // reports whatever was typed.
        QTest::newRow("OK keeps the initial text") << true << QVariant() << "Old";
        QTest::newRow("cancel still reports the text") << false << QVariant("half typed") << "half typed";
    }

    void textInputResults()
    {
        QFETCH(bool, accept);
        QFETCH(QVariant, typed);
        QFETCH(QString, entered);
        NativeUtils utils(nullptr, nullptr);
        QSignalSpy finished(&utils, &NativeUtils::textInputFinished);
        QStringList buttons;
        answerNext(accept, typed, [&](QDialog* dialog) {
            for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
                buttons << button->text();
        });
        // The arguments are window title, label, placeholder, initial text, then the texts of the
        // accept and cancel buttons.
        utils.displayTextInput("Rename", "New name:", "hint", "Old", "Save", "Back");
        buttons.sort();
        QCOMPARE(buttons, QStringList({"Back", "Save"}));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0), QVariantList({accept, entered}));
    }

    void datePicker_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QVariant>("picked");
        QTest::addColumn<QDate>("date");
        // A picked date is clamped to the limits: 2025-01-01 comes back as the maximum,
        // 2024-12-31. Closing reports false but still carries the picked date.
        QTest::newRow("Ok with a picked date") << true << QVariant(QDate(2024, 5, 3)) << QDate(2024, 5, 3);
        QTest::newRow("Ok with the initial date") << true << QVariant() << QDate(2024, 2, 29);
        QTest::newRow("closed") << false << QVariant(QDate(2024, 5, 3)) << QDate(2024, 5, 3);
        QTest::newRow("picked beyond the maximum") << true << QVariant(QDate(2025, 1, 1)) << QDate(2024, 12, 31);
    }

    void datePicker()
    {
        QFETCH(bool, accept);
        QFETCH(QVariant, picked);
        QFETCH(QDate, date);
        NativeUtils utils(nullptr, nullptr);
        QSignalSpy finished(&utils, &NativeUtils::datePickerFinished);
        QDate shown, minimum, maximum;
        QString buttonText;
        answerNext(accept, picked, [&](QDialog* dialog) {
            auto* calendar = dialog->findChild<QCalendarWidget*>();
            shown = calendar->selectedDate();
            minimum = calendar->minimumDate();
            maximum = calendar->maximumDate();
            // findChild returns the first push button in the dialog, and that button is expected
            // to be the one labelled Ok.
            buttonText = dialog->findChild<QPushButton*>()->text();
        });
        // The initial date is the leap day 2024-02-29, between the given minimum and maximum.
        utils.displayDatePicker(QDate(2024, 2, 29), QDate(2024, 1, 1), QDate(2024, 12, 31));
        QCOMPARE(shown, QDate(2024, 2, 29));
        QCOMPARE(minimum, QDate(2024, 1, 1));
        QCOMPARE(maximum, QDate(2024, 12, 31));
        QCOMPARE(buttonText, QString("Ok"));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0), QVariantList({accept, date}));
    }

    void datePickerKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    // The arrow keys move the date and Return accepts it as Ok does, although the day
    // table has the keyboard.
    void datePickerKeys()
    {
        QFETCH(int, key);
        NativeUtils utils(nullptr, nullptr);
        QDate moved;
        int result = -1;
        // The queued answer is a rejection. The result is read inside look, after the keys and
        // before that answer applies, so Accepted can only come from Return or Enter.
        answerNext(false, {}, [&](QDialog* dialog) {
            auto* calendar = dialog->findChild<QCalendarWidget*>();
            auto* days = calendar->findChild<QTableView*>();
            // The keys go to the calendar's day table. Right moves 2024-02-28 on to 2024-02-29.
            QTest::keyClick(days, Qt::Key_Right);
            QTest::keyClick(days, Qt::Key(key));
            moved = calendar->selectedDate();
            result = dialog->result();
        });
        utils.displayDatePicker(QDate(2024, 2, 28));
        QCOMPARE(moved, QDate(2024, 2, 29));
        QCOMPARE(result, int(QDialog::Accepted));
    }

    void datePickerDefaultsToTodayWithoutLimits()
    {
        NativeUtils utils(nullptr, nullptr);
        QSignalSpy finished(&utils, &NativeUtils::datePickerFinished);
        QDate minimum;
        // Without arguments the dialog starts on today. Its minimum must equal the default of a
        // freshly built QCalendarWidget, meaning no limit was set.
        answerNext(true, {}, [&](QDialog* dialog) { minimum = dialog->findChild<QCalendarWidget*>()->minimumDate(); });
        utils.displayDatePicker();
        QCOMPARE(finished.at(0), QVariantList({true, QDate::currentDate()}));
        QCOMPARE(minimum, QCalendarWidget().minimumDate());
    }

    void imagePicker()
    {
        QTemporaryDir dir;
        const QString path = createFile(dir, "holiday #1.png");
        // The Pictures folder is created so the dialog can open in it; the test compares the
        // dialog's directory against this path.
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        NativeUtils utils(nullptr, nullptr);
        QSignalSpy finished(&utils, &NativeUtils::imagePickerFinished);
        QString caption, directory;
        QStringList filters;
        // Two answers are queued and the two calls below take them in order: first a cancel, whose
        // dialog look inspects, then an accept with the file path.
        answerNext(false, {}, [&](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            caption = files->windowTitle();
            directory = files->directory().absolutePath();
            filters = files->nameFilters();
        });
        answerNext(true, path);
        utils.displayImagePicker("Choose a photo");
        utils.displayImagePicker("Choose a photo");
        QCOMPARE(caption, QString("Choose a photo"));
        QCOMPARE(directory, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        QCOMPARE(filters, QStringList({"Images (*.png *.xpm *.jpg)"}));
        QCOMPARE(finished.size(), 2);
        // Cancel reports an empty string. Accept reports a file URL in which "holiday #1.png" is
        // encoded as "holiday%20%231.png", and toLocalFile turns it back into the path.
        QCOMPARE(finished.at(0), QVariantList({false, QString("")}));
        QCOMPARE(finished.at(1).at(0).toBool(), true);
        const QString url = finished.at(1).at(1).toString();
        QVERIFY(url.startsWith("file:///"));
        QVERIFY(url.endsWith("/holiday%20%231.png"));
        QCOMPARE(QUrl(url).toLocalFile(), path);
    }

    void filePickerGivesFileUrls()
    {
        QTemporaryDir dir;
        // The ? and % in these names need escaping in URLs. The answer value is the list of paths,
        // and each must come back as a file URL.
        const QStringList paths = {createFile(dir, "a?b.txt"), createFile(dir, "100%.txt")};
        NativeUtils utils(nullptr, nullptr);
        QSignalSpy finished(&utils, &NativeUtils::filePickerFinished);
        QString selectedFilter;
        answerNext(true, paths, [&](QDialog* dialog) {
            selectedFilter = qobject_cast<QFileDialog*>(dialog)->selectedNameFilter();
        });
        // The arguments are caption, folder, filter list, preselected filter and the
        // multiple-selection flag. The preselected filter must be the one the dialog shows as
        // selected.
        utils.displayFilePicker("Attach", dir.path(), "Images (*.png);;Text (*.txt)", "Text (*.txt)", true);
        QCOMPARE(selectedFilter, QString("Text (*.txt)"));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QStringList files;
        for (const QString& url : finished.at(0).at(1).toStringList()) {
            QVERIFY(url.startsWith("file:///"));
            files << QUrl(url).toLocalFile();
        }
        // The paths are compared as sets, because the order of the reported URLs is not checked.
        QCOMPARE(QSet<QString>(files.begin(), files.end()), QSet<QString>(paths.begin(), paths.end()));
    }

    void filePickerCancelled()
    {
        NativeUtils utils(nullptr, nullptr);
        QSignalSpy finished(&utils, &NativeUtils::filePickerFinished);
        answerNext(false, {});
        utils.displayFilePicker();
        QCOMPARE(finished.size(), 1);
        // A cancelled picker reports false together with an empty list, rather than an empty
        // string.
        QCOMPARE(finished.at(0), QVariantList({false, QStringList()}));
    }
};

QTEST_MAIN(tst_NativeDialogs)
#include "tst_nativedialogs.moc"
