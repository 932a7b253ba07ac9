import QtQuick
import QtTest
import Daxum
import "../../../app/qml/components"

// The favourite star: clicking toggles the issue in the favourites, and every star of
// the same issue follows at once.
WexaTestCase {
    name: "FavoritesIcon"

    Component {
        id: starComponent
        FavoritesIcon {}
    }

    function test_click_toggles_and_other_stars_follow() {
        createModel()
        const star = createTemporaryObject(starComponent, app.contentItem, { issueId: "10001" })
        const twin = createTemporaryObject(starComponent, app.contentItem, { issueId: "10001", x: 40 })
        const other = createTemporaryObject(starComponent, app.contentItem, { issueId: "10002", x: 80 })
        verify(!star.isFavorite)
        compare(star.iconType, IconType.staro)

        mouseClick(star)
        verify(star.isFavorite)
        compare(star.iconType, IconType.star)
        verify(Qt.colorEqual(star.color, Theme.tintColor))
        verify(twin.isFavorite, "a second star of the same issue follows")
        verify(!other.isFavorite, "a star of another issue stays")
        compare(dataModel.favorites.favoriteIssues, ["10001"])

        mouseClick(twin)
        verify(!star.isFavorite)
        verify(!twin.isFavorite)
        compare(dataModel.favorites.favoriteIssues, [])
    }

    function test_reads_state_when_created_and_for_another_issue() {
        createModel()
        dataModel.favorites.setFavorite("10002", true)
        const star = createTemporaryObject(starComponent, app.contentItem, { issueId: "10002" })
        verify(star.isFavorite)

        star.issueId = "10003"
        verify(!star.isFavorite, "the star shows the state of the issue it is given")
    }
}
