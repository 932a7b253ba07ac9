#include "runtime/daxumapplication.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Counts the key presses that reach an object after the application's filters.
class KeyPressCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++count;
        return false;
    }
    int count = 0;
};

// The window's handler records every forwarded key, accepts Escape and checks the
// copy shortcut; the text input takes the keys typed while it has focus.
const char document[] = R"(
import QtQuick
Window {
    width: 200; height: 100; visible: true
    property var forwarded: []
    property bool copyMatched: false
    property alias inputText: input.text
    function focusInput() { input.forceActiveFocus() }
    Connections {
        target: globalKeyForwarder
        function onPressed(event) {
            forwarded = forwarded.concat([event.key])
            if (event.key === Qt.Key_C && event.matches(StandardKey.Copy))
                copyMatched = true
            if (event.key === Qt.Key_Escape)
                event.accepted = true
        }
    }
    TextInput { id: input; width: 100; height: 20 }
}
)";

} // namespace

class TestGlobalKeyForwarder : public QObject
{
    Q_OBJECT

private slots:
    void forwardsKeysOfTheRootItem();
};

void TestGlobalKeyForwarder::forwardsKeysOfTheRootItem()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("Keys.qml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(document);
    file.close();

    DaxumApplication application;
    QQmlApplicationEngine engine;
    application.initialize(&engine);
    engine.load(QUrl::fromLocalFile(file.fileName()));
    auto* window = qobject_cast<QQuickWindow*>(application.rootObject());
    QVERIFY(window);
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    KeyPressCounter rootItemPresses;
    window->contentItem()->installEventFilter(&rootItemPresses);

    QTest::keyClick(window, Qt::Key_A);
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    // The modifier is pressed on its own first.
    QCOMPARE(window->property("forwarded").toList(), (QVariantList { Qt::Key_A, Qt::Key_Control, Qt::Key_C }));
    QCOMPARE(window->property("copyMatched").toBool(), true);
    QCOMPARE(rootItemPresses.count, 3);

    // An accepted key is consumed before the root item's own handling.
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(window->property("forwarded").toList().size(), 4);
    QCOMPARE(rootItemPresses.count, 3);

    // Keys typed into a focused text input never reach the root item.
    QMetaObject::invokeMethod(window, "focusInput");
    QTest::keyClick(window, Qt::Key_X);
    QTest::keyClick(window, Qt::Key_Y);
    QCOMPARE(window->property("inputText").toString(), QStringLiteral("xy"));
    QCOMPARE(window->property("forwarded").toList().size(), 4);
}

QTEST_MAIN(TestGlobalKeyForwarder)
#include "tst_globalkeyforwarder.moc"
