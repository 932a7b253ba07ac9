import QtQuick
import Daxum
import "../components"

// The user's favourite issues, by ascending issue id; a click opens the issue.
AppPage {
    id: favoritesPage

    readonly property alias issueList: favoritesList

    title: qsTr("Favorites")

    rightBarItem: ActivityIndicatorBarItem {
        visible: dataModel.loading
    }

    onIsCurrentStackPageChanged: {
        if (isCurrentStackPage)
            logic.logEvent("Opened FavoriteIssuesPage")
    }

    AppListView {
        id: favoritesList
        model: dataModel.favorites.favoritesModel

        delegate: IssueDelegate {
            onClicked: {
                logic.logEvent("Clicked IssueDelegate", { page: "FavoriteIssuesPage" })
                viewHelper.openIssue(issueId, favoritesPage)
            }
        }

        EmptyView {
            parent: favoritesList.emptyView
            imageSource: ""
            headerText: qsTr("No favorite issues")
            detailText: qsTr("Use the star button to add your favorite issues.")
        }
    }
}
