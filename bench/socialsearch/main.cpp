// The social view against plain Qt Quick in the same window and run: creating a SocialView
// until its first page, the signed-in user's profile, is shown, against a NavigationStack
// with an AppPage; and a user search result of 300 users handed to the social user search
// page until its rows are shown, against an AppListView of Text rows. Medians of 5 rounds;
// aims: 1.5x and 2x at most.
#include "benchsupport.h"
#include "frametime.h"
#include "runtime/daxumapplication.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <vector>

namespace {

// Each round creates a SocialView and then a plain NavigationStack, times each until it is shown,
// and checks that the social view stands on its profile page. It then pushes the user search page,
// waits for the transition to end, and times a 300-user result on that page and then on an
// AppListView. The round ends by emptying the list, destroying both stacks and settling, and it
// requires both side containers to be empty before the next round. Every step calls a QML function
// on the root by name, and any failed check ends the run with exit code 1.
const int kUsers = 300;
const int kRounds = 5;

// createSocialView and createPlainStack parent their new objects to leftSide and rightSide. This
// is what lets stacksGone confirm deletion by counting children. findSearchView searches depth
// first for the object named userSearchView, and pageRows reads the length of its userItemModel,
// or 0 when that model is unset.
const char* const kDocument = R"(
import QtQuick
import Daxum
import "qrc:/qml/DaxumGames/gamenetwork/socialview/delegates"

Item {
    id: root

    property var socialView
    property var plainStack
    property var users

    function dp(value) { return scene.dp(value) }
    function sp(value) { return scene.sp(value) }

    function createSocialView() {
        socialView = socialViewComponent.createObject(leftSide)
    }

    function createPlainStack() {
        plainStack = plainStackComponent.createObject(rightSide)
    }

    function profileShown() {
        return !!socialView && socialView.depth === 1 && socialView.currentPage.title === "User Profile"
    }

    // The next round's objects take their places.
    function destroyStacks() {
        socialView.destroy()
        plainStack.destroy()
    }

    function stacksGone() {
        return leftSide.children.length === 0 && rightSide.children.length === 0
    }

    function pushSearchPage() {
        socialView.push(searchPageComponent, {"socialViewItem": socialView})
    }

    function searchPageStanding() {
        return !socialView.transitioning
    }

    // A result as the client hands it over: new objects every time.
    function prepare(count) {
        const found = []
        for (let index = 0; index < count; ++index)
            found.push({"id": 1000 + index, "name": "Player name " + index, "pos": index, "locale": "de_AT",
                        "profile_picture": "", "data": "{\"level\":" + index + "}",
                        "status": index % 9 === 0 ? "confirmed" : undefined})
        users = found
    }

    function showInPage() {
        gameNetwork.userSearchResult = users
    }

    function showInList() {
        plainList.model = users
    }

    function clear() {
        plainList.model = undefined
    }

    function pageRows() {
        const model = findSearchView(socialView.currentPage).userItemModel
        return model ? model.length : 0
    }

    function findSearchView(item) {
        for (let index = 0; index < item.children.length; ++index) {
            const child = item.children[index]
            const found = child.objectName === "userSearchView" ? child : findSearchView(child)
            if (found)
                return found
        }
        return null
    }

    width: 960
    height: 800

    Scene {
        id: scene
    }

    DaxumGameNetwork {
        id: gameNetwork

        autoLogin: false
    }

    Item {
        id: leftSide

        width: 480
        height: 800
    }

    Item {
        id: rightSide

        x: 480
        width: 480
        height: 400
    }

    AppListView {
        id: plainList

        x: 480
        y: 400
        width: 480
        height: 400
        delegate: Text {
            required property var modelData

            text: modelData.name + " " + modelData.locale
        }
    }

    Component {
        id: socialViewComponent

        SocialView {
            gameNetworkItem: gameNetwork
        }
    }

    Component {
        id: plainStackComponent

        NavigationStack {
            AppPage {
                title: "User Profile"
            }
        }
    }

    Component {
        id: searchPageComponent

        SocialUserSearchPage {
            userSearchUserDelegate: Component {
                UserSearchUserDelegate {}
            }
        }
    }
}
)";

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    bench::enterPrivateHome(home);
    bench::silenceDebugLines();
    QGuiApplication application(argc, argv);

    DaxumApplication daxum;
    QQmlEngine engine;
    engine.setOfflineStoragePath(home.filePath(QStringLiteral("storage")));
    daxum.initialize(&engine);
    // The document is loaded from memory under a file URL so that it has a base URL to resolve
    // against.
    QQmlComponent component(&engine);
    component.setData(kDocument, QUrl(QStringLiteral("file:///bench.qml")));
    std::unique_ptr<QObject> root(component.create());
    // If creation fails, the component's errors are printed and the run exits with 1 before a
    // window is made.
    if (!root) {
        fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QQuickWindow window;
    window.resize(960, 800);
    qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    window.show();

    // One entry per round in each vector: social view creation, plain stack creation, search rows
    // on the page, and rows in the plain list.
    std::vector<double> viewMs;
    std::vector<double> stackMs;
    std::vector<double> rowsMs;
    std::vector<double> listMs;
    for (int round = 0; round < kRounds; ++round) {
        // The social view is created before the plain stack, and each is timed until the frame
        // that shows it.
        viewMs.push_back(bench::untilShown(window, root.get(), "createSocialView"));
        stackMs.push_back(bench::untilShown(window, root.get(), "createPlainStack"));
        QVariant shown;
        // profileShown requires depth 1 and the title User Profile. A view that pushed further
        // pages, or showed a different first page, fails the run.
        QMetaObject::invokeMethod(root.get(), "profileShown", Q_RETURN_ARG(QVariant, shown));
        if (!shown.toBool() || viewMs.back() < 0 || stackMs.back() < 0) {
            fprintf(stderr, "the social view did not show the profile page\n");
            return 1;
        }
        // The search page is pushed with socialViewItem set to the view itself.
        QMetaObject::invokeMethod(root.get(), "pushSearchPage");
        // The page's push transition is over before the result comes.
        for (QVariant standing; QMetaObject::invokeMethod(root.get(), "searchPageStanding", Q_RETURN_ARG(QVariant, standing))
                                && !standing.toBool();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The result is prepared only after the page stands still, so the timing below covers the
        // rows and not the push.
        QMetaObject::invokeMethod(root.get(), "prepare", Q_ARG(QVariant, kUsers));
        // showInPage only assigns gameNetwork.userSearchResult. The check below confirms that the
        // search page's model ended up with all 300 users.
        rowsMs.push_back(bench::untilShown(window, root.get(), "showInPage"));
        listMs.push_back(bench::untilShown(window, root.get(), "showInList"));
        QVariant rows;
        QMetaObject::invokeMethod(root.get(), "pageRows", Q_RETURN_ARG(QVariant, rows));
        // The page must hold exactly kUsers entries; a partial or a doubled result fails the run.
        if (rows.toInt() != kUsers || rowsMs.back() < 0 || listMs.back() < 0) {
            fprintf(stderr, "the search page did not show the %d users\n", kUsers);
            return 1;
        }
        // The plain list is emptied so the next round's assignment fills an empty view, as in the
        // first round.
        QMetaObject::invokeMethod(root.get(), "clear");
        QMetaObject::invokeMethod(root.get(), "destroyStacks");
        // Deleted now: processing events alone never deletes them here, and every earlier
        // view would stay drawn and take the next rounds' search results.
        bench::settle();
        // stacksGone is true only when leftSide and rightSide have no children, that is, when both
        // destroyed stacks are really deleted.
        QVariant gone;
        QMetaObject::invokeMethod(root.get(), "stacksGone", Q_RETURN_ARG(QVariant, gone));
        if (!gone.toBool()) {
            fprintf(stderr, "the views of a round were not deleted\n");
            return 1;
        }
    }
    // Creation is measured against an aim of 1.5 times the plain stack, and the search rows below
    // against 2 times the plain list. These are the last arguments of each row.
    bench::printRatioRow(QStringLiteral("SocialView vs NavigationStack+AppPage, ms from creation until the profile is shown"),
                         bench::median(viewMs), bench::median(stackMs), 1, 1.5);
    bench::printRatioRow(
        QStringLiteral("social user search vs AppListView+Text, ms until %1 found users are shown").arg(kUsers),
        bench::median(rowsMs), bench::median(listMs), 1, 2);
    return 0;
}
