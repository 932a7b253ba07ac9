import QtQuick
import Daxum
import Wexa
import "storedvalues.mjs" as StoredValues

// The user's favourite issues: their ids in the store and the cached ones as a model.
QtObject {
    id: controller

    required property var appStorage
    // The data model's issues model, which the favourites are filtered from.
    property var issuesModel: null

    property var favoriteIssues: []

    readonly property FavoriteIssuesModel favoritesModel: FavoriteIssuesModel {
        issues: controller.issuesModel
        favoriteIds: controller.favoriteIssues
    }

    signal favoriteUpdated(string issueId, bool favorite)

    function isFavorite(issueId) {
        return favoriteIssues.indexOf(String(issueId)) >= 0
    }

    function setFavorite(issueId, favorite) {
        const id = String(issueId)
        const index = favoriteIssues.indexOf(id)
        if (favorite && index < 0)
            favoriteIssues.push(id)
        else if (!favorite && index >= 0)
            favoriteIssues.splice(index, 1)
        else
            return
        _changed()
        appStorage.setValue("favorites", favoriteIssues)
        favoriteUpdated(id, favorite)
    }

    // Returns how many stored entries could not be used and were left out.
    function load() {
        const checked = StoredValues.storedIds(appStorage.getValue("favorites"))
        favoriteIssues = checked.ids
        _changed()
        return checked.dropped
    }

    // Clear Cache forgets the favourites as well.
    function forget() {
        favoriteIssues = []
        appStorage.clearValue("favorites")
        _changed()
    }

    function _changed() {
        favoriteIssuesChanged()
    }
}
